/*
 * Turns the rider's state into animator parameters and turns clip changes back into calls on the
 * rider. Update is the per-frame path: it looks at the dominant clip first, which may end a grab
 * or a bail recovery on the pawn, then writes the parameters. The OnPawn handlers run outside that
 * path, on events, and set triggers, grind values and IK fades at once. LastStateName carries the
 * clip from frame to frame, animReverseStance the shown stance, and the springs their positions. A
 * missing animator, IK component or physics component switches off just the part that needs it.
 */
#include "rider/SnowboardAnimationComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Time.h"
#include "engine/text/TextCase.h"

#include "foundation/TqTimer.h"
#include "framework/TqGameModeLookup.h"
#include "framework/eSnowboardGameMode.h"
#include "rider/SnowboardFeetIK.h"
#include "rider/SnowboardHandIK.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_CLASS(SnowboardAnimationComponent);

namespace
{

using engine::Mathf;
using engine::Vector3;
using Mode = eSnowboardPawnMode;
using GrabType = SnowboardGrabTrick::eGrabType;
using Self = SnowboardAnimationComponent;

// Every spring starts at rest at 0, pulled with stiffness 1, undamped, and moves at most
// 0.1 per update; the rider template tunes them.
OneDSpring DefaultSpring()
{
    return OneDSpring(1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.1f);
}

// The search is case-sensitive, so the markers tested on raw clip names ("bail", "end", "_start",
// "_idle") have to be lower case in the clips. IsGrabState alone lowers its text first.
bool Contains(std::string_view aText, std::string_view aPart)
{
    return aText.find(aPart) != std::string_view::npos;
}

Vector3 BodyVelocity(const SnowboardPawn& aPawn)
{
    const engine::Rigidbody* body = aPawn.Body();
    return body ? body->GetVelocity() : Vector3::Zero();
}

// Without a body this is zero, which counts as slow turning in the stance test of
// UpdateAnimationParameters, so the shown stance keeps following the rider.
Vector3 BodyAngularVelocity(const SnowboardPawn& aPawn)
{
    const engine::Rigidbody* body = aPawn.Body();
    return body ? body->GetAngularVelocity() : Vector3::Zero();
}

float ToFloat(bool aValue)
{
    return aValue ? 1.0f : 0.0f;
}

// Moves aSpring toward aTarget and hands its position to the animator's float aParameter.
void DriveSpring(engine::Animator& aAnimator, const engine::AnimatorParameterId& aParameter, OneDSpring& aSpring,
                 float aTarget, float aDeltaTime)
{
    // Updated before the write, so the animator gets this frame's position and not the last one.
    aSpring.UpdateSpring(aTarget, aDeltaTime);
    aAnimator.SetFloat(aParameter, aSpring.position);
}

} // namespace

const engine::ClassInfo& SnowboardAnimationComponent::StaticClass()
{
    // The entry names are strings of their own: renaming a member leaves its entry unchanged. The
    // idle timer, the parameter ids and the clip buffer are not registered.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, SnowboardPawnComponent>("Tq_SnowboardGame.SnowboardAnimationComponent")
            .Field("StanceSwitchSpring", &Self::StanceSwitchSpring)
            .NonSerialized("CharacterAnimator", &Self::CharacterAnimator)
            .Field("feetIK", &Self::feetIK)
            .Field("handIK", &Self::handIK)
            .Field("CrouchedHorizontalInputSpring", &Self::CrouchedHorizontalInputSpring)
            .Field("CrouchedVerticalInputSpring", &Self::CrouchedVerticalInputSpring)
            .Field("StandingHorizontalInputSpring", &Self::StandingHorizontalInputSpring)
            .Field("StandingVerticalInputSpring", &Self::StandingVerticalInputSpring)
            .Field("InAirHorizontalInputSpring", &Self::InAirHorizontalInputSpring)
            .Field("InAirVerticalInputSpring", &Self::InAirVerticalInputSpring)
            .Field("PrepareJumpSpring", &Self::PrepareJumpSpring)
            .Field("GroundPreperationSpring", &Self::GroundPreperationSpring)
            .NonSerialized("grabNames", &Self::grabNames)
            .Field("maxSpeedAnimation", &Self::maxSpeedAnimation)
            .NonSerialized("LegCompressionSmoothed", &Self::LegCompressionSmoothed)
            .NonSerialized("LegCompressionDamping", &Self::LegCompressionDamping)
            .NonSerialized("animReverseStance", &Self::animReverseStance)
            .Field("minIdleAnimationDelay", &Self::minIdleAnimationDelay)
            .Field("maxIdleAnimationDelay", &Self::maxIdleAnimationDelay)
            .NonSerialized("LastStateName", &Self::LastStateName)
            .Build();
    return info;
}

SnowboardAnimationComponent::SnowboardAnimationComponent()
    : StanceSwitchSpring(DefaultSpring())
    , CrouchedHorizontalInputSpring(DefaultSpring())
    , CrouchedVerticalInputSpring(DefaultSpring())
    , StandingHorizontalInputSpring(DefaultSpring())
    , StandingVerticalInputSpring(DefaultSpring())
    , InAirHorizontalInputSpring(DefaultSpring())
    , InAirVerticalInputSpring(DefaultSpring())
    , PrepareJumpSpring(DefaultSpring())
    , GroundPreperationSpring(DefaultSpring())
{
}

void SnowboardAnimationComponent::Start()
{
    CharacterAnimator = GetComponentInChildren<engine::Animator>();
    // Cleared first so that a second Start cannot double the list. The names are lowered here
    // because IsGrabState compares them with a lowered clip name.
    grabNames.clear();
    for (const engine::EnumInfo::Member& member : engine::EnumOf<GrabType>().Members())
    {
        grabNames.push_back(engine::TextCase::ToLowerInvariant(member.name));
    }
    // Each fade tests its own reference, so a rider with only one of the two still gets that one's
    // fades despite the warning.
    if (!feetIK || !handIK)
    {
        engine::Log::Warning(GetSceneObject().GetName() +
                             ": SnowboardAnimationComponent has no feet or hand IK; those fades are skipped");
    }
}

void SnowboardAnimationComponent::Update()
{
    TqFrameworkBehaviour::Update();
    SnowboardPawn* pawn = Pawn();
    if (!pawn)
    {
        return;
    }
    // The clip check goes first: what its callbacks change on the rider, such as a grab ending, is
    // then already in the parameters written below in the same frame.
    CheckAnimationState(*pawn);
    UpdateAnimationParameters(*pawn);
}

void SnowboardAnimationComponent::OnPawnModeChanged(eSnowboardPawnMode aPreviousPawnMode,
                                                    eSnowboardPawnMode aNewPawnMode)
{
    // The fidget timer runs only in Idle: entering it arms the timer, and leaving it for another
    // mode cancels the pending fidget.
    if (aNewPawnMode == Mode::Idle)
    {
        StartIdleAnimationTimer();
    }
    else if (aPreviousPawnMode == Mode::Idle)
    {
        StopIdleAnimationTimer();
    }
    SnowboardPawn* pawn = Pawn();
    if (engine::Animator* animator = CharacterAnimator.Get(); pawn && animator)
    {
        const SnowboardGrindTrick grind = pawn->CurrentGrindTrick();
        // Grind type and side reach the animator only here, on a mode change. The backwards flag
        // is also rewritten each frame in UpdateStateParameters, because it depends on the stance
        // as well.
        animator->SetInteger(INTPARAMETER_GRINDTYPE, static_cast<int>(grind.GrindType()));
        animator->SetBool(BOOLEANPARAMETER_BACKWARDSGRIND, grind.IsBackwards(pawn->ReversedStance()));
        animator->SetBool(BOOLEANPARAMETER_FRONTSIDEGRIND, grind.Side == SnowboardGrindTrick::eGrindSide::Frontside);
        if (aNewPawnMode == Mode::Bailed)
        {
            animator->SetTrigger(TRIGGER_BAIL);
        }
    }
    // Called even when the pawn is null, as the feet weight follows mostly from the new mode.
    UpdateFeetIKWeight(pawn, aNewPawnMode);
}

void SnowboardAnimationComponent::OnPawnReactWinLose(eWinLoseReaction aReaction)
{
    if (engine::Animator* animator = CharacterAnimator.Get())
    {
        animator->SetTrigger(TRIGGER_WINLOSE);
        // The enum's numeric value goes to the animator, so renumbering eWinLoseReaction would
        // pick other animations. The same holds for the grind, grab and bail types.
        animator->SetInteger(INTPARAMETER_WINLOSEANIMATION, static_cast<int>(aReaction));
    }
}

void SnowboardAnimationComponent::OnPawnBumpedWall(const engine::Collision&)
{
    if (engine::Animator* animator = CharacterAnimator.Get())
    {
        animator->SetTrigger(TRIGGER_BUMP);
    }
}

void SnowboardAnimationComponent::PlayIdleAnimation()
{
    // Arms the next fidget before looking for the animator, so the chain goes on without one. Each
    // link draws a fresh random delay, and StopIdleAnimationTimer breaks the chain.
    StartIdleAnimationTimer();
    if (engine::Animator* animator = CharacterAnimator.Get())
    {
        animator->SetTrigger(TRIGGER_IDLEANIM);
        // With IDLEANIMATION_COUNT at 2 the wanted values are 0 and 1, which relies on the integer
        // Range leaving out its upper bound.
        animator->SetInteger(INTPARAMETER_IDLEANIMATION, engine::Random::Global().Range(0, IDLEANIMATION_COUNT));
    }
}

// A substring match: a grab name anywhere in the clip name is enough, so "none_idle" counts. Until
// Start has filled grabNames the answer is false for every clip.
bool SnowboardAnimationComponent::IsGrabState(std::string_view aStateName) const
{
    const std::string lower = engine::TextCase::ToLowerInvariant(aStateName);
    return std::any_of(grabNames.begin(), grabNames.end(),
                       [&lower](const std::string& aGrabName) { return Contains(lower, aGrabName); });
}

void SnowboardAnimationComponent::CheckAnimationState(SnowboardPawn& aPawn)
{
    engine::Animator* animator = CharacterAnimator.Get();
    if (!animator)
    {
        return;
    }
    animator->GetCurrentAnimatorClipInfo(0, m_clips);
    // With no clip playing LastStateName stays as it is, so the next clip that appears is compared
    // with the last one seen.
    if (m_clips.empty())
    {
        return;
    }
    // Strictly greater, so the earlier clip (the incoming one of a fade) wins a tie.
    const engine::AnimatorClipInfo* dominant = &m_clips.front();
    // During a fade the change is therefore reported when the incoming clip draws level: at 0.4
    // against 0.6 the outgoing clip still counts, at 0.5 against 0.5 the incoming one does.
    for (const engine::AnimatorClipInfo& clip : m_clips)
    {
        if (clip.weight > dominant->weight)
        {
            dominant = &clip;
        }
    }
    if (dominant->clipName != LastStateName)
    {
        // A copy: what the change sets off may read the clips again.
        const std::string newState = dominant->clipName;
        OnAnimationStateChanged(aPawn, LastStateName, newState);
        // Assigned only after the call, because aOldState is a reference to LastStateName: storing
        // the new name earlier would make old and new the same text inside
        // OnAnimationStateChanged.
        LastStateName = newState;
    }
}

// Reads the phase of a grab or a bail from the clip that was left and the clip that began. A grab
// normally runs through a "_start", an "_idle" and an "_end" clip: start to idle engages it, and
// leaving the end clip releases it.
void SnowboardAnimationComponent::OnAnimationStateChanged(SnowboardPawn& aPawn, const std::string& aOldState,
                                                          const std::string& aNewState)
{
    // The stand-up is over when a clip named with both "bail" and "end" gives way to any other.
    // The mode and recovery tests ignore such a clip if the rider has already left the bail by
    // other means.
    if (aPawn.PawnMode() == Mode::Bailed && aPawn.RecoveringFromBail() && Contains(aOldState, "bail") &&
        Contains(aOldState, "end"))
    {
        aPawn.OnFinishedRecoverFromBail();
    }
    // The hand starts reaching as soon as the start clip dominates, before the grab counts as
    // engaged, and takes its offset from the grab being aimed for.
    if (Contains(aNewState, "_start") && aPawn.GrabInProgress())
    {
        TransitionHandIK(1.0f);
        if (SnowboardHandIK* hand = handIK.Get())
        {
            hand->UpdateHandOffsetInfo(aPawn.TargetGrabTrick());
        }
    }
    // From here on the clip that was left decides, so a change that begins at a non-grab clip,
    // such as riding to a grab's start clip, ends here.
    if (!aPawn.GrabInProgress() || !IsGrabState(aOldState))
    {
        return;
    }
    if (Contains(aOldState, "_start") && Contains(aNewState, "_idle"))
    {
        aPawn.OnGrabTrickEngaged();
        return;
    }
    // Idle to end is not a release yet; that comes when the end clip is left. Idle to anything
    // else means the end clip was skipped, and without this case nothing here would report the
    // release or fade the hand out.
    if (Contains(aOldState, "_end") || (Contains(aOldState, "idle") && !Contains(aNewState, "_end")))
    {
        aPawn.OnGrabTrickFullyReleased();
        TransitionHandIK(0.0f);
    }
}

void SnowboardAnimationComponent::UpdateAnimationParameters(SnowboardPawn& aPawn)
{
    // The shown stance is frozen while a grab is targeted or the body turns at 2 rad/s or faster,
    // so it does not flip in mid-spin: at 3 rad/s the old value stays, at 1.5 it follows the rider
    // again. This comes before the animator test, so the value is kept current without an
    // animator.
    if (aPawn.TargetGrabTrick().Type() == GrabType::None &&
        BodyAngularVelocity(aPawn).Magnitude() < STANCE_FREEZE_ANGULAR_SPEED)
    {
        animReverseStance = aPawn.ReversedStance();
    }
    engine::Animator* animator = CharacterAnimator.Get();
    if (!animator)
    {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    // The target is 0 for regular and 1 for reversed, and the position serves both as layer weight
    // and as source of stanceSign below. At 0 the sign is +1, at 1 it is -1, and at 0.5, halfway
    // through a switch, it is 0, so sideways inputs shrink away before they mirror.
    StanceSwitchSpring.UpdateSpring(ToFloat(animReverseStance), deltaTime);
    // Layer 1 holds the reversed-stance poses; a controller with one layer has none.
    if (animator->GetLayerCount() >= 2)
    {
        animator->SetLayerWeight(1, StanceSwitchSpring.position);
    }
    // +1 in regular stance, -1 in reversed: mirrors the sideways inputs.
    const float stanceSign = (StanceSwitchSpring.position - 0.5f) * -2.0f;

    // Without a physics component the ground speed and leg extension count as 0, and the
    // parameters are still written.
    const SnowboardPhysicsComponent* physics = aPawn.PhysicsComponent();
    const float towardsGround = physics ? physics->GetVelocityTowardsSurfaceNormal() : 0.0f;
    UpdateStateParameters(aPawn, *animator, towardsGround);

    const Vector3 velocity = BodyVelocity(aPawn);
    DriveSpring(*animator, m_parameters.prepareJump, PrepareJumpSpring, ToFloat(aPawn.PreparingToJump()), deltaTime);
    animator->SetFloat(m_parameters.yVelocity, velocity.y);

    UpdateGroundAnticipation(aPawn, *animator, physics, towardsGround, deltaTime);

    const float legExtension = physics ? physics->GetLegExtensionPercent() : 0.0f;
    // Closes a share of the gap each frame: with a damping of 0.3 and a frame of 0.03 s that is a
    // tenth, so a step from 0 to 0.6 first shows 0.06. A larger damping is slower; it is a divisor
    // and must not be 0.
    LegCompressionSmoothed = Mathf::Lerp(LegCompressionSmoothed, legExtension, deltaTime / LegCompressionDamping);
    animator->SetFloat(m_parameters.legCompression, LegCompressionSmoothed);
    // At the default 20 a speed of 10 gives 0.5 and a speed of 30 gives 1.5, as nothing is clamped
    // here. maxSpeedAnimation must not be 0.
    animator->SetFloat(m_parameters.speedPercent, velocity.Magnitude() / maxSpeedAnimation);

    UpdateInputParameters(aPawn, *animator, stanceSign, deltaTime);
}

void SnowboardAnimationComponent::UpdateStateParameters(const SnowboardPawn& aPawn, engine::Animator& aAnimator,
                                                        float aVelocityTowardsGround)
{
    const Mode mode = aPawn.PawnMode();
    aAnimator.SetBool(m_parameters.backwardsGrind, aPawn.CurrentGrindTrick().IsBackwards(aPawn.ReversedStance()));
    // Reorienting raises the air flag whatever the mode is, so it can be set together with another
    // mode's flag.
    aAnimator.SetBool(m_parameters.inAir, mode == Mode::InAir || aPawn.Reorienting());
    aAnimator.SetBool(m_parameters.onGround, mode == Mode::OnGround);
    aAnimator.SetBool(m_parameters.idle, mode == Mode::Idle);
    aAnimator.SetBool(m_parameters.grinding, mode == Mode::Grinding);
    aAnimator.SetBool(m_parameters.bailed, mode == Mode::Bailed);
    aAnimator.SetBool(m_parameters.noclip, mode == Mode::Noclip);
    // A stance switch borrows the jump flag, so the animator cannot tell the two apart by this
    // parameter.
    aAnimator.SetBool(m_parameters.inAirFromJump, aPawn.InAirFromJump() || aPawn.SwitchingStance());
    // False only while the rider is bailed and not yet standing up; in any other mode it is true.
    aAnimator.SetBool(m_parameters.recoveringFromBail, aPawn.RecoveringFromBail() || mode != Mode::Bailed);
    aAnimator.SetInteger(m_parameters.bailType, static_cast<int>(aPawn.BailType()));
    aAnimator.SetBool(m_parameters.boardercross,
                      Tq_GameplayFramework::TqGameModeLookup::IsActiveGameMode(eSnowboardGameMode::Boardercross));
    aAnimator.SetBool(m_parameters.grabbing, aPawn.GrabInProgress());
    aAnimator.SetInteger(m_parameters.grabType, static_cast<int>(aPawn.TargetGrabTrick().Type()));
    aAnimator.SetFloat(m_parameters.distanceToGround, aPawn.GroundDistance);
    aAnimator.SetFloat(m_parameters.velocityTowardsGround, aVelocityTowardsGround);
}

// Grows from 0 to 1 as the ground nears, and earlier at higher speed. With 5 left below the leg, a
// speed of 10 gives 1 - 5 / 10^1.3, about 0.75, while a speed of 1 gives 0. Once the clearance is
// 0 or less the result is 1.
void SnowboardAnimationComponent::UpdateGroundAnticipation(const SnowboardPawn& aPawn, engine::Animator& aAnimator,
                                                           const SnowboardPhysicsComponent* aPhysics,
                                                           float aVelocityTowardsGround, float aDeltaTime)
{
    float anticipation = 0.0f;
    // The speed must be above 0: at 0 the division below would have a zero divisor, and a negative
    // base with a fractional exponent gives NaN.
    if (aPhysics && aPawn.PawnMode() == Mode::InAir && !aPawn.InAirFromHalfpipe() && aVelocityTowardsGround > 0.0f)
    {
        const float clearance = aPawn.GroundDistance - aPhysics->LegLength();
        anticipation =
            1.0f - Mathf::Clamp01(clearance / std::pow(aVelocityTowardsGround, GROUND_ANTICIPATION_VELOCITY_EXPONENT));
    }
    // Driven in every mode, with target 0 when not approaching ground, so the pose eases out
    // instead of stopping where it was.
    DriveSpring(aAnimator, m_parameters.groundAnticipation, GroundPreperationSpring, anticipation, aDeltaTime);
}

// All six springs run each frame and a pair that is not in use is pulled to 0, so going from
// standing to crouched blends one pair out while the other comes in. The standing pair is not tied
// to a mode and can be active together with the air pair. Only sideways inputs take the stance
// sign.
void SnowboardAnimationComponent::UpdateInputParameters(const SnowboardPawn& aPawn, engine::Animator& aAnimator,
                                                        float aStanceSign, float aDeltaTime)
{
    // The flip lock is not the animation's business: the pose follows the stick.
    const engine::Vector2 spinFlip = aPawn.GetSpinFlipInput(false);
    const bool preparingToJump = aPawn.PreparingToJump();

    DriveSpring(aAnimator, m_parameters.crouchedHorizontalInput, CrouchedHorizontalInputSpring,
                preparingToJump ? aStanceSign * spinFlip.x : 0.0f, aDeltaTime);
    DriveSpring(aAnimator, m_parameters.crouchedVerticalInput, CrouchedVerticalInputSpring,
                preparingToJump ? spinFlip.y : 0.0f, aDeltaTime);

    DriveSpring(aAnimator, m_parameters.standingHorizontalInput, StandingHorizontalInputSpring,
                preparingToJump ? 0.0f : aStanceSign * aPawn.GetSteerInput(), aDeltaTime);
    // Speed and brake share one axis: equal input on both cancels to 0, and brake alone goes
    // negative.
    DriveSpring(aAnimator, m_parameters.standingVerticalInput, StandingVerticalInputSpring,
                preparingToJump ? 0.0f : aPawn.GetSpeedInput() - aPawn.GetBrakeInput(), aDeltaTime);

    const bool spinning = aPawn.PawnMode() == Mode::InAir && aPawn.TargetGrabTrick().Type() == GrabType::None;
    DriveSpring(aAnimator, m_parameters.inAirHorizontalInput, InAirHorizontalInputSpring,
                spinning ? aStanceSign * spinFlip.x : 0.0f, aDeltaTime);
    DriveSpring(aAnimator, m_parameters.inAirVerticalInput, InAirVerticalInputSpring, spinning ? spinFlip.y : 0.0f,
                aDeltaTime);
}

void SnowboardAnimationComponent::StartIdleAnimationTimer()
{
    const float delay = engine::Random::Global().Range(minIdleAnimationDelay, maxIdleAnimationDelay);
    // The handle is kept because it is the only means here of cancelling the fidget when the rider
    // leaves Idle.
    IdleAnimationTimer = SetTimer(
        delay, [this] { PlayIdleAnimation(); }, false);
}

void SnowboardAnimationComponent::StopIdleAnimationTimer()
{
    if (IdleAnimationTimer)
    {
        IdleAnimationTimer.Stop();
        // Emptied after the stop, so a further call finds nothing to stop.
        IdleAnimationTimer = nullptr;
    }
}

// Modes not named below, such as Idle, OnGround and Noclip, get full weight. A grind with no pawn
// to ask counts as a slide and gets 0.
void SnowboardAnimationComponent::UpdateFeetIKWeight(const SnowboardPawn* aPawn, eSnowboardPawnMode aNewPawnMode)
{
    SnowboardFeetIK* feet = feetIK.Get();
    if (!feet)
    {
        return;
    }
    float weight = 1.0f;
    if (aNewPawnMode == Mode::InAir || aNewPawnMode == Mode::Bailed)
    {
        weight = 0.0f;
    }
    else if (aNewPawnMode == Mode::Grinding)
    {
        // Only a fifty-fifty keeps both feet on the rail; the slides turn the board across.
        const bool fiftyFifty =
            aPawn && aPawn->CurrentGrindTrick().GrindType() == SnowboardGrindTrick::eGrindType::FiftyFifty;
        weight = fiftyFifty ? 1.0f : 0.0f;
    }
    feet->TransitionToIKWeight(weight, IK_TRANSITION_TIME);
}

void SnowboardAnimationComponent::TransitionHandIK(float aTargetWeight)
{
    if (SnowboardHandIK* hand = handIK.Get())
    {
        hand->TransitionToIKWeight(aTargetWeight, IK_TRANSITION_TIME);
    }
}
