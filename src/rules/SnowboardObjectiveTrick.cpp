/*
 * Judges each consumed trick against one kind of goal and counts those that qualify.
 * SetOwnerAfterInstantiation hooks OnPointsAdded to the scoring component's OnTrickConsumed; each
 * call copies the trick's figures into the current fields and then calls IsUnlocked, which passes
 * Test to the binding. Test picks a single branch, in the order grab, flip, slide, spin, and a
 * pass raises currentCompletionAmount until it reaches completionAmount.
 */
#include "rules/SnowboardObjectiveTrick.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveTrick);

const engine::ClassInfo& SnowboardObjectiveTrick::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveTrick, TqAchievement>("SnowboardObjectiveTrick")
            .Field("flipCount", &SnowboardObjectiveTrick::flipCount)
            .Field("spinCount", &SnowboardObjectiveTrick::spinCount)
            .Field("grabCount", &SnowboardObjectiveTrick::grabCount)
            .Field("isGrab", &SnowboardObjectiveTrick::isGrab)
            .Field("isSlide", &SnowboardObjectiveTrick::isSlide)
            .Field("isFlip", &SnowboardObjectiveTrick::isFlip)
            .Field("flipDirection", &SnowboardObjectiveTrick::flipDirection)
            .Field("grind", &SnowboardObjectiveTrick::grind)
            .Field("grabType", &SnowboardObjectiveTrick::grabType)
            .Field("completionAmount", &SnowboardObjectiveTrick::completionAmount)
            .NonSerialized("currentFlipCount", &SnowboardObjectiveTrick::currentFlipCount)
            .NonSerialized("currentSpinCount", &SnowboardObjectiveTrick::currentSpinCount)
            .NonSerialized("currentGrabCount", &SnowboardObjectiveTrick::currentGrabCount)
            .NonSerialized("currentFlipDirection", &SnowboardObjectiveTrick::currentFlipDirection)
            .NonSerialized("currentGrind", &SnowboardObjectiveTrick::currentGrind)
            .NonSerialized("currentCompletionAmount", &SnowboardObjectiveTrick::currentCompletionAmount)
            .Build();
    return info;
}

void SnowboardObjectiveTrick::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // The handler captures this, so it must not outlive the objective; OnDisable calls Unbind for
    // that reason.
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardObjectiveTrick::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

bool SnowboardObjectiveTrick::ContainsGrab(const std::vector<SnowboardScoringGrab>& aGrabs,
                                           SnowboardGrabTrick::eGrabType aGrabType)
{
    return std::ranges::any_of(aGrabs,
                               [aGrabType](const SnowboardScoringGrab& aGrab) { return aGrab.Type() == aGrabType; });
}

void SnowboardObjectiveTrick::OnPointsAdded(SnowboardScoringTrickRef trick)
{
    if (trick)
    {
        // Taken from HalfSpinCount(), so spinCount is set in half spins, not full ones.
        currentSpinCount = trick->HalfSpinCount();
        currentFlipCount = trick->FlipCount();
        currentFlipDirection = trick->FlipDirection();
        currentGrind = trick->CurrentGrind();
        currentGrabCount = trick->GetGrabCount();
        currentGrabs = trick->Grabs();
    }
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveTrick::CountQualifying()
{
    // Clears the counts just used, so that a goal with a flip or spin count above 0 needs a new
    // trick before it can pass again. With completionAmount 3, the first two passes return false
    // and the third gives 3 >= 3; the default 0 is met by the first pass.
    currentFlipCount = 0;
    currentSpinCount = 0;
    ++currentCompletionAmount;
    return currentCompletionAmount >= completionAmount;
}

bool SnowboardObjectiveTrick::Test()
{
    // A grab goal may also ask for flips and spins, so it must be tested before the plain flip
    // branch. A goal count of 0 is met by a trick without that element.
    if (isGrab)
    {
        if (currentGrabCount < grabCount || currentFlipCount < flipCount || currentSpinCount < spinCount)
        {
            return false;
        }
        if (isFlip && currentFlipDirection != flipDirection)
        {
            return false;
        }
        // None stands for any grab; another value must occur among the trick's grabs.
        if (grabType != SnowboardGrabTrick::eGrabType::None && !ContainsGrab(currentGrabs, grabType))
        {
            return false;
        }
        return CountQualifying();
    }
    if (isFlip)
    {
        if (currentFlipCount < flipCount || currentSpinCount < spinCount || currentFlipDirection != flipDirection)
        {
            return false;
        }
        return CountQualifying();
    }
    if (isSlide)
    {
        // One match in the list is enough, and an empty list matches nothing.
        if (std::ranges::find(grind, currentGrind) == grind.end())
        {
            return false;
        }
        // Clears the grind so that the same slide is not counted twice.
        currentGrind = SnowboardGrindTrick::eGrindType::None;
        ++currentCompletionAmount;
        return currentCompletionAmount >= completionAmount;
    }
    // The short circuit matters: a trick with too few spins must not reach CountQualifying, which
    // raises the count.
    return currentSpinCount >= spinCount && CountQualifying();
}

bool SnowboardObjectiveTrick::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] { return Test(); });
}
