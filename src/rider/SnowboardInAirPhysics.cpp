/*
 * Steers the rider in flight by adding torques and forces on each fixed step. Flip and spin input
 * become torques while orientation springs pull the body upright and along its travel; the
 * stronger the trick input, the weaker the upright and travel springs. The pawn's inAirFrom flags,
 * telling how the flight began, choose the axes, targets and extra steps. In a halfpipe flight the
 * last guide hit serves as the shared reference for flip, spin, upright and distance, until the
 * guide is lost and the flag is cleared. Entering zeroes the leg's friction and starts a respawn
 * timer; leaving undoes both.
 */
#include "rider/SnowboardInAirPhysics.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameModeLookup.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

#include <string>

using engine::ForceMode;
using engine::Mathf;
using engine::Rigidbody;
using engine::Vector3;

namespace
{
// A stick held past this keeps flips locked when the air did not start with a jump.
constexpr float FLIP_UNLOCK_INPUT = 0.5f;
// Below this on both stick axes the rider counts as giving no trick input.
constexpr float NO_TRICK_INPUT = 0.1f;
// A halfpipe guide that finds no wall this early in the air is given a little longer.
constexpr float HALFPIPE_GUIDE_GRACE_TIME = 0.1f;
// A guide hit on a surface flatter than 45 degrees is a floor, not a wall.
constexpr float HALFPIPE_GUIDE_MAX_NORMAL_RISE = 0.7071068f;
// A centre of mass on or just past the wall's plane (a rider leaving the lip, one pushed
// past it) would start the guide's ray on the wall and miss it; it is cast from this far
// behind, m.
constexpr float HALFPIPE_GUIDE_RAY_BACKOFF = 0.5f;
// The rider's up must lean this far off the vertical (sine) for a level search to have a side.
constexpr float HALFPIPE_GUIDE_MIN_LEVEL = 0.1f;
// Falling this close above the world ground, the rider uprights on the ground normal.
constexpr float GROUND_UPRIGHT_DISTANCE = 3.0f;
// Up within 60 degrees of world up.
constexpr float GROUND_UPRIGHT_MIN_DOT = 0.5f;
// The idle facing is kept on the side the ideal forward already points to unless it
// points clearly away.
constexpr float IDLE_EXIT_FLIP_DOT = -0.2f;
constexpr const char* HALFPIPE_TAG = "collision_halfpipe";
} // namespace

const engine::ClassInfo& SnowboardInAirPhysics::StaticClass()
{
    using Self = SnowboardInAirPhysics;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, SnowboardPhysicsMode>("Tq_SnowboardGame.SnowboardInAirPhysics")
            .Field("inAirRespawnTime", &Self::inAirRespawnTime)
            .Field("uprightOrientationSpring", &Self::uprightOrientationSpring)
            .Field("rightVelocityOrientationSpring", &Self::rightVelocityOrientationSpring)
            .Field("endgrindSpinLock", &Self::endgrindSpinLock)
            .Field("reorientationAngularDrag", &Self::reorientationAngularDrag)
            .Field("idleExitOrientationSpring", &Self::idleExitOrientationSpring)
            .Field("maxRotationForce", &Self::maxRotationForce)
            .Field("maxFlipForce", &Self::maxFlipForce)
            .Field("flipEnableHeight", &Self::flipEnableHeight)
            .Field("halfpipeCorrectionForceScale", &Self::halfpipeCorrectionForceScale)
            .Field("halfpipeCorrectionForceDamping", &Self::halfpipeCorrectionForceDamping)
            .Field("bounceMaxYVelocityApplyTime", &Self::bounceMaxYVelocityApplyTime)
            .NonSerialized("bouceVelocity", &Self::bouceVelocity)
            .NonSerialized("bounceLastTime", &Self::bounceLastTime)
            .NonSerialized("basicallyGrounded", &Self::basicallyGrounded, engine::Visibility::Private)
            .Field("minTimeToBasicallyGrounded", &Self::minTimeToBasicallyGrounded)
            .Field("inAirVelocitySpringAngularVelocityProjection", &Self::inAirVelocitySpringAngularVelocityProjection)
            .Field("minimumTargetSpeed", &Self::minimumTargetSpeed)
            .Field("minimumSpeedForceMagnitude", &Self::minimumSpeedForceMagnitude)
            .Field("minimumSpeedForceFadeRange", &Self::minimumSpeedForceFadeRange)
            .NonSerialized("farthestDistanceFromGround", &Self::farthestDistanceFromGround, engine::Visibility::Private)
            .Field("doPerfectFlipsDeadzone", &Self::doPerfectFlipsDeadzone)
            .NonSerialized("doPerfectFlips", &Self::doPerfectFlips, engine::Visibility::Private)
            .NonSerialized("sGame", &Self::sGame, engine::Visibility::Private)
            .Field("maxHalfpipeCorrectionDistance", &Self::maxHalfpipeCorrectionDistance)
            .Field("halfpipeCorrectionRayMask", &Self::halfpipeCorrectionRayMask)
            .Build();
    return info;
}

void SnowboardInAirPhysics::OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent)
{
    SnowboardPhysicsMode::OnEnterMode(aPhysicsComponent);
    // The helpers below dereference the pawn, the body and the leg spring without checks of their
    // own, so they must stay behind this guard.
    if (!RiderReady())
    {
        return;
    }
    SnowboardPawn& pawn = *Pawn();
    // Measured anew for each flight, because FlipControlPercentage scales flip torque by the
    // greatest height reached.
    farthestDistanceFromGround = 0.0f;
    if (UsesTiltControls())
    {
        pawn.FlipEnabled = true;
    }
    else if (!pawn.FlipEnabled)
    {
        // After a jump flips are unlocked at once. Otherwise a stick held at 0.8 keeps them
        // locked, while one at 0.3 is below 0.5 and unlocks them; ApplyFlipForce repeats the stick
        // test during the flight.
        pawn.FlipEnabled = pawn.inAirFromJump || Mathf::Abs(pawn.GetSpinFlipInput(true).y) < FLIP_UNLOCK_INPUT;
    }
    InitHalfpipeVars();
    DisableFriction();
    // Must follow InitHalfpipeVars, which can clear inAirFromHalfpipe when the first cast finds no
    // wall.
    doPerfectFlips = !pawn.inAirFromHalfpipe;
    if (respawnTimer == nullptr)
    {
        // One-shot, and stopped in OnExitMode, so the respawn is requested when a single stay in
        // the air outlasts inAirRespawnTime. The rider is looked up when the timer fires, not
        // captured now.
        respawnTimer = aPhysicsComponent.SetTimer(
            inAirRespawnTime,
            [this] {
                if (SnowboardPawn* rider = Pawn())
                {
                    rider->RequestRespawn();
                }
            },
            false);
    }
}

void SnowboardInAirPhysics::UpdateAngularDrag()
{
    if (!RiderReady())
    {
        return;
    }
    const SnowboardPawn& pawn = *Pawn();
    const engine::Vector2 input = pawn.GetSpinFlipInput(false);
    // Both axes must be below 0.1: an input of (0.05, 0.3) still counts as trick input.
    const bool noTrickInput = Mathf::Abs(input.x) < NO_TRICK_INPUT && Mathf::Abs(input.y) < NO_TRICK_INPUT;
    const bool reorienting = basicallyGrounded || noTrickInput || pawn.inAirFromHopForward || pawn.inAirFromIdle;
    Body()->SetAngularDrag(reorienting ? reorientationAngularDrag : angularDrag);
}

void SnowboardInAirPhysics::OnExitMode()
{
    SnowboardPhysicsMode::OnExitMode();
    if (respawnTimer != nullptr)
    {
        respawnTimer.Stop();
        respawnTimer = nullptr;
    }
    if (SnowboardPawn* pawn = Pawn())
    {
        // Locked again on leaving, so that the next entry decides afresh from its own take-off and
        // stick.
        pawn->FlipEnabled = false;
    }
    basicallyGrounded = false;
    RestoreLegFriction();
}

void SnowboardInAirPhysics::PhysicsModeFixedUpdate()
{
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    if (!RiderReady())
    {
        return;
    }
    const SnowboardPawn& pawn = *Pawn();
    // Updated ahead of the flip torque, which reads it through FlipControlPercentage in this same
    // step.
    farthestDistanceFromGround = Mathf::Max(farthestDistanceFromGround, Component()->GroundDistance());
    // Decided before the torques, so the step that brings the rider within the leg's length of the
    // ground already drops flip and spin.
    UpdateBasicallyGrounded();
    if (!basicallyGrounded)
    {
        ApplyFlipForce();
        ApplySpinForce();
    }
    UprightAlignPlayer();
    RightVelocityAlignPlayer();
    UpdateAngularDrag();
    ApplyAntiBounce();
    // Runs after the torques and springs, which therefore use the guide hit of the previous step,
    // or that of OnEnterMode on the first one. A guide lost here changes their axes from the next
    // step on.
    if (pawn.inAirFromHalfpipe)
    {
        KeepDistanceFromHalfpipeGuide();
    }
    if (pawn.inAirFromIdle || pawn.inAirFromHopForward)
    {
        ApplyIdleExitOrientation();
    }
    using Tq_GameplayFramework::TqGameModeLookup;
    if (sGame.Get() == nullptr)
    {
        // The rules object is found on this step and used from the next one on.
        Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqFrameworkBehaviour::WorldInfo();
        Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
        // Kept only if the lookup gives a mode for it; otherwise sGame stays null and the search
        // is repeated on the next step.
        sGame = TqGameModeLookup::ModeOf(game) ? game : nullptr;
    }
    else if (TqGameModeLookup::ModeOf(sGame.Get()) == eSnowboardGameMode::Boardercross)
    {
        ApplyMinimumSpeedForce();
    }
}

Vector3 SnowboardInAirPhysics::GetVelocityAlignmentTargetVector() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr || Body() == nullptr)
    {
        return Vector3::Zero();
    }
    const Vector3 velocity = Body()->GetVelocity().Normalized();
    // The flags are tested in a fixed order, so idle wins over a forward hop and a hop wins over
    // the halfpipe if more than one is set.
    if (pawn->inAirFromIdle)
    {
        return Component()->IdleFacing;
    }
    if (pawn->inAirFromHopForward)
    {
        return pawn->GetHopDirection();
    }
    if (pawn->inAirFromHalfpipe)
    {
        return velocity;
    }
    // In an ordinary flight the target is the travel direction passed through GetAlongSlope, while
    // a halfpipe flight above uses the raw direction.
    return pawn->GetAlongSlope(velocity).Normalized();
}

float SnowboardInAirPhysics::GetVelocityAlignmentIntensity() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr || Body() == nullptr)
    {
        return 0.0f;
    }
    if (pawn->inAirFromIdle || pawn->inAirFromHopForward)
    {
        return 1.0f;
    }
    // Any trick input quickly hands the rotation to the player, and the board cannot be
    // turned along the travel while it points along the upright target.
    const float input = Mathf::Clamp01(Vector3(pawn->GetSpinFlipInput(false)).Magnitude());
    // Cubed for a fast fade: half input leaves 0.5 * 0.5 * 0.5 = 0.125 of the alignment, full
    // input none.
    const float inputFade = (1.0f - input) * (1.0f - input) * (1.0f - input);
    const Vector3 forward = Body()->GetTransform().Forward();
    // Forward at right angles to the upright target gives 1, at 45 degrees about 0.29, and along
    // it 0. The absolute value treats nose up and nose down alike.
    const float facingFade = 1.0f - Mathf::Abs(Vector3::Dot(forward, FindUprightSpringTarget()));
    return SnowboardPhysicsMode::GetVelocityAlignmentIntensity() * inputFade * facingFade;
}

Vector3 SnowboardInAirPhysics::GetVelocityAlignAxis() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr || Body() == nullptr)
    {
        return Vector3::Zero();
    }
    const Rigidbody& body = *Body();
    const Vector3 forward = body.GetTransform().Forward();
    if (pawn->inAirFromIdle)
    {
        // After idle the stance alone decides which end of the board leads; the velocity is not
        // consulted.
        return pawn->stance != eStanceType::Regular ? -forward : forward;
    }
    Vector3 projected = forward;
    if (!pawn->inAirFromHopForward)
    {
        // The angular velocity is read as Euler degrees on purpose: it projects where the
        // board will point once the current rotation has gone on for a while.
        const Vector3 euler =
            body.GetAngularVelocity() * engine::Time::FixedDeltaTime() * inAirVelocitySpringAngularVelocityProjection;
        // For example, an angular velocity of 3 about y, a step of 0.02 s and a projection factor
        // of 500 give 30, so forward is turned 30 degrees ahead before its direction is compared
        // with the travel.
        projected = (engine::Quaternion::Euler(euler) * forward).Normalized();
    }
    // The end that will point more along the travel is the one aligned. A board spun past sideways
    // is therefore carried on to ride backwards rather than turned all the way back.
    return Vector3::Dot(projected, body.GetVelocity()) < 0.0f ? -forward : forward;
}

bool SnowboardInAirPhysics::CanFlip() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr || pawn->inAirFromIdle || pawn->inAirFromHopForward)
    {
        return false;
    }
    // Tilt controls pass even while FlipEnabled is false, so the lock set by ApplyAntiBounce does
    // not hold them.
    return pawn->FlipEnabled || UsesTiltControls();
}

bool SnowboardInAirPhysics::CanSpin() const
{
    const SnowboardPawn* pawn = Pawn();
    // After a grind, spin input is ignored until airTime reaches endgrindSpinLock; other take-offs
    // have no such delay.
    if (pawn == nullptr || (pawn->inAirFromGrind && pawn->airTime < endgrindSpinLock))
    {
        return false;
    }
    return !pawn->inAirFromIdle;
}

Vector3 SnowboardInAirPhysics::GetFlipAxis() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr)
    {
        return Vector3::Zero();
    }
    if (pawn->inAirFromHalfpipe)
    {
        // A horizontal axis running along the wall: a normal of (1, 0, 0) crossed with up gives
        // (0, 0, 1).
        return Vector3::Cross(halfPipeGuideHit.normal, Vector3::Up()).Normalized();
    }
    // The axis to the right of the travel: moving along (0, 0, 1), the cross product is (-1, 0, 0)
    // and the minus sign turns it into (1, 0, 0).
    return -Vector3::Cross(pawn->draggedVelocityVector, Vector3::Up()).Normalized();
}

float SnowboardInAirPhysics::FlipControlPercentage() const
{
    // When CanFlip is false the 1 returned here scales nothing in ApplyFlipForce, which has
    // already returned by then.
    if (farthestDistanceFromGround > flipEnableHeight || !CanFlip())
    {
        return 1.0f;
    }
    // Grows with the greatest height of the flight, not the present one, so control is not lost
    // again on the way down. With flipEnableHeight 2 and a greatest height of 0.5 the flip gets a
    // quarter of its torque.
    return Mathf::Clamp01(farthestDistanceFromGround / flipEnableHeight);
}

Vector3 SnowboardInAirPhysics::FindUprightSpringTarget() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr || Body() == nullptr)
    {
        return Vector3::Up();
    }
    if (pawn->inAirFromHalfpipe)
    {
        // In a halfpipe flight upright means standing out from the wall, so the rider's up is
        // drawn to the wall's normal.
        return halfPipeGuideHit.normal;
    }
    const Rigidbody& body = *Body();
    const bool falling = body.GetVelocity().y < 0.0f;
    const bool nearGround = Component()->WorldGroundHit().distance < GROUND_UPRIGHT_DISTANCE;
    const bool roughlyUpright = Vector3::Dot(body.GetTransform().Up(), Vector3::Up()) > GROUND_UPRIGHT_MIN_DOT;
    // All three conditions are needed. A rider who is rising, still high, or tipped more than 60
    // degrees is drawn to world up and not to the slope.
    return falling && nearGround && roughlyUpright ? Component()->GroundNormal() : Vector3::Up();
}

void SnowboardInAirPhysics::InitHalfpipeVars()
{
    if (Pawn()->inAirFromHalfpipe)
    {
        UpdateHalfpipeGuideNormal(true);
    }
}

void SnowboardInAirPhysics::DisableFriction()
{
    engine::WheelCollider& leg = *Component()->LegSpring();
    // The stiffness values must be saved before they are zeroed, or RestoreLegFriction would have
    // nothing to put back on leaving.
    SaveLegFriction(leg);
    leg.sidewaysFriction.stiffness = 0.0f;
    leg.forwardFriction.stiffness = 0.0f;
}

void SnowboardInAirPhysics::UpdateBasicallyGrounded()
{
    const SnowboardPawn& pawn = *Pawn();
    // The minimum time keeps the take-off itself, with the ground still within the leg's length,
    // from counting as a landing. Once set, the flag holds until OnExitMode even if the ground
    // drops away again.
    if (pawn.airTime > minTimeToBasicallyGrounded && Component()->WorldGroundHit().distance <= Component()->legLength)
    {
        basicallyGrounded = true;
    }
}

void SnowboardInAirPhysics::ApplyFlipForce()
{
    SnowboardPawn& pawn = *Pawn();
    // Unlocks flips in mid-flight once the stick has come back below 0.5 or a grab is being aimed
    // for. From then on the stick may be pushed fully without locking them.
    if (!pawn.FlipEnabled && (Mathf::Abs(pawn.GetSpinFlipInput(true).y) < FLIP_UNLOCK_INPUT ||
                              pawn.TargetGrabTrick().Type() != SnowboardGrabTrick::eGrabType::None))
    {
        pawn.FlipEnabled = true;
    }
    if (!CanFlip())
    {
        return;
    }
    Rigidbody& body = *Body();
    const float flip = pawn.GetNormalizedSpinFlipInput(false).y;
    // The square root makes small inputs stronger, so an input of 0.25 gives half the torque. Sign
    // restores the direction that Abs removed.
    Vector3 torque = GetFlipAxis() * maxFlipForce * Mathf::Sqrt(Mathf::Abs(flip)) * Mathf::Sign(flip) *
                     FlipControlPercentage() * pawn.GetSpinMultiplier();
    body.SetMaxAngularVelocity(AngleSpring::ALIGN_MAX_ANGULAR_VELOCITY);
    if (doPerfectFlips)
    {
        const Vector3 right = body.GetTransform().Right();
        // Moves the whole torque onto the body's own side axis at unchanged size, so the flip does
        // not tip the rider sideways when the body is out of line with the travel. The dot product
        // keeps the sense of rotation.
        torque = (Vector3::Dot(torque, right) > 0.0f ? right : -right) * torque.Magnitude();
    }
    body.AddTorque(torque, ForceMode::Force);
}

void SnowboardInAirPhysics::ApplySpinForce()
{
    if (!CanSpin())
    {
        return;
    }
    const SnowboardPawn& pawn = *Pawn();
    Rigidbody& body = *Body();
    // Off a halfpipe the rider spins about the wall's normal, the same direction its upright
    // spring aims for, so the two do not work against each other.
    const Vector3 axis = pawn.inAirFromHalfpipe ? halfPipeGuideHit.normal : Vector3::Up();
    const float spin = pawn.GetNormalizedSpinFlipInput(false).x;
    if (Mathf::Abs(spin) > doPerfectFlipsDeadzone)
    {
        // One spin beyond the dead zone ends the side-axis flips for the rest of the flight;
        // OnEnterMode decides them again.
        doPerfectFlips = false;
    }
    body.SetMaxAngularVelocity(AngleSpring::ALIGN_MAX_ANGULAR_VELOCITY);
    body.AddTorque(axis * maxRotationForce * spin * pawn.GetSpinMultiplier(), ForceMode::Force);
}

void SnowboardInAirPhysics::UprightAlignPlayer()
{
    // Doubled, so the spring is gone at half stick already: 0.25 becomes 0.5 and leaves an
    // intensity of 0.25, while 0.5 becomes 1 and leaves 0.
    const float flipInput = Mathf::Clamp01(2.0f * Mathf::Abs(Pawn()->GetSpinFlipInput(false).y));
    float intensity = 1.0f;
    if (basicallyGrounded)
    {
        // Close to landing the spring pulls at double strength whatever the stick does, as flip
        // torque has stopped by then.
        intensity = 2.0f;
    }
    else if (CanFlip())
    {
        intensity = (1.0f - flipInput) * (1.0f - flipInput);
    }
    Rigidbody& body = *Body();
    uprightOrientationSpring.AlignToNormal(body, FindUprightSpringTarget(), body.GetTransform().Up(), intensity);
}

void SnowboardInAirPhysics::RightVelocityAlignPlayer()
{
    const float flipInput = Mathf::Clamp01(Mathf::Abs(Pawn()->GetSpinFlipInput(false).y));
    if (flipInput <= 0.0f || !CanFlip())
    {
        return;
    }
    Rigidbody& body = *Body();
    const Vector3 axis = GetFlipAxis();
    Vector3 right = body.GetTransform().Right();
    // Takes whichever side of the body lies nearer the flip axis, so the spring never has to turn
    // it by more than 90 degrees.
    if (Vector3::Dot(right, axis) < 0.0f)
    {
        right = -right;
    }
    // The fourth power keeps this spring faint until the flip is clearly meant: half input gives
    // 0.0625, full input 1. It comes in as the upright spring fades out.
    const float intensity = flipInput * flipInput * flipInput * flipInput;
    rightVelocityOrientationSpring.AlignToNormal(body, axis, right, intensity);
}

void SnowboardInAirPhysics::ApplyAntiBounce()
{
    // Active for bounceMaxYVelocityApplyTime after the last bounce: with a bounce at 10 and a time
    // of 0.5 it stops at 10.5.
    if (!(engine::Time::GameTime() < bounceLastTime + bounceMaxYVelocityApplyTime))
    {
        return;
    }
    Rigidbody& body = *Body();
    const float cap = bouceVelocity.Magnitude();
    const Vector3 velocity = body.GetVelocity();
    if (velocity.Magnitude() > cap)
    {
        // Caps the whole speed, not just its vertical part, and keeps the direction: at 12 with a
        // cap of 8 the rider goes on the same way at 8.
        body.SetVelocity(velocity.Normalized() * cap);
    }
    Pawn()->FlipEnabled = false;
}

void SnowboardInAirPhysics::KeepDistanceFromHalfpipeGuide()
{
    UpdateHalfpipeGuideNormal(false);
    SnowboardPawn& pawn = *Pawn();
    // The update just above may have given up the guide, and its hit must then not be used for the
    // spring.
    if (!pawn.inAirFromHalfpipe)
    {
        return;
    }
    Rigidbody& body = *Body();
    const float distance = (body.GetWorldCenterOfMass() - halfPipeGuideHit.point).Magnitude();
    if (distance > maxHalfpipeCorrectionDistance)
    {
        engine::Log::Info("TooFarFromGuide " + std::to_string(distance));
        // Beyond the limit the guide is dropped, and from the next step the flip, spin and upright
        // axes are those of an ordinary flight.
        pawn.inAirFromHalfpipe = false;
        return;
    }
    // Dropping y keeps the guide's forces horizontal, so they neither lift the rider nor cut the
    // jump's height. A normal of (0.8, 0.6, 0) becomes (1, 0, 0).
    const Vector3 wallOutward = Vector3::Scale(halfPipeGuideHit.normal, Vector3(1.0f, 0.0f, 1.0f)).Normalized();
    // Holds the centre of mass as far from the wall as it sits above the board, which hangs
    // the leg's length below the rider's origin: the board flies along the wall's plane and
    // comes down on the wall. The distance is measured in front of the wall, so a centre of
    // mass that has passed the wall's plane is pulled back rather than pushed on out of the
    // pipe.
    const float aboveBoard = body.GetCenterOfMass().y + Component()->legLength;
    const float inFront = Vector3::Dot(body.GetWorldCenterOfMass() - halfPipeGuideHit.point, halfPipeGuideHit.normal);
    // With aboveBoard at 1.2, a distance in front of 0.9 pushes outward by 0.3 times the scale,
    // 1.5 pulls toward the wall by 0.3, and -0.2 pushes back out by 1.4.
    const Vector3 spring = wallOutward * halfpipeCorrectionForceScale * (aboveBoard - inFront);
    // Opposes just the motion toward or away from the wall, so the flight along the wall and the
    // rise and fall are not slowed.
    const Vector3 damping =
        -wallOutward * Vector3::Dot(body.GetVelocity(), wallOutward) * halfpipeCorrectionForceDamping;
    body.AddForce(spring, ForceMode::Force);
    body.AddForce(damping, ForceMode::Force);
}

void SnowboardInAirPhysics::ApplyIdleExitOrientation()
{
    const Vector3 facing = Component()->IdleFacing;
    Vector3 axis = Pawn()->GetIdealForward();
    // For unit vectors 100 degrees apart the dot product is about -0.17 and the axis stays; at 120
    // degrees it is -0.5 and the axis is reversed, leaving 60 degrees to turn.
    if (Vector3::Dot(axis, facing) < IDLE_EXIT_FLIP_DOT)
    {
        axis = -axis;
    }
    idleExitOrientationSpring.AlignToNormal(*Body(), facing, axis, 1.0f);
}

void SnowboardInAirPhysics::ApplyMinimumSpeedForce()
{
    const SnowboardPawn& pawn = *Pawn();
    // Only the locally simulated rider is pushed, and the push follows its camera.
    const bool owner = pawn.NetAuthority() == Tq_GameplayFramework::TqReplicatedBehaviour::eNetworkAuthority::Owner;
    const Tq_GameplayFramework::TqController* controller = pawn.Controller();
    const Tq_GameplayFramework::TqCameraManager* camera = controller ? controller->CameraManager() : nullptr;
    // Braking cancels the push altogether, so a rider who brakes in the air is not driven back up
    // to the minimum speed.
    if (pawn.GetBrakeInput() > 0.0f || !owner || camera == nullptr)
    {
        return;
    }
    Rigidbody& body = *Body();
    const float force = MinimumSpeedPush(body.GetVelocity().Magnitude(), pawn.GetSpeedMultiplier(),
                                         SnowboardGroundPhysics::SpeedBoostFactor(&pawn), minimumTargetSpeed,
                                         minimumSpeedForceMagnitude, minimumSpeedForceFadeRange);
    // The camera's forward is not flattened, so a camera looking downhill also pushes the rider
    // downward.
    body.AddForce(camera->GetTransform().Forward() * force, ForceMode::Force);
}

void SnowboardInAirPhysics::UpdateHalfpipeGuideNormal(bool initialRaycast)
{
    SnowboardPawn& pawn = *Pawn();
    const Rigidbody& body = *Body();
    const Vector3 up = body.GetTransform().Up();
    // The first cast has no earlier hit to follow and looks out under the board; later ones look
    // against the last normal, so the guide follows a curving wall even while the rider flips.
    bool hit = CastHalfpipeGuide(initialRaycast ? -up : -halfPipeGuideHit.normal);
    // A rider leaving the lip still turning to the wall looks down onto the deck: the wall
    // is then sought level with it, on the side its up turns away from.
    const Vector3 level(up.x, 0.0f, up.z);
    if (initialRaycast && (!hit || !IsHalfpipeWall(halfPipeGuideHit)) && level.Magnitude() > HALFPIPE_GUIDE_MIN_LEVEL)
    {
        hit = CastHalfpipeGuide(-level.Normalized());
    }
    // Hitting something that is not a wall ends the guide at once, whereas hitting nothing ends it
    // only after 0.1 s of air time. A miss at 0.05 s therefore leaves the flag set for another
    // try.
    const bool offTheWall = hit ? !IsHalfpipeWall(halfPipeGuideHit) : pawn.airTime > HALFPIPE_GUIDE_GRACE_TIME;
    if (offTheWall)
    {
        pawn.inAirFromHalfpipe = false;
    }
}

bool SnowboardInAirPhysics::CastHalfpipeGuide(Vector3 aDirection)
{
    // The range grows by the same 0.5 m that the start is moved back, so the reach beyond the
    // centre of mass stays maxHalfpipeCorrectionDistance.
    const bool hit = engine::Physics::Raycast(
        Body()->GetWorldCenterOfMass() - aDirection * HALFPIPE_GUIDE_RAY_BACKOFF, aDirection, halfPipeGuideHit,
        maxHalfpipeCorrectionDistance + HALFPIPE_GUIDE_RAY_BACKOFF, halfpipeCorrectionRayMask);
    // Counted from the centre of mass again, so it can be negative: a hit 0.3 m along the ray
    // gives -0.2, a wall already passed by 0.2 m.
    halfPipeGuideHit.distance = hit ? halfPipeGuideHit.distance - HALFPIPE_GUIDE_RAY_BACKOFF : 0.0f;
    return hit;
}

bool SnowboardInAirPhysics::IsHalfpipeWall(const engine::RaycastHit& aHit)
{
    // A vertical wall has a normal y of 0 and passes, and so does an overhang with a negative y;
    // the tag alone is not enough, because flat parts may carry it too.
    return aHit.GetCollider()->CompareTag(HALFPIPE_TAG) && aHit.normal.y <= HALFPIPE_GUIDE_MAX_NORMAL_RISE;
}

bool SnowboardInAirPhysics::UsesTiltControls() const
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    const TqInput_Old* input = TqInput_Old::Instance();
    // Asked afresh on each call, so a change of the active controller counts even in mid-flight.
    // Without an input object or a controller the answer is false.
    const auto* controller = input ? input->GetActiveSlotController() : nullptr;
    return controller != nullptr && controller->UsesTiltControls();
}

engine::Vector3 SnowboardInAirPhysics::GetRightVelocityVector() const
{
    // The level direction to the right of the alignment target: a target of (0, 0, 1) gives (1, 0,
    // 0).
    return -engine::Vector3::Cross(GetVelocityAlignmentTargetVector(), engine::Vector3::Up()).Normalized();
}

engine::Vector3 SnowboardInAirPhysics::GetClosestPointOnLine(engine::Vector3 aLinePointA,
                                                             engine::Vector3 aLineDirection, engine::Vector3 aPoint)
{
    // Without unit length the offset below would be scaled by the length squared: for a line from
    // the origin along (0, 0, 2) and the point (3, 0, 5) the result is (0, 0, 5), not (0, 0, 20).
    const engine::Vector3 direction = aLineDirection.Normalized();
    // The line has no ends, so a point lying behind aLinePointA gives a negative dot product and a
    // result behind it.
    return aLinePointA + direction * engine::Vector3::Dot(direction, aPoint - aLinePointA);
}
