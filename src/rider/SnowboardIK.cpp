/*
 * Blends the IK weight over time. TransitionToIKWeight stores both ends of the blend and starts a
 * one-shot timer, Update interpolates by that timer's progress, and the timer's callback sets the
 * exact target.
 */
#include "rider/SnowboardIK.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "foundation/TqTimer.h"

ENGINE_REGISTER_CLASS(SnowboardIK);

const engine::ClassInfo& SnowboardIK::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardIK, Tq_GameplayFramework::TqFrameworkBehaviour>("Tq_SnowboardGame.SnowboardIK")
            .Field("DisableIK", &SnowboardIK::DisableIK)
            .Build();
    return info;
}

void SnowboardIK::Update()
{
    TqFrameworkBehaviour::Update();
    UpdateWeightTransition();
    if (DisableIK)
    {
        ikWeight = 0.0f;
    }
}

void SnowboardIK::TransitionToIKWeight(float aTargetWeight, float aTime)
{
    // An older blend left running would end this one early with the newest target.
    if (weightTransitionTimer != nullptr)
    {
        weightTransitionTimer.Stop();
    }
    // Starting from the current weight avoids a jump: a blend interrupted at 0.4 continues from
    // 0.4.
    previousWeight = ikWeight;
    targetWeight = aTargetWeight;
    weightTransitionTimer = SetTimer(
        aTime, [this] { OnWeightTransitionEnd(); }, false);
}

engine::Animator* SnowboardIK::FindAnimator()
{
    if (!animator)
    {
        animator = GetComponent<engine::Animator>();
    }
    return animator.Get();
}

void SnowboardIK::UpdateWeightTransition()
{
    const Tq_Timers::TqTimer* timer = weightTransitionTimer.Get();
    if (timer == nullptr)
    {
        return;
    }
    const double length = timer->timerLength;
    // With a length of 0.4 s and 0.1 s remaining, progress is 1 - 0.25 = 0.75.
    const double progress = 1.0 - timer->timeRemaining / length;
    ikWeight = engine::Mathf::Lerp(previousWeight, targetWeight, static_cast<float>(progress));
}

void SnowboardIK::OnWeightTransitionEnd()
{
    // With the handle cleared, UpdateWeightTransition returns early and leaves the final weight
    // alone.
    weightTransitionTimer = nullptr;
    ikWeight = targetWeight;
}
