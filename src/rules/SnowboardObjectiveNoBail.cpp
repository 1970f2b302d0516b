/*
 * Grants the objective when the run ends complete and no trick was bailed. During the run the
 * event for bailed tricks leads to OnPawnBail, which only sets a flag; OnGameEnd then asks
 * IsUnlocked for the verdict. The flag and the finish state are tested together in the predicate
 * given to the binding.
 */
#include "rules/SnowboardObjectiveNoBail.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "framework/TqPlayerState.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveNoBail);

const engine::ClassInfo& SnowboardObjectiveNoBail::StaticClass()
{
    // OnGameEnd is registered by name, so a lookup through reflection depends on this string.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveNoBail, TqAchievement>("SnowboardObjectiveNoBail")
            .NonSerialized("didPlayerBail", &SnowboardObjectiveNoBail::didPlayerBail)
            .Method("OnGameEnd", &SnowboardObjectiveNoBail::OnGameEnd)
            .Build();
    return info;
}

void SnowboardObjectiveNoBail::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickBailed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPawnBail(std::move(aTrick)); });
}

void SnowboardObjectiveNoBail::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

void SnowboardObjectiveNoBail::OnPawnBail(SnowboardScoringTrickRef /*trick*/)
{
    // One bail is enough, and nothing here clears the flag, so tricks landed later do not win the
    // objective back.
    didPlayerBail = true;
}

void SnowboardObjectiveNoBail::OnGameEnd()
{
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveNoBail::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] {
        const TqPlayerState* state = binding.Controller()->PlayerState();
        // Without the finish state, a run left early with no bail would pass.
        return !didPlayerBail && state->PlayerFinishState() == TqPlayerState::eFinishState::LEVEL_COMPLETE;
    });
}

std::string SnowboardObjectiveNoBail::GetDescription(bool isPopupLocalization) const
{
    // With no key of its own the objective uses the default text, for popups too; otherwise the
    // base class builds it.
    if (localizationKey.empty())
    {
        return engine::Localization::Instance().Get("objective_no_bail");
    }
    return TqAchievement::GetDescription(isPopupLocalization);
}
