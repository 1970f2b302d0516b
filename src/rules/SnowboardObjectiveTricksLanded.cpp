/*
 * Asks for a total number of tricks in the run and keeps no counter of its own. The landed-trick
 * event merely prompts a check through IsUnlocked, and the number itself comes from the player
 * state that the binding supplies.
 */
#include "rules/SnowboardObjectiveTricksLanded.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "rules/SnowboardPlayerState.h"
#include "ui/Utils.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveTricksLanded);

const engine::ClassInfo& SnowboardObjectiveTricksLanded::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveTricksLanded, TqAchievement>("SnowboardObjectiveTricksLanded")
            .Field("tricksLanded", &SnowboardObjectiveTricksLanded::tricksLanded)
            .Build();
    return info;
}

void SnowboardObjectiveTricksLanded::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // The lambda holds a raw this, so OnDisable has to unbind before the objective goes away.
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickLanded,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardObjectiveTricksLanded::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

void SnowboardObjectiveTricksLanded::OnPointsAdded(SnowboardScoringTrickRef /*trick*/)
{
    // The trick is ignored: what it scored has no bearing here, just the total.
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveTricksLanded::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] {
        const SnowboardPlayerState* state = binding.PlayerState();
        // Without a player state the goal is not met, even if tricksLanded is 0. With tricksLanded
        // 10, a total of 9 fails and 10 passes.
        return state && state->ConsumedTricks() >= tricksLanded;
    });
}

std::string SnowboardObjectiveTricksLanded::GetDescription(bool /*isPopupLocalization*/) const
{
    return engine::TextFormat::Format(engine::Localization::Instance().Get("objective_tricks_landed_description"),
                                      Utils::FormatN0(tricksLanded));
}
