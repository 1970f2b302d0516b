/*
 * Compares the score with minimumScore whenever a trick is consumed. SetOwnerAfterInstantiation
 * ties OnPointsAdded to the scoring event, and that handler goes straight to IsUnlocked, which
 * passes the comparison to the binding. The score comes from the controller's player state and not
 * from the trick, so nothing is added up here.
 */
#include "rules/SnowboardObjectiveMinimumScore.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "rules/SnowboardPlayerState.h"
#include "ui/Utils.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveMinimumScore);

const engine::ClassInfo& SnowboardObjectiveMinimumScore::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveMinimumScore, TqAchievement>("SnowboardObjectiveMinimumScore")
            .Field("minimumScore", &SnowboardObjectiveMinimumScore::minimumScore)
            .Build();
    return info;
}

void SnowboardObjectiveMinimumScore::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardObjectiveMinimumScore::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

void SnowboardObjectiveMinimumScore::OnPointsAdded(SnowboardScoringTrickRef /*trick*/)
{
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveMinimumScore::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] {
        const TqController* controller = binding.Controller();
        const TqPlayerState* state = controller ? controller->PlayerState() : nullptr;
        // A missing controller or player state fails the test. The bound is inclusive: with
        // minimumScore 5000, a score of 5000 passes and 4999 does not.
        return state && state->Score >= minimumScore;
    });
}

std::string SnowboardObjectiveMinimumScore::GetDescription(bool isPopupLocalization) const
{
    std::string key = isPopupLocalization ? localizationKeyPopup : localizationKey;
    // Only the normal text falls back to the default key; an empty popup key is passed on as it
    // is.
    if (!isPopupLocalization && key.empty())
    {
        key = "objective_minimum_score";
    }
    return engine::TextFormat::Format(engine::Localization::Instance().Get(key), Utils::FormatN0(minimumScore));
}
