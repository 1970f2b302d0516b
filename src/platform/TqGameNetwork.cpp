/*
 * Signs the player in, reports scores and achievements to the game service, and turns the results
 * into static events that screens listen to. The base class answers its service calls through
 * EmptyMethod, while the Android class forwards them to a service object that Awake creates, Start
 * initializes and activates, and Update drives. Showing a board or reporting needs a signed-in
 * player; otherwise OnNotAuthenticatedEvent is raised and nothing is sent. The player's login
 * choice lives in stored settings, shared by all instances, and a stored sign-out makes Login stop
 * early.
 */
#include "platform/TqGameNetwork.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/storage/StoredSettings.h"

#include "platform/PluginDatabase.h"

#include <limits>

namespace TqPlugin
{

ENGINE_REGISTER_CLASS(TqGameNetwork);
ENGINE_REGISTER_CLASS(TqGameNetworkAndroid);

namespace
{

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

// A missing configuration counts as disabled, so the service then starts without saved games.
bool CloudEnabled()
{
    const PluginDatabase* database = PluginDatabase::Instance();
    return database != nullptr && database->GooglePlay.cloudEnabled;
}

} // namespace

const engine::ClassInfo& TqGameNetwork::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGameNetwork, TqPluginBase>("TqPlugin.TqGameNetwork").Build();
    return info;
}

const engine::ClassInfo& TqGameNetworkAndroid::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGameNetworkAndroid, TqGameNetwork>("TqPlugin.TqGameNetworkAndroid").Build();
    return info;
}

TqGameNetwork::eGameNetworkLoginState TqGameNetwork::GameNetworkLoginState()
{
    const int stored = engine::StoredSettings::GetInt(LOGIN_STATE_KEY, 0);
    // Stored numbers are not trusted to be enum values: one without a name reads as none. A stored
    // 2 gives userLogout, while a stored 7 gives none.
    const bool known = engine::EnumOf<eGameNetworkLoginState>().NameOf(stored).size() > 0;
    return known ? static_cast<eGameNetworkLoginState>(stored) : eGameNetworkLoginState::none;
}

void TqGameNetwork::SetGameNetworkLoginState(eGameNetworkLoginState aState)
{
    engine::StoredSettings::SetInt(LOGIN_STATE_KEY, static_cast<int>(aState));
    // A sign-out must hold even if the game never reaches its next save.
    engine::StoredSettings::Save();
}

void TqGameNetwork::ReportRunScores(const std::string& aTrackLeaderboardId, std::int64_t aScore,
                                    std::int64_t aBestCombo, std::int64_t aCareerPoints)
{
    // Without a configuration the combo and career boards get empty ids, so only the track's score
    // can still be reported.
    const PluginDatabase* database = PluginDatabase::Instance();
    const std::pair<std::string, std::int64_t> reports[] = {
        {aTrackLeaderboardId, aScore},
        {database != nullptr ? database->GooglePlay.bestComboLeaderboardId : std::string(), aBestCombo},
        {database != nullptr ? database->GooglePlay.careerLeaderboardId : std::string(), aCareerPoints},
    };
    for (const auto& [board, score] : reports)
    {
        if (!board.empty())
        {
            // Goes through the virtual method, so each board is checked and answered separately.
            // With three ids and no signed-in player, OnNotAuthenticatedEvent is raised three
            // times.
            ReportLeaderboardScore(score, board);
        }
    }
}

void TqGameNetwork::Login()
{
    EmptyMethod();
}
void TqGameNetwork::Logout()
{
    EmptyMethod();
}
void TqGameNetwork::ShowLeaderboard(const std::string& /*aLeaderboardId*/)
{
    EmptyMethod();
}
void TqGameNetwork::ReportLeaderboardScore(std::int64_t /*aScore*/, const std::string& /*aLeaderboardId*/)
{
    EmptyMethod();
}
// The Android class does not override this one, so the base answer applies there as well.
void TqGameNetwork::ResetAchievements()
{
    EmptyMethod();
}
void TqGameNetwork::ReportAchievements(const std::string& /*aID*/)
{
    EmptyMethod();
}
void TqGameNetwork::ReportIncrementalAchievements(const std::string& /*aID*/, std::int64_t /*aCurrentSteps*/,
                                                  std::int64_t /*aTotalSteps*/)
{
    EmptyMethod();
}
void TqGameNetwork::ShowAchievements()
{
    EmptyMethod();
}

void TqGameNetwork::playerAuthenticated()
{
    engine::Log::Info("playerAuthenticated");
    OnLoggedInEvent.Raise();
}

void TqGameNetwork::playerFailedToAuthenticate(const std::string& aError)
{
    engine::Log::Info("playerFailedToAuthenticate: " + aError);
    // Counted before the event, so a listener that reads LoginFailedCount already sees this
    // failure.
    ++m_loginFailedCount;
    OnLoginFailedEvent.Raise();
}

void TqGameNetwork::reportScoreFailed(const std::string& aError)
{
    engine::Log::Info("reportScoreFailed: -->> " + aError);
    OnReportScoreFailed.Raise();
}

void TqGameNetwork::reportScoreFinished(const std::string& aInformation)
{
    engine::Log::Info("reportScoreFinished: --->> " + aInformation);
    OnReportScoreSuccessful.Raise();
}

void TqGameNetwork::reportAchievementFinished(const std::string& aID)
{
    engine::Log::Info("reportAchievementFinishedEvent: " + aID);
    OnReportAchievementSuccessful.Raise();
}

void TqGameNetwork::reportAchievementFailed(const std::string& aError)
{
    engine::Log::Info("reportAchievementFailedEvent: " + aError);
    OnReportAchievementFailed.Raise();
}

void TqGameNetworkAndroid::Awake()
{
    TqGameNetwork::Awake();
    // The other methods use this object, and Update and Start do so without a check, so Awake has
    // to run before them.
    m_service = std::make_unique<TqHeadlessGameService>();
}

void TqGameNetworkAndroid::Start()
{
    if (CloudEnabled())
    {
        engine::Log::Info("TqGameNetworkAndroid: game service with saved games");
        m_service->Initialize(true);
    }
    else
    {
        engine::Log::Info("TqGameNetworkAndroid: game service without saved games");
        m_service->Initialize(false);
    }
    // Opens the gate for Login, Logout's service call and IsAuthenticated, which leave the service
    // alone until this is set. It follows Initialize, so none of them reaches an uninitialized
    // service.
    m_isInstanceInitialized = true;
    m_service->Activate();
    engine::Log::Info("<color=green>" + GetClass().Name() + " Module Initialized!</color>");
}

void TqGameNetworkAndroid::Update()
{
    m_service->Update();
}

void TqGameNetworkAndroid::Login()
{
    // A login that arrives before Start, or while another is still pending, is dropped without an
    // event; callers should not wait for one.
    if (m_isChangingLoginState || !m_isInstanceInitialized)
    {
        return;
    }
    m_isChangingLoginState = true;
    engine::Log::Info("TqGameNetworkAndroid::Login");
    m_service->EnableDebugLog();
    // Signing out is a lasting choice: Login does not clear it, so the stored state has to change
    // before a login can go through. No event is raised here.
    if (GameNetworkLoginState() == eGameNetworkLoginState::userLogout)
    {
        // Released because no callback will follow on this path; left set, it would block every
        // later Login at the guard above.
        m_isChangingLoginState = false;
        return;
    }
    engine::Log::Info("Authentication Call");
    // The callback holds a plain pointer to this object, which must still exist when the service
    // answers.
    m_service->Authenticate([this](bool aSuccess) { OnAuthenticated(aSuccess); });
}

void TqGameNetworkAndroid::OnAuthenticated(bool aSuccess)
{
    // Cleared before the events are raised, so a listener may start another login at once.
    m_isChangingLoginState = false;
    engine::Log::Info(std::string("Authenticated:") + BoolText(aSuccess));
    if (aSuccess)
    {
        playerAuthenticated();
        // Stored after the logged-in event, so a listener of that event still reads the previous
        // choice.
        SetGameNetworkLoginState(eGameNetworkLoginState::userLogin);
        return;
    }
    playerFailedToAuthenticate("");
    // A first failure, with no choice stored yet, counts as a refusal and ends further attempts.
    // If userLogin is stored, it stays, and the next Login tries again.
    if (GameNetworkLoginState() == eGameNetworkLoginState::none)
    {
        SetGameNetworkLoginState(eGameNetworkLoginState::userLogout);
    }
}

void TqGameNetworkAndroid::Logout()
{
    engine::Log::Info("TqGameNetworkAndroid::Logout");
    // Stored even before Start has run, so the choice holds although there is no service to sign
    // out of yet.
    SetGameNetworkLoginState(eGameNetworkLoginState::userLogout);
    if (m_isInstanceInitialized)
    {
        m_service->SignOut();
    }
}

bool TqGameNetworkAndroid::IsAuthenticated() const
{
    // The flag is tested first; it is false until Start, which keeps a call before Awake from
    // using the null service pointer.
    return m_isInstanceInitialized && m_service->IsAuthenticated();
}

std::string TqGameNetworkAndroid::GetPlayerAlias()
{
    return IsAuthenticated() ? m_service->UserDisplayName() : TqGameNetwork::GetPlayerAlias();
}

void TqGameNetworkAndroid::OnUIResult(const char* aWhat, TqGameServiceUIStatus aStatus)
{
    engine::Log::Info(std::string(aWhat) + engine::EnumName(aStatus));
    // Losing authorization while the service's screen is open is stored like a sign-out, so the
    // next Login stops early too. Other statuses are only logged.
    if (aStatus == TqGameServiceUIStatus::NotAuthorized)
    {
        SetGameNetworkLoginState(eGameNetworkLoginState::userLogout);
    }
}

void TqGameNetworkAndroid::ShowLeaderboard(const std::string& aLeaderboardId)
{
    if (!IsAuthenticated())
    {
        OnNotAuthenticatedEvent.Raise();
        return;
    }
    m_service->ShowLeaderboardUI(
        aLeaderboardId, [this](TqGameServiceUIStatus aStatus) { OnUIResult("OnLeaderboardUIResult: ", aStatus); });
}

void TqGameNetworkAndroid::ShowAchievements()
{
    if (!IsAuthenticated())
    {
        OnNotAuthenticatedEvent.Raise();
        return;
    }
    m_service->ShowAchievementsUI(
        [this](TqGameServiceUIStatus aStatus) { OnUIResult("OnAchievementsUIResult: ", aStatus); });
}

void TqGameNetworkAndroid::ReportLeaderboardScore(std::int64_t aScore, const std::string& aLeaderboardId)
{
    engine::Log::Info("ReportLeaderboardScore: " + aLeaderboardId + ":" + std::to_string(aScore));
    if (!IsAuthenticated())
    {
        OnNotAuthenticatedEvent.Raise();
        return;
    }
    // The score and id are captured by value because the caller's string may be gone when the
    // answer arrives. Success passes on "board:score", for example "track1:1200"; failure passes
    // on the board alone.
    m_service->ReportScore(aScore, aLeaderboardId, [this, aScore, aLeaderboardId](bool aSuccess) {
        if (aSuccess)
        {
            reportScoreFinished(aLeaderboardId + ":" + std::to_string(aScore));
        }
        else
        {
            reportScoreFailed(aLeaderboardId);
        }
    });
}

void TqGameNetworkAndroid::ReportAchievements(const std::string& aID)
{
    engine::Log::Info("ReportAchievements: " + aID);
    if (!IsAuthenticated())
    {
        OnNotAuthenticatedEvent.Raise();
        return;
    }
    // Sends the full unlock percentage in one report, so there is no partial progress on this
    // path.
    m_service->ReportProgress(aID, TqHeadlessGameService::UNLOCKED_PERCENT, [this, aID](bool aSuccess) {
        // Only a failed report is an error; a success is an ordinary line.
        const std::string line = std::string("ReportAchievements:") + BoolText(aSuccess);
        aSuccess ? engine::Log::Info(line) : engine::Log::Error(line);
        if (aSuccess)
        {
            reportAchievementFinished(aID);
        }
        else
        {
            reportAchievementFailed(aID);
        }
    });
}

void TqGameNetworkAndroid::ReportIncrementalAchievements(const std::string& aID, std::int64_t aCurrentSteps,
                                                         std::int64_t /*aTotalSteps*/)
{
    engine::Log::Info("ReportIncrementalAchievements: " + aID + " with increment of 1 step");
    if (!IsAuthenticated())
    {
        OnNotAuthenticatedEvent.Raise();
        return;
    }
    // The service counts steps in 32 bits; a larger increment is clamped, not wrapped.
    const auto steps =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(aCurrentSteps, 0, std::numeric_limits<std::int32_t>::max()));
    // The result is only logged: unlike ReportAchievements, this raises neither achievement event.
    // The clamp above turns -5 into 0 and 3000000000 into 2147483647.
    m_service->IncrementAchievement(aID, steps, [](bool aSuccess) {
        const std::string line = std::string("ReportIncrementalAchievements:") + BoolText(aSuccess);
        aSuccess ? engine::Log::Info(line) : engine::Log::Error(line);
    });
}

} // namespace TqPlugin
