#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

#include "foundation/TqTimer.h"
#include "rider/OneDSpring.h"
#include "rider/SnowboardPawnComponent.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Collision;
} // namespace engine

class SnowboardFeetIK;
class SnowboardHandIK;
class SnowboardPawn;
class SnowboardPhysicsComponent;

// Drives the rider's animator from the rider's state. Each frame it copies the rider's
// mode, stance, grab, grind, bail, ground distance, speed and inputs into the animator's
// parameters (most of them through springs so the pose blends), and it reads back the
// name of the clip that dominates the base layer: grab and bail-recovery timing belong
// to the clips, so their names tell the rider when a grab is held, when it has ended and
// when the stand-up after a bail is over. It also fades the feet and hand IK with the
// rider's mode and grab, and plays idle fidgets while the rider stands still.
class SnowboardAnimationComponent : public SnowboardPawnComponent
{
    ENGINE_CLASS(SnowboardAnimationComponent)

public:
    // The animator parameters; the rider's controller asset declares each with its kind.
    static constexpr std::string_view BOOLEANPARAMETER_INAIR = "InAir";
    static constexpr std::string_view BOOLEANPARAMETER_ONGROUND = "OnGround";
    static constexpr std::string_view BOOLEANPARAMETER_IDLE = "Idle";
    static constexpr std::string_view BOOLEANPARAMETER_GRINDING = "Grinding";
    static constexpr std::string_view BOOLEANPARAMETER_BAILED = "Bailed";
    static constexpr std::string_view BOOLEANPARAMETER_NOCLIP = "Noclip";
    static constexpr std::string_view BOOLEANPARAMETER_INAIRFROMJUMP = "InAirFromJump";
    static constexpr std::string_view BOOLEANPARAMETER_REVOVERINGFROMBAIL = "RecoveringFromBail";
    static constexpr std::string_view BOOLEANPARAMETER_BOARDERCROSS = "Boardercross";
    static constexpr std::string_view BOOLEANPARAMETER_GRABBING = "DoingGrab";
    static constexpr std::string_view BOOLEANPARAMETER_BACKWARDSGRIND = "GrindBackwards";
    static constexpr std::string_view BOOLEANPARAMETER_FRONTSIDEGRIND = "Frontside";
    static constexpr std::string_view INTPARAMETER_GRABTYPE = "GrabType";
    static constexpr std::string_view INTPARAMETER_GRINDTYPE = "GrindType";
    static constexpr std::string_view INTPARAMETER_BAILTYPE = "BailType";
    static constexpr std::string_view INTPARAMETER_IDLEANIMATION = "IdleAnimation";
    static constexpr std::string_view INTPARAMETER_WINLOSEANIMATION = "WinLoseAnimation";
    static constexpr std::string_view FLOATPARAMETER_DISTANCETOGROUND = "DistanceToGround";
    static constexpr std::string_view FLOATPARAMETER_VELOCITYTOWARDSGROUND = "VelocityTowardsGround";
    static constexpr std::string_view FLOATPARAMETER_PREPAREJUMPPCT = "PrepareJumpPct";
    static constexpr std::string_view FLOATPARAMETER_YVELOCITY = "YVelocity";
    static constexpr std::string_view FLOATPARAMETER_GROUNDANTICIPATION = "GroundAnticipate";
    static constexpr std::string_view FLOATPARAMETER_LEGCOMPRESSION = "LegCompression";
    static constexpr std::string_view FLOATPARAMETER_SPEEDPERCENT = "SpeedPct";
    static constexpr std::string_view FLOATPARAMETER_CROUCHEDHORIZONTALINPUT = "CrouchedHorizontalInput";
    static constexpr std::string_view FLOATPARAMETER_CROUCHEDVERTICALINPUT = "CrouchedVerticalInput";
    static constexpr std::string_view FLOATPARAMETER_STANDINGHORIZONTALINPUT = "StandingHorizontalInput";
    static constexpr std::string_view FLOATPARAMETER_STANDINGVERTICALINPUT = "StandingVerticalInput";
    static constexpr std::string_view FLOATPARAMETER_INAIRHORIZONTALINPUT = "InAirHorizontalInput";
    static constexpr std::string_view FLOATPARAMETER_INAIRVERTICALINPUT = "InAirVerticalInput";
    static constexpr std::string_view TRIGGER_IDLEANIM = "PlayIdleAnimation";
    static constexpr std::string_view TRIGGER_WINLOSE = "PlayWinLoseAnimation";
    static constexpr std::string_view TRIGGER_BUMP = "BumpedObject";
    static constexpr std::string_view TRIGGER_BAIL = "OnBail";

    // How many idle fidgets the controller has ("IdleAnimation" 0 .. count - 1).
    static constexpr int IDLEANIMATION_COUNT = 2;
    // Every IK fade this component starts takes this long, seconds.
    static constexpr float IK_TRANSITION_TIME = 0.2f;
    // At or above this angular speed (rad/s) the stance pose holds still.
    static constexpr float STANCE_FREEZE_ANGULAR_SPEED = 2.0f;
    // Shapes how early the landing anticipation rises with the speed toward the ground.
    static constexpr float GROUND_ANTICIPATION_VELOCITY_EXPONENT = 1.3f;

    SnowboardAnimationComponent();

    void Start() override;
    void Update() override;

    void OnPawnModeChanged(eSnowboardPawnMode aPreviousPawnMode, eSnowboardPawnMode aNewPawnMode) override;
    void OnPawnReactWinLose(eWinLoseReaction aReaction) override;
    void OnPawnBumpedWall(const engine::Collision& aCollision) override;

    // The idle-fidget timer's action: plays a fidget and arms the next one.
    void PlayIdleAnimation();
    // Whether the clip name belongs to a grab: it names a grab type ("none" included).
    bool IsGrabState(std::string_view aStateName) const;

    // --- tuning (stored with the rider template) and state, in declaration order
    OneDSpring StanceSwitchSpring;
    engine::Ref<engine::Animator> CharacterAnimator;
    engine::Ref<SnowboardFeetIK> feetIK;
    engine::Ref<SnowboardHandIK> handIK;
    OneDSpring CrouchedHorizontalInputSpring;
    OneDSpring CrouchedVerticalInputSpring;
    OneDSpring StandingHorizontalInputSpring;
    OneDSpring StandingVerticalInputSpring;
    OneDSpring InAirHorizontalInputSpring;
    OneDSpring InAirVerticalInputSpring;
    OneDSpring PrepareJumpSpring;
    OneDSpring GroundPreperationSpring;
    std::vector<std::string> grabNames;
    float maxSpeedAnimation = 20.0f;
    float LegCompressionSmoothed = 0.0f;
    float LegCompressionDamping = 0.3f;
    bool animReverseStance = false;
    float minIdleAnimationDelay = 5.0f;
    float maxIdleAnimationDelay = 10.0f;
    Tq_Timers::TqTimerHandle IdleAnimationTimer;
    std::string LastStateName;

private:
    // The parameters written every frame, each resolved once per animator binding.
    struct FrameParameters
    {
        engine::AnimatorParameterId backwardsGrind{BOOLEANPARAMETER_BACKWARDSGRIND};
        engine::AnimatorParameterId inAir{BOOLEANPARAMETER_INAIR};
        engine::AnimatorParameterId onGround{BOOLEANPARAMETER_ONGROUND};
        engine::AnimatorParameterId idle{BOOLEANPARAMETER_IDLE};
        engine::AnimatorParameterId grinding{BOOLEANPARAMETER_GRINDING};
        engine::AnimatorParameterId bailed{BOOLEANPARAMETER_BAILED};
        engine::AnimatorParameterId noclip{BOOLEANPARAMETER_NOCLIP};
        engine::AnimatorParameterId inAirFromJump{BOOLEANPARAMETER_INAIRFROMJUMP};
        engine::AnimatorParameterId recoveringFromBail{BOOLEANPARAMETER_REVOVERINGFROMBAIL};
        engine::AnimatorParameterId bailType{INTPARAMETER_BAILTYPE};
        engine::AnimatorParameterId boardercross{BOOLEANPARAMETER_BOARDERCROSS};
        engine::AnimatorParameterId grabbing{BOOLEANPARAMETER_GRABBING};
        engine::AnimatorParameterId grabType{INTPARAMETER_GRABTYPE};
        engine::AnimatorParameterId distanceToGround{FLOATPARAMETER_DISTANCETOGROUND};
        engine::AnimatorParameterId velocityTowardsGround{FLOATPARAMETER_VELOCITYTOWARDSGROUND};
        engine::AnimatorParameterId prepareJump{FLOATPARAMETER_PREPAREJUMPPCT};
        engine::AnimatorParameterId yVelocity{FLOATPARAMETER_YVELOCITY};
        engine::AnimatorParameterId groundAnticipation{FLOATPARAMETER_GROUNDANTICIPATION};
        engine::AnimatorParameterId legCompression{FLOATPARAMETER_LEGCOMPRESSION};
        engine::AnimatorParameterId speedPercent{FLOATPARAMETER_SPEEDPERCENT};
        engine::AnimatorParameterId crouchedHorizontalInput{FLOATPARAMETER_CROUCHEDHORIZONTALINPUT};
        engine::AnimatorParameterId crouchedVerticalInput{FLOATPARAMETER_CROUCHEDVERTICALINPUT};
        engine::AnimatorParameterId standingHorizontalInput{FLOATPARAMETER_STANDINGHORIZONTALINPUT};
        engine::AnimatorParameterId standingVerticalInput{FLOATPARAMETER_STANDINGVERTICALINPUT};
        engine::AnimatorParameterId inAirHorizontalInput{FLOATPARAMETER_INAIRHORIZONTALINPUT};
        engine::AnimatorParameterId inAirVerticalInput{FLOATPARAMETER_INAIRVERTICALINPUT};
    };

    // Reads the dominant clip of the base layer and reports a change of it.
    void CheckAnimationState(SnowboardPawn& aPawn);
    void OnAnimationStateChanged(SnowboardPawn& aPawn, const std::string& aOldState, const std::string& aNewState);
    void UpdateAnimationParameters(SnowboardPawn& aPawn);
    // The four booleans, integers and direct floats that copy the rider's state as is.
    void UpdateStateParameters(const SnowboardPawn& aPawn, engine::Animator& aAnimator, float aVelocityTowardsGround);
    void UpdateGroundAnticipation(const SnowboardPawn& aPawn, engine::Animator& aAnimator,
                                  const SnowboardPhysicsComponent* aPhysics, float aVelocityTowardsGround,
                                  float aDeltaTime);
    void UpdateInputParameters(const SnowboardPawn& aPawn, engine::Animator& aAnimator, float aStanceSign,
                               float aDeltaTime);
    void StartIdleAnimationTimer();
    void StopIdleAnimationTimer();
    // Fades the feet IK to the weight the new mode wants.
    void UpdateFeetIKWeight(const SnowboardPawn* aPawn, eSnowboardPawnMode aNewPawnMode);
    void TransitionHandIK(float aTargetWeight);

    FrameParameters m_parameters;
    // The base layer's clips, read every frame into the same storage.
    std::vector<engine::AnimatorClipInfo> m_clips;
};
