/*
 * Takes the platform services through a start-up without screens and prints how each one answers.
 * RunPlatformCommand creates the plugin registry and hands it to one function per service. Most of
 * these subscribe to events, start a request, run frames through RunUntil until an answer or a
 * time limit, and then unsubscribe. The order matters: the registry comes first, the sign-in
 * precedes the cloud save that depends on it, the global start precedes every use of the profile,
 * and the store must have answered before a purchase is tried.
 */
#include "PlatformCommand.h"

#include "engine/math/Guid.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/InvariantNumber.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/serialization/XmlSerializer.h"
#include "engine/storage/StoredSettings.h"

#include "CommandLine.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "platform/DEVICE.h"
#include "platform/OstrelBridge.h"
#include "platform/PluginDatabase.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqAnalyticsSink.h"
#include "platform/TqAppPermission.h"
#include "platform/TqApplication.h"
#include "platform/TqCloud.h"
#include "platform/TqDailyReward.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqHeadlessDevice.h"
#include "platform/TqHeadlessStore.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "platform/TqTime.h"
#include "ui/SnowboardPluginHandler.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

namespace
{

using namespace TqPlugin;

// The screens give the store this long before they give up on an answer.
constexpr float STORE_TIME_OUT_SECONDS = 10.0f;
// Like the other waits here, this is measured in unscaled engine time and not in wall-clock time.
constexpr float PERMISSION_WAIT_SECONDS = 2.0f;
// A screen waits this long for a rewarded video to load, and for one to end.
constexpr float VIDEO_LOAD_WAIT_SECONDS = 10.0f;
constexpr float VIDEO_SHOW_WAIT_SECONDS = 60.0f;
constexpr int VIDEO_PLACEMENT = 0;
// Frames that run after the glue's Initialize before the state of the services is read.
constexpr int START_FRAMES = 3;

// Null when there is no world, no main player or no saved profile of this type. It is looked up
// anew at each use, because part of the report is printed before the global start.
SnowboardPlayerProfile* MainProfile()
{
    Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// Looks the profile up on every call, so calling it before and after a grant gives the two values
// of a "before -> after" line.
std::string Experience()
{
    const SnowboardPlayerProfile* profile = MainProfile();
    return profile != nullptr ? std::to_string(profile->profileEXP) : std::string("(no profile)");
}
// The start-up screen's patience with a sign-in.
constexpr float SIGN_IN_WAIT_SECONDS = 10.0f;
// The start-up's patience with the cloud save's download and upload.
constexpr float CLOUD_WAIT_SECONDS = 10.0f;
// "2024-07-01" of a date's text.
constexpr std::size_t DATE_LENGTH = 10;

std::string Seconds(float aSeconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(aSeconds));
    return text;
}

// Runs frames until the condition holds or the wait runs out; the unscaled seconds waited.
template <class Condition>
float RunUntil(engine::Engine& aEngine, float aLimit, Condition aDone)
{
    const float start = engine::Time::UnscaledTime();
    // The condition is tested before the first frame, so one that already holds returns without
    // running any. It is called once per pass and may do work of its own, as the cloud download
    // does. The last frame can carry the wait slightly past the limit, and the result does not
    // tell success from a time-out, so callers test their condition again.
    while (!aDone() && engine::Time::UnscaledTime() - start < aLimit)
    {
        aEngine.RunFrames(1);
    }
    return engine::Time::UnscaledTime() - start;
}

void PrintDevice(std::ostream& aOut)
{
    const TqEtcetera::DeviceFacts& facts = TqEtcetera::Facts();
    // The device is classified and the quality settings are loaded here, ahead of the lines below
    // that print both results.
    DEVICE::ProfileDevice();
    Tq_GameplayFramework::TqQualitySettings::LoadQualitySettings(true);
    aOut << "device: " << (facts.isAndroid ? facts.deviceModel : "headless desktop (not Android)") << "\n";
    if (facts.isAndroid)
    {
        // Android packs the OpenGL ES version with the major number in the upper 16 bits, so
        // 0x00030001 shifted by 16 prints as 3. Of the two render target counts the larger one is
        // shown.
        aOut << "  memory class " << TqEtcetera::GetMemoryClass() << ", OpenGL ES "
             << (TqEtcetera::GetGLVersion() >> 16) << ", " << facts.processorCount << " cores, "
             << facts.graphicsDeviceName << ", "
             << std::max(facts.supportedRenderTargetCount, TqEtcetera::GetRenderTargetCount()) << " render targets, "
             << facts.screenWidth << "x" << facts.screenHeight << (TqEtcetera::isLargeDevice() ? " (large)" : "")
             << (TqEtcetera::IsGoogleTV() || TqEtcetera::IsAmazonTV() ? " (TV)" : "") << "\n";
    }
    aOut << "  device class " << engine::EnumName(DEVICE::DEVICE_CLASS) << ", quality preset "
         << engine::EnumName(Tq_GameplayFramework::TqQualitySettings::DeviceQuality()) << "\n";
    aOut << "  network: " << (TqHeadlessDevice::IsOffline() ? "none (offline)" : "reachable") << "\n";
}

void PrintPlugins(const TqPlugins& aRegistry, std::ostream& aOut)
{
    aOut << "plugins (" << aRegistry.AllPlugins().size() << ", in creation order):\n";
    int index = 0;
    for (const engine::Ref<TqPluginBase>& plugin : aRegistry.AllPlugins())
    {
        char line[128];
        // The running number starts at 1, and names are padded to 38 characters so that the last
        // column lines up.
        std::snprintf(line, sizeof line, "  %2d %-38s %s\n", ++index, plugin->GetSceneObject().GetName().c_str(),
                      plugin->IsImplemented() ? "implemented" : "neutral");
        aOut << line;
    }
}

void PrintPermission(engine::Engine& aEngine, const TqPlugins& aRegistry, std::ostream& aOut)
{
    TqAndroidAppPermission::StartPermissionCheck(true, false);
    TqAppPermission& permission = *aRegistry.AppPermission();
    // Only a grant ends this wait early. A refusal is recognised by the permission still missing
    // when the limit is reached.
    const float waited = RunUntil(aEngine, PERMISSION_WAIT_SECONDS,
                                  [&] { return permission.IsPermitted(TqAppPermissionType::STORAGE); });
    const bool granted = permission.IsPermitted(TqAppPermissionType::STORAGE);
    // The check above runs on a desktop as well, but its result is reported only for an Android
    // device.
    if (!TqEtcetera::Facts().isAndroid)
    {
        aOut << "storage permission: none on a desktop (choose an Android device with --device)\n";
        return;
    }
    aOut << "storage permission: " << (granted ? "granted after " + Seconds(waited) : "refused") << "\n";
}

// The sign-in as the start-up screen makes it: an automatic attempt unless the player
// signed out, settled by the service's answer or the wait.
void PrintGameNetwork(engine::Engine& aEngine, const TqPlugins& aRegistry, std::ostream& aOut)
{
    TqGameNetwork& network = *aRegistry.GameNetwork();
    // Keeps the callable and not its result, so each state() below reads the stored choice as it
    // is at that moment.
    const auto state = TqGameNetwork::GameNetworkLoginState;
    if (!network.IsImplemented())
    {
        aOut << "game network: not on this build (stored choice " << engine::EnumName(state()) << ")\n";
        return;
    }
    bool failed = false;
    // Subscribed before Login, so a failure raised within that call is noticed too.
    const engine::EventToken token = TqGameNetwork::OnLoginFailedEvent.Add([&failed] { failed = true; });
    network.Login();
    // Three things settle the sign-in: a stored choice to stay signed out, the failure event, or
    // success. With the stored choice already at userLogout the wait returns at once.
    const float waited = RunUntil(aEngine, SIGN_IN_WAIT_SECONDS, [&] {
        return state() == TqGameNetwork::eGameNetworkLoginState::userLogout || failed || network.IsAuthenticated();
    });
    // The handler refers to a local variable and has to go before the function returns.
    TqGameNetwork::OnLoginFailedEvent.Remove(token);
    aOut << "game network: "
         << (network.IsAuthenticated() ? "signed in as " + network.GetPlayerAlias() + " after " + Seconds(waited)
                                       : std::string("not signed in"))
         << " (stored choice " << engine::EnumName(state()) << ")\n";
}

// The daily reward as the game's start collects it: the first start is recorded, a
// later calendar day grants one.
void PrintDailyReward(const TqPlugins& aRegistry, std::ostream& aOut)
{
    TqDailyReward& reward = *aRegistry.DailyReward();
    const TqDateTime today = aRegistry.Time()->GetCurrentDate();
    // Asked before ConsumeReward, because collecting a reward changes the answer.
    const bool due = reward.IsRewardAvailable();
    int streak = 0;
    const TqDailyReward::eConsumeResult result = reward.ConsumeReward(streak);
    aOut << "daily reward: today " << TqTime::Text(today).substr(0, DATE_LENGTH) << ", first start "
         << (reward.HasInitialDate() ? TqTime::Text(reward.GetInitialDate()).substr(0, DATE_LENGTH) : "none") << ", ";
    switch (result)
    {
        case TqDailyReward::eConsumeResult::Consumed:
            // The streak counts from 0, so 0 prints "1 day" and 2 prints "3 days".
            aOut << "a reward was due and is collected (" << streak + 1 << (streak == 0 ? " day" : " days")
                 << " in a row)\n";
            return;
        // Leaves the switch for the last message, which explains that today lies before the last
        // collection.
        case TqDailyReward::eConsumeResult::BackFromTheFuture:
            break;
        case TqDailyReward::eConsumeResult::NotConsumed:
            // The test for a previous collection comes first, so the last date is compared only
            // when there is one. If today is earlier than that date, the case ends in the same
            // message as BackFromTheFuture.
            if (!reward.HasPreviousConsumeDate() || today >= reward.GetLastConsumeDate())
            {
                aOut << (due ? "a reward is due" : "no reward due")
                     << (reward.HasPreviousConsumeDate()
                             ? " (last collected " + TqTime::Text(reward.GetLastConsumeDate()).substr(0, DATE_LENGTH) +
                                   ")"
                             : std::string(" (the first reward comes on a later day)"))
                     << "\n";
                return;
            }
            break;
    }
    aOut << "no reward: today is before the last collection ("
         << TqTime::Text(reward.GetLastConsumeDate()).substr(0, DATE_LENGTH) << ")\n";
}

// The local side of the cloud save: the main profile as the game data, and the GUID
// history of its saves in stored settings.
class CloudLocalSave
{
public:
    static constexpr const char* HISTORY_KEY = "PlatformCommand.CloudHistory";

    // Reads the history back as one GUID per line, oldest first, and skips lines that are not
    // valid GUIDs. It then installs the four hooks through which TqCloud asks about the local
    // save. They are shared by the whole program and three of them hold this object's address, so
    // only one instance may exist at a time.
    CloudLocalSave()
    {
        std::istringstream stored(engine::StoredSettings::GetString(HISTORY_KEY));
        for (std::string guid; std::getline(stored, guid);)
        {
            if (engine::Guid::IsValid(guid))
            {
                m_history.push_back(guid);
            }
        }
        TqCloud::PerformLocalSaveWithGUID = [this](const std::string& aGuid) { Save(aGuid); };
        TqCloud::GetLocalSaveGUID = [this] {
            // The newest GUID identifies the current local save. An empty history answers with the
            // marker for "no save".
            return m_history.empty() ? std::string(TqCloud::NO_SAVE_GUID) : m_history.back();
        };
        // The existence of a main profile counts as progress, whatever the profile contains.
        TqCloud::GetLocalSaveHasUserProgress = [] { return MainProfile() != nullptr; };
        TqCloud::DoesLocalSaveHistoryContainGuid = [this](const std::string& aGuid) {
            return std::find(m_history.begin(), m_history.end(), aGuid) != m_history.end();
        };
    }
    // Clears the hooks so that none is left pointing to a destroyed object. Hooks that were set
    // before this object was made are not restored.
    ~CloudLocalSave()
    {
        TqCloud::PerformLocalSaveWithGUID = nullptr;
        TqCloud::GetLocalSaveGUID = nullptr;
        TqCloud::GetLocalSaveHasUserProgress = nullptr;
        TqCloud::DoesLocalSaveHistoryContainGuid = nullptr;
    }
    // A copy would clear the shared hooks on its destruction while the original still relies on
    // them.
    CloudLocalSave(const CloudLocalSave&) = delete;
    CloudLocalSave& operator=(const CloudLocalSave&) = delete;

    const std::vector<std::string>& History() const { return m_history; }

private:
    // Appends the GUID as the newest and drops the oldest once the list is longer than
    // MAX_GUID_HISTORY; each call adds one and removes at most one. Only the GUID list is stored
    // here, not the profile.
    void Save(const std::string& aGuid)
    {
        m_history.push_back(aGuid);
        if (m_history.size() > static_cast<std::size_t>(TqCloudSave::MAX_GUID_HISTORY))
        {
            m_history.erase(m_history.begin());
        }
        // Each GUID ends with a line break, which is the form the constructor splits again.
        std::string stored;
        for (const std::string& guid : m_history)
        {
            stored += guid + "\n";
        }
        engine::StoredSettings::SetString(HISTORY_KEY, stored);
        engine::StoredSettings::Save();
    }

    std::vector<std::string> m_history;
};

// The playing time is rounded to whole seconds, so 754.6 prints as "755 s". Of the game data only
// the length is shown.
std::string RecordLine(const TqCloudSave& aRecord)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f s", static_cast<double>(aRecord.TotalSecondsPlayed));
    return "  record of " + aRecord.SomeDateString() + " from " + aRecord.DeviceName + ": player " +
           aRecord.PlayerName + ", " + seconds + " played, progress " +
           engine::InvariantNumber::Format(aRecord.GameProgress) + ", " + std::to_string(aRecord.GUIDHistory.size()) +
           (aRecord.GUIDHistory.size() == 1 ? " save" : " saves") + " in its history, game data " +
           std::to_string(aRecord.GameDataXML.size()) + " characters\n";
}

// The cloud save as the game would synchronise it at start: download and compare, and
// upload the local save when the cloud has none or an older one.
void PrintCloud(engine::Engine& aEngine, const TqPlugins& aRegistry, std::ostream& aOut)
{
    TqCloud& cloud = *aRegistry.Cloud();
    // Returning here, before any hook or handler is installed, leaves nothing to undo.
    if (!cloud.IsImplemented() || !cloud.IsAvailable())
    {
        aOut << "cloud save: " << (cloud.IsImplemented() ? "not available (not signed in)" : "not on this build")
             << "\n";
        return;
    }
    // Has to exist before the download starts, so that the hooks can answer questions about the
    // local save, and it lives until the end of the function, past the upload.
    CloudLocalSave local;
    // Stays empty until the download event arrives, which is how the code below tells a failed
    // download from a finished one.
    std::optional<TqCloudSave::eTqCloudSaveState> state;
    std::string downloadError;
    std::string uploadError;
    bool uploaded = false;
    std::optional<TqCloudSave> record;
    const engine::EventToken downloadedToken =
        TqCloud::OnCloudSaveDownloaded.Add([&](TqCloudSave::eTqCloudSaveState aState, TqCloudSave* aRecord) {
            state = aState;
            if (aRecord != nullptr)
            {
                // Copied, so the report below does not depend on how long the sender keeps the
                // record.
                record = *aRecord;
            }
        });
    const engine::EventToken downloadToken = TqCloud::OnCloudSaveDownloadError.Add(
        [&](TqCloud::eTqCloudSaveDownloadError aKind, const std::string& aMessage) {
            downloadError = engine::EnumName(aKind) + (aMessage.empty() ? "" : " (" + aMessage + ")");
        });
    const engine::EventToken uploadToken =
        TqCloud::OnCloudSaveUploadError.Add([&](TqCloud::eTqCloudSaveUploadError aKind, const std::string& aMessage) {
            uploadError = engine::EnumName(aKind) + (aMessage.empty() ? "" : " (" + aMessage + ")");
        });
    const engine::EventToken uploadedToken = TqCloud::OnCloudSaveUploaded.Add([&] { uploaded = true; });
    // The saved game opens once the sign-in is through.
    RunUntil(aEngine, CLOUD_WAIT_SECONDS, [&] { return cloud.LoadData(CLOUD_WAIT_SECONDS); });
    // The wait above calls LoadData once per frame until it returns true; this one gives the
    // started download a limit of its own. Together they can take about 20 seconds.
    RunUntil(aEngine, CLOUD_WAIT_SECONDS, [&] { return cloud.State() == TqCloud::eTqCloudState::idle; });
    if (!state)
    {
        aOut << "cloud save: download failed: " << (downloadError.empty() ? "no answer" : downloadError)
             << "; the local save is kept\n";
    }
    else
    {
        aOut << "cloud save: " << engine::EnumName(*state) << "\n";
        if (record)
        {
            aOut << RecordLine(*record);
        }
    }
    // An empty state equals none of these values, so a failed download never leads to an upload
    // that could replace a cloud save nobody has compared. NoLocalSave uploads only if a profile
    // exists by now.
    const bool upload = state == TqCloudSave::eTqCloudSaveState::NoCloudSave ||
                        state == TqCloudSave::eTqCloudSaveState::LocalSaveContainsCloudSave ||
                        (state == TqCloudSave::eTqCloudSaveState::NoLocalSave && MainProfile() != nullptr);
    SnowboardPlayerProfile* profile = MainProfile();
    if (upload && profile != nullptr)
    {
        cloud.SaveData(aRegistry.GameNetwork()->GetPlayerAlias(), engine::XmlSerializer::ToXml(*profile), 0.0f,
                       static_cast<float>(profile->profileEXP), local.History(), CLOUD_WAIT_SECONDS);
        // The upload handlers set either the flag or the error text during this wait. If neither
        // is set, the line below says "no answer".
        RunUntil(aEngine, CLOUD_WAIT_SECONDS, [&] { return cloud.State() == TqCloud::eTqCloudState::idle; });
        aOut << "  local save uploaded: "
             << (uploaded ? "done, " + std::to_string(local.History().size()) +
                                (local.History().size() == 1 ? " save" : " saves") + " in the local history"
                          : "failed: " + (uploadError.empty() ? std::string("no answer") : uploadError))
             << "\n";
    }
    cloud.SetMode(TqCloud::eTqCloudMode::ingame_synched);
    // The four handlers write to local variables of this function, so each is removed by its token
    // before the function returns.
    TqCloud::OnCloudSaveDownloaded.Remove(downloadedToken);
    TqCloud::OnCloudSaveDownloadError.Remove(downloadToken);
    TqCloud::OnCloudSaveUploadError.Remove(uploadToken);
    TqCloud::OnCloudSaveUploaded.Remove(uploadedToken);
}

// Returns false only when the network is reachable and the product list still does not arrive.
// Being offline is an expected state and returns true, so the command carries on.
bool PrintStore(engine::Engine& aEngine, TqIAP& aIap, std::ostream& aOut)
{
    std::vector<std::string> restored;
    // Subscribed before the list is requested, so products that are delivered again during the
    // store's start are collected as well.
    const engine::EventToken delivered = TqIAP::OnProductPurchasedEvent.Add(
        [&restored](const std::string& aId, int /*aCount*/, TqIAP::ePurchaseSuccessReason aReason) {
            restored.push_back(aId + " (" + engine::EnumName(aReason) + ")");
        });
    aIap.RefreshProductIdentifiers();
    aIap.SendProductListRequest();
    const float waited = RunUntil(aEngine, STORE_TIME_OUT_SECONDS, [&] { return aIap.HasInitialized(); });
    // Owned products come back in the same answer.
    aEngine.RunFrames(1);
    // Removed before any purchase begins, so the restored list holds only deliveries from the
    // store's start.
    TqIAP::OnProductPurchasedEvent.Remove(delivered);
    // Must be tested before the general case below, which would report the same missing list as a
    // failure.
    if (!aIap.HasInitialized() && TqHeadlessDevice::IsOffline())
    {
        aOut << "store: not connected (offline); it connects once the network is back\n";
        return true;
    }
    if (!aIap.HasInitialized())
    {
        aOut << "store: no product list within " << Seconds(STORE_TIME_OUT_SECONDS) << "\n";
        return false;
    }
    aOut << "store: product list after " << Seconds(waited) << "\n";
    for (const IAPDefinition& record : PluginDatabase::Instance()->IAPProducts())
    {
        // Prices are looked up by the Android key, while the line shows the product identifier. An
        // empty price marks a product that the store does not sell.
        const std::string price = aIap.GetFormattedPrice(record.AndroidKey());
        char line[200];
        std::snprintf(line, sizeof line, "  %-26s %-15s %s\n", record.ProductIdentifier().c_str(),
                      record.IsConsumable() ? "consumable" : "non-consumable",
                      price.empty() ? "(not for sale)" : price.c_str());
        aOut << line;
    }
    for (const std::string& product : restored)
    {
        aOut << "  delivered again at start: " << product << "\n";
    }
    return true;
}

// The loading screen's start of the services through the game glue, in its order.
void StartServices(engine::Engine& aEngine, const TqPlugins& aRegistry, std::ostream& aOut)
{
    SnowboardPluginHandler& glue = *SnowboardPluginHandler::GetInstance();
    aEngine.RunFrames(1);
    // Remembers how many service requests exist before the glue starts. The review prompt counts
    // as shown if there are more afterwards, for example 3 after 2.
    const std::size_t prompts = TqHeadlessServices::Requests().size();
    glue.Initialize();
    aEngine.RunFrames(START_FRAMES);
    const bool isTV = TqEtcetera::IsGoogleTV() || TqEtcetera::IsAmazonTV();
    const TqMediationController* mediator = aRegistry.MediationController();
    const PluginDatabase* database = PluginDatabase::Instance();
    aOut << "services started by the game glue, in order:\n"
         << "  1 quality preset " << engine::EnumName(Tq_GameplayFramework::TqQualitySettings::DeviceQuality())
         << " applied\n";
    // TV devices skip these two steps, so both numbers share one line and the numbering of the
    // later steps stays the same.
    if (isTV)
    {
        aOut << "  2-3 publisher SDK and ad mediation: skipped on a TV device\n";
    }
    else
    {
        aOut << "  2 publisher SDK configuration "
             << (OstrelBridge::LastLoadedConfig() != nullptr
                     ? "loaded (version " + OstrelBridge::LastLoadedConfig()->version + ")"
                     : std::string("not loaded"))
             << ", ads " << (glue.HasOstrelInitialized() ? "initialised" : "not initialised") << "\n"
             << "  3 ad mediation with "
             << (mediator != nullptr && mediator->AdSystem() != nullptr ? mediator->AdSystem()->Name()
                                                                        : std::string("no ad system"))
             << "\n";
    }
    // A missing recorder is reported as disabled, and a missing database or an empty crash id as
    // crash reporting being off.
    aOut << "  4 sharing, purchases, recorder ("
         << (aRegistry.Recorder() != nullptr && aRegistry.Recorder()->Enabled() ? "enabled" : "disabled") << ")\n"
         << "  5 crash reporting " << (database != nullptr && !database->EngineCrashPUID_Lite().empty() ? "on" : "off")
         << "\n"
         << "  6 device class " << engine::EnumName(DEVICE::DEVICE_CLASS) << " reported\n"
         << "  7 review prompt "
         << (TqHeadlessServices::Requests().size() > prompts
                 ? "shown"
                 : "not due (start " + std::to_string(SnowboardConst::APP_RUN_COUNT) + ", shown from start 8, once)")
         << "\n";
}

// A screen's rewarded-video path: request, wait for it, show it, and grant the reward.
int WatchVideo(engine::Engine& aEngine, const TqPlugins& aRegistry, std::ostream& aOut)
{
    TqMediationController* mediator = aRegistry.MediationController();
    aOut << "rewarded video (reward " << (mediator != nullptr ? mediator->RewardAmount() : 0) << "):\n";
    // Having no ads is a normal state and not a failure, so the command still succeeds.
    if (mediator == nullptr || mediator->AdSystem() == nullptr)
    {
        aOut << "  no ad system (TV devices run without ads)\n";
        return CommandLine::SUCCESS;
    }
    // Serves as flag and as text: empty means that nothing has ended yet, otherwise it holds the
    // words to print. Both handlers write to it.
    std::string ended;
    const engine::EventToken failed = mediator->videoAdRequestFailedEevent.Add([&] { ended = "failed to load"; });
    const engine::EventToken closed = mediator->videoAdRequestCancelledEvent.Add([&] { ended = "closed"; });
    // A video that is already loaded is not requested again, and the wait below then returns at
    // once.
    if (!mediator->IsVideoAdLoaded(VIDEO_PLACEMENT))
    {
        mediator->RequestVideoAd(VIDEO_PLACEMENT);
    }
    const float loading = RunUntil(aEngine, VIDEO_LOAD_WAIT_SECONDS,
                                   [&] { return mediator->IsVideoAdLoaded(VIDEO_PLACEMENT) || !ended.empty(); });
    // Asked again because the wait can also end through a failure or the time limit.
    if (!mediator->IsVideoAdLoaded(VIDEO_PLACEMENT))
    {
        aOut << "  not loaded: " << (ended.empty() ? "no answer within " + Seconds(loading) : ended) << "\n";
    }
    else
    {
        aOut << "  loaded after " << Seconds(loading) << "\n";
        mediator->ShowVideoAd(VIDEO_PLACEMENT);
        // Waits for the close with a longer limit than the loading had, since the video itself has
        // to play. If it runs out, the line says "still showing".
        const float watched = RunUntil(aEngine, VIDEO_SHOW_WAIT_SECONDS, [&] { return !ended.empty(); });
        aOut << "  " << (ended.empty() ? "still showing" : ended) << " after " << Seconds(watched) << "\n";
    }
    // Both handlers refer to the local text and must be gone before any of the returns below.
    mediator->videoAdRequestFailedEevent.Remove(failed);
    mediator->videoAdRequestCancelledEvent.Remove(closed);
    // No screen listens here, so the reward waits as a pending one; the next screen
    // grants it as the menus do.
    const int reward = mediator->ConsumePendingReward();
    SnowboardPlayerProfile* profile = MainProfile();
    // Without a pending reward or a profile there is nothing to credit, which is not treated as a
    // failure.
    if (reward <= 0 || profile == nullptr)
    {
        aOut << "  no reward\n";
        return CommandLine::SUCCESS;
    }
    const std::string before = Experience();
    // The reward amount is not itself the experience: it is converted for this profile first, and
    // the line below prints both numbers.
    const std::int64_t granted = SnowboardEXPGenerator::GetEXPReward(profile, reward);
    profile->AddEXP(granted);
    profile->Save(TqSystemInfo::deviceUniqueIdentifier());
    aOut << "  reward " << reward << ", granted " << granted << " experience: " << before << " -> " << Experience()
         << "\n";
    return CommandLine::SUCCESS;
}

// Accepts a product key by its name or by its number and gives nothing for any other text. The
// name is tried first.
std::optional<IAPKeys::ProductKeys> KeyOf(const std::string& aText)
{
    const engine::EnumInfo& keys = engine::EnumOf<IAPKeys::ProductKeys>();
    if (const auto value = keys.ValueOf(aText))
    {
        return static_cast<IAPKeys::ProductKeys>(*value);
    }
    // std::stoi throws when the text does not start with a number or the number is too large for
    // an int; both cases end in the empty result below.
    try
    {
        std::size_t used = 0;
        const int number = std::stoi(aText, &used);
        // For "12abc" stoi reads 12 and sets used to 2, which differs from the text's length of 5,
        // so trailing characters are rejected. The number must also have a name in the
        // enumeration, and that name must resolve to a value again.
        if (used == aText.size() && !keys.NameOf(number).empty() && keys.ValueOf(keys.NameOf(number)))
        {
            return static_cast<IAPKeys::ProductKeys>(number);
        }
    }
    catch (const std::exception&)
    {
    }
    return std::nullopt;
}

// Null for an unknown key and also when there is no plugin database; the command reports both as a
// product missing from the catalogue.
const IAPDefinition* ProductOf(const std::string& aKey)
{
    const std::optional<IAPKeys::ProductKeys> key = KeyOf(aKey);
    const PluginDatabase* database = PluginDatabase::Instance();
    return key && database != nullptr ? database->GetProductDefinition(*key) : nullptr;
}

// Needs a record that is not null, which RunPlatformCommand ensures. A failure, a cancellation and
// a missing answer all return SUCCESS, because the command reports the store's outcome and does
// not judge it.
int Purchase(engine::Engine& aEngine, TqIAP& aIap, const IAPDefinition* aRecord, const std::string& aOutcome,
             std::ostream& aOut)
{
    // The chosen outcome must reach the headless store before the purchase starts. An empty one
    // leaves the store's setting untouched.
    if (!aOutcome.empty())
    {
        TqHeadlessStore::Instance()->SetOutcome(aRecord->AndroidKey(), aOutcome);
    }
    // Collects store events in their order of arrival; the first entry also ends the wait below.
    std::vector<std::string> events;
    const engine::EventToken purchased = TqIAP::OnProductPurchasedEvent.Add(
        [&](const std::string& aId, int aCount, TqIAP::ePurchaseSuccessReason aReason) {
            events.push_back("OnProductPurchasedEvent " + aId + " x" + std::to_string(aCount) + " " +
                             engine::EnumName(aReason));
            // Runs with each delivery, so a business event is logged for a completed purchase but
            // not for a failed or cancelled one.
            SnowboardAnalyticsHelper::LogBusinessEvent(aId, SnowboardAnalyticsHelper::eBusinessEventCartType::SHOP);
        });
    const engine::EventToken failed =
        TqIAP::OnProductPurchasedFailEvent.Add([&] { events.push_back("OnProductPurchasedFailEvent"); });
    const engine::EventToken cancelled =
        TqIAP::OnProductPurchasedCancelEvent.Add([&] { events.push_back("OnProductPurchasedCancelEvent"); });
    // Filled by the game glue and not by the store. Credits do not end the wait, but those raised
    // in the same frame as the store's answer are still collected.
    std::vector<std::string> credited;
    const engine::EventToken done =
        SnowboardPluginHandler::productPurchasedDone.Add([&](const std::string& /*aId*/, int aGranted, bool aPurchase) {
            credited.push_back(std::string(aPurchase ? "purchase" : "restore") + ", " + std::to_string(aGranted) +
                               " experience granted");
        });
    // Read before the purchase starts, because a delivery can change the experience while the wait
    // runs.
    const std::string before = Experience();
    // Deliveries of owned products at the store's start came before; only this purchase counts.
    aOut << "purchase " << aRecord->ProductIdentifier() << " (" << aRecord->AndroidKey() << ", "
         << aIap.GetFormattedPrice(aRecord->AndroidKey()) << "):\n";
    aIap.PurchaseProduct(aRecord->AndroidKey(), 1);
    const float waited = RunUntil(aEngine, STORE_TIME_OUT_SECONDS, [&] { return !events.empty(); });
    // All four handlers write to lists on this function's stack, so they are removed before the
    // results are printed and before the early return.
    TqIAP::OnProductPurchasedEvent.Remove(purchased);
    TqIAP::OnProductPurchasedFailEvent.Remove(failed);
    TqIAP::OnProductPurchasedCancelEvent.Remove(cancelled);
    SnowboardPluginHandler::productPurchasedDone.Remove(done);
    if (events.empty())
    {
        aOut << "  no answer from the store within " << Seconds(STORE_TIME_OUT_SECONDS)
             << "; the shop would give up here\n";
        return CommandLine::SUCCESS;
    }
    for (const std::string& event : events)
    {
        aOut << "  " << event << " after " << Seconds(waited) << "\n";
    }
    for (const std::string& line : credited)
    {
        aOut << "  credited to the profile: " << line << "; experience " << before << " -> " << Experience() << "\n";
    }
    const std::vector<std::string> owned = TqHeadlessStore::Instance()->OwnedProducts();
    aOut << "  owned non-consumables: " << owned.size() << "\n";
    return CommandLine::SUCCESS;
}

// Gives the number of analytics events, as the caller takes each line for one. A file that cannot
// be opened counts as 0, and a last line without a line break still counts.
int CountLines(const std::filesystem::path& aFile)
{
    std::ifstream file(aFile);
    int count = 0;
    for (std::string line; std::getline(file, line);)
    {
        ++count;
    }
    return count;
}

} // namespace

// Looks the name up before anything is changed, so an unknown name leaves the device as it was and
// the message can list the names that would work.
bool UseDeviceProfile(const std::string& aName)
{
    const TqDeviceProfiles* profiles = TqDeviceProfiles::Load();
    if (profiles != nullptr && profiles->Find(aName) != nullptr)
    {
        return TqHeadlessDevice::UseProfile(aName);
    }
    std::string names;
    if (profiles != nullptr)
    {
        for (const TqDeviceProfile& profile : profiles->profiles)
        {
            // The separator goes before each name but the first, so two profiles read "a, b". If
            // no profiles could be loaded the list stays empty.
            names += (names.empty() ? "" : ", ") + profile.name;
        }
    }
    std::cerr << "snowboard: no device profile \"" << aName << "\" (profiles: " << names << ")\n";
    return false;
}

void ShiftPlatformClock(float aHours)
{
    TqTime::SetDebugTimeDeltaHours(aHours);
}

void TakeNetworkAway()
{
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::NotReachable);
}

int RunPlatformCommand(engine::Engine& aEngine, const std::string& aPurchase, const std::string& aOutcome,
                       bool aWatchVideo, std::ostream& aOut)
{
    // Resolved before any service starts, so a mistyped product ends the command with a usage
    // error and without side effects.
    const IAPDefinition* product = aPurchase.empty() ? nullptr : ProductOf(aPurchase);
    if (!aPurchase.empty() && product == nullptr)
    {
        std::cerr << "snowboard: no product \"" << aPurchase << "\" in the catalogue\n";
        return CommandLine::USAGE_ERROR;
    }
    // Has to exist before the report starts, since the steps below reach their plugins through it.
    TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
    PrintDevice(aOut);
    PrintPlugins(*registry, aOut);
    PrintPermission(aEngine, *registry, aOut);
    PrintGameNetwork(aEngine, *registry, aOut);
    PrintDailyReward(*registry, aOut);
    // The analytics service reads ready on its first frames.
    aEngine.RunFrames(2);
    registry->Analytics()->LogEvent("platform_report", "device", TqEtcetera::Facts().deviceModel);
    // The steps from here on work with the main profile: the cloud save uploads it, and purchases
    // and videos add experience to it.
    SnowboardGlobalInit::InitGlobal();
    aOut << "profile experience: " << Experience() << "\n";
    PrintCloud(aEngine, *registry, aOut);
    StartServices(aEngine, *registry, aOut);
    TqIAP& iap = *registry->IAP();
    int result = CommandLine::SUCCESS;
    // Without a usable store the purchase is skipped. Offline the store step still returns true,
    // so a purchase is tried and its outcome reported.
    if (!PrintStore(aEngine, iap, aOut))
    {
        result = CommandLine::RUN_FAILED;
    }
    else if (!aPurchase.empty())
    {
        result = Purchase(aEngine, iap, product, aOutcome, aOut);
    }
    // Skipped after a failed store step, so that result is not overwritten by the video's success.
    if (aWatchVideo && result == CommandLine::SUCCESS)
    {
        result = WatchVideo(aEngine, *registry, aOut);
    }
    // Counts the whole file, including lines that were there before this run.
    aOut << "analytics: " << TqAnalyticsSink::FilePath().string() << " (" << CountLines(TqAnalyticsSink::FilePath())
         << " events)\n";
    // Saves what the steps above changed in the profile, also when the store step failed.
    if (SnowboardPlayerProfile* profile = MainProfile())
    {
        profile->Save(TqSystemInfo::deviceUniqueIdentifier());
    }
    // Comes last, so that settings changed by any earlier step are written too.
    engine::StoredSettings::Save();
    return result;
}
