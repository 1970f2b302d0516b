#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"

namespace engine
{
class Animator;
} // namespace engine

namespace Tq_Timers
{
class TqTimer;
}

// Base of the rider's IK corrections. Sits on the object of the rider's animator, which
// calls OnAnimatorIK after each frame's animation; holds the weight of its goals and
// blends it to a new value over a given time. The animation component starts every blend.
class SnowboardIK : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardIK)

public:
    // Ticks the timers, then follows the running blend; DisableIK wins over both.
    void Update() override;

    // 0..1; the blob shadow reads it too.
    float IKWeight() const { return ikWeight; }
    // A blend still running is stopped first, so the newest target always ends its own blend.
    void TransitionToIKWeight(float aTargetWeight, float aTime);

    // When set, the weight reads 0 after every update.
    bool DisableIK = false;

protected:
    // The animator on this object, looked up again while there is none.
    engine::Animator* FindAnimator();

    float ikWeight = 1.0f;
    engine::Ref<engine::Animator> animator;
    Tq_Timers::TqTimerHandle weightTransitionTimer;
    float previousWeight = 0.0f;
    float targetWeight = 0.0f;

private:
    void UpdateWeightTransition();
    void OnWeightTransitionEnd();
};
