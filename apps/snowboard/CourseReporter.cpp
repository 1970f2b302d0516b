/*
 * Writes a time-stamped line for each thing the rider meets on the course. Gates, letters,
 * snowflakes, loops and unlocks arrive through events that OnEnable subscribes to and OnDisable
 * drops, while missed flags and secret areas raise no event here and are polled by Update. Both
 * ways end in Say, which stays silent until SetOutput has given it a stream.
 */
#include "CourseReporter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "framework/TqAchievement.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "rules/BoardercrossCourseElements.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardLocalRider.h"
#include "rules/SnowboardLoopTheLoopController.h"
#include "rules/SnowboardObjectiveEvents.h"
#include "rules/SnowboardPickup.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardSecretAreaController.h"
#include "rules/SnowflakeRandomGenerator.h"
#include "tools/ReportTimestamp.h"
#include "ui/Utils.h"

#include <cmath>
#include <cstdio>

using namespace Tq_GameplayFramework;

namespace
{
SnowboardGame* LiveGame()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    auto* game = world ? dynamic_cast<SnowboardGame*>(world->ActiveGame()) : nullptr;
    // Null during a replay, without a world, or when the active game is of another type, so
    // callers need one test only.
    return game && !game->IsReplay() ? game : nullptr;
}

// In the culture of the language in use, as the popups show it.
std::string Exp(int aValue)
{
    return Utils::FormatN0(aValue);
}

double GateBonus(int aGateNumber)
{
    for (const BoardercrossTimegateController* gate : engine::FindObjectsOfType<BoardercrossTimegateController>())
    {
        // The crossing event carries the gate's number but not its bonus, so the bonus is looked
        // up in the scene. The initial gate is skipped, and a number that no gate has gives 0.
        if (!gate->IsInitialTimeGate && gate->TimeGateNumber == aGateNumber)
        {
            return gate->TimeBonus;
        }
    }
    return 0.0;
}
} // namespace

ENGINE_REGISTER_CLASS(CourseReporter);

const engine::ClassInfo& CourseReporter::StaticClass()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const engine::ClassInfo info =
        engine::ClassBuilder<CourseReporter, TqFrameworkBehaviour>("CourseReporter").Build();
    return info;
}

void CourseReporter::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    // The second argument marks the subscriber, and OnDisable removes by the same mark. The
    // handlers capture this object's bare address, so each event added here needs its RemoveAll
    // there, or it could call into a destroyed reporter.
    BoardercrossTimegateController::OnGateCrossed.Add(
        [this](int aGate, double aSeconds) { OnGateCrossed(aGate, aSeconds); }, this);
    SnowboardPickupLetter::OnItemPickedUp.Add([this](int aIndex) { OnLetter(aIndex); }, this);
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Add([this] { OnSnowflake(); }, this);
    SnowboardLoopTheLoopController::OnLoopTheLoop.Add([this] { OnLoop(); }, this);
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Objectives())
    {
        event->Add([this](TqAchievement* aObjective, int aExp) { OnUnlocked("objective", aObjective, aExp); }, this);
    }
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Achievements())
    {
        event->Add([this](TqAchievement* aAchievement, int aExp) { OnUnlocked("achievement", aAchievement, aExp); },
                   this);
    }
}

void CourseReporter::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    BoardercrossTimegateController::OnGateCrossed.RemoveAll(this);
    SnowboardPickupLetter::OnItemPickedUp.RemoveAll(this);
    SnowboardPickupSnowflake::OnSnowflakePickedUp.RemoveAll(this);
    SnowboardLoopTheLoopController::OnLoopTheLoop.RemoveAll(this);
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Objectives())
    {
        event->RemoveAll(this);
    }
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Achievements())
    {
        event->RemoveAll(this);
    }
}

void CourseReporter::Update()
{
    TqFrameworkBehaviour::Update();
    const SnowboardGame* game = LiveGame();
    if (m_over || !game)
    {
        return;
    }
    // Polled before the game-over test, so a flag missed or an area found in the last frame is
    // still printed.
    WatchFlagsAndAreas();
    const TqGameState* state = game->GameState();
    if (state && state->GameOver)
    {
        m_over = true;
    }
}

void CourseReporter::OnGateCrossed(int aGateNumber, double aSecondsLeft)
{
    char line[96];
    if (aGateNumber == 0)
    {
        std::snprintf(line, sizeof line, "start gate (%.0f s to go)", aSecondsLeft);
    }
    else
    {
        // Seconds are rounded to whole ones: gate 3 with a bonus of 10 and 12.4 s left reads "gate
        // 3 passed: +10 s (12 s were left)".
        std::snprintf(line, sizeof line, "gate %d passed: +%.0f s (%.0f s were left)", aGateNumber,
                      GateBonus(aGateNumber), aSecondsLeft);
    }
    Say(line);
}

void CourseReporter::OnLetter(int aIndex)
{
    // The index comes from the event and is checked against both ends of LETTERS; one outside
    // prints as "?".
    const bool known = aIndex >= 0 && aIndex < static_cast<int>(SnowboardPickupLetter::LETTERS.size());
    Say(std::string("letter ") + (known ? SnowboardPickupLetter::LETTERS[static_cast<std::size_t>(aIndex)] : '?'));
}

void CourseReporter::OnSnowflake()
{
    ++m_snowflakes;
    const auto& kept = SnowflakeRandomGenerator::snowflakesToKeep;
    // The count is this reporter's own and the total is the size of the generator's list, or 0
    // while there is no list.
    Say("snowflake " + std::to_string(m_snowflakes) + " of " + std::to_string(kept ? kept->size() : 0));
}

void CourseReporter::OnLoop()
{
    Say("loop!");
}

void CourseReporter::OnUnlocked(const char* aWhat, TqAchievement* aAchievement, int aExpValue)
{
    if (aAchievement)
    {
        Say(std::string(aWhat) + " unlocked: " + aAchievement->GetDescription(false) + " (+" + Exp(aExpValue) +
            " EXP)");
    }
}

void CourseReporter::WatchFlagsAndAreas()
{
    const SnowboardLocalRider::Context context = SnowboardLocalRider::Current();
    if (const auto* player = dynamic_cast<const SnowboardPlayerState*>(context.state))
    {
        // Catches up one by one, so no number is skipped: going from 2 to 4 missed flags within
        // one frame prints (3) and (4).
        for (; m_flagsMissed < player->FlagsMissed(); ++m_flagsMissed)
        {
            Say("flag missed (" + std::to_string(m_flagsMissed + 1) + ")");
        }
    }
    // The game's address serves only to notice a change of game and is never followed. Looking the
    // areas up again drops the references to the previous scene.
    if (m_areasOfGame != LiveGame())
    {
        m_areasOfGame = LiveGame();
        m_areas.clear();
        for (SnowboardSecretAreaController* area : engine::FindObjectsOfType<SnowboardSecretAreaController>())
        {
            m_areas.emplace_back(area);
        }
    }
    for (const engine::Ref<SnowboardSecretAreaController>& entry : m_areas)
    {
        const SnowboardSecretAreaController* area = entry.Get();
        // insert reports true only the first time, so an area is announced once however many
        // frames its flag stays set. The flag is tested first, or an area not yet found would
        // enter the set and never be announced.
        if (area != nullptr && area->localAreaFound && m_areasFound.insert(area).second)
        {
            Say("secret area found: " + area->GetSceneObject().GetName());
        }
    }
}

void CourseReporter::Say(const std::string& aText) const
{
    // Without a stream the text is dropped, while the counters of the callers have already moved
    // on; setting a stream later does not bring back earlier lines.
    if (!m_out)
    {
        return;
    }
    char line[320];
    std::snprintf(line, sizeof line, "%s  %s\n", ReportTimestamp().c_str(), aText.c_str());
    *m_out << line;
}
