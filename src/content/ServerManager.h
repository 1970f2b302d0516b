#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/web/WebRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sServerResponse;

// Called once when a request completes; the response refers to the live request, so the
// reply and error texts are read during the call.
using ServerCallback = std::function<void(sServerResponse response)>;

// One request's record, handed to the callback as a copy.
struct sServerResponse
{
    const engine::WebRequest* m_requestedWWW = nullptr;
    ServerCallback m_callBack;
    // Scaled engine time when the job began waiting and when it saw the request complete.
    float m_startTime = 0.0f;
    float m_endTime = 0.0f;
    float m_responseTime = 0.0f;
    std::int32_t m_jobId = 0;
};

// One running request with its callback.
class ServerJob
{
public:
    ServerJob(std::unique_ptr<engine::WebRequest> aRequest, ServerCallback aCallBack, std::int32_t aId);

    std::int32_t JobId() const { return m_response.m_jobId; }
    // A reply arriving later then calls nothing.
    void RemoveCallBack() { m_response.m_callBack = nullptr; }
    // Drops the request (aborting it when still running) and the callback.
    void CleanUp();
    bool IsWaiting() const { return m_request != nullptr; }

    // Waits for the request, then calls the callback (unless removed).
    engine::Routine StartJob(class ServerManager& aManager, std::shared_ptr<ServerJob> aSelf);

    sServerResponse m_response;

private:
    std::unique_ptr<engine::WebRequest> m_request;
};

// The persistent client of the leaderboard server: posts enciphered records, numbers the
// requests, and runs each one's wait as a routine. Placed in a scene; it records itself
// as the instance and survives scene loads.
class ServerManager : public engine::Component
{
    ENGINE_CLASS(ServerManager)

public:
    void Awake() override;
    void OnDestroy() override;

    static ServerManager* INSTANCE() { return instance.Get(); }
    // The id of the next job; unique within the process.
    static inline std::int32_t JOB_COUNT = 0;
    // The running leaderboard and version-check jobs.
    static std::vector<std::shared_ptr<ServerJob>>& m_jobList();

    // Posts `data` enciphered as the form field "data".
    std::shared_ptr<ServerJob> UpdateLeaderBoard(const std::string& data, ServerCallback callBack,
                                                 const std::string& aLeaderboardURL, std::string_view key,
                                                 std::string_view iv);
    std::int32_t UpdateEmail(const std::string& data, ServerCallback callBack, const std::string& aEmailURL,
                             std::string_view key, std::string_view iv);
    std::int32_t GetUUIDCount(const std::string& aUUID, ServerCallback aCallback, const std::string& aUUIDCountURL,
                              std::string_view key, std::string_view iv);
    // A plain get of the address with "?nocache=" and a random number, past any cache.
    std::int32_t GetVersion(ServerCallback callBack, const std::string& aVersionCheckURL);

    void JobDone(const std::shared_ptr<ServerJob>& job);

private:
    std::shared_ptr<ServerJob> Post(const std::string& aData, ServerCallback aCallBack, const std::string& aUrl,
                                    std::string_view aKey, std::string_view aIv, bool aListed);
    std::shared_ptr<ServerJob> StartJob(std::unique_ptr<engine::WebRequest> aRequest, ServerCallback aCallBack,
                                        bool aListed);

    // Every job whose routine runs on this manager, listed or not.
    std::vector<std::shared_ptr<ServerJob>> m_running;

    static inline engine::Ref<ServerManager> instance;
};
