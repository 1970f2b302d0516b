#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace engine
{
class Animation;
class Animator;
class Collider;
} // namespace engine

class SnowboardGame;

enum class eCrowdGender : std::int32_t
{
    male = 0,
    female = 1,
    qty = 2,
};
ENGINE_ENUM(eCrowdGender, "eCrowdGender", male, female, qty)

// A spectator: each idle ends in a random one of three idle triggers of its gender.
class SnowboardCrowdAnimator : public engine::Component
{
    ENGINE_CLASS(SnowboardCrowdAnimator)

public:
    static constexpr int IDLE_COUNT = 3;

    void Start() override;
    void OnIdleDone(std::string type);
    void FireIdle();

    eCrowdGender gender = eCrowdGender::male;
    engine::Ref<engine::Animator> animator;
};

// Plays a scene object's clip animation once, when a rider first enters this trigger in
// a run (animated-prop quality Med and up; below it the animated object is switched off).
class SnowboardTriggeredAnimation : public engine::Component
{
    ENGINE_CLASS(SnowboardTriggeredAnimation)

public:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& aOther) override;

    engine::Ref<engine::Animation> TriggeredAnimation;
    std::string CorrespondingAnimationObjectName;
    bool AnimationTriggered = false;
};

// Plays its clip animation once when every player is ready after the intro.
class SnowboardAfterIntroAnimation : public engine::Component
{
    ENGINE_CLASS(SnowboardAfterIntroAnimation)

public:
    void Update() override;

    engine::Ref<engine::Animation> afterIntroAnimation;
    engine::Ref<SnowboardGame> sGame;
    bool triggerAnimation = false;
};

// Tumbles its object about a fixed skewed axis.
class AutoRotate : public engine::Component
{
    ENGINE_CLASS(AutoRotate)

public:
    static constexpr float DEGREES_PER_SECOND = 50.0f;

    void Update() override;
};

// Spins its object's local Euler angles at m_spinAxis degrees per second per axis.
class AutoSpin : public engine::Component
{
    ENGINE_CLASS(AutoSpin)

public:
    void Awake() override;
    void Update() override;

    engine::Vector3 m_spinAxis = engine::Vector3::Up();
    float m_deltaTime = 0.0f;
    engine::Vector3 m_originalRotation;
};

// Switches its own object off when an animation or a control calls DoHide.
class Hider : public engine::Component
{
    ENGINE_CLASS(Hider)

public:
    void DoHide();
};
