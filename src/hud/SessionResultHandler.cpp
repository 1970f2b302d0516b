/*
 * Turns the finished run held by the world into profile changes, popups and rolling totals on the
 * results screen. Start finds the profile, the local results and the track, fills the panels, and
 * lets OnSessionInfoDone either apply the run or just show it. After applying, a chain of popups
 * leads through high score, objectives, new track and achievements, each step naming the next as
 * its callback, until InitSimulation starts the career roll. Update drives that roll and, after
 * it, the experience roll. Both rolls only animate amounts that are already in the profile.
 */
#include "hud/SessionResultHandler.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Guid.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "framework/TqGameDatabase.h"
#include "framework/TqGameResults.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "input/TqInput_Old.h"
#include "platform/PluginDatabase.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"
#include "rules/SnowboardAchievementController.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardPlayerResults.h"
#include "ui/PopUpController.h"
#include "ui/SnowboardDailyReward.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/UIOverscan.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

#include <algorithm>
#include <cmath>

using Tq_GameplayFramework::TqAchievement;
using Tq_GameplayFramework::TqGameResults;
using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

ENGINE_REGISTER_CLASS(SessionResultHandler);

namespace
{

constexpr const char* POPUP_TITLE = "congrats_title";
constexpr const char* STAND_BY_NAME = "RIVAL";
constexpr const char* OFFLINE_SESSIONS = "OfflineSessions";
const engine::Color NO_MISS_COLOR{0.0f, 209.0f / 255.0f, 243.0f / 255.0f, 1.0f};
const engine::Color MISS_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

const engine::Culture& LanguageCulture()
{
    // Follows the language chosen in Localization, so the separators in the numbers match the text
    // around them.
    return engine::Culture::ForLanguage(engine::LanguageCodeName(engine::Localization::Instance().CurrentLanguage()));
}

std::string N1(double aValue)
{
    return engine::TextFormat::ToString(LanguageCulture(), aValue, "N1");
}

// Seconds to one decimal, halves to even, as the panels show them.
double RoundedTenths(float aSeconds)
{
    // With the default rounding mode 2.25 becomes 22.5, then 22 and 2.2, while 2.75 becomes 27.5,
    // then 28 and 2.8.
    return std::nearbyint(static_cast<double>(aSeconds) * 10.0) / 10.0;
}

std::string TimeSuffix(double aSeconds)
{
    // The exact comparison works because callers pass values from RoundedTenths: 0.96 seconds has
    // already become 1.0 and takes the singular, as its label reads.
    return Localized(aSeconds == 1.0 ? "result_second_text" : "result_seconds_text");
}

// Minutes, seconds and hundredths, two digits each; the hours are dropped.
std::string ClockText(double aSeconds)
{
    // The small addition keeps truncation from losing a hundredth: 0.29 * 100 is slightly below 29
    // in a double and would otherwise be cut to 28. Negative times count as zero.
    const auto hundredths = static_cast<long long>(std::max(0.0, aSeconds) * 100.0 + 1e-6);
    // For 3725.5 seconds the hundredths are 372550, which gives 62 minutes, cut to 2, then 5
    // seconds and 50 hundredths: "02:05:50".
    const long long minutes = (hundredths / 6000) % 60;
    const long long seconds = (hundredths / 100) % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", minutes, seconds, hundredths % 100);
    return text;
}

PopUpController* Popups()
{
    return PopUpController::GetInstance();
}

TqPlugin::TqGameNetwork* GameNetwork()
{
    TqPlugin::TqPlugins* plugins = TqPlugin::TqPlugins::Instance();
    return plugins ? plugins->GameNetwork() : nullptr;
}

bool Offline()
{
    return TqPlugin::TqApplication::internetReachability() ==
           TqPlugin::TqApplication::NetworkReachability::NotReachable;
}

bool InputBlocked()
{
    return engine::KitManager::Instance().IsInputLocked();
}

} // namespace

const engine::ClassInfo& SessionResultHandler::StaticClass()
{
    // The strings given to Invoke, to the popups, to the button setup and to the navigation
    // further down are the names listed here, so renaming a method means changing both places.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SessionResultHandler, UIController>("SessionResultHandler")
            .Field("comboLeaderboardId", &SessionResultHandler::comboLeaderboardId)
            .Field("careerLeaderboardId", &SessionResultHandler::careerLeaderboardId)
            .Method("OnSessionInfoDone", &SessionResultHandler::OnSessionInfoDone)
            .Method("DelayedCleanup", &SessionResultHandler::DelayedCleanup)
            .Method("CheckObjective", &SessionResultHandler::CheckObjective)
            .Method("CheckTrackUnlock", &SessionResultHandler::CheckTrackUnlock)
            .Method("CheckAchievement", &SessionResultHandler::CheckAchievement)
            .Method("HideCashGain", &SessionResultHandler::HideCashGain)
            .Method("OnContinue", &SessionResultHandler::OnContinue)
            .Method("OnExit", &SessionResultHandler::OnExit)
            .Method("OnCharacter", &SessionResultHandler::OnCharacter)
            .Method("OnBoard", &SessionResultHandler::OnBoard)
            .Method("OnBuyPts", &SessionResultHandler::OnBuyPts)
            .Method("OnLB", &SessionResultHandler::OnLB)
            .Method("OnMail", &SessionResultHandler::OnMail)
            .Method("OnTwitter", &SessionResultHandler::OnTwitter)
            .Method("OnFB", &SessionResultHandler::OnFB)
            .Method("OnVideoShare", &SessionResultHandler::OnVideoShare)
            .Method("OnButtonStopSimulation", &SessionResultHandler::OnButtonStopSimulation)
            .Method("UnlockInputInTime", &SessionResultHandler::UnlockInputInTime)
            .Method("InActiveSocialBtns", &SessionResultHandler::InActiveSocialBtns)
            .Method("ActiveSocialBtns", &SessionResultHandler::ActiveSocialBtns)
            .Method("SubmitLocalScore", &SessionResultHandler::SubmitLocalScore)
            .Method("OnAutoSubmitYes", &SessionResultHandler::OnAutoSubmitYes)
            .Method("OnAutoSubmitNo", &SessionResultHandler::OnAutoSubmitNo)
            .Method("TakeInput", &SessionResultHandler::TakeInput)
            .Method("OnKeyboardDone", &SessionResultHandler::OnKeyboardDone)
            .Method("OnKeyboardCancel", &SessionResultHandler::OnKeyboardCancel)
            .Method("OnInvalidNameClose", &SessionResultHandler::OnInvalidNameClose)
            .Method("RollEXPTotal", &SessionResultHandler::RollEXPTotal)
            .Method("SaveParseData", &SessionResultHandler::SaveParseData)
            .Build();
    return info;
}

void SessionResultHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    templateName = LAYOUT_PREFIX;
    UIController::Awake();
}

// Asks the world on each call and keeps no pointer of its own. The result is null without a world,
// and callers must allow for that unless they have already found a local run.
TqGameResults* SessionResultHandler::Results() const
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    return world ? world->PreviousGameResults() : nullptr;
}

// The first entry that is not remote decides. If it is of another type the cast gives null and no
// later entry is tried. The pointer belongs to the world's results, and when it is not null,
// Results() is not null either, which later methods rely on.
SnowboardPlayerResults* SessionResultHandler::LocalPlayerResults() const
{
    const TqGameResults* results = Results();
    if (!results)
    {
        return nullptr;
    }
    for (const auto& entry : results->playerStateList)
    {
        if (entry && !entry->isRemote)
        {
            return dynamic_cast<SnowboardPlayerResults*>(entry.get());
        }
    }
    return nullptr;
}

// Never returns null, so ConfigMMResult and ConfigStat can use the result unchecked. If no remote
// entry of the right type exists, it logs an error and returns a stand-by result, which is built
// on the first such call and owned by m_standBy.
SnowboardPlayerResults* SessionResultHandler::RemotePlayerResults()
{
    if (const TqGameResults* results = Results())
    {
        for (const auto& entry : results->playerStateList)
        {
            if (entry && entry->isRemote)
            {
                if (auto* remote = dynamic_cast<SnowboardPlayerResults*>(entry.get()))
                {
                    return remote;
                }
            }
        }
    }
    engine::Log::Error("MISSING REMOTE PLAYER", this);
    if (!m_standBy)
    {
        m_standBy = std::make_unique<SnowboardPlayerResults>(STAND_BY_NAME, true, 231, 101, 3, 2, true, 5.0f, 5.0f,
                                                             5.0f, 0.0, 0.0, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0);
    }
    return m_standBy.get();
}

bool SessionResultHandler::IsMultiplayer() const
{
    const TqGameResults* results = Results();
    return results && results->isMultiplayerGame;
}

// The order matters: the panels are filled before OnSessionInfoDone applies the run, so on a first
// visit the career label starts from the total without this run, which is also where the roll
// begins.
void SessionResultHandler::Start()
{
    UIController::Start();
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (world && world->HasNetworkConnected())
    {
        // The match ends here; the transport is let go once the leaving has gone out.
        world->MultiplayerInterface()->Disconnect();
        Invoke("DelayedCleanup", NETWORK_CLEANUP_DELAY);
    }
    const Tq_GameplayFramework::TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    // A profile of another type also ends up as null here and is handled like a missing one below.
    currentProfile = main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
    const TqGameResults* results = Results();
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    lbLevel = results && database ? database->GetLevelDefinationBySceneName(results->levelName) : nullptr;
    // ApplyRun, CheckNewHighScore and the panel methods dereference these three without asking
    // again, so this check must stay ahead of them.
    if (!currentProfile || !LocalPlayerResults() || !lbLevel)
    {
        // Nothing to apply: the player can still leave.
        engine::Log::Error(std::string("Results screen without ") +
                               (!currentProfile         ? "a player profile"
                                : !LocalPlayerResults() ? "a run"
                                                        : "a track") +
                               ": nothing is applied",
                           this);
        // With no roll to finish, LeaveSkipped returns false and the first press on a button
        // leaves the screen.
        isSimulating = false;
        ConfigButtons();
        RegisterNavigation();
        return;
    }
    ConfigProfile();
    ConfigButtons();
    ConfigMMResult();
    ConfigRecord();
    ConfigStat();
    RegisterNavigation();
    UpdateUnlockedObjectives();
    OnSessionInfoDone();
    if (!Offline())
    {
        Utils::LogEventWithParameter("SessionConnection", "SessionConnection", "Online");
        if (SnowboardPluginHandler* glue = SnowboardPluginHandler::GetInstance())
        {
            glue->SyncOfflineSessionsAnalytics();
        }
    }
    else
    {
        // Sessions ended offline are counted in the stored settings and written at once, and the
        // online branch asks the plugin handler to sync them.
        engine::StoredSettings::SetInt(OFFLINE_SESSIONS, engine::StoredSettings::GetInt(OFFLINE_SESSIONS, 0) + 1);
        engine::StoredSettings::Save();
    }
    if (UIOverscan::DeviceHasOverscan())
    {
        MoveGroupInsideOverscan({"BUTTONS/BTN_EXIT", "BUTTONS/BTN_CHAR", "BUTTONS/BTN_BOARD", "BUTTONS/BTN_LB_GOOGLE"},
                                {"BUTTONS/BTN_LB_GOOGLE"}, Tq_GameplayFramework::Support::eOverscanAxis::XY);
        AdaptTitleForTV();
        AdaptBottomBarForTV();
    }
}

// Runs some time after Start through Invoke, so it looks the world up again instead of relying on
// the earlier pointer. It drops the network interface, the pending game and the remote players
// together.
void SessionResultHandler::DelayedCleanup()
{
    if (TqWorldInfo* world = TqWorldInfo::Instance())
    {
        world->ClearNetworkInterface();
        world->SetPendingGame(std::nullopt);
        world->RemoveRemotePlayers();
    }
}

// Collects the run's objectives for the popups and sums their experience. The flag lets the body
// run once per screen: CurrentExpGain calls this again after Start, and a second pass would refill
// the popup list and log the resource events twice.
void SessionResultHandler::UpdateUnlockedObjectives()
{
    if (updateUnlockedObjectivesDone)
    {
        return;
    }
    updateUnlockedObjectivesDone = true;
    unlockedObjectives.clear();
    bonusObjectiveEXP = 0;
    const SnowboardPlayerResults* local = LocalPlayerResults();
    if (!local || local->UnlockedObjectiveCount() <= 0 || !currentProfile)
    {
        return;
    }
    const SnowboardLevelDefinition* level = currentProfile->GetCurrentLevelDefinition();
    for (const std::string& name : *local->unlockedObjectives)
    {
        TqAchievement* objective = level ? level->GetAchievementByName(name) : nullptr;
        // A name the level does not know is logged and skipped. It adds neither experience nor a
        // popup, and the remaining names are still handled.
        if (!objective)
        {
            engine::Log::Error("Invalid objective name for this level:" + name, this);
            continue;
        }
        bonusObjectiveEXP += objective->EXPValue();
        unlockedObjectives.emplace_back(&objective->GetSceneObject());
        SnowboardAnalyticsHelper::LogResourceEvent(objective->EXPValue(),
                                                   SnowboardAnalyticsHelper::eResourceEventItemType::Objective, name);
    }
    // The raw values are added up first and the sum is converted once. The popups in
    // CheckObjective show each objective's raw value, so they need not add up to this amount.
    bonusObjectiveEXP = SnowboardEXPGenerator::GetEXPReward(currentProfile, bonusObjectiveEXP);
}

// Gives the run its id on the first request and stores it in the results, so a later visit to the
// same results gets the same id and can be compared with the profile's lastAppliedRun. The local
// results must exist; both callers make sure of that.
std::string SessionResultHandler::RunStamp()
{
    SnowboardPlayerResults* local = LocalPlayerResults();
    if (local->runId.empty())
    {
        local->runId = engine::Guid::NewGuid();
    }
    return local->runId;
}

// Entered from Start and again as the callback of the daily reward popup. On the second entry
// bonusDailyRewardEXP holds the reward, so it is not offered again and the run is applied with it
// included.
void SessionResultHandler::OnSessionInfoDone()
{
    SnowboardPlayerResults* local = LocalPlayerResults();
    if (!local || !currentProfile)
    {
        return;
    }
    // Two marks tell that a run was already applied: expWasConsumed is set on the results when the
    // screen is left by OnButtonExitMenu, and the stamp is stored in the profile. Either one is
    // enough to keep the run from being credited again.
    const bool applied = local->expWasConsumed || currentProfile->lastAppliedRun == RunStamp();
    if (!applied && bonusDailyRewardEXP == 0)
    {
        // Only a run about to be applied carries the reward; the popup's done comes back here.
        bool announced = false;
        bonusDailyRewardEXP = SnowboardDailyReward::TryOfferReward(this, "OnSessionInfoDone", announced);
        if (announced)
        {
            return;
        }
    }
    if (applied)
    {
        InitSimulation();
    }
    else
    {
        ApplyRun();
    }
    // ApplyRun may already have opened a popup by now. The save does not wait for it to close, so
    // the credit is written before the player answers.
    SaveLocalProfiles();
    if (appliedThisVisit)
    {
        // Collected only once the profile holding its credit is saved.
        if (bonusDailyRewardEXP >= 1)
        {
            SnowboardDailyReward::ConsumeCreditedReward();
        }
        // The run's local board rows, kept with the profile that holds its stamp.
        engine::StoredSettings::Save();
    }
}

// Everything the run brings, the experience and the day's reward included, goes into the
// profile before its one save, together with the run's stamp and the reward's credited
// mark: a crash keeps all of it or none, and a run already stamped is never applied again.
void SessionResultHandler::ApplyRun()
{
    // These dereferences hold because OnSessionInfoDone has checked the local results and the
    // profile, and Start has checked the track that CheckNewHighScore needs.
    SnowboardPlayerResults& local = *LocalPlayerResults();
    const TqGameResults& results = *Results();
    SnowboardPlayerProfile& profile = *currentProfile;
    // Taken before the points are added, since the roll starts here: with 1000 points and a score
    // of 250 the label runs from 1000 to 1250, while the profile holds 1250 at once.
    cachedCareerTotal = profile.GetCareerPoints();
    profile.AddCareerPoints(local.Score());
    // The slide is halved here just as ConfigStat halves it for its label, so the stored total and
    // the shown length use the same scale.
    profile.SetTotalMetersGrinded(profile.TotalMetersGrinded() + local.longestSlide * 0.5f);
    if (results.didTimeRunOut)
    {
        Utils::LogEventWithParameter("Game_TimeRunOut", "GameTimeRunOut",
                                     SnowboardConst::GetLocalyticNameForScene(results.levelName));
    }
    // Must be set before CurrentExpGain below, because RunExperience reads it to double the run's
    // part.
    isPrivateMatchComplete = results.isMultiplayerGame && results.isPrivateMatch;
    // Only the session counters depend on a completed match. Career points and the experience
    // credit are handled outside this block.
    if (results.isMatchComplete)
    {
        if (results.isMultiplayerGame)
        {
            profile.SetCompletedMultiplayerSessions(profile.CompletedMultiplayerSessions() + 1);
        }
        switch (results.gameMode)
        {
            case eSnowboardGameMode::Freestyle:
                profile.SetCompletedFreestyleSessions(profile.CompletedFreestyleSessions() + 1);
                break;
            case eSnowboardGameMode::BigAir:
                profile.SetCompletedBigairSessions(profile.CompletedBigairSessions() + 1);
                break;
            case eSnowboardGameMode::Halfpipe:
                profile.SetCompletedHalfpipeSessions(profile.CompletedHalfpipeSessions() + 1);
                break;
            case eSnowboardGameMode::Boardercross:
                profile.SetCompletedBoardercrossSessions(profile.CompletedBoardercrossSessions() + 1);
                break;
            default:
                engine::Log::Warning("No case for this enum state.", this);
                break;
        }
    }
    SnowboardConst::NextLevelUnlock(profile, results.gameMode);
    SnowboardAchievementController::UnlockEarned(&profile);
    // The sum is read from the achievement queue, so it has to come after UnlockEarned: whatever
    // that call queues is then part of the credit.
    bonusAchievementEXP = SnowboardEXPGenerator::GetEXPReward(currentProfile, PendingAchievementExp());
    expBeforeCredit = profile.profileEXP;
    // Kept in a member so that FinishCalculation later shows and logs exactly the amount credited
    // here, rather than working it out a second time.
    creditedEXP = CurrentExpGain();
    profile.AddEXP(creditedEXP);
    // The device keeps every applied run on its local boards, once, with the run's stamp.
    SubmitLocalScore();
    profile.lastAppliedRun = RunStamp();
    if (bonusDailyRewardEXP >= 1)
    {
        SnowboardDailyReward::MarkRewardCredited();
    }
    // Has to be set before CheckNewHighScore. When there is no popup to show, the chain runs
    // straight through to InitSimulation, which would otherwise treat the run as an old one and
    // skip the roll.
    appliedThisVisit = true;
    engine::Log::Info(
        "Run applied: +" + std::to_string(local.Score()) + " career, +" + std::to_string(creditedEXP) + " EXP", this);
    CheckNewHighScore();
}

// Adds up the raw values and leaves the queue as it is, because CheckAchievement still has to show
// the entries. Without a queue the sum is 0.
std::int64_t SessionResultHandler::PendingAchievementExp() const
{
    const SnowboardAchievementController* queue = SnowboardAchievementController::instance.Get();
    if (!queue)
    {
        return 0;
    }
    std::int64_t sum = 0;
    for (const auto& entry : queue->AchievementQueue)
    {
        sum += entry.expValue;
    }
    return sum;
}

// Starts the popup chain. A first score on a track is stored without a popup, a better one is
// stored and announced, and an equal or lower one changes nothing: after 500 is stored, 800 opens
// the popup and another 500 does not.
void SessionResultHandler::CheckNewHighScore()
{
    const SnowboardPlayerResults& local = *LocalPlayerResults();
    const std::int64_t score = local.Score();
    const std::int64_t stored = currentProfile->GetLevelProgress(lbLevel->ID()).highScore;
    if (stored <= 0)
    {
        currentProfile->SetHighScoreForLevel(lbLevel->ID(), score);
        CheckObjective();
    }
    else if (stored < score && score >= 1)
    {
        // Written before the popup opens, so the save that follows ApplyRun already contains the
        // new score.
        currentProfile->SetHighScoreForLevel(lbLevel->ID(), score);
        if (PopUpController* popup = Popups())
        {
            popup->ShowLargeInfoPopup(Localized("session_high_score_popup"), Localized(POPUP_TITLE), this,
                                      "CheckObjective", score);
            return;
        }
        CheckObjective();
    }
    else
    {
        CheckObjective();
    }
}

// Shows one objective per call and names itself as the popup's callback, so closing a popup brings
// up the next. When the list is empty the chain moves on to the track check.
void SessionResultHandler::CheckObjective()
{
    PopUpController* popup = Popups();
    while (!unlockedObjectives.empty())
    {
        engine::SceneObject* object = unlockedObjectives.front().Get();
        // Removed before its popup is shown, so the callback finds the next entry and not this one
        // again. Without a popup controller the loop just empties the list and goes on.
        unlockedObjectives.pop_front();
        const TqAchievement* objective = object ? object->GetComponent<TqAchievement>() : nullptr;
        if (!objective || !popup)
        {
            continue;
        }
        const std::string body =
            engine::TextFormat::Format(Localized("session_objective_desc_popup"), objective->GetDescription(false),
                                       Utils::FormatN0(objective->EXPValue()));
        popup->ShowLargeInfoPopup(body, Localized(POPUP_TITLE), this, "CheckObjective", -1);
        return;
    }
    CheckTrackUnlock();
}

void SessionResultHandler::CheckTrackUnlock()
{
    PopUpController* popup = Popups();
    // The flag is only read here. With no new track or no popup controller the chain continues at
    // once with the achievements.
    if (SnowboardMenuHelper::Instance().trackSelectionHandlerHelper.SESSION_HAS_NEW_TRACK && popup)
    {
        popup->ShowLargeInfoPopup(engine::TextFormat::Format(Localized("session_new_track_popup"), 1),
                                  Localized(POPUP_TITLE), this, "CheckAchievement", -1);
        return;
    }
    CheckAchievement();
}

void SessionResultHandler::CheckAchievement()
{
    SnowboardAchievementController* queue = SnowboardAchievementController::instance.Get();
    if (queue && queue->wasAchievementAdded && Popups())
    {
        // From here the queue has control. The chain resumes in OnAchievementUnlocked, which
        // EnableImpl adds to the queue's completion event, so that subscription must be in place
        // for the roll to start.
        queue->GetAchievement();
        return;
    }
    InitSimulation();
}

void SessionResultHandler::OnAchievementUnlocked(int aExpValue)
{
    // Applied with the run already; the sum here only confirms what the queue showed.
    if (!appliedThisVisit)
    {
        bonusAchievementEXP = SnowboardEXPGenerator::GetEXPReward(currentProfile, aExpValue);
    }
    InitSimulation();
}

// The end of the popup chain, and also the direct way in for a run applied earlier. Only a run
// applied during this visit gets the roll; otherwise the final values are written straight away.
void SessionResultHandler::InitSimulation()
{
    const SnowboardPlayerResults* local = LocalPlayerResults();
    if (!local)
    {
        return;
    }
    if (appliedThisVisit)
    {
        StartSimulation();
        return;
    }
    const TqGameResults* results = Results();
    isPrivateMatchComplete = results->isMultiplayerGame && results->isPrivateMatch;
    // Nothing rolls for an old run, so the buttons may leave on the first press. The profile's
    // career points already include the run and are shown as they are.
    isSimulating = false;
    ShowGainLabel(true);
    SetLabel(results->gameMode == eSnowboardGameMode::Boardercross ? "TEXT_CAREER_TOTAL_BC" : "TEXT_CAREER_TOTAL",
             Utils::FormatN0(currentProfile->GetCareerPoints()));
    if (TqInput_Old::AnyActiveController())
    {
        FindNextNav();
    }
}

// InitSimulation calls this only when this visit applied the run, so opening old results again
// does not report their scores to the leaderboards. The reports go out as the roll starts, and
// skipping the roll does not affect them.
void SessionResultHandler::StartSimulation()
{
    if (!LocalPlayerResults() || !lbLevel || !currentProfile)
    {
        return;
    }
    if (TqInput_Old::AnyActiveController())
    {
        FindNextNav();
    }
    engine::Log::Info("StartSimulation", this);
    RollCareerTotal();
    const SnowboardPlayerResults& local = *LocalPlayerResults();
    if (TqPlugin::TqGameNetwork* network = GameNetwork())
    {
        network->ReportLeaderboardScore(local.Score(), lbLevel->LeaderboardGCId());
        network->ReportLeaderboardScore(local.bestCombo, comboLeaderboardId);
        network->ReportLeaderboardScore(currentProfile->GetCareerPoints(), careerLeaderboardId);
    }
}

std::int64_t SessionResultHandler::CareerRollTo() const
{
    const SnowboardPlayerResults* local = LocalPlayerResults();
    return cachedCareerTotal + (local ? local->Score() : 0);
}

// Prepares the career roll from the total before the run to the total after it; Update does the
// moving. In spite of its name, m_timeLeft counts up from zero.
void SessionResultHandler::RollCareerTotal()
{
    m_timeLeft = 0.0f;
    m_isCalculating = true;
    m_currentValue = static_cast<float>(cachedCareerTotal);
    const auto target = static_cast<float>(cachedCareerTotal + LocalPlayerResults()->Score());
    // The step is a share of the whole target, not of the difference. If the divisor came to 100
    // frames, a roll from 9000 to 10000 would move by 100 a frame and arrive after 10 frames,
    // while one from 0 would need all 100.
    m_increment = target / (SnowboardConst::SESSION_TIME_ROLLING_TIME * FRAMES_PER_SECOND);
}

// Holds two separate rolls. The career roll comes first in time, and its end in FinishCalculation
// sets up the experience roll, which is handled at the top.
void SessionResultHandler::Update()
{
    if (isCalculatingEXP)
    {
        const float stored = static_cast<float>(m_cashGainAmount.Data());
        const float step = stored / (SnowboardConst::SESSION_TIME_ROLLING_TIME * FRAMES_PER_SECOND);
        incrementEXP = step;
        // What leaves amountToRoll enters currentEXP, so the gain label falls while the total
        // climbs by the same step.
        amountToRoll -= step;
        currentEXP += step;
        if (engine::KitText* gain = Label("EXP", Find("PROFILE_INFO")))
        {
            gain->SetText("+" + engine::TextFormat::Format(Localized("profile_exp_text"),
                                                           Utils::FormatN0(static_cast<std::int64_t>(amountToRoll))));
        }
        // The profile already contains the gain, so it is taken off and the rolled part put back:
        // with 2500 in the profile and a gain of 500 the label climbs from 2000 to 2500.
        SetLabel("PTS",
                 engine::TextFormat::Format(Localized("profile_exp_text"),
                                            Utils::FormatN0(static_cast<std::int64_t>(currentEXP) +
                                                            currentProfile->profileEXP - m_cashGainAmount.Data())),
                 Find("PROFILE_INFO"));
        if (amountToRoll > 0.0f)
        {
            PlaySoundById(static_cast<int>(UISound::GAIN_EXP));
        }
        else
        {
            amountToRoll = 0.0f;
            incrementEXP = 0.0f;
            currentEXP = 0.0f;
            isCalculatingEXP = false;
            // Writes the exact total in place of the rolled float and hides the gain label. A gain
            // of 0 gets here on the first frame, since its step is 0 too.
            ConfigProfile();
        }
    }
    if (!m_isCalculating)
    {
        return;
    }
    const auto target = static_cast<float>(cachedCareerTotal + LocalPlayerResults()->Score());
    // The step is per frame and not per second, so at a low frame rate the time limit ends the
    // roll before the value arrives. FinishCalculation then writes the exact total.
    if (m_timeLeft >= SnowboardConst::SESSION_TIME_ROLLING_TIME || m_currentValue >= target)
    {
        m_isCalculating = false;
        FinishCalculation();
    }
    else
    {
        m_currentValue += m_increment;
        SetLabel(Results()->gameMode == eSnowboardGameMode::Boardercross ? "TEXT_CAREER_TOTAL_BC" : "TEXT_CAREER_TOTAL",
                 Utils::FormatN0(static_cast<std::int32_t>(m_currentValue)));
    }
    m_timeLeft += engine::Time::DeltaTime();
}

// Gives the run's own experience without bonuses. A completed track earns the full gain if the
// rules are known, a lost multiplayer connection earns the gain without the base, and other runs
// earn 0. aForDisplay matters only for a disconnected boardercross run, where the label uses a
// fixed base amount.
std::int64_t SessionResultHandler::RunExperience(bool aForDisplay) const
{
    const SnowboardPlayerResults& local = *LocalPlayerResults();
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const auto* rules = world ? dynamic_cast<const SnowboardGame*>(world->ActiveGameTemplate()) : nullptr;
    if (!rules && lbLevel)
    {
        // The track's own mode prices its runs when the world no longer names the rules.
        rules = dynamic_cast<const SnowboardGame*>(
            Tq_GameplayFramework::TqGameDatabase::GetGameModeTemplateByName(lbLevel->GameModeTemplate()));
    }
    std::int64_t part = 0;
    if (local.hasCompletedTrack && rules)
    {
        part = SnowboardEXPGenerator::GetEXPReward(currentProfile, rules->GetLevelGain(local.Score()));
    }
    else if (local.hasDisconnectedFromMultiplayerGame)
    {
        if (aForDisplay && Results()->gameMode == eSnowboardGameMode::Boardercross)
        {
            part = SnowboardEXPGenerator::GetEXPReward(currentProfile, BOARDERCROSS_MULTIPLAYER_BASE_EXP);
        }
        else if (rules)
        {
            part = SnowboardEXPGenerator::GetEXPReward(currentProfile, rules->GetLevelGainWithoutBase(local.Score()));
        }
    }
    // Doubling comes after the conversion and covers only the run's part: 300 becomes 600 in a
    // private match, while the bonuses are added elsewhere.
    return isPrivateMatchComplete ? part * 2 : part;
}

// Expects the achievement and daily reward bonuses and isPrivateMatchComplete to be set already.
// With bonuses of 100, 50 and 200 and a run worth 300, the gain is 650, or 950 in a private match.
std::int64_t SessionResultHandler::CurrentExpGain()
{
    UpdateUnlockedObjectives();
    bonusTotalEXP = bonusObjectiveEXP + bonusAchievementEXP + bonusDailyRewardEXP;
    return bonusTotalEXP + RunExperience(false);
}

void SessionResultHandler::ShowGainLabel(bool aSigned)
{
    const bool boardercross = Results()->gameMode == eSnowboardGameMode::Boardercross;
    const std::int64_t run = RunExperience(true);
    // The plus appears only when asked for, for a gain above zero and outside boardercross, so a
    // run worth 0 shows a plain number.
    const std::string sign = aSigned && run > 0 && !boardercross ? "+" : "";
    SetLabel(boardercross ? "TEXT_GAIN_BC" : "TEXT_GAIN", sign + Utils::FormatN0(run));
}

// Called when the career roll ends or when a press skips it. The isSimulating check lets it
// through once: a second pass would log the resource event again and restart the gain display.
void SessionResultHandler::FinishCalculation()
{
    if (!isSimulating)
    {
        return;
    }
    bonusTotalEXP = bonusObjectiveEXP + bonusAchievementEXP + bonusDailyRewardEXP;
    ShowGainLabel(true);
    const std::int64_t gain = appliedThisVisit ? creditedEXP : 0;
    UpdateCashGain(gain);
    using ItemType = SnowboardAnalyticsHelper::eResourceEventItemType;
    const TqGameResults& results = *Results();
    switch (results.gameMode)
    {
        case eSnowboardGameMode::Freestyle:
            SnowboardAnalyticsHelper::LogResourceEvent(gain, ItemType::FreeStyle, results.levelID);
            break;
        case eSnowboardGameMode::BigAir:
            SnowboardAnalyticsHelper::LogResourceEvent(gain, ItemType::BigAir, results.levelID);
            break;
        case eSnowboardGameMode::Halfpipe:
            SnowboardAnalyticsHelper::LogResourceEvent(gain, ItemType::HalfPipe, results.levelID);
            break;
        case eSnowboardGameMode::Boardercross:
            SnowboardAnalyticsHelper::LogResourceEvent(gain, ItemType::Boardercross, results.levelID);
            break;
        default:
            break;
    }
    // Replaces the rolled value, which is a float and may have stopped short, with the total the
    // profile holds.
    SetLabel(results.gameMode == eSnowboardGameMode::Boardercross ? "TEXT_CAREER_TOTAL_BC" : "TEXT_CAREER_TOTAL",
             Utils::FormatN0(currentProfile->GetCareerPoints()));
    m_isCalculating = false;
    isSimulating = false;
}

// A gain of at least 1 is shown for a while first, and HideCashGain then starts the roll. Any
// other amount starts the roll immediately, and the next Update ends it.
void SessionResultHandler::UpdateCashGain(std::int64_t amount)
{
    // The amount is held in 32 bits, so a larger one is clamped to the limit instead of wrapping
    // around.
    m_cashGainAmount.SetData(static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX)));
    engine::Log::Info("UpdateCashGain " + std::to_string(amount), this);
    if (amount >= 1)
    {
        if (engine::KitText* gain = Label("EXP", Find("PROFILE_INFO")))
        {
            gain->GetSceneObject().SetActive(true);
            gain->SetText("+" + engine::TextFormat::Format(Localized("profile_exp_text"), Utils::FormatN0(amount)));
        }
        // Drops a pending call first, so that the roll is started only once, counted from the
        // latest gain.
        CancelInvoke("HideCashGain");
        Invoke("HideCashGain", HIDE_CASH_GAIN_DELAY);
    }
    else
    {
        isCalculatingEXP = true;
        amountToRoll = static_cast<float>(amount);
    }
}

// Starts the experience roll rather than hiding anything itself. The label stays visible as it
// counts down and is hidden by ConfigProfile at the end.
void SessionResultHandler::HideCashGain()
{
    isCalculatingEXP = true;
    amountToRoll = static_cast<float>(m_cashGainAmount.Data());
}

// Returns true when the press was used up by finishing the career roll, in which case the caller
// must not leave. The experience roll does not hold the player back, because isSimulating is
// already false by then.
bool SessionResultHandler::LeaveSkipped()
{
    if (!isSimulating)
    {
        return false;
    }
    PlaySoundById(static_cast<int>(UISound::LOCKED_SOUND));
    FinishCalculation();
    isSimulating = false;
    return true;
}

void SessionResultHandler::OnButtonStopSimulation()
{
    LeaveSkipped();
}

void SessionResultHandler::OnContinue()
{
    if (LeaveSkipped())
    {
        return;
    }
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    if (SnowboardConst::GAME_TYPE == eGameType::Multiplayer)
    {
        // This way goes around OnButtonExitMenu, so expWasConsumed is not set here. The stamp in
        // the profile still shows that the run was applied.
        StartCoroutine(LoadLevelByName(SnowboardConst::MULTI_PLAYER, true));
        return;
    }
    OnButtonExitMenu(SnowboardConst::LEVEL_SELECTION);
}

void SessionResultHandler::OnExit()
{
    if (!LeaveSkipped())
    {
        OnButtonExitMenu(SnowboardConst::MAIN_MENU);
    }
}

void SessionResultHandler::OnCharacter()
{
    if (!LeaveSkipped())
    {
        OnButtonExitMenu(SnowboardConst::CHARA_MOD);
    }
}

void SessionResultHandler::OnBoard()
{
    if (!LeaveSkipped())
    {
        // The rider room opens on its board selection once its screen exists.
        engine::Log::Info("Board selection asked of the rider room", this);
        OnButtonExitMenu(SnowboardConst::CHARA_MOD);
    }
}

// Does not ask LeaveSkipped and so leaves even during a roll. The amount being rolled is already
// in the profile, so only the animation is cut short.
void SessionResultHandler::OnBuyPts()
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    OnButtonExitMenu(SnowboardConst::SKATE_SHOP);
}

void SessionResultHandler::OnButtonExitMenu(std::string nextScene)
{
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    if (SnowboardPlayerResults* local = LocalPlayerResults())
    {
        // Marks the results themselves, so that coming back to this screen with the same run takes
        // the path that only shows it.
        local->expWasConsumed = true;
    }
    std::string scene = std::move(nextScene);
    if (SnowboardConst::GAME_TYPE == eGameType::Singleplayer && currentProfile &&
        currentProfile->CanShowCongratsScreen())
    {
        // The requested scene is handed over before the variable is replaced. An exit to the main
        // menu, for example, loads the congratulations screen, which finds the main menu in
        // NEXT_SCENE.
        SnowboardMenuHelper::Instance().congratsHandlerHelper.NEXT_SCENE = scene;
        scene = SnowboardConst::CONGRATS;
    }
    StartCoroutine(LoadLevelByName(scene, true));
}

// Searches the given group, or the whole layout when the group is null. A group that was itself
// not found therefore widens the search, so callers that need the narrow one must check the group
// first.
engine::SceneObject* SessionResultHandler::Find(const char* aName, engine::SceneObject* aGroup) const
{
    engine::SceneObject* root = aGroup ? aGroup : templateGO.Get();
    return root ? Utils::FindChildByName(root, aName, true) : nullptr;
}

engine::KitText* SessionResultHandler::Label(const char* aName, engine::SceneObject* aGroup) const
{
    engine::SceneObject* found = Find(aName, aGroup);
    return found ? found->GetComponent<engine::KitText>() : nullptr;
}

// Does nothing when the label is missing, so a layout may leave labels out without the callers
// having to check.
void SessionResultHandler::SetLabel(const char* aName, const std::string& aText, engine::SceneObject* aGroup)
{
    if (engine::KitText* label = Label(aName, aGroup))
    {
        label->SetText(aText);
    }
}

// Used by Start to fill the panel and by Update to settle it after the experience roll, so it has
// to put the gain label back to empty and hidden each time.
void SessionResultHandler::ConfigProfile()
{
    engine::SceneObject* group = Find("PROFILE_INFO");
    if (!group || !currentProfile)
    {
        return;
    }
    SetLabel("NAME", engine::TextFormat::Format(Localized("profile_name_text"), currentProfile->GetPlayerName()),
             group);
    SetLabel("PTS",
             engine::TextFormat::Format(Localized("profile_exp_text"), Utils::FormatN0(currentProfile->profileEXP)),
             group);
    if (engine::KitText* gain = Label("EXP", group))
    {
        gain->SetText("");
        gain->GetSceneObject().SetActive(false);
    }
}

// Changes the label only; the name stored in the profile stays as it was.
void SessionResultHandler::ChangeNameText(std::string nameText)
{
    SetLabel("NAME", engine::TextFormat::Format(Localized("profile_name_text"), nameText), Find("PROFILE_INFO"));
}

void SessionResultHandler::ConfigButtons()
{
    engine::SceneObject* buttons = Find("BUTTONS");
    engine::SceneObject* record = Find("RECORD");
    engine::SceneObject* stat = Find("STAT");
    Utils::QuickButtonSetup(buttons, "BTN_CONTINUE", this, "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE,
                            true);
    Utils::QuickButtonSetup(buttons, "BTN_BUY_PTS", this, "OnBuyPts", true);
    Utils::QuickButtonSetup(buttons, "BTN_CHAR", this, "OnCharacter", true);
    Utils::QuickButtonSetup(buttons, "BTN_BOARD", this, "OnBoard", true);
    Utils::QuickButtonSetup(buttons, "BTN_EXIT", this, "OnExit", true);
    Utils::QuickButtonSetup(buttons, "BTN_LB_GOOGLE", this, "OnLB", true);
    Utils::TrySetChildActive(buttons, "BTN_LB", false, true);
    // The handler is connected although the next line hides the button, so only its visibility
    // keeps it from being used.
    Utils::QuickButtonSetup(record, "BTN_FB", this, "OnFB", true);
    Utils::TrySetChildActive(record, "BTN_FB", false, true);
    Utils::QuickButtonSetup(record, "BTN_MAIL", this, "OnMail", true);
    Utils::QuickButtonSetup(record, "BTN_TWITTER", this, "OnTwitter", true);
    const PluginDatabase* plugins = PluginDatabase::Instance();
    // Mail needs the plugin setting and is hidden on both kinds of TV device asked about here,
    // while Twitter is hidden on just one of them. Without a plugin database both stay hidden.
    const bool mail = plugins && plugins->MailEnabled() && !TqEtcetera::IsAmazonFireTV() && !TqEtcetera::IsGoogleTV();
    const bool twitter = plugins && plugins->TwitterEnabled() && !TqEtcetera::IsGoogleTV();
    Utils::TrySetChildActive(record, "BTN_MAIL", mail, true);
    Utils::TrySetChildActive(record, "BTN_TWITTER", twitter, true);
    Utils::QuickButtonSetup(stat, "BTN_SHARE_VIDEO", this, "OnVideoShare", true);
    Utils::TrySetChildActive(stat, "BTN_SHARE_VIDEO", VideoShareOffered(), true);
}

void SessionResultHandler::RegisterNavigation()
{
    // Names the layout lacks are left out of the list, and the helper below skips an owner that is
    // missing, so the table can name buttons that a given layout does not have.
    auto named = [this](std::initializer_list<const char*> aNames) {
        Candidates candidates;
        for (const char* name : aNames)
        {
            if (engine::SceneObject* object = Find(name))
            {
                candidates.emplace_back(object);
            }
        }
        return candidates;
    };
    const NavigationAction highlight = NavigationAction::HighLightItem;
    auto add = [&](const char* aOwner, Candidates aLeft, Candidates aRight, Candidates aUp, Candidates aDown,
                   const char* aHandler) {
        if (engine::SceneObject* owner = Find(aOwner))
        {
            AddNavButton(owner, std::move(aLeft), std::move(aRight), std::move(aUp), std::move(aDown), aHandler,
                         highlight, highlight);
        }
    };
    // The last argument is the method OnItemSelect sends when this entry is the current one, so it
    // should match the handler ConfigButtons gives the same button.
    add("BTN_CONTINUE", named({"BTN_BUY_PTS"}), {}, named({"BTN_MAIL", "BTN_TWITTER", "BTN_EXIT"}), {}, "OnContinue");
    add("BTN_BUY_PTS", {}, named({"BTN_CONTINUE"}), named({"BTN_MAIL", "BTN_TWITTER", "BTN_EXIT"}), {}, "OnBuyPts");
    add("BTN_MAIL", named({"BTN_SHARE_VIDEO"}), {}, named({"BTN_TWITTER", "BTN_EXIT"}),
        named({"BTN_BUY_PTS", "BTN_CONTINUE"}), "OnMail");
    add("BTN_TWITTER", {}, {}, named({"BTN_EXIT"}), named({"BTN_MAIL", "BTN_BUY_PTS"}), "OnTwitter");
    add("BTN_EXIT", {}, named({"BTN_CHAR"}), {}, named({"BTN_TWITTER", "BTN_BUY_PTS", "BTN_CONTINUE"}), "OnExit");
    add("BTN_CHAR", named({"BTN_EXIT"}), named({"BTN_BOARD"}), {},
        named({"BTN_TWITTER", "BTN_BUY_PTS", "BTN_CONTINUE"}), "OnCharacter");
    add("BTN_BOARD", named({"BTN_CHAR"}), named({"BTN_LB_GOOGLE"}), {},
        named({"BTN_TWITTER", "BTN_BUY_PTS", "BTN_CONTINUE"}), "OnBoard");
    add("BTN_LB_GOOGLE", named({"BTN_BOARD"}), {}, {}, named({"BTN_TWITTER", "BTN_CONTINUE"}), "OnLB");
    add("BTN_SHARE_VIDEO", {}, named({"BTN_MAIL"}), {}, {}, "OnVideoShare");
}

void SessionResultHandler::ConfigMMResult()
{
    engine::SceneObject* group = Find("MM_RESULT");
    if (!group)
    {
        return;
    }
    const bool boardercross = Results()->gameMode == eSnowboardGameMode::Boardercross;
    // Hides the label of the other mode first, since the layout carries one for boardercross and
    // one for the rest.
    Utils::TrySetChildActive(group, boardercross ? "RESULT_TEXT" : "RESULT_TEXT_BC", false, true);
    engine::SceneObject* label = Find(boardercross ? "RESULT_TEXT_BC" : "RESULT_TEXT", group);
    if (!label)
    {
        return;
    }
    // Returning here keeps a single-player run away from RemotePlayerResults, which would log an
    // error and build the stand-by result.
    if (!IsMultiplayer())
    {
        label->SetActive(false);
        return;
    }
    const std::int64_t mine = LocalPlayerResults()->Score();
    const std::int64_t theirs = RemotePlayerResults()->Score();
    // The higher score wins: 900 against 700 is a win, 700 against 900 a loss, and equal scores
    // are a draw.
    const char* key = mine > theirs   ? "result_you_win_text"
                      : mine < theirs ? "result_you_lost_text"
                                      : "result_you_draw_text";
    if (auto* text = label->GetComponent<engine::KitText>())
    {
        text->SetText(Localized(key));
    }
}

// Fills the panel for the run's mode and hides the parts of the other one. It reads the profile as
// it is now: without the run on a first visit, with the run on a later one.
void SessionResultHandler::ConfigRecord()
{
    engine::SceneObject* record = Find("RECORD");
    if (!record)
    {
        return;
    }
    const SnowboardPlayerResults& local = *LocalPlayerResults();
    const bool boardercross = Results()->gameMode == eSnowboardGameMode::Boardercross;
    Utils::TrySetChildActive(record, boardercross ? "OTHER" : "BOARDERCROSS", false, true);
    Utils::TrySetChildActive(record, boardercross ? "EXP_GLOW" : "EXP_GLOW_BC", false, true);
    if (boardercross)
    {
        // The penalty is the fixed amount times the missed flags, so two misses show it doubled.
        // With no miss the label shows 0 and takes the blue colour instead of the red.
        SetLabel("TEXT_FLAG_PENALTY", Utils::FormatN0(BOARDERCROSS_SCORE_REDUCTION_PENALTY * local.flagsMissed),
                 record);
        const engine::Color colour = local.flagsMissed > 0 ? MISS_COLOR : NO_MISS_COLOR;
        engine::SceneObject* variant = Find("BOARDERCROSS", record);
        Utils::TrySetTqTextControllerColor(variant, "TEXT_FLAG_PENALTY", colour);
        Utils::TrySetTqTextControllerColor(variant, "TEXT_FLAG_PENALTY_EXT", colour);
        SetLabel("TEXT_BASE_SCORE", Utils::FormatN0(local.baseScore), record);
        SetLabel("TEXT_CAREER_TOTAL_BC", Utils::FormatN0(currentProfile->GetCareerPoints()), record);
        SetLabel("TEXT_TOTAL_SCORE_BC", Utils::FormatN0(local.Score()), record);
        ShowGainLabel(false);
        return;
    }
    SetLabel("TEXT_CAREER_TOTAL", Utils::FormatN0(currentProfile->GetCareerPoints()), record);
    SetLabel("TEXT_TOTAL_SCORE", Utils::FormatN0(local.Score()), record);
    ShowGainLabel(true);
}

// Boardercross has its own set of labels, and the other modes share one. The multiplayer part at
// the end applies to both sets.
void SessionResultHandler::ConfigStat()
{
    engine::SceneObject* stat = Find("STAT");
    if (!stat)
    {
        return;
    }
    const SnowboardPlayerResults& local = *LocalPlayerResults();
    const bool boardercross = Results()->gameMode == eSnowboardGameMode::Boardercross;
    Utils::TrySetChildActive(stat, boardercross ? "OTHER" : "BOARDERCROSS", false, true);
    if (boardercross)
    {
        SetLabel("TEXT_TOTAL_TIME", ClockText(local.totalTime), stat);
        SetLabel("TEXT_TIME_LEFT", ClockText(local.timeLeft), stat);
        SetLabel("TEXT_FLAGS_MISSED", std::to_string(local.flagsMissed), stat);
        engine::SceneObject* variant = Find("BOARDERCROSS", stat);
        Utils::TrySetTqTextControllerColor(variant, "TEXT_FLAGS_MISSED",
                                           local.flagsMissed < 1 ? NO_MISS_COLOR : MISS_COLOR);
        Utils::TrySetTqTextControllerColor(variant, "TEXT_FLAGS_MISSED_LABEL",
                                           local.flagsMissed < 1 ? WHITE : MISS_COLOR);
        SetLabel("TEXT_TRICKS_LANDED_BC", std::to_string(local.tricksLanded), stat);
        SetLabel("TEXT_TRICKS_BAILED_BC", std::to_string(local.tricksBailed()), stat);
        SetLabel("TEXT_TOP_SPEED",
                 SnowboardConst::GetMeasurementValue(local.topSpeed, eMeasurementType::KilometersOrMilesPerHour,
                                                     *currentProfile, "N1", true, false),
                 stat);
        // Rounded before the number and its unit are chosen, so both come from the same value and
        // "1.0" does not end up beside the plural.
        const double air = RoundedTenths(local.totalAirTime);
        const double boost = RoundedTenths(local.totalBoostTime);
        SetLabel("TEXT_TOTAL_AIR_TIME", N1(air), stat);
        SetLabel("TEXT_TOTAL_AIR_TIME_EXT", TimeSuffix(air), stat);
        SetLabel("TEXT_TOTAL_BOOST_TIME", N1(boost), stat);
        SetLabel("TEXT_TOTAL_BOOST_TIME_EXT", TimeSuffix(boost), stat);
    }
    else
    {
        SetLabel("TEXT_BEST_COMBO", Utils::FormatN0(local.bestCombo), stat);
        const double air = RoundedTenths(local.longestAir);
        const double grab = RoundedTenths(local.longestGrab);
        SetLabel("TEXT_LONG_AIR", N1(air), stat);
        SetLabel("TEXT_LONG_AIR_EXT", TimeSuffix(air), stat);
        SetLabel("TEXT_LONG_GRAB", N1(grab), stat);
        SetLabel("TEXT_LONG_GRAB_EXT", TimeSuffix(grab), stat);
        SetLabel("TEXT_LONG_SLIDE",
                 SnowboardConst::GetMeasurementValue(local.longestSlide * 0.5f, eMeasurementType::MetersOrFeet,
                                                     *currentProfile, "N1", true, false),
                 stat);
        SetLabel("TEXT_NUM_TRICKS", std::to_string(local.numberOfTricks), stat);
        SetLabel("TEXT_TRICKS_BAILED", std::to_string(local.tricksBailed()), stat);
        SetLabel("TEXT_TRICKS_LANDED", std::to_string(local.tricksLanded), stat);
    }
    if (!IsMultiplayer())
    {
        Utils::TrySetChildActive(stat, "MM_TEXT_GROUP", false, true);
        return;
    }
    if (engine::SceneObject* group = Find("STAT_TEXT_GROUP", stat))
    {
        group->GetTransform().SetLocalPosition({0.0f, -0.7f, 0.0f});
    }
    SnowboardPlayerResults* remote = RemotePlayerResults();
    // A known name gets a colon, as in "RIVAL:" for the stand-by result, while an empty one is
    // replaced by the localized word for opponent as it stands.
    SetLabel("TEXT_OPPONENT_NAME_LABEL", remote->name.empty() ? Localized("ingame_opponent") : remote->name + ":",
             stat);
    SetLabel("TEXT_OPPONENT_NAME",
             engine::TextFormat::Format(Localized("pts_text_generic"), Utils::FormatN0(remote->Score())), stat);
}

// Each subscription made here has its counterpart in DisableImpl, so a new one needs a line in
// both. Cancel and the device's back key both lead to OnControllerBack.
void SessionResultHandler::EnableImpl()
{
    BindMenuNavigation();
    m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    m_backToken = TqInput_Old::BindDeviceBackEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    BindPopupHighlight();
    SnowboardAchievementController::OnAchievementQueueComplete.Add(this, &SessionResultHandler::OnAchievementUnlocked);
    WireServiceEvents(true);
}

void SessionResultHandler::DisableImpl()
{
    UnbindPopupHighlight();
    SnowboardAchievementController::OnAchievementQueueComplete.Remove(this,
                                                                      &SessionResultHandler::OnAchievementUnlocked);
    WireServiceEvents(false);
    // The events above are released even while the application quits, but the menu and input
    // bindings below are left alone in that case.
    if (TqWorldInfo::ApplicationQuitting())
    {
        return;
    }
    UnbindMenuNavigation();
    // Both tokens are set together in EnableImpl, so checking one covers both. Clearing them makes
    // a second disable without an enable in between unbind nothing twice.
    if (m_cancelToken.value != 0)
    {
        TqInput_Old::UnbindCancelEvent(m_cancelToken);
        TqInput_Old::UnbindDeviceBackEvent(m_backToken);
        m_cancelToken = {};
        m_backToken = {};
    }
}

// Sends the current button's handler by name. The navigation checks must pass before currentNav is
// dereferenced.
void SessionResultHandler::OnItemSelect(InputEvent& evt)
{
    if (InputBlocked() || evt.isDirty || !CanUseCaurrentNav() || !CanBeActiveNav())
    {
        return;
    }
    // Marked before the handler runs, so code that checks isDirty, such as OnControllerBack, will
    // not act on the same event again.
    evt.isDirty = true;
    const std::string handler = currentNav->CallBack();
    if (!handler.empty())
    {
        SendMessage(handler);
    }
}

void SessionResultHandler::OnChangeNavigation(Navigation direction, InputEvent& evt)
{
    // A locked input also stops the highlight from moving, not just the selection.
    if (InputBlocked())
    {
        return;
    }
    UIController::OnChangeNavigation(direction, evt);
}

void SessionResultHandler::OnControllerBack(InputEvent& evt)
{
    if (evt.isDirty || m_localPopupOpend || InputBlocked())
    {
        return;
    }
    // Goes through OnExit, so during the career roll the first press only finishes the roll and
    // the next one leaves.
    OnExit();
}
