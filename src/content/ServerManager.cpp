/*
 * Sends enciphered posts and plain gets, and runs each request's wait as a routine on the manager.
 * Requests reach the private StartJob, directly or through Post; it numbers the job, records it
 * and starts its routine. The routine times the wait, calls the callback and passes the job to
 * JobDone, which releases it. The member m_running holds the jobs in progress, while the static
 * m_jobList holds just those started as listed.
 */
#include "content/ServerManager.h"

#include "engine/math/Random.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/web/WebClient.h"

#include "foundation/Encription.h"

#include <algorithm>
#include <limits>

ENGINE_REGISTER_CLASS(ServerManager);

namespace
{

constexpr const char* DATA_FIELD = "data";
constexpr const char* NO_CACHE_QUERY = "?nocache=";

void Unlist(std::vector<std::shared_ptr<ServerJob>>& aJobs, const std::shared_ptr<ServerJob>& aJob)
{
    std::erase(aJobs, aJob);
}

} // namespace

const engine::ClassInfo& ServerManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ServerManager, engine::Component>("ServerManager").Build();
    return info;
}

ServerJob::ServerJob(std::unique_ptr<engine::WebRequest> aRequest, ServerCallback aCallBack, std::int32_t aId)
    : m_request(std::move(aRequest))
{
    // Taken from m_request because aRequest is empty after the move. This pointer owns nothing and
    // is valid only until CleanUp.
    m_response.m_requestedWWW = m_request.get();
    m_response.m_callBack = std::move(aCallBack);
    m_response.m_jobId = aId;
}

// Clears the plain pointer together with the request it points to, so m_response is not left
// dangling. The job id stays readable.
void ServerJob::CleanUp()
{
    m_request.reset();
    m_response.m_requestedWWW = nullptr;
    m_response.m_callBack = nullptr;
}

// aSelf is taken by value so that the routine itself keeps the job alive across the wait, whatever
// the lists do meanwhile.
engine::Routine ServerJob::StartJob(ServerManager& aManager, std::shared_ptr<ServerJob> aSelf)
{
    m_response.m_startTime = engine::Time::GameTime();
    co_await engine::WaitFor(*m_request);
    m_response.m_endTime = engine::Time::GameTime();
    m_response.m_responseTime = m_response.m_endTime - m_response.m_startTime;
    if (m_response.m_callBack)
    {
        // Must run before JobDone, which destroys the request that the callback reads through its
        // copy of the response.
        m_response.m_callBack(m_response);
    }
    aManager.JobDone(aSelf);
}

// Shared by the whole process and built at first use, so it outlives a manager; OnDestroy
// therefore has to take its own jobs out.
std::vector<std::shared_ptr<ServerJob>>& ServerManager::m_jobList()
{
    static std::vector<std::shared_ptr<ServerJob>> jobs;
    return jobs;
}

void ServerManager::Awake()
{
    instance = this;
    engine::DontDestroyOnLoad(&GetSceneObject());
}

void ServerManager::OnDestroy()
{
    // Routines die with the manager: their jobs will never finish.
    for (const std::shared_ptr<ServerJob>& job : m_running)
    {
        // Erases from the other list, not from m_running, which the loop is walking; that one is
        // cleared afterwards. Callbacks are dropped without being called.
        Unlist(m_jobList(), job);
        job->CleanUp();
    }
    m_running.clear();
}

std::shared_ptr<ServerJob> ServerManager::UpdateLeaderBoard(const std::string& data, ServerCallback callBack,
                                                            const std::string& aLeaderboardURL, std::string_view key,
                                                            std::string_view iv)
{
    return Post(data, std::move(callBack), aLeaderboardURL, key, iv, true);
}

std::int32_t ServerManager::UpdateEmail(const std::string& data, ServerCallback callBack, const std::string& aEmailURL,
                                        std::string_view key, std::string_view iv)
{
    return Post(data, std::move(callBack), aEmailURL, key, iv, false)->JobId();
}

std::int32_t ServerManager::GetUUIDCount(const std::string& aUUID, ServerCallback aCallback,
                                         const std::string& aUUIDCountURL, std::string_view key, std::string_view iv)
{
    return Post(aUUID, std::move(aCallback), aUUIDCountURL, key, iv, false)->JobId();
}

std::int32_t ServerManager::GetVersion(ServerCallback callBack, const std::string& aVersionCheckURL)
{
    const int noCache = engine::Random::Global().Range(0, std::numeric_limits<std::int32_t>::max());
    // The suffix starts with "?", so the address passed in must not already carry a query.
    return StartJob(engine::WebClient::Instance().Get(aVersionCheckURL + NO_CACHE_QUERY + std::to_string(noCache)),
                    std::move(callBack), true)
        ->JobId();
}

// The reference must not name an element of either list, since erasing would change it midway; the
// routine passes its own aSelf. For an unlisted job the first Unlist finds nothing.
void ServerManager::JobDone(const std::shared_ptr<ServerJob>& job)
{
    job->CleanUp();
    Unlist(m_jobList(), job);
    Unlist(m_running, job);
}

std::shared_ptr<ServerJob> ServerManager::Post(const std::string& aData, ServerCallback aCallBack,
                                               const std::string& aUrl, std::string_view aKey, std::string_view aIv,
                                               bool aListed)
{
    engine::WebForm form;
    form.AddField(DATA_FIELD, Encription::SimpleTripleDes(aData, aKey, aIv));
    return StartJob(engine::WebClient::Instance().Post(aUrl, form), std::move(aCallBack), aListed);
}

std::shared_ptr<ServerJob> ServerManager::StartJob(std::unique_ptr<engine::WebRequest> aRequest,
                                                   ServerCallback aCallBack, bool aListed)
{
    auto job = std::make_shared<ServerJob>(std::move(aRequest), std::move(aCallBack), JOB_COUNT++);
    if (aListed)
    {
        m_jobList().push_back(job);
    }
    // Recorded before the routine starts: if it finished at once, JobDone would otherwise run
    // first and the job would stay in the lists.
    m_running.push_back(job);
    StartCoroutine(job->StartJob(*this, job));
    return job;
}
