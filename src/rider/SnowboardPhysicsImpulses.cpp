// The physics component's answers to the rider's actions and contacts: jump and hop
// impulses, the push off a rail, the grind start, the landing boost, the stance-switch
// kick, the turn after a bail and the contact reactions.
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

#include <string_view>

using engine::Vector3;

namespace
{
bool HasTag(const engine::SceneObject* aObject, std::string_view aTag)
{
    return aObject != nullptr && aObject->CompareTag(aTag);
}

// Checks the collider before asking it for its scene object, which comes back as a reference.
// CanEngageGrind can therefore pass a world probe result that holds no collider and simply get
// false.
bool HasTag(const engine::Collider* aCollider, std::string_view aTag)
{
    return aCollider != nullptr && HasTag(&aCollider->GetSceneObject(), aTag);
}

// True only while a grab is under way and the active controller is a TV remote; CanEngageGrind
// then refuses the rail. A missing input instance or controller counts as false, so it does not
// block a grind.
bool OnTvRemoteWithGrab(const SnowboardPawn& aPawn)
{
    using namespace Tq_SnowboardGame::LegacyInput;
    if (aPawn.CurrentGrabTrick().Type() == SnowboardGrabTrick::eGrabType::None)
    {
        return false;
    }
    const TqInput_Old* input = TqInput_Old::Instance();
    const TqControllerBase* controller = input != nullptr ? input->GetActiveSlotController() : nullptr;
    return controller != nullptr && controller->Type() == eControllerType::TVOSRemote;
}
} // namespace

void SnowboardPhysicsComponent::OnPawnDoJump()
{
    AddJumpImpulse();
    StartJumpRegroundDelay();
}

// JumpDirection and JumpKick dereference the pawn unchecked, so the guard here has to come before
// both calls.
void SnowboardPhysicsComponent::AddJumpImpulse()
{
    const SnowboardPawn* pawn = Pawn();
    engine::Rigidbody* body = Body();
    if (pawn == nullptr || body == nullptr)
    {
        return;
    }
    const float compression =
        pawn->InAirFromGrind() ? 1.0f : engine::Mathf::Clamp01(GetLegExtensionPercent() / crouchedLegTargetExtension);
    // A hop uses its fixed impulse and skips both the leg reading and the air multiplier.
    // Otherwise, with the defaults, a compression of 0.5 gives 200, halfway from 100 to 300,
    // before the multiplier. Leaving a rail fixes compression at 1, so it starts from the full
    // 300.
    const float impulse =
        pawn->InAirFromHopForward()
            ? hopJumpImpulse
            : engine::Mathf::Lerp(minJumpImpulse, maxJumpImpulse, compression) * pawn->GetAirMultiplier();
    // The direction need not have unit length, so its magnitude scales the impulse too.
    body->AddForce(JumpDirection() * impulse, engine::ForceMode::Impulse);
    body->AddTorque(JumpKick(), engine::ForceMode::Impulse);
}

void SnowboardPhysicsComponent::OnPawnEjectFromGrind(eGrindEjectDirection aDirection)
{
    SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr)
    {
        return;
    }
    pawn->SetPawnMode(eSnowboardPawnMode::InAir);
    pawn->inAirFromGrind = true;
    // Worked out once, after the mode change, and captured by value: turns the rider makes before
    // the timer fires don't alter the push. The body is looked up again in the callback, and the
    // push is dropped if there is none.
    const Vector3 push = EjectPush(aDirection);
    if (aDirection == eGrindEjectDirection::Up)
    {
        StartJumpRegroundDelay();
    }
    SetTimer(
        ejectPushDelay,
        [this, push]() {
            if (engine::Rigidbody* body = Body())
            {
                body->AddForce(push, engine::ForceMode::Impulse);
            }
        },
        false);
    // The rider is still within reach of the rail just left, so CanEngageGrind must refuse for
    // regrindDelay or it could take the same rail straight away.
    canRegrind = false;
    SetTimer(
        regrindDelay, [this]() { canRegrind = true; }, false);
}

void SnowboardPhysicsComponent::CheckForGrindEngage()
{
    if (CanEngageGrind())
    {
        // The pawn needs no check here, because CanEngageGrind returns false without one.
        Pawn()->SetPawnMode(eSnowboardPawnMode::Grinding);
    }
}

void SnowboardPhysicsComponent::OnPawnLand()
{
    const SnowboardPawn* pawn = Pawn();
    engine::Rigidbody* body = Body();
    if (pawn == nullptr || body == nullptr || !(pawn->InAirFromJump() || pawn->InAirFromHopForward()))
    {
        return;
    }
    const Vector3 dragged = pawn->GetAlongSlope(pawn->draggedVelocityVector);
    const Vector3 velocity = body->GetVelocity();
    const Vector3 alongSlope = pawn->GetAlongSlope(velocity);
    if (alongSlope.Magnitude() > landBoostMinVelocity ||
        DistanceAboveLowestAltitude() > landBoostMaxDistanceAboveLowestAltitude)
    {
        return;
    }
    // Swaps only the part of the velocity along the slope and keeps the rest. A rider landing at
    // 120 along the slope leaves at 300 in the direction of the dragged velocity, while the motion
    // into or off the surface is unchanged.
    body->SetVelocity(velocity - alongSlope + dragged.Normalized() * landBoostMinVelocity);
}

void SnowboardPhysicsComponent::OnPawnSwitchStance(eReorientDirection aDirection)
{
    ReorientDirection = aDirection;
    ReorientTargetVector = Velocity().Normalized();
    if (PawnMode() == eSnowboardPawnMode::OnGround)
    {
        // The low stance-switch friction must hold from this very step.
        groundPhysics.UpdateHorizontalFriction();
    }
    if (engine::Rigidbody* body = Body())
    {
        const float turn = aDirection == eReorientDirection::Left ? -1.0f : 1.0f;
        body->AddTorque(Up() * (switchStanceTorqueImpulse * turn), engine::ForceMode::Impulse);
    }
}

void SnowboardPhysicsComponent::OnPawnFinishRecoverFromBail()
{
    SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr)
    {
        return;
    }
    // A slower rider keeps the earlier target vector and is not set reorienting, yet the turn
    // direction below is still chosen from that older target.
    if (Velocity().Magnitude() > minReorientSpeed)
    {
        pawn->SetReorienting(true);
        ReorientTargetVector = pawn->GetAlongSlope(pawn->draggedVelocityVector.Normalized());
    }
    const bool targetOnRight = Vector3::Dot(GetTransform().Right(), ReorientTargetVector) > 0.0f;
    // Stance switching flips the side: a target on the right gives Right normally and Left while
    // switching. A target straight ahead has a dot of zero and counts as left.
    ReorientDirection = targetOnRight != pawn->SwitchingStance() ? eReorientDirection::Right : eReorientDirection::Left;
}

void SnowboardPhysicsComponent::OnCollisionEnter(const engine::Collision& aCollision)
{
    SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr)
    {
        return;
    }
    if (aCollision.impulse.y > bounceCollisionEnterMinYImpulse)
    {
        inAirPhysics.RecordBounce(engine::Time::GameTime(), Velocity());
    }
    const eSnowboardPawnMode mode = pawn->PawnMode();
    if (mode == eSnowboardPawnMode::InAir)
    {
        const float graceTime = pawn->InAirFromHalfpipe() ? pawn->NoInputHalfpipeBailInvaunerabilityTime()
                                                          : pawn->NoInputBailInvaunerabilityTime();
        // A contact causes a bail only if the rider gave spin input within the grace time, so one
        // who has left the spin alone for longer is spared. The wheel must also be off the ground
        // and the touched collider one the rider could land on.
        if (pawn->timeSinceLastSpinInput < graceTime && pawn->AirTime() > pawn->MinAirtimeToBail() &&
            !IsWheelGrounded() && IsGroundable(aCollision.GetCollider()))
        {
            pawn->Bail(eBailType::None);
        }
    }
    else if (mode == eSnowboardPawnMode::OnGround && IsWheelGrounded() && IsWallBump(aCollision))
    {
        pawn->BumpedWall(aCollision);
    }
}

// --- private

void SnowboardPhysicsComponent::StartJumpRegroundDelay()
{
    // Until the timer fires, CanEngageGrind refuses every rail, so a jump off a rail isn't caught
    // by it again at once.
    canRegroundFromJump = false;
    SetTimer(
        jumpRegroundDelay, [this]() { canRegroundFromJump = true; }, false);
}

Vector3 SnowboardPhysicsComponent::JumpDirection() const
{
    const SnowboardPawn& pawn = *Pawn();
    const Vector3 up = Up();
    if (pawn.PawnMode() == eSnowboardPawnMode::Grinding)
    {
        // Not normalised: a faster rider is pushed harder off the rail's side.
        const float balance = pawn.GetBalanceInput();
        if (balance > railJumpBalanceThreshold)
        {
            // Purely sideways, with no upward part. With a velocity of 10 at right angles to a
            // unit up vector the result is 10 long, so an impulse of 300 acts as 3000.
            return Vector3::Cross(Velocity(), up);
        }
        if (balance < -railJumpBalanceThreshold)
        {
            return -Vector3::Cross(Velocity(), up);
        }
        return up;
    }
    if (pawn.InAirFromIdle() || pawn.InAirFromHopForward())
    {
        return up * hopUpShare + pawn.GetAlongSlope(pawn.draggedVelocityVector);
    }
    return up;
}

Vector3 SnowboardPhysicsComponent::JumpKick() const
{
    const SnowboardPawn& pawn = *Pawn();
    // Reversed stance negates the flip but leaves the spin as it is. Both are set in the rider's
    // local axes, flip about right and spin about up, then turned into world space.
    const float flip = pawn.GetSpinFlipInput(true).y * (pawn.ReversedStance() ? -1.0f : 1.0f);
    const float spin = pawn.GetSpinFlipInput(false).x;
    Vector3 kick = GetTransform().TransformDirection({flip, spin, 0.0f}) * maxJumpRotationalImpulse;
    if (!pawn.InAirFromHopForward())
    {
        kick *= pawn.GetSpinMultiplier();
    }
    return kick;
}

Vector3 SnowboardPhysicsComponent::EjectPush(eGrindEjectDirection aDirection) const
{
    const SnowboardPawn& pawn = *Pawn();
    if (aDirection == eGrindEjectDirection::Up)
    {
        return Vector3::Up() * grindEjectJumpUpImpulse;
    }
    // Reversed stance swaps the sides, so a Left eject then pushes towards the transform's right.
    const bool toLeft = (aDirection == eGrindEjectDirection::Left) != pawn.ReversedStance();
    const Vector3 side = GetTransform().Right() * (toLeft ? -1.0f : 1.0f);
    const float impulse = pawn.InAirFromJump() ? grindEjectJumpSideImpulse : grindEjectSideImpulse;
    // With the ratio at 0.5 and the rider level, the push points 45 degrees upward: an impulse of
    // 400 gives about 283 sideways and 283 up.
    return Vector3::Slerp(side, Vector3::Up(), grindEjectVerticalRatio) * impulse;
}

bool SnowboardPhysicsComponent::CanEngageGrind() const
{
    const SnowboardPawn* pawn = Pawn();
    // A dot of 0.5 means the rider may lean up to 60 degrees from world up.
    if (pawn == nullptr || pawn->IsModeChangePending() || Vector3::Dot(Up(), Vector3::Up()) < minUprightDotForGrind)
    {
        return false;
    }
    const eSnowboardPawnMode mode = pawn->PawnMode();
    if (mode == eSnowboardPawnMode::Grinding || pawn->InAirFromHalfpipe() ||
        pawn->CurrentGrindTrick().GrindType() == SnowboardGrindTrick::eGrindType::None || OnTvRemoteWithGrab(*pawn))
    {
        return false;
    }
    const GrindTrackPoint& rail = closestGrindTrackPoint;
    if (!rail.IsValid || rail.AtEnd || !canRegroundFromJump || !canRegrind)
    {
        return false;
    }
    const Vector3 grindPoint = GetWorldGrindPoint();
    const Vector3 toRider = grindPoint - rail.Position;
    const bool onGrindCollider = HasTag(pawn->WorldGroundHit.GetCollider(), "collision_grind");
    // The vector runs from rail to rider, so a positive dot means moving away. Only the offset is
    // normalised, which makes the threshold a speed: drifting off at 0.05 still engages, 0.2 does
    // not, unless a grind collider lies below.
    if (Vector3::Dot(toRider.Normalized(), Velocity()) > awayFromRailDot && !onGrindCollider)
    {
        return false;
    }
    const float distance = toRider.Magnitude();
    switch (mode)
    {
        case eSnowboardPawnMode::InAir:
            // In the air the rail may sit slightly above the grind point: with the point at height
            // 10, a rail at 10.1 passes and one at 10.3 fails unless a grind collider lies below.
            // The reach is far longer than on the ground, 5 against 0.2 by default.
            return (rail.Position.y <= grindPoint.y + grindRailAllowableVerticalDistance || onGrindCollider) &&
                   distance < grindTryEngageDistance;
        case eSnowboardPawnMode::OnGround:
            return distance < grindAutoEngageDistance;
        default:
            return false;
    }
}

bool SnowboardPhysicsComponent::IsWallBump(const engine::Collision& aCollision) const
{
    const engine::SceneObject* other = aCollision.GetGameObject();
    if (!(HasTag(other, "collision_blocker") || HasTag(other, "collision_wall") || HasTag(other, "collision_tree")))
    {
        return false;
    }
    // Without contact points there is no surface normal to judge the steepness by.
    return !aCollision.contacts.empty() &&
           engine::Mathf::Abs(Vector3::Dot(aCollision.contacts.front().normal, Vector3::Up())) < maxWallUpDot;
}
