/*
 * Counts consumed tricks that carry enough grabs and unlocks once enough of them have been
 * counted. The scoring event leads to OnPointsAdded, which stores the trick's grab count and calls
 * IsUnlocked; that hands Test to the binding as the condition. Test changes the counters, so it is
 * a step and not a plain query.
 */
#include "rules/SnowboardObjectiveGrab.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveGrab);

const engine::ClassInfo& SnowboardObjectiveGrab::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveGrab, TqAchievement>("SnowboardObjectiveGrab")
            .Field("grabCap", &SnowboardObjectiveGrab::grabCap)
            .Field("completionAmount", &SnowboardObjectiveGrab::completionAmount)
            .Field("grabCount", &SnowboardObjectiveGrab::grabCount)
            .NonSerialized("currentCompletionAmount", &SnowboardObjectiveGrab::currentCompletionAmount)
            .Build();
    return info;
}

void SnowboardObjectiveGrab::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardObjectiveGrab::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

void SnowboardObjectiveGrab::OnPointsAdded(SnowboardScoringTrickRef trick)
{
    // A null trick stores 0, which keeps an earlier trick's count from being used again.
    grabCount = trick ? trick->GetGrabCount() : 0;
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveGrab::Test()
{
    if (grabCount < grabCap)
    {
        return false;
    }
    // Clearing the count spends the trick, so with grabCap above 0 a later poll does not count it
    // twice. With grabCap 2 and completionAmount 2, tricks of 2, 1 and 3 grabs bring the total to
    // 1, 1 and 2, and the third one passes.
    grabCount = 0;
    ++currentCompletionAmount;
    return currentCompletionAmount >= completionAmount;
}

bool SnowboardObjectiveGrab::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] { return Test(); });
}
