/*
 * Grants the objective when the run ends complete with the boardercross out-of-bounds flag down.
 * It keeps no progress of its own: OnGameEnd triggers the test, and the predicate reads the static
 * flag of BoardercrossFlagController and the player's finish state.
 */
#include "rules/SnowboardObjectiveNoOutOfBounds.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "framework/TqPlayerState.h"
#include "rules/BoardercrossCourseElements.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveNoOutOfBounds);

const engine::ClassInfo& SnowboardObjectiveNoOutOfBounds::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveNoOutOfBounds, TqAchievement>("SnowboardObjectiveNoOutOfBounds")
            .Method("OnGameEnd", &SnowboardObjectiveNoOutOfBounds::OnGameEnd)
            .Build();
    return info;
}

void SnowboardObjectiveNoOutOfBounds::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // No scoring event is bound, as tricks play no part in this test.
    binding.Bind(*this, aProfile);
}

void SnowboardObjectiveNoOutOfBounds::OnGameEnd()
{
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveNoOutOfBounds::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] {
        // Neither condition is enough alone: an unfinished run fails even with the flag down. The
        // flag is only read here, not reset.
        return !BoardercrossFlagController::OutOfBoundsFlag &&
               binding.Controller()->PlayerState()->PlayerFinishState() == TqPlayerState::eFinishState::LEVEL_COMPLETE;
    });
}
