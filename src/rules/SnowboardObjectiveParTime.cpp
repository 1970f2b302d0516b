/*
 * Works out how long the run took and unlocks when it was completed within parTime.
 * SetOwnerAfterInstantiation comes first, as it sets up the binding and the game reference that
 * IsUnlocked uses. OnGameEnd starts the test, which derives the elapsed time from the time limit
 * and the time remaining. GetDescription shows the same parTime as minutes and seconds.
 */
#include "rules/SnowboardObjectiveParTime.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardConst.h"
#include "framework/TqGameState.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardGame.h"

#include <cstdio>

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveParTime);

const engine::ClassInfo& SnowboardObjectiveParTime::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveParTime, TqAchievement>("SnowboardObjectiveParTime")
            .Field("parTime", &SnowboardObjectiveParTime::parTime)
            .Method("OnGameEnd", &SnowboardObjectiveParTime::OnGameEnd)
            .Build();
    return info;
}

namespace
{
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_PER_HOUR = 60;
} // namespace

void SnowboardObjectiveParTime::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile);
    const TqWorldInfo* world = TqWorldInfo::Instance();
    // Left empty when there is no world or the active game is of another type; the test then uses
    // the game's own limit.
    sGame = world ? dynamic_cast<SnowboardGame*>(world->ActiveGame()) : nullptr;
}

void SnowboardObjectiveParTime::OnGameEnd()
{
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveParTime::IsUnlocked(TqPlayerProfile* aProfile)
{
    if (SnowboardObjectiveBinding::IsRecorded(*this, aProfile))
    {
        return true;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqGame* game = world ? world->ActiveGame() : nullptr;
    const TqGameState* state = game ? game->GameState() : nullptr;
    const TqController* controller = binding.Controller();
    // A state is found only through a game, so this check also covers the game pointer that the
    // predicate dereferences.
    if (!state || !controller || !controller->Pawn())
    {
        return false;
    }
    // The predicate captures the locals above by reference, so it is valid only for the length of
    // this call.
    return binding.UnlockStep(
        *this, aProfile, OnObjectiveUnlocked,
        [&] {
            const SnowboardGame* rules = sGame.Get();
            // Boardercross is measured against its own constant instead of the game's TimeLimit;
            // both are taken as minutes.
            const float minutes = rules && rules->gameMode == eSnowboardGameMode::Boardercross
                                      ? static_cast<float>(SnowboardConst::BOARDER_CROSS_TIME_LIMIT_BACKGROUND)
                                      : game->TimeLimit();
            // With a limit of 5 minutes and 180 seconds remaining, 5 * 60 - 180 gives 120 seconds,
            // and a parTime of 120 still passes.
            const double elapsed =
                static_cast<double>(minutes * static_cast<float>(SECONDS_PER_MINUTE)) - state->TimeRemaining;
            const TqPlayerState* player = controller->PlayerState();
            return elapsed <= parTime && player &&
                   player->PlayerFinishState() == TqPlayerState::eFinishState::LEVEL_COMPLETE;
        },
        false);
}

std::string SnowboardObjectiveParTime::GetDescription(bool /*isPopupLocalization*/) const
{
    // A parTime of 125 gives 2 and 5, shown as 2:05. The wrap at 60 keeps the minutes to two
    // digits, so the text fits the buffer.
    const int minutes = (parTime / SECONDS_PER_MINUTE) % MINUTES_PER_HOUR;
    const int seconds = parTime % SECONDS_PER_MINUTE;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%d:%02d", minutes, seconds);
    return engine::TextFormat::Format(engine::Localization::Instance().Get("objective_partime"), std::string(clock));
}
