/*
 * Runs cloud save transfers as a state machine: LoadData and SaveData leave idle, and a storage
 * answer, an error or the time-out in StepTransfer returns to it. Storage sits behind
 * SetCloudString and GetCloudString, which in the base reach just the debug simulation and in the
 * Android class use the game service's saved games. Answers come back through completion hooks
 * that go idle and then raise static events. A downloaded record is judged against the local save
 * by GUID history, and the mode decides what a split history leads to. The game must assign its
 * callbacks and listeners first, or both transfers are refused.
 */
#include "platform/TqCloud.h"

#include "engine/core/Log.h"
#include "engine/math/Guid.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace TqPlugin
{

ENGINE_REGISTER_CLASS(TqCloud);
ENGINE_REGISTER_CLASS(TqCloudGooglePlayAndroid);

namespace
{

constexpr const char* NO_INTERNET = "No internet";
constexpr const char* NOT_IMPLEMENTED = "TqCloud: no cloud storage on this platform";
constexpr const char* SAVE_IS_NULL = "Google Play save is null!";
// The log shows how much came down, not the save itself: it holds the player's data.
constexpr const char* DOWNLOADED_LINE = "OnGetCloudStringComplete::aGameSaveXML: ";

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

// State times, the download interval and the open interval are all measured on this one clock, so
// they can be compared with one another.
float Now()
{
    return engine::Time::UnscaledTime();
}

// While CHECK_NETWORK is off, as it is by default, this is false and reachability is not even
// asked.
bool Offline()
{
    return TqCloud::CHECK_NETWORK &&
           engine::Application::InternetReachability() == engine::Application::NetworkReachability::NotReachable;
}

// Null when the plugins do not exist yet or the network is of another type. It is looked up on
// each call, so no stale pointer is kept.
TqGameNetworkAndroid* GameNetwork()
{
    TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? dynamic_cast<TqGameNetworkAndroid*>(plugins->GameNetwork()) : nullptr;
}

} // namespace

const engine::ClassInfo& TqCloud::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCloud, TqPluginBase>("TqPlugin.TqCloud").Field("isDebug", &TqCloud::isDebug).Build();
    return info;
}

const engine::ClassInfo& TqCloudGooglePlayAndroid::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCloudGooglePlayAndroid, TqCloud>("TqPlugin.TqCloudGooglePlayAndroid").Build();
    return info;
}

void TqCloud::SetState(eTqCloudState aState, float aTimeout)
{
    // Entering the state already held changes nothing, not even the time-out. ResetStateTime
    // restarts the clock without a change of state.
    if (aState == m_state)
    {
        return;
    }
    // Zero means no time-out, which is what GoIdle passes.
    m_stateTimeoutTime = aTimeout;
    m_setStateTime = Now();
    m_state = aState;
}

void TqCloud::ResetStateTime()
{
    m_setStateTime = Now();
}

// Raises no event. With the mode at none, SaveData refuses until LoadData or SetMode changes it.
void TqCloud::Reset()
{
    GoIdle();
    m_mode = eTqCloudMode::none;
}

// Both transfers need all six entries, even an upload, because the next download depends on them.
// The check stops at the first gap, so one log line may hide further ones. Listeners for the
// upload events are not required.
bool TqCloud::HasValidEvents() const
{
    const std::pair<bool, const char*> checks[] = {
        {static_cast<bool>(PerformLocalSaveWithGUID), "Local save with GUID has not been assigned!"},
        {OnCloudSaveDownloaded.HasListeners(), "On cloud save downloaded event has not been assigned!"},
        {static_cast<bool>(GetLocalSaveGUID), "Local save GUID getter is not assigned!"},
        {static_cast<bool>(GetLocalSaveHasUserProgress), "GetLocalSaveHasProgress is not assigned!"},
        {static_cast<bool>(DoesLocalSaveHistoryContainGuid), "Local save history checker is not assigned!"},
        {OnCloudSaveDownloadError.HasListeners(), "OnCloudSaveDownloadError not assigned!"},
    };
    for (const auto& [present, missing] : checks)
    {
        if (!present)
        {
            engine::Log::Error(missing);
            return false;
        }
    }
    return true;
}

// True means the request went out, and the result comes by event, possibly before this returns. A
// refusal by the first check returns false with no event, so the caller must look at the result;
// being offline or a throwing storage call returns false and raises the download error as well.
bool TqCloud::LoadData(float aTimeout)
{
    if (!HasValidEvents() || m_state != eTqCloudState::idle || !IsAvailable())
    {
        engine::Log::Info("!!!TqCloud::LoadData cannot run!!!");
        engine::Log::Info(std::string("HasValidEvents()=") + BoolText(HasValidEvents()));
        engine::Log::Info("m_state=" + engine::EnumName(m_state));
        engine::Log::Info(std::string("IsAvailable()=") + BoolText(IsAvailable()));
        return false;
    }
    // Compare reads the mode when the answer comes: under synchronizing a split history is
    // reported as Conflicted. The mode stays like this after a failure too, and SaveData accepts
    // it.
    m_mode = eTqCloudMode::synchronizing;
    // Must come before GetCloudString, which can deliver its answer within the call. Set
    // afterwards, the state would stay at downloading with nothing left to end it.
    SetState(eTqCloudState::downloading, aTimeout);
    if (Offline())
    {
        // Idle comes before the event here and in the other endings, so a listener can start the
        // next transfer from inside its handler; LoadData and SaveData refuse in any other state.
        GoIdle();
        OnCloudSaveDownloadError.Raise(eTqCloudSaveDownloadError::nointernet, NO_INTERNET);
        return false;
    }
    try
    {
        GetCloudString(CLOUD_KEY);
        return true;
    }
    catch (const std::exception& error)
    {
        GoIdle();
        OnCloudSaveDownloadError.Raise(eTqCloudSaveDownloadError::native, error.what());
        engine::Log::Error(std::string("StartDownloadStringFromCloud error:") + error.what());
        return false;
    }
}

void TqCloud::SaveData(const std::string& aPlayerName, const std::string& aGameDataXML, float aTotalSecondsPlayed,
                       float aGameProgress, const std::vector<std::string>& aLocalGuidHistory, float aTimeout)
{
    // In ingame_unsynched or ingame_conflicted the cloud may hold progress that the local save
    // lacks, so no upload may replace it.
    const bool modeAllows = m_mode == eTqCloudMode::synchronizing || m_mode == eTqCloudMode::ingame_synched;
    if (!HasValidEvents() || m_state != eTqCloudState::idle || !IsAvailable() || !modeAllows)
    {
        engine::Log::Error("!!!TqCloud::SaveData cannot run!!!");
        engine::Log::Error(std::string("HasValidEvents()=") + BoolText(HasValidEvents()));
        engine::Log::Error("m_state=" + engine::EnumName(m_state));
        engine::Log::Error(std::string("IsAvailable()=") + BoolText(IsAvailable()));
        engine::Log::Error("m_mode=" + engine::EnumName(m_mode));
        // A refusal raises no upload error. This hook does nothing in the base; the Android class
        // uses it to sign in or open the saved game for a later attempt.
        OnSaveDataFail();
        return;
    }
    SetState(eTqCloudState::uploading, aTimeout);
    TqCloudSave record(aPlayerName, aGameDataXML, aTotalSecondsPlayed, aGameProgress, aLocalGuidHistory);
    // The new GUID goes last and so names this save. A local history of A, B is uploaded as A, B,
    // C; a device still at B then finds B in the cloud history and knows that the cloud is ahead.
    record.AddGUIDToHistory(engine::Guid::NewGuid());
    const std::string text = record.ToXML();
    // Empty text is the sign that serialization failed. This and the other upload failures below
    // still fall through to the local save at the end.
    if (text.empty())
    {
        GoIdle();
        OnCloudSaveUploadError.Raise(eTqCloudSaveUploadError::serialization, "");
        engine::Log::Error("Could not serialize cloud save as XML.");
    }
    else if (Offline())
    {
        GoIdle();
        OnCloudSaveUploadError.Raise(eTqCloudSaveUploadError::nointernet, NO_INTERNET);
    }
    else
    {
        try
        {
            SetCloudString(CLOUD_KEY, text, record);
        }
        catch (const std::exception& error)
        {
            GoIdle();
            OnCloudSaveUploadError.Raise(eTqCloudSaveUploadError::native, error.what());
            engine::Log::Error(std::string("SaveStringToCloud exception:") + error.what());
        }
    }
    // The local save always carries the newest GUID, so a later download finds it ahead.
    PerformLocalSaveWithGUID(record.GetCurrentGUID());
}

// The exception is how a missing back end is reported: SaveData catches it and raises a native
// upload error. The Android override also comes here while isDebug is on.
void TqCloud::SetCloudString(const std::string& aKey, const std::string& aText, const TqCloudSave& /*aRecord*/)
{
    if (!isDebug || !s_debugSimulation.upload)
    {
        throw std::logic_error(NOT_IMPLEMENTED);
    }
    // Nothing here ends the transfer. The state stays at uploading until a completion hook or the
    // time-out is reached.
    s_debugSimulation.upload(aKey, aText);
}

void TqCloud::GetCloudString(const std::string& aKey)
{
    if (!isDebug || !s_debugSimulation.download)
    {
        throw std::logic_error(NOT_IMPLEMENTED);
    }
    s_debugSimulation.download(aKey);
}

// Stops the debug simulation alone. A request already handed to the game service runs on, and a
// late read is dropped in OnSavedGameDataRead.
void TqCloud::CancelSimulations()
{
    if (s_debugSimulation.cancel)
    {
        s_debugSimulation.cancel();
    }
}

void TqCloud::Update()
{
    StepTransfer();
}

void TqCloud::StepTransfer()
{
    const float now = Now();
    // With a time-out of 10 set at time 100, this turns true at 110. A time-out of 0 never
    // expires.
    const bool timedOut = m_stateTimeoutTime != 0.0f && now >= m_setStateTime + m_stateTimeoutTime;
    switch (m_state)
    {
        case eTqCloudState::idle:
            return;
        case eTqCloudState::downloading:
            // The read is asked for again each second because GetCloudString may return without
            // starting one while the saved game is still being opened. The repeat is what picks
            // the download up once it is open: after a request at 50.0 the next is due at 51.0.
            if (now >= m_lastCloudStringDownloadTime + CLOUD_STRING_DOWNLOAD_DELTA)
            {
                // Stored before the call, so that a call that throws still counts towards the
                // interval.
                m_lastCloudStringDownloadTime = now;
                try
                {
                    GetCloudString(CLOUD_KEY);
                }
                catch (const std::exception& error)
                {
                    OnDownloadError(eTqCloudSaveDownloadError::native, error.what());
                }
            }
            else if (timedOut)
            {
                // Reached on a step that sent no repeat. When both are due at once, the read gets
                // one more try and the time-out waits for a later step.
                CancelSimulations();
                GoIdle();
                OnCloudSaveDownloadError.Raise(eTqCloudSaveDownloadError::timeout, "");
            }
            return;
        case eTqCloudState::uploading:
            // An upload is sent once and never repeated, so waiting for its answer or the time-out
            // is all that is left to do.
            if (timedOut)
            {
                CancelSimulations();
                GoIdle();
                OnCloudSaveUploadError.Raise(eTqCloudSaveUploadError::timeout, "");
            }
            return;
    }
    // Each case above returns, so this is met only by a value outside the enum.
    throw std::logic_error("TqCloud: unknown transfer state");
}

void TqCloud::OnGetCloudStringComplete(const std::string& aText)
{
    engine::Log::Info(std::string(DOWNLOADED_LINE) + std::to_string(aText.size()) + " characters");
    GoIdle();
    if (aText.empty())
    {
        // The record is null in this one result, so listeners must test the state before using the
        // pointer.
        OnCloudSaveDownloaded.Raise(eTqCloudSaveState::NoCloudSave, nullptr);
        return;
    }
    // The length is tested first, so an oversized text never reaches the parser. Too long and
    // unreadable both give null and share the error below; a text of exactly 8388608 characters is
    // still read.
    std::unique_ptr<TqCloudSave> cloud =
        aText.size() <= MAX_RECORD_BYTES ? TqCloudSave::Read(aText) : std::unique_ptr<TqCloudSave>();
    if (!cloud)
    {
        engine::Log::Error("TqCloud: the downloaded cloud save is not a readable record (" +
                           std::to_string(aText.size()) + " characters); the local save is kept");
        OnCloudSaveDownloadError.Raise(eTqCloudSaveDownloadError::deserialization, "");
        return;
    }
    const std::string localGuid = GetLocalSaveGUID ? GetLocalSaveGUID() : NO_SAVE_GUID;
    const bool hasProgress = GetLocalSaveHasUserProgress && GetLocalSaveHasUserProgress();
    // Without recorded progress there is nothing to lose locally, so the cloud copy is offered
    // without comparing histories, even if a GUID exists.
    if (!hasProgress || localGuid == NO_SAVE_GUID)
    {
        // The record belongs to this function and is freed on return. Listeners may use the
        // pointer during the event and must copy what they want to keep.
        OnCloudSaveDownloaded.Raise(eTqCloudSaveState::NoLocalSave, cloud.get());
        return;
    }
    if (const std::optional<eTqCloudSaveState> result = Compare(*cloud, localGuid))
    {
        OnCloudSaveDownloaded.Raise(*result, cloud.get());
        return;
    }
    // A split lineage found in game waits for the game to settle it.
    if (m_mode == eTqCloudMode::ingame_synched || m_mode == eTqCloudMode::ingame_unsynched ||
        m_mode == eTqCloudMode::ingame_conflicted)
    {
        // Ownership moves to the member, so LastCloudSaveConflict stays usable after this call; a
        // conflict kept earlier is freed. No event tells the game, which has to look at the mode.
        m_lastCloudSaveConflict = std::move(cloud);
    }
    // SaveData refuses in this mode, so the cloud copy is not overwritten before SetMode or
    // LoadData changes it.
    m_mode = eTqCloudMode::ingame_conflicted;
}

// Decides by ancestry, not by date or progress. Cloud A, B, C against a local save at B means the
// cloud is ahead; cloud A, B against local A, B, D means the local save is ahead; cloud A, B, C
// against local A, B, D contains neither way and is a split.
std::optional<TqCloud::eTqCloudSaveState> TqCloud::Compare(TqCloudSave& aCloud, const std::string& aLocalGuid)
{
    // Adds a GUID to a record whose history is empty, which is why aCloud is not const.
    const std::string cloudGuid = aCloud.GetCurrentGUID();
    // Equality has to be tested first: the history includes the current GUID, so the next test
    // would report equal saves as the cloud being ahead.
    if (cloudGuid == aLocalGuid)
    {
        return eTqCloudSaveState::Synchronized;
    }
    if (aCloud.HistoryContainsGUID(aLocalGuid))
    {
        return eTqCloudSaveState::CloudSaveContainsLocalSave;
    }
    if (DoesLocalSaveHistoryContainGuid && DoesLocalSaveHistoryContainGuid(cloudGuid))
    {
        return eTqCloudSaveState::LocalSaveContainsCloudSave;
    }
    // Neither save descends from the other. During synchronizing the caller raises Conflicted; in
    // game the empty result makes it set the conflict aside.
    switch (m_mode)
    {
        case eTqCloudMode::synchronizing:
            return eTqCloudSaveState::Conflicted;
        case eTqCloudMode::ingame_synched:
        case eTqCloudMode::ingame_unsynched:
        case eTqCloudMode::ingame_conflicted:
            return std::nullopt;
        default:
            engine::Log::Error("Invalid TqCloud mode!" + engine::EnumName(m_mode));
            return std::nullopt;
    }
}

void TqCloud::OnUploadComplete()
{
    GoIdle();
    OnCloudSaveUploaded.Raise();
}

void TqCloud::OnUploadError(eTqCloudSaveUploadError aKind, const std::string& aMessage)
{
    GoIdle();
    OnCloudSaveUploadError.Raise(aKind, aMessage);
}

void TqCloud::OnDownloadError(eTqCloudSaveDownloadError aKind, const std::string& aMessage)
{
    GoIdle();
    OnCloudSaveDownloadError.Raise(aKind, aMessage);
}

// The three login notices are passed on to listeners and leave mode and state untouched.
void TqCloud::CloudLoginStart()
{
    OnCloudLoginStart.Raise();
}

void TqCloud::CloudLoginEnd(bool aLoggedIn)
{
    OnCloudLoginEnd.Raise(aLoggedIn);
}

void TqCloud::CloudSignOut()
{
    OnCloudSignOut.Raise();
}

// Logs but does not stop the load. A finished comparison can leave the mode at synchronizing, so
// the game has to move it on with SetMode.
void TqCloud::OnLevelLoad(int /*aLevelIndex*/) const
{
    if (m_mode == eTqCloudMode::synchronizing)
    {
        engine::Log::Error("Level is loading but TqCloud is synchronizing. Did you forget to change the TqCloud mode?");
    }
}

std::string TqCloud::DEBUG_GetLocalSaveGUID()
{
    return GetLocalSaveGUID ? GetLocalSaveGUID() : NO_SAVE_GUID;
}

void TqCloud::DEBUG_OnCloudSaveUploadError(eTqCloudSaveUploadError aKind, const std::string& aMessage)
{
    OnUploadError(aKind, aMessage);
}

void TqCloud::DEBUG_OnCloudSaveDownloadError(eTqCloudSaveDownloadError aKind, const std::string& aMessage)
{
    OnDownloadError(aKind, aMessage);
}

// ---- the game service's saved games

void TqCloudGooglePlayAndroid::Awake()
{
    // Sign-in may finish well after a transfer first needed the saved game; this handler then
    // opens it.
    TqGameNetwork::OnLoggedInEvent.Add([this] { OnGameNetworkLogin(); }, this);
    TqCloud::Awake();
}

// The test screen's simulation stands in for the saved game while the debug flag is on.
bool TqCloudGooglePlayAndroid::IsAvailable() const
{
    if (isDebug)
    {
        return true;
    }
    const TqGameNetworkAndroid* network = GameNetwork();
    return network != nullptr && network->IsAuthenticated();
}

// Outside debug, true also proves that GameNetwork() is not null. SetCloudString and
// GetCloudString rely on that when they use it without a test.
bool TqCloudGooglePlayAndroid::IsCloudReady() const
{
    return IsAvailable() && m_openedSavedGame != nullptr && m_openedSavedGame->isOpen;
}

// Takes one step towards readiness and returns without waiting. After a failed login it does not
// log in again, so the download's repeated calls do not start a login every second.
void TqCloudGooglePlayAndroid::Synchronize()
{
    if (IsCloudReady())
    {
        return;
    }
    TqGameNetworkAndroid* network = GameNetwork();
    if (IsAvailable())
    {
        OpenSavedGame();
    }
    else if (network != nullptr && network->LoginFailedCount() == 0)
    {
        network->Login();
    }
}

void TqCloudGooglePlayAndroid::OpenSavedGame()
{
    const float now = Now();
    // The flag is needed because m_lastOpenTime starts at 0: without it a first attempt at time 3
    // would be refused, as 3 <= 0 + 5. After an attempt at 20, one at exactly 25 is still refused.
    if (m_hasOpenAttempt && now <= m_lastOpenTime + MIN_OPEN_DELTA_TIME)
    {
        return;
    }
    // Counted before the checks below, so failing attempts and their error lines are held to the
    // same interval.
    m_hasOpenAttempt = true;
    m_lastOpenTime = now;
    TqGameNetworkAndroid* network = GameNetwork();
    if (network == nullptr || !network->Service().HasSavedGameClient())
    {
        engine::Log::Error("TqCloudGooglePlayAndroid: the game service's saved-game client is null");
        return;
    }
    if (!network->IsAuthenticated())
    {
        engine::Log::Error("OpenSavedGame cannot run because player is not authenticated!");
        return;
    }
    // Both result handlers call this after a transfer without asking first, so a game that is
    // still open ends here.
    if (m_openedSavedGame != nullptr && m_openedSavedGame->isOpen)
    {
        return;
    }
    // The answer comes later, when this object may be gone, hence the Ref and its null test. A
    // failed open raises no event and leaves the member as it was; a later Synchronize tries
    // again.
    network->Service().OpenSavedGame(
        CLOUD_KEY, [self = engine::Ref<TqCloudGooglePlayAndroid>(this)](
                       TqSavedGameStatus aStatus, std::shared_ptr<TqSavedGameMetadata> aMetadata) {
            if (TqCloudGooglePlayAndroid* cloud = self.Get(); cloud != nullptr && aStatus == TqSavedGameStatus::Success)
            {
                cloud->m_openedSavedGame = std::move(aMetadata);
            }
        });
}

void TqCloudGooglePlayAndroid::SetCloudString(const std::string& aKey, const std::string& aText,
                                              const TqCloudSave& aRecord)
{
    if (isDebug)
    {
        TqCloud::SetCloudString(aKey, aText, aRecord);
        return;
    }
    // Unlike a download, an upload does not wait for the saved game: it fails now, and the opening
    // started here serves the next one.
    if (!IsCloudReady())
    {
        Synchronize();
        OnUploadError(eTqCloudSaveUploadError::native, SAVE_IS_NULL);
        return;
    }
    // 12.6 becomes 13, -3 becomes 0, and NaN or infinity becomes 0.
    const double played = std::isfinite(aRecord.TotalSecondsPlayed)
                              ? std::max(0.0, std::round(static_cast<double>(aRecord.TotalSecondsPlayed)))
                              : 0.0;
    // The date goes in as the description, and GetCloudString takes an empty description to mean
    // that nothing was ever written.
    GameNetwork()->Service().CommitSavedGame(
        m_openedSavedGame, played, aRecord.SomeDateString(), aText,
        [self = engine::Ref<TqCloudGooglePlayAndroid>(this)](TqSavedGameStatus aStatus,
                                                             std::shared_ptr<TqSavedGameMetadata> /*aMetadata*/) {
            if (TqCloudGooglePlayAndroid* cloud = self.Get())
            {
                cloud->OnSavedGameWritten(aStatus);
            }
        });
}

void TqCloudGooglePlayAndroid::OnSavedGameWritten(TqSavedGameStatus aStatus)
{
    switch (aStatus)
    {
        case TqSavedGameStatus::Success:
            OnUploadComplete();
            break;
        case TqSavedGameStatus::TimeoutError:
            OnUploadError(eTqCloudSaveUploadError::timeout, engine::EnumName(aStatus));
            break;
        case TqSavedGameStatus::InternalError:
        case TqSavedGameStatus::AuthenticationError:
        case TqSavedGameStatus::BadInputError:
            OnUploadError(eTqCloudSaveUploadError::native, engine::EnumName(aStatus));
            break;
    }
    // Runs after success and failure alike, so that the saved game is open again for the next
    // transfer.
    OpenSavedGame();
}

void TqCloudGooglePlayAndroid::GetCloudString(const std::string& aKey)
{
    if (isDebug)
    {
        TqCloud::GetCloudString(aKey);
        return;
    }
    if (!IsCloudReady())
    {
        // Returns without an answer or an error. The state stays at downloading and StepTransfer
        // asks again until the game is open or time runs out.
        Synchronize();
        return;
    }
    // Nothing has been committed yet, so the read is skipped and the empty text is reported as no
    // cloud save.
    if (m_openedSavedGame->description.empty())
    {
        OnGetCloudStringComplete("");
        return;
    }
    OnGetCloudStringDownloading();
    GameNetwork()->Service().ReadSavedGame(m_openedSavedGame, [self = engine::Ref<TqCloudGooglePlayAndroid>(this)](
                                                                  TqSavedGameStatus aStatus, const std::string& aData) {
        if (TqCloudGooglePlayAndroid* cloud = self.Get())
        {
            cloud->OnSavedGameDataRead(aStatus, aData);
        }
    });
}

void TqCloudGooglePlayAndroid::OnSavedGameDataRead(TqSavedGameStatus aStatus, const std::string& aData)
{
    // The base repeats its read each second; only the first answer of a download counts.
    if (m_state != eTqCloudState::downloading)
    {
        // Answers that outlive a time-out or a Reset end here too, since both leave the state
        // idle.
        return;
    }
    switch (aStatus)
    {
        case TqSavedGameStatus::Success:
            OnGetCloudStringComplete(aData);
            break;
        case TqSavedGameStatus::TimeoutError:
            OnDownloadError(eTqCloudSaveDownloadError::timeout, engine::EnumName(aStatus));
            break;
        case TqSavedGameStatus::InternalError:
        case TqSavedGameStatus::AuthenticationError:
        case TqSavedGameStatus::BadInputError:
            OnDownloadError(eTqCloudSaveDownloadError::native, engine::EnumName(aStatus));
            break;
    }
    OpenSavedGame();
}

// The refused save is not queued; the caller has to save again once the saved game is open.
void TqCloudGooglePlayAndroid::OnSaveDataFail()
{
    if (!IsCloudReady())
    {
        Synchronize();
    }
}

void TqCloudGooglePlayAndroid::OnLoadDataFail()
{
    OnSaveDataFail();
}

void TqCloudGooglePlayAndroid::SignOut()
{
    if (TqGameNetworkAndroid* network = GameNetwork())
    {
        network->Service().SignOut();
    }
    // Dropped even when there is no network object, so the next player to sign in cannot write to
    // this player's saved game. The event follows, so listeners already see the cloud as not
    // ready.
    m_openedSavedGame.reset();
    CloudSignOut();
}

void TqCloudGooglePlayAndroid::OnGameNetworkLogin()
{
    if (m_state == eTqCloudState::downloading)
    {
        // Time spent signing in is not charged to the download: with a time-out of 10 started at
        // 100 and a login at 108, it expires at 118 instead of 110.
        ResetStateTime();
    }
    if (!IsCloudReady())
    {
        Synchronize();
    }
}

} // namespace TqPlugin
