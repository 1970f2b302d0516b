/*
 * Follows one live snowboard run from intro to exit and writes its progress to the stream in
 * m_out. Each frame Update lets Bind attach to the rider's scoring component, then compares
 * countdown, clock and finish state with what was last told; LateUpdate does the same for the
 * intro. Tricks and lost points arrive through the handlers Bind adds. OnGameExit sets m_over,
 * which stops the polling, and fills m_results for ResultsLine. The Watch methods and PrintResults
 * use LiveGame() without a null check, so their callers must have tested it first.
 */
#include "RunReporter.h"

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "framework/TqCinematicViewpoint.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessage.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardPlayerResults.h"
#include "rules/SnowboardPlayerState.h"
#include "tools/ReportTimestamp.h"
#include "tools/RideSession.h"
#include "ui/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace Tq_GameplayFramework;

namespace
{
constexpr int CLOCK_STEP_SECONDS = 30;
constexpr int SECONDS_PER_MINUTE = 60;

// Null when there is no world, the active game is of another type, or it is a replay; this is what
// keeps the polling quiet while the replay runs.
SnowboardGame* LiveGame()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    auto* game = world ? dynamic_cast<SnowboardGame*>(world->ActiveGame()) : nullptr;
    return game && !game->IsReplay() ? game : nullptr;
}

// Takes the first entry that is a SnowboardPlayerState and passes over other types. Null means no
// state or no such player yet, which the Watch methods accept.
SnowboardPlayerState* FirstPlayer(const SnowboardGame& aGame)
{
    const TqGameState* state = aGame.GameState();
    if (!state)
    {
        return nullptr;
    }
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        if (auto* player = dynamic_cast<SnowboardPlayerState*>(entry.Get()))
        {
            return player;
        }
    }
    return nullptr;
}

std::string Clock(double aSeconds)
{
    // Rounds up, so 0:00 appears only when no time is left: 59.2 becomes 60 and reads 1:00, 0.3
    // reads 0:01. Negative time is raised to 0 first.
    const int whole = static_cast<int>(std::ceil(std::max(0.0, aSeconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / SECONDS_PER_MINUTE, whole % SECONDS_PER_MINUTE);
    return text;
}

std::string Side(eJumpSide aSide)
{
    switch (aSide)
    {
        case eJumpSide::Frontside:
            return "Frontside";
        case eJumpSide::Backside:
            return "Backside";
        default:
            return {};
    }
}

// Puts one space between the parts that have text, so callers can pass an empty string for
// whatever a trick lacks: "Switch", "", "Frontside", "" gives "Switch Frontside".
std::string Join(std::initializer_list<std::string> aParts)
{
    std::string text;
    for (const std::string& part : aParts)
    {
        if (!part.empty())
        {
            text += (text.empty() ? "" : " ") + part;
        }
    }
    return text;
}
} // namespace

ENGINE_REGISTER_CLASS(RunReporter);

const engine::ClassInfo& RunReporter::StaticClass()
{
    // Built once, on the first call. The string "OnGameExit" is the name the method is found by
    // through reflection, so it must stay equal to the event's name even if the method is renamed.
    static const engine::ClassInfo info = engine::ClassBuilder<RunReporter, TqFrameworkBehaviour>("RunReporter")
                                              .Method("OnGameExit", &RunReporter::OnGameExit)
                                              .Build();
    return info;
}

std::string RunReporter::Points(std::int64_t aPoints)
{
    // In the culture of the language in use, as the HUD shows them.
    return Utils::FormatN0(aPoints);
}

std::string RunReporter::TrickName(const SnowboardScoringTrick& aTrick)
{
    if (aTrick.IsGrinding())
    {
        return Join({aTrick.IsSwitched() ? "Switch" : "", aTrick.GetGrindName()});
    }
    // The side is named only for a trick with at least one half spin, and the same flag is handed
    // to GetGrabName.
    const bool spin = aTrick.HalfSpinCount() > 0;
    return Join({aTrick.IsSwitched() ? "Switch" : "", aTrick.GetFlipName(), spin ? Side(aTrick.JumpSide()) : "",
                 aTrick.GetGrabName(spin)});
}

void RunReporter::Update()
{
    TqFrameworkBehaviour::Update();
    if (m_over || !LiveGame())
    {
        return;
    }
    // Bind comes first because WatchClock reads the speed boost from the component it stores.
    Bind();
    WatchCountdown();
    WatchClock();
    WatchEnd();
}

void RunReporter::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    // The lambda holds a bare this, so it is added with this object as its key and OnDisable takes
    // it out by that key; otherwise the static event could call into a reporter that is gone.
    TqCinematicViewpoint::OnLastCinematicViewpointEnd.Add([this] { m_flyByEnded = true; }, this);
}

void RunReporter::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    TqCinematicViewpoint::OnLastCinematicViewpointEnd.RemoveAll(this);
}

void RunReporter::LateUpdate()
{
    if (!m_over && !m_introSaid && LiveGame())
    {
        WatchIntro();
    }
}

// Once, when the player is ready to leave the intro: by a tap or a click, by the skip key,
// or because the fly-by came to its end.
void RunReporter::WatchIntro()
{
    const double now = engine::Time::GameTime();
    // A negative m_runSeenAt means not started. The first pass with a live game stores its time,
    // so a player who is ready 3.5 s of game time later gives "3.50 s into it".
    if (m_runSeenAt < 0.0)
    {
        m_runSeenAt = now;
    }
    const SnowboardGame* game = LiveGame();
    const SnowboardPlayerState* player = FirstPlayer(*game);
    // Until the player is ready m_introSaid stays false and the next frame tries again. The
    // tutorial sets it at once, so that mode gets no intro line.
    if (game->gameMode == eSnowboardGameMode::Tutorial || !player || !player->isReadyToPlay)
    {
        m_introSaid = m_introSaid || game->gameMode == eSnowboardGameMode::Tutorial;
        return;
    }
    m_introSaid = true;
    const bool touchEnded =
        engine::Input::TouchCount() > 0 && (engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended ||
                                            engine::Input::GetTouch(0).phase == engine::TouchPhase::Canceled);
    std::string how = "by the player";
    // The order settles which cause is named when several hold: the fly-by's end wins over a tap,
    // a tap over the skip key, and "by the player" stays when none was seen.
    if (m_flyByEnded)
    {
        how = "at the fly-by's end";
    }
    else if (touchEnded || engine::Input::GetMouseButtonUp(0))
    {
        how = "by a tap";
    }
    else if (SnowboardHUD::IsSkipKeyPressed())
    {
        how = "by the skip key";
    }
    char line[96];
    std::snprintf(line, sizeof line, "intro left %s, %.2f s into it", how.c_str(), now - m_runSeenAt);
    Say(line);
}

void RunReporter::Bind()
{
    // Tried each frame until a rider with a scoring component turns up. Once m_scoring holds one
    // this returns at once, which keeps the handlers from being added twice and each trick from
    // being printed twice.
    if (m_scoring.Get())
    {
        return;
    }
    SnowboardPawn* rider = RideSession::FindRider();
    auto* scoring = rider ? rider->GetSceneObject().GetComponent<SnowboardScoringComponent>() : nullptr;
    if (!scoring)
    {
        return;
    }
    m_scoring = scoring;
    scoring->OnTrickConsumed().Add(this, &RunReporter::OnTrickConsumed);
    scoring->OnSpecialTrick().Add(this, &RunReporter::OnSpecialTrick);
    scoring->OnPointsLost().Add(this, &RunReporter::OnPointsLost);
}

void RunReporter::WatchCountdown()
{
    // The countdown as the HUD shows it: its centre messages without a type.
    const SnowboardPlayerState* player = FirstPlayer(*LiveGame());
    const TqController* controller = player ? player->Controller.Get() : nullptr;
    const auto* hud = controller ? dynamic_cast<const SnowboardHUD*>(controller->HUD()) : nullptr;
    const SnowboardScoringHUD* scoring = hud ? hud->m_scoringHUD.Get() : nullptr;
    const SnowboardScoringMessageManager* messages = scoring ? scoring->m_messageManager.Get() : nullptr;
    // A null at one link from player to message manager carries through to the next, so this
    // single test covers them all.
    if (!messages)
    {
        return;
    }
    std::vector<std::string> countdown;
    for (const SnowboardScoringMessage& message : messages->ShownHistory())
    {
        if (message.Type() == SnowboardScoringMessage::eMessageType::none)
        {
            countdown.push_back(message.Messages().front());
        }
    }
    // The history is read whole each frame, and m_countdownShown is the number of entries already
    // told: with 2 told and 3 in the list, only index 2 is printed.
    for (std::size_t shown = m_countdownShown; shown < countdown.size(); ++shown)
    {
        Say("countdown " + countdown[shown]);
    }
    // Never lowered, so a history that shrinks and grows again does not repeat old entries.
    m_countdownShown = std::max(m_countdownShown, countdown.size());
}

void RunReporter::WatchClock()
{
    const SnowboardGame* game = LiveGame();
    const TqGameState* state = game->GameState();
    if (!state || !state->GameStartUnlock || state->GameOver || game->gameMode == eSnowboardGameMode::Tutorial)
    {
        return;
    }
    double left = state->TimeRemaining;
    if (game->gameMode == eSnowboardGameMode::Boardercross)
    {
        const SnowboardPlayerState* player = FirstPlayer(*game);
        const TqController* controller = player ? player->Controller.Get() : nullptr;
        const auto* hud = controller ? dynamic_cast<const SnowboardHUD*>(controller->HUD()) : nullptr;
        left = hud ? hud->TimeAttackTimeLeft() : 0.0;
    }
    // A new step at each half minute: "1:30", "1:00", ...
    const int step = (static_cast<int>(std::ceil(left)) - 1) / CLOCK_STEP_SECONDS;
    // Taking 1 off the rounded-up seconds makes the step change on the half minute: 61 gives 60 /
    // 30 = 2 and 60 gives 59 / 30 = 1, so "1:00" is said at 60. At 0, -1 / 30 truncates to 0, the
    // same step as 1 to 30, so no new line comes. The start value -1 makes the first pass tell the
    // opening time.
    if (step != m_lastClockStep)
    {
        m_lastClockStep = step;
        Say("clock " + Clock(left) + " left");
    }
    if (const SnowboardScoringComponent* scoring = m_scoring.Get())
    {
        const bool boosting = scoring->SpeedBoostMultiplier().IsBoosting();
        // Only the change from off to on is told; m_boosting follows the state, so a later boost
        // is told again.
        if (boosting && !m_boosting)
        {
            Say("speed boost!");
        }
        m_boosting = boosting;
    }
}

void RunReporter::WatchEnd()
{
    SnowboardGame* game = LiveGame();
    const TqGameState* state = game->GameState();
    SnowboardPlayerState* player = FirstPlayer(*game);
    if (!state || !player)
    {
        return;
    }
    // Told once, at the first state other than NONE. LEVEL_COMPLETE reads as a finish and any
    // other state as time running out.
    if (!m_finishSeen && player->PlayerFinishState() != TqPlayerState::eFinishState::NONE)
    {
        m_finishSeen = true;
        const bool finished = player->PlayerFinishState() == TqPlayerState::eFinishState::LEVEL_COMPLETE;
        Say(finished ? "FINISH!" : "TIME UP!");
    }
}

// The rules object takes the run's results right after this event, once the last trick
// of the run-out is banked: the block shows the same figures.
void RunReporter::OnGameExit()
{
    if (m_over || !LiveGame())
    {
        return;
    }
    // Set before printing, so a second event prints nothing more.
    m_over = true;
    PrintResults();
}

void RunReporter::OnTrickConsumed(SnowboardScoringTrickRef aTrick)
{
    if (!aTrick)
    {
        return;
    }
    const std::int64_t points = aTrick->GetPoints();
    const std::string name = TrickName(*aTrick);
    // Strictly greater, so of two tricks with equal points the earlier keeps its name, and a trick
    // worth 0 never becomes the best.
    if (points > m_bestPoints)
    {
        m_bestPoints = points;
        m_results.bestTrickName = name;
    }
    const std::string praise = aTrick->GetPointsMessage();
    Say(name + ": " + Points(points) + (praise.empty() ? "" : "  " + praise));
    const SnowboardScoringComponent* scoring = m_scoring.Get();
    const int combo = scoring ? scoring->ScoringMultiplier().UIMultiplier() : 1;
    // Told only when the multiplier rises: 1 to 2 says "combo x2", staying at 2 is silent, and a
    // fall lowers m_lastCombo so that the next rise is told again.
    if (combo > m_lastCombo && !SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Boardercross))
    {
        Say("combo x" + std::to_string(combo));
    }
    m_lastCombo = combo;
}

void RunReporter::OnSpecialTrick(SnowboardScoringTrickRef aTrick, SnowboardScoringActiveSpecialTrick aSpecial)
{
    const SnowboardScoringSpecialTrick& special = SnowboardScoringSpecialTrickManager::GetSpecialTrick(aSpecial.Type);
    std::string name = engine::Localization::Instance().Get(special.Name);
    // The spin is added only for a special trick that asks for it, and only when a trick came with
    // the event.
    if (special.DisplayProperty == SnowboardScoringSpecialTrick::eDisplayProperty::showSpin && aTrick)
    {
        name += " " + aTrick->GetSpinName();
    }
    Say("special trick: " + name + (aSpecial.Count > 1 ? " x" + std::to_string(aSpecial.Count) : ""));
}

void RunReporter::OnPointsLost(std::int64_t aPoints)
{
    Say("trick lost: bail (" + Points(aPoints) + " points)");
    m_lastCombo = 1;
}

void RunReporter::PrintResults()
{
    const SnowboardGame* game = LiveGame();
    const SnowboardPlayerState* player = FirstPlayer(*game);
    // made owns the object that results points into, so it must live to the end of the method.
    const auto made = player->CreatePlayerResults();
    const auto* results = dynamic_cast<const SnowboardPlayerResults*>(made.get());
    // Here m_results.present stays false, and ResultsLine then says that there is no result.
    if (!results)
    {
        return;
    }
    m_results.present = true;
    m_results.score = results->score;
    m_results.bestTrick = results->bestCombo;
    m_results.totalAir = results->totalAirTime;
    m_results.tricksLanded = results->tricksLanded;
    m_results.bails = player->BailedTricks();
    m_results.pointsLost = results->totalPointsLost;
    m_results.completed = results->hasCompletedTrack;
    m_results.timeLeft = results->timeLeft;
    m_results.flagsMissed = results->flagsMissed;
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const auto* rules = world ? dynamic_cast<const SnowboardGame*>(world->ActiveGameTemplate()) : nullptr;
    const SnowboardGame& experienceRules = rules ? *rules : *game;
    // An unfinished run takes the gain without the base. Either gain then goes through
    // GetEXPReward with the current profile, except in the tutorial, which gives 0.
    const std::int64_t gain = m_results.completed ? experienceRules.GetLevelGain(m_results.score)
                                                  : experienceRules.GetLevelGainWithoutBase(m_results.score);
    m_results.experience = game->gameMode == eSnowboardGameMode::Tutorial
                               ? 0
                               : SnowboardEXPGenerator::GetEXPReward(SnowboardGame::currentProfile(), gain);
    // The figures above are stored even without an output, so GetResults and ResultsLine can serve
    // a silent run.
    if (!m_out)
    {
        return;
    }
    std::ostream& out = *m_out;
    out << "results\n";
    out << "  score          " << Points(m_results.score) << "\n";
    if (game->gameMode == eSnowboardGameMode::Boardercross)
    {
        out << "  time left      " << Clock(m_results.timeLeft) << "  (" << Points(results->baseScore) << " base, "
            << m_results.flagsMissed << " flags missed)\n";
    }
    out << "  finished       " << (m_results.completed ? "yes" : "no") << "\n";
    out << "  best trick     "
        << (m_results.bestTrickName.empty() ? std::string("-")
                                            : m_results.bestTrickName + " (" + Points(m_results.bestTrick) + ")")
        << "\n";
    char air[64];
    std::snprintf(air, sizeof air, "%.1f s", m_results.totalAir);
    out << "  air time       " << air << "\n";
    out << "  tricks landed  " << m_results.tricksLanded << "\n";
    out << "  tricks bailed  " << m_results.bails << " (" << Points(m_results.pointsLost) << " points lost)\n";
    out << "  experience     " << Points(m_results.experience) << "\n";
    if (game->gameMode != eSnowboardGameMode::Tutorial)
    {
        PrintObjectives(*player, out);
    }
}

// The run's objectives with the experience the results screen credits for each.
void RunReporter::PrintObjectives(const SnowboardPlayerState& aPlayer, std::ostream& aOut)
{
    SnowboardPlayerProfile* profile = SnowboardGame::currentProfile();
    const SnowboardLevelDefinition* track = profile ? profile->GetCurrentLevelDefinition() : nullptr;
    const std::vector<std::string>& names = *aPlayer.unlockedObjectives;
    m_results.objectivesMet = static_cast<int>(names.size());
    m_results.objectiveCount = track ? static_cast<int>(track->LevelAchievements().size()) : 0;
    aOut << "  objectives     " << m_results.objectivesMet << " of " << m_results.objectiveCount << " met\n";
    for (const std::string& name : names)
    {
        // A name the track does not know is printed as it stands with +0 EXP, and so is each name
        // when there is no profile or track.
        const TqAchievement* objective = track ? track->GetAchievementByName(name) : nullptr;
        aOut << "    " << (objective ? objective->GetDescription(false) : name) << " (+"
             << Points(objective ? objective->EXPValue() : 0) << " EXP)\n";
    }
}

// Reads only the stored m_results, so it needs no live game. The objectives part is left out at a
// count of 0, as after a tutorial.
std::string RunReporter::ResultsLine(const std::string& aScene) const
{
    if (!m_results.present)
    {
        return "results " + aScene + ": no result (the run did not end)";
    }
    return "results " + aScene + ": score " + Points(m_results.score) + ", " +
           (m_results.completed ? "finished" : "not finished") + ", best trick " +
           (m_results.bestTrickName.empty() ? std::string("none")
                                            : m_results.bestTrickName + " " + Points(m_results.bestTrick)) +
           ", " + std::to_string(m_results.tricksLanded) + (m_results.tricksLanded == 1 ? " trick, " : " tricks, ") +
           std::to_string(m_results.bails) + " bailed, experience " + Points(m_results.experience) +
           (m_results.objectiveCount > 0 ? ", " + std::to_string(m_results.objectivesMet) + " of " +
                                               std::to_string(m_results.objectiveCount) + " objectives"
                                         : std::string());
}

void RunReporter::Say(const std::string& aText) const
{
    if (!m_out)
    {
        return;
    }
    char line[320];
    std::snprintf(line, sizeof line, "%s  %s\n", ReportTimestamp().c_str(), aText.c_str());
    *m_out << line;
}
