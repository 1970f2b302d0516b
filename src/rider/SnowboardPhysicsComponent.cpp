/*
 * Moves the rider's body through its physics modes and keeps the measurements those modes and the
 * pawn decide by. Each frame it probes the ground, brings a rider back that has nothing below it,
 * switches between ground and air, and updates the active mode. Each physics step it refreshes the
 * nearest rail point and smoothed normal, runs the mode, eases the leg spring and records
 * velocity. Mode changes arrive through OnPawnModeChanged, which swaps the active mode object.
 * Probe results live on the pawn, so the ground queries here read what the last Update stored
 * there.
 */
#include "rider/SnowboardPhysicsComponent.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "rider/SnowboardCollisionBlock.h"
#include "rider/SnowboardGrindTrack.h"
#include "rider/SnowboardPawn.h"

#include <cmath>
#include <string>
#include <string_view>

using engine::Vector3;
using Self = SnowboardPhysicsComponent;

ENGINE_REGISTER_CLASS(SnowboardPhysicsComponent);

// The strings are the names reflection knows the members by, separate from the C++ names, so
// renaming a member does not by itself change them. Values worked out while running, such as
// legTargetExtension and acceleration, are registered as NonSerialized, apart from the tuning. A
// new member needs its own entry to be visible to reflection.
const engine::ClassInfo& SnowboardPhysicsComponent::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, SnowboardPawnComponent>("Tq_SnowboardGame.SnowboardPhysicsComponent")
            .Field("minValidCenterOfMass", &Self::minValidCenterOfMass)
            .Field("maxValidCenterOfMass", &Self::maxValidCenterOfMass)
            .Field("legLength", &Self::legLength)
            .NonSerialized("initialInertiaTensor", &Self::initialInertiaTensor)
            .NonSerialized("initialInertiaTensorRotation", &Self::initialInertiaTensorRotation)
            .Field("boardCollider", &Self::boardCollider)
            .Field("standingLegTargetExtension", &Self::standingLegTargetExtension)
            .Field("crouchedLegTargetExtension", &Self::crouchedLegTargetExtension)
            .Field("standingLegTargetExtensionGrinding", &Self::standingLegTargetExtensionGrinding)
            .Field("crouchedLegTargetExtensionGrinding", &Self::crouchedLegTargetExtensionGrinding)
            .Field("bailedLegTargetExtension", &Self::bailedLegTargetExtension)
            .Field("legTargetExtensionTime", &Self::legTargetExtensionTime)
            .NonSerialized("legTargetExtension", &Self::legTargetExtension)
            .NonSerialized("legTargetExtensionVelocity", &Self::legTargetExtensionVelocity)
            .Field("legSpringSpringTime", &Self::legSpringSpringTime)
            .Field("legSpringSpringOnGround", &Self::legSpringSpringOnGround)
            .Field("legSpringSpringInAir", &Self::legSpringSpringInAir)
            .NonSerialized("legSpringSpring", &Self::legSpringSpring)
            .NonSerialized("legSpringSpringVelocity", &Self::legSpringSpringVelocity)
            .Field("maxJumpImpulse", &Self::maxJumpImpulse)
            .Field("minJumpImpulse", &Self::minJumpImpulse)
            .Field("hopJumpImpulse", &Self::hopJumpImpulse)
            .Field("grindEjectSideImpulse", &Self::grindEjectSideImpulse)
            .Field("grindEjectJumpUpImpulse", &Self::grindEjectJumpUpImpulse)
            .Field("grindEjectJumpSideImpulse", &Self::grindEjectJumpSideImpulse)
            .Field("grindEjectVerticalRatio", &Self::grindEjectVerticalRatio)
            .Field("maxJumpRotationalImpulse", &Self::maxJumpRotationalImpulse)
            .Field("landBoostMinVelocity", &Self::landBoostMinVelocity)
            .Field("switchStanceTorqueImpulse", &Self::switchStanceTorqueImpulse)
            .Field("landBoostMaxDistanceAboveLowestAltitude", &Self::landBoostMaxDistanceAboveLowestAltitude)
            .Field("bounceCollisionEnterMinYImpulse", &Self::bounceCollisionEnterMinYImpulse)
            .Field("GroundNormalInterpolationDamping", &Self::GroundNormalInterpolationDamping)
            .Field("idleVelocity", &Self::idleVelocity)
            .Field("idleDelay", &Self::idleDelay)
            .Field("legSpring", &Self::legSpring)
            .Field("grindAutoEngageDistance", &Self::grindAutoEngageDistance)
            .Field("grindRailAllowableVerticalDistance", &Self::grindRailAllowableVerticalDistance)
            .Field("grindTryEngageDistance", &Self::grindTryEngageDistance)
            .NonSerialized("lastVelocity", &Self::lastVelocity)
            .NonSerialized("currentVelocity", &Self::currentVelocity)
            .NonSerialized("acceleration", &Self::acceleration)
            .NonSerialized("spinDirection", &Self::spinDirection)
            .NonSerialized("lowestAltitude", &Self::lowestAltitude)
            .Field("NotGroundable", &Self::NotGroundable)
            .Field("GroundRaycastMask", &Self::GroundRaycastMask)
            .Field("WorldRaycastMask", &Self::WorldRaycastMask)
            .Field("grindingPhysics", &Self::grindingPhysics)
            .Field("inAirPhysics", &Self::inAirPhysics)
            .Field("groundPhysics", &Self::groundPhysics)
            .Field("idlePhysics", &Self::idlePhysics)
            .Field("bailPhysics", &Self::bailPhysics)
            .Field("jumpRegroundDelay", &Self::jumpRegroundDelay)
            .Field("regrindDelay", &Self::regrindDelay)
            .NonSerialized("canRegroundFromJump", &Self::canRegroundFromJump)
            .NonSerialized("canRegrind", &Self::canRegrind)
            .NonSerialized("interpolatedGroundNormal", &Self::interpolatedGroundNormal)
            .NonSerialized("IdleFacing", &Self::IdleFacing)
            .NonSerialized("ReorientDirection", &Self::ReorientDirection)
            .NonSerialized("ReorientTargetVector", &Self::ReorientTargetVector)
            .Build();
    return info;
}

namespace
{
bool IsFinite(Vector3 aValue)
{
    // One NaN or infinite component is enough to reject the whole vector.
    return std::isfinite(aValue.x) && std::isfinite(aValue.y) && std::isfinite(aValue.z);
}

const engine::RaycastHit& EmptyHit()
{
    static const engine::RaycastHit empty{};
    return empty;
}
} // namespace

// --- lifecycle

void SnowboardPhysicsComponent::OnEnable()
{
    SnowboardPawnComponent::OnEnable();
    // Both references are looked up first because the report, the leg setup and the inertia record
    // below read them through Body and RiderCollider.
    m_body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    m_riderCollider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    ReportMissingParts();
    InitializeLegSpring();
    RecordInertia();
    // Starting the smoothed values at their standing, grounded settings keeps the first physics
    // steps from easing the leg in from an unrelated value.
    legTargetExtension = standingLegTargetExtension;
    legSpringSpring = legSpringSpringOnGround;
}

// A rider built from its template wakes its children after this component's enable
// step, so the board's share of the inertia is only there now; no mode change has
// restored the inertia yet.
void SnowboardPhysicsComponent::Start()
{
    SnowboardPawnComponent::Start();
    RecordInertia();
}

void SnowboardPhysicsComponent::Update()
{
    SnowboardPawnComponent::Update();
    // The body is checked before any probing, so a non-finite position never reaches the raycasts
    // or lowestAltitude.
    if (Pawn() == nullptr || !GuardBodyState())
    {
        return;
    }
    // The probe comes first because landing compares this frame's ground distance with the last
    // one, and wheel contact is judged against the stored hit. The rail check comes last, after
    // the mode for this frame is settled.
    UpdateGroundHitInfo();
    CheckOutOfBounds();
    lowestAltitude = engine::Mathf::Min(lowestAltitude, Position().y);
    UpdatePhysics();
    CheckForGrindEngage();
}

void SnowboardPhysicsComponent::FixedUpdate()
{
    if (!GuardBodyState())
    {
        return;
    }
    // Found before the mode runs, so the mode and AboveGrindRail work with the rail point of this
    // step.
    closestGrindTrackPoint = SnowboardGrindTrack::FindClosestPointAlongTrack(GetWorldGrindPoint());
    UpdateInterpolatedGroundNormal();
    if (activePhysicsMode != nullptr)
    {
        activePhysicsMode->PhysicsModeFixedUpdate();
    }
    // The leg is set after the mode's own step. The bookkeeping comes last and takes one velocity
    // sample per step, which is what makes its difference an acceleration.
    ChooseLegTarget();
    UpdateVelocityBookkeeping();
}

void SnowboardPhysicsComponent::OnPawnModeChanged(eSnowboardPawnMode /*aPreviousPhysicsMode*/,
                                                  eSnowboardPawnMode aNewPhysicsMode)
{
    engine::Collider* board = boardCollider.Get();
    if (aNewPhysicsMode == eSnowboardPawnMode::Grinding && board != nullptr)
    {
        // Switched off at once on entering a grind, while switching it back on waits for the timer
        // below.
        board->SetEnabled(false);
    }
    // Every change starts its own restore; the one that runs while not grinding wins.
    SetTimer(
        boardColliderRestoreDelay, [this]() { UpdateBoardCollider(); }, false);
    // The old mode leaves before the new one enters, so its clean-up cannot undo what the new mode
    // sets. It also leaves when the new pawn mode has no physics object.
    if (activePhysicsMode != nullptr)
    {
        activePhysicsMode->OnExitMode();
    }
    // Without a body or a leg spring no mode becomes active, so the modes may count on both being
    // there when they are entered.
    activePhysicsMode = CanRunModes() ? ModeFor(aNewPhysicsMode) : nullptr;
    if (activePhysicsMode != nullptr)
    {
        activePhysicsMode->OnEnterMode(*this);
    }
}

void SnowboardPhysicsComponent::OnPawnRespawn()
{
    // Update only ever lowers this value. Without the reset, heights after a respawn would still
    // be measured from the lowest point of the earlier ride.
    lowestAltitude = Position().y;
}

// --- per-frame steps

void SnowboardPhysicsComponent::UpdateGroundHitInfo()
{
    SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr)
    {
        return;
    }
    // Saved before the new probe overwrites them; MovingTowardsGround compares the two distances.
    pawn->PreviousGroundDistance = pawn->GroundDistance;
    pawn->PreviousGroundNormal = pawn->GroundNormal;
    pawn->PreviousGroundHit = pawn->GroundHit;

    const Vector3 up = Up();
    engine::RaycastHit hit;
    // The ray follows the rider's own up axis, so it tilts with the rider on slopes and loops. It
    // starts legLength above the position, and the stored distance includes that: with legLength 1
    // and ground 0.3 below the position, GroundDistance is 1.3.
    if (engine::Physics::Raycast(Position() + up * legLength, -up, hit, groundProbeDistance, GroundRaycastMask))
    {
        pawn->GroundDistance = hit.distance;
        pawn->GroundNormal = hit.normal;
        pawn->GroundHit = hit;
        // Asked only after GroundHit is stored, because IsWheelGrounded looks at that hit's
        // collider.
        if (IsWheelGrounded())
        {
            pawn->LastGroundedNormal = hit.normal;
        }
        return;
    }
    // A miss stores the largest distance, so the first hit after it counts as approaching the
    // ground. The zero normal marks that there is no surface, and UpdateInterpolatedGroundNormal
    // tests for zero in its own value.
    pawn->GroundDistance = engine::Mathf::MaxValue();
    pawn->GroundNormal = Vector3::Zero();
    pawn->GroundHit = EmptyHit();
}

void SnowboardPhysicsComponent::CheckOutOfBounds()
{
    SnowboardPawn* pawn = Pawn();
    const engine::Collider* riderCollider = RiderCollider();
    if (pawn == nullptr || riderCollider == nullptr || pawn->respawnState == ePawnRespawnState::Respawning)
    {
        return;
    }
    // On a miss WorldGroundHit is left alone, so this copy holds the last ground found and
    // repeated misses keep returning the rider to the same place.
    pawn->PreviousWorldGroundhit = pawn->WorldGroundHit;
    engine::RaycastHit hit;
    // Cast along the world's down axis without a length limit, unlike the leg probe: a rider high
    // in the air is still in bounds as long as something in the mask lies below.
    if (engine::Physics::Raycast(riderCollider->GetBounds().center, Vector3::Down(), hit, engine::Mathf::Infinity(),
                                 WorldRaycastMask))
    {
        pawn->WorldGroundHit = hit;
        m_worldGroundHitFound = true;
        return;
    }
    if (!m_worldGroundHitFound)
    {
        // The empty hit's point is the world origin, not a place the rider has been.
        pawn->RequestRespawn();
        return;
    }
    if (SnowboardCollisionBlock::IsBlocked())
    {
        // Counts returns while the block lasts. With maxReturnsPerBlock at 3, the fourth one
        // resets the count and asks for a respawn; the rider is still moved back below in the
        // meantime.
        if (++m_returnsThisBlock > maxReturnsPerBlock)
        {
            m_returnsThisBlock = 0;
            pawn->RequestRespawn();
        }
        ReturnToPreviousWorldGroundHit(true);
        return;
    }
    // The first miss opens a new block with a fresh count and keeps the vertical speed. Further
    // misses during the block drop it.
    SnowboardCollisionBlock::Block();
    m_returnsThisBlock = 0;
    ReturnToPreviousWorldGroundHit(false);
}

void SnowboardPhysicsComponent::UpdatePhysics()
{
    SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr)
    {
        return;
    }
    // ShouldLand uses the pawn without a check, so the null test above has to stay ahead of it.
    // The else keeps a rider that has just landed from being sent back into the air in the same
    // frame.
    if (ShouldLand())
    {
        pawn->SetPawnMode(eSnowboardPawnMode::OnGround);
    }
    else if (pawn->PawnMode() == eSnowboardPawnMode::OnGround && !IsWheelGrounded())
    {
        pawn->SetPawnMode(eSnowboardPawnMode::InAir);
    }
    // Read after the mode choice above, so a mode swapped in by it is the one that updates.
    if (activePhysicsMode != nullptr)
    {
        activePhysicsMode->PhysicsModeUpdate();
    }
}

// --- physics-step parts

void SnowboardPhysicsComponent::UpdateInterpolatedGroundNormal()
{
    const Vector3 groundNormal = GroundNormal();
    const eSnowboardPawnMode mode = PawnMode();
    // With no earlier normal there is nothing to blend from, and a bailed or idle rider takes the
    // measured normal directly.
    if (interpolatedGroundNormal == Vector3::Zero() || mode == eSnowboardPawnMode::Bailed ||
        mode == eSnowboardPawnMode::Idle)
    {
        interpolatedGroundNormal = groundNormal;
        return;
    }
    const float speed = Velocity().Magnitude();
    // The blend grows with speed, and the added 1 keeps it moving at a standstill. With a step of
    // 0.02 and a damping of 1, speed 0 blends by 0.02 and speed 9 by 0.2. A larger damping makes
    // the normal follow more slowly.
    interpolatedGroundNormal = Vector3::Slerp(interpolatedGroundNormal, groundNormal,
                                              FixedStep() * (speed + 1.0f) / GroundNormalInterpolationDamping);
}

void SnowboardPhysicsComponent::SetLegExtensionTarget(float aTargetExtension)
{
    const float step = FixedStep();
    // SmoothDamp keeps its rate in the velocity members between calls, so this is meant to run
    // once per physics step; a second call would advance the easing twice. The target is clamped
    // to 0..1, the stiffness is not.
    legTargetExtension =
        engine::Mathf::SmoothDamp(legTargetExtension, engine::Mathf::Clamp01(aTargetExtension),
                                  legTargetExtensionVelocity, SmoothingTime(legTargetExtensionTime), step);
    const float stiffness = IsWheelGrounded() ? legSpringSpringOnGround : legSpringSpringInAir;
    legSpringSpring = engine::Mathf::SmoothDamp(legSpringSpring, stiffness, legSpringSpringVelocity,
                                                SmoothingTime(legSpringSpringTime), step);

    engine::WheelCollider* leg = LegSpring();
    if (leg == nullptr)
    {
        return;
    }
    // A reference, so the assignment below changes the leg itself. It writes only when a value has
    // changed and carries the damper over untouched.
    engine::JointSpring& spring = leg->suspensionSpring;
    if (spring.targetPosition != legTargetExtension || spring.spring != legSpringSpring)
    {
        spring = {legSpringSpring, spring.damper, legTargetExtension};
    }
}

void SnowboardPhysicsComponent::InitializeLegSpring()
{
    if (engine::WheelCollider* leg = LegSpring())
    {
        // The suspension travel is the same length the ground probe and GetLegExtensionPercent
        // use, so changing legLength while running needs this call again.
        leg->suspensionDistance = legLength;
    }
}

void SnowboardPhysicsComponent::UpdateBoardCollider()
{
    if (engine::Collider* board = boardCollider.Get())
    {
        // Uses the mode at the moment the timer fires, not the one that started it. If the rider
        // has begun another grind within the delay, the board stays off.
        board->SetEnabled(PawnMode() != eSnowboardPawnMode::Grinding);
    }
    if (engine::Rigidbody* body = Body())
    {
        // The tensor and its rotation describe one inertia together, so both are put back, also
        // when there is no board collider.
        body->SetInertiaTensor(initialInertiaTensor);
        body->SetInertiaTensorRotation(initialInertiaTensorRotation);
    }
}

// --- queries

Vector3 SnowboardPhysicsComponent::LegOrigin() const
{
    // Measured along the world's up axis, so it stays straight below the position even when the
    // rider leans.
    return Position() - Vector3::Up() * legLength;
}

engine::WheelCollider* SnowboardPhysicsComponent::LegSpring() const
{
    return legSpring.Get();
}

float SnowboardPhysicsComponent::DistanceAboveLowestAltitude() const
{
    return Position().y - lowestAltitude;
}

float SnowboardPhysicsComponent::GroundDistance() const
{
    const SnowboardPawn* pawn = Pawn();
    // A missing pawn reads the same as a probe that found nothing.
    return pawn != nullptr ? pawn->GroundDistance : engine::Mathf::MaxValue();
}

Vector3 SnowboardPhysicsComponent::GroundNormal() const
{
    const SnowboardPawn* pawn = Pawn();
    return pawn != nullptr ? pawn->GroundNormal : Vector3::Zero();
}

const engine::RaycastHit& SnowboardPhysicsComponent::GroundHit() const
{
    const SnowboardPawn* pawn = Pawn();
    return pawn != nullptr ? pawn->GroundHit : EmptyHit();
}

const engine::RaycastHit& SnowboardPhysicsComponent::WorldGroundHit() const
{
    const SnowboardPawn* pawn = Pawn();
    return pawn != nullptr ? pawn->WorldGroundHit : EmptyHit();
}

eSnowboardPawnMode SnowboardPhysicsComponent::PawnMode() const
{
    const SnowboardPawn* pawn = Pawn();
    return pawn != nullptr ? pawn->PawnMode() : eSnowboardPawnMode::None;
}

bool SnowboardPhysicsComponent::IsWheelGrounded() const
{
    const engine::WheelCollider* leg = LegSpring();
    // The wheel's contact alone is not enough: the pawn's stored probe must also have hit
    // something on an allowed layer. That probe is taken in Update, so a physics step sees the
    // result of the latest frame.
    return leg != nullptr && leg->IsGrounded() && IsGroundable(GroundHit().GetCollider());
}

bool SnowboardPhysicsComponent::IsGroundable(const engine::Collider* aCollider) const
{
    // Each bit of NotGroundable shuts out one layer. A collider on layer 3 tests bit value 8, so a
    // mask of 8 refuses it and a mask of 4 accepts it.
    return aCollider != nullptr && (NotGroundable & (1 << aCollider->GetSceneObject().GetLayer())) == 0;
}

float SnowboardPhysicsComponent::GetLegExtensionPercent() const
{
    // Gives 1 at distance 0 and 0 from legLength onwards, including the huge distance stored on a
    // miss. A distance of 0.25 with a leg of 1 gives 0.75.
    return 1.0f - engine::Mathf::Clamp01(GroundDistance() / legLength);
}

float SnowboardPhysicsComponent::GetBoardAngleDotForward() const
{
    const engine::WheelCollider* leg = LegSpring();
    if (leg == nullptr)
    {
        return 0.0f;
    }
    // The absolute value makes riding forwards and backwards equal: 1 means the board lies along
    // the travel, 0 that it is straight across it.
    return engine::Mathf::Abs(Vector3::Dot(leg->Forward(), GetVelocityVectorAlongSurface().Normalized()));
}

Vector3 SnowboardPhysicsComponent::GetVelocityVectorAlongSurface() const
{
    const SnowboardPawn* pawn = Pawn();
    return pawn != nullptr ? pawn->GetAlongSlope(Velocity()) : Vector3::Zero();
}

Vector3 SnowboardPhysicsComponent::GetVelocityVectorAlongSurfaceNormal() const
{
    return Vector3::Scale(GroundNormal(), Velocity());
}

float SnowboardPhysicsComponent::GetVelocityTowardsSurfaceNormal() const
{
    // Positive means closing in on the surface: on level ground, falling at 4 gives 4 and rising
    // at 4 gives -4. With no ground the normal is zero, and so is the result. ShouldGround in the
    // pawn relies on this sign.
    return -Vector3::Dot(GroundNormal(), Velocity());
}

float SnowboardPhysicsComponent::GetAccelerationTowardsSurfaceNormal() const
{
    return -Vector3::Dot(GroundNormal(), acceleration);
}

bool SnowboardPhysicsComponent::MovingDownward() const
{
    return Velocity().y < 0.0f;
}

bool SnowboardPhysicsComponent::MovingTowardsGround() const
{
    const SnowboardPawn* pawn = Pawn();
    // Compares the last two probes instead of the velocity, so ground that rises towards a
    // level-flying rider also counts. Equal distances do not.
    return pawn != nullptr && pawn->PreviousGroundDistance > pawn->GroundDistance;
}

Vector3 SnowboardPhysicsComponent::GetLocalGrindPoint() const
{
    const engine::WheelCollider* leg = LegSpring();
    // Follows targetPosition, which SetLegExtensionTarget eases, so the point shifts as the leg
    // crouches or stands.
    return leg != nullptr ? Vector3(0.0f, leg->suspensionSpring.targetPosition / legLength, 0.0f) : Vector3::Zero();
}

Vector3 SnowboardPhysicsComponent::GetWorldGrindPoint() const
{
    return GetTransform().TransformPoint(GetLocalGrindPoint());
}

bool SnowboardPhysicsComponent::AboveGrindRail() const
{
    // The rail may be above the grind point by at most the allowance: with the point at height 2
    // and an allowance of 0.5, a rail at 2.5 passes and one at 2.6 does not. There is no limit for
    // rails below, so distance has to be judged elsewhere.
    return closestGrindTrackPoint.Position.y <= GetWorldGrindPoint().y + grindRailAllowableVerticalDistance;
}

bool SnowboardPhysicsComponent::OnLoop() const
{
    const engine::Collider* ground = GroundHit().GetCollider();
    return ground != nullptr && ground->GetSceneObject().CompareTag("collision_loop");
}

Vector3 SnowboardPhysicsComponent::LoopOrigin() const
{
    // OnLoop has already shown that the collider is there, which makes the dereference valid. Zero
    // could also be a real position, so ask OnLoop to tell the cases apart.
    return OnLoop() ? GroundHit().GetCollider()->GetTransform().GetPosition() : Vector3::Zero();
}

Vector3 SnowboardPhysicsComponent::GetValidCenterOfMass(Vector3 v3CenterOfMass) const
{
    // Each axis is limited on its own, which needs every minimum to be no larger than its maximum.
    return {engine::Mathf::Clamp(v3CenterOfMass.x, minValidCenterOfMass.x, maxValidCenterOfMass.x),
            engine::Mathf::Clamp(v3CenterOfMass.y, minValidCenterOfMass.y, maxValidCenterOfMass.y),
            engine::Mathf::Clamp(v3CenterOfMass.z, minValidCenterOfMass.z, maxValidCenterOfMass.z)};
}

engine::Rigidbody* SnowboardPhysicsComponent::Body() const
{
    return m_body.Get();
}

engine::Collider* SnowboardPhysicsComponent::RiderCollider() const
{
    return m_riderCollider.Get();
}

// --- private

SnowboardPhysicsMode* SnowboardPhysicsComponent::ModeFor(eSnowboardPawnMode aMode)
{
    // The pointers lead to members of this component, so callers must not free them and they last
    // as long as it does. None and Noclip have no physics object and give null, which the update
    // steps skip.
    switch (aMode)
    {
        case eSnowboardPawnMode::InAir:
            return &inAirPhysics;
        case eSnowboardPawnMode::OnGround:
            return &groundPhysics;
        case eSnowboardPawnMode::Idle:
            return &idlePhysics;
        case eSnowboardPawnMode::Grinding:
            return &grindingPhysics;
        case eSnowboardPawnMode::Bailed:
            return &bailPhysics;
        case eSnowboardPawnMode::None:
        case eSnowboardPawnMode::Noclip:
            break;
    }
    return nullptr;
}

void SnowboardPhysicsComponent::ChooseLegTarget()
{
    const SnowboardPawn* pawn = Pawn();
    float target = standingLegTargetExtension;
    // PawnMode returns None when there is no pawn, so the Grinding case can use the pawn unchecked
    // while the default case, where None ends up, has to test it.
    switch (PawnMode())
    {
        case eSnowboardPawnMode::Bailed:
            target = bailedLegTargetExtension;
            break;
        case eSnowboardPawnMode::Grinding:
            target = pawn->PreparingToJump() ? crouchedLegTargetExtensionGrinding : standingLegTargetExtensionGrinding;
            break;
        default:
            if (pawn != nullptr && pawn->CanDoJump())
            {
                target = crouchedLegTargetExtension;
            }
            break;
    }
    SetLegExtensionTarget(target);
}

void SnowboardPhysicsComponent::UpdateVelocityBookkeeping()
{
    const engine::Rigidbody* body = Body();
    if (body == nullptr)
    {
        return;
    }
    lastVelocity = currentVelocity;
    currentVelocity = body->GetVelocity();
    // The change over one step divided by its length: a vertical speed going from -1.0 to -1.2 in
    // 0.02 seconds gives -10. The old sample must be moved to lastVelocity first.
    acceleration = (currentVelocity - lastVelocity) / FixedStep();
    // The angular velocity is turned into the rider's own space, so y is the spin about its up
    // axis however it is tilted, and the sign tells the direction.
    spinDirection = GetTransform().InverseTransformDirection(body->GetAngularVelocity()).y;
}

void SnowboardPhysicsComponent::RecordInertia()
{
    // Whatever is recorded last is what UpdateBoardCollider writes back later, so this must run
    // while the body has its full set of colliders.
    if (const engine::Rigidbody* body = Body())
    {
        initialInertiaTensor = body->GetInertiaTensor();
        initialInertiaTensorRotation = body->GetInertiaTensorRotation();
    }
}

void SnowboardPhysicsComponent::ReportMissingParts() const
{
    std::string missing;
    // Collects the names of absent parts, separated by commas, so that one message lists them all.
    // It only reports; the methods that use a part make their own null checks.
    const auto note = [&missing](bool aPresent, std::string_view aPart) {
        if (!aPresent)
        {
            missing += missing.empty() ? "" : ", ";
            missing += aPart;
        }
    };
    note(Pawn() != nullptr, "rider pawn");
    note(Body() != nullptr, "rigid body");
    note(LegSpring() != nullptr, "leg spring");
    note(boardCollider.Get() != nullptr, "board collider");
    note(RiderCollider() != nullptr, "rider collider");
    if (!missing.empty())
    {
        engine::Log::Error("SnowboardPhysicsComponent: the rider on '" + GetSceneObject().GetName() + "' lacks its " +
                               missing + "; the rider physics skips what needs them",
                           this);
    }
}

bool SnowboardPhysicsComponent::CanRunModes() const
{
    // The rider collider and board collider are not required here, since the code that uses them
    // handles their absence.
    return Body() != nullptr && LegSpring() != nullptr;
}

bool SnowboardPhysicsComponent::GuardBodyState()
{
    engine::Rigidbody* body = Body();
    // No body also counts as good, so the steps that can do without one still run. Clearing the
    // flag here means a later breakdown is reported again.
    if (body == nullptr ||
        (IsFinite(body->GetPosition()) && IsFinite(body->GetVelocity()) && IsFinite(body->GetAngularVelocity())))
    {
        m_badBodyStateReported = false;
        return true;
    }
    // Keeps the warning to one per breakdown, although the zeroing and the respawn request below
    // repeat on each call until the state is finite.
    if (!m_badBodyStateReported)
    {
        engine::Log::Warning("SnowboardPhysicsComponent: the rider's body has a non-finite position or velocity; "
                             "its velocities are zeroed and a respawn is requested",
                             this);
        m_badBodyStateReported = true;
    }
    // Zeroing the velocities does not repair a non-finite position, which is why a respawn is
    // requested too and the caller is told to skip its work.
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->RequestRespawn();
    }
    return false;
}

// The speed that carried the rider off the course would carry it off again in the next
// step, pinning it at the edge: its part away from the return point goes.
void SnowboardPhysicsComponent::ReturnToPreviousWorldGroundHit(bool aDropVerticalVelocity)
{
    // The pawn is used unchecked because CheckOutOfBounds, the caller, has already tested it.
    const Vector3 returnPoint = Pawn()->PreviousWorldGroundhit.point;
    // Worked out before the rider is moved; afterwards the offset would be zero and give no
    // direction. Flattening it leaves falling and rising speed out of the outward part.
    const Vector3 away = Vector3::ProjectOnPlane(Position() - returnPoint, Vector3::Up()).Normalized();
    GetTransform().SetPosition(returnPoint);
    engine::Rigidbody* body = Body();
    if (body == nullptr)
    {
        return;
    }
    Vector3 velocity = body->GetVelocity();
    const float outward = Vector3::Dot(velocity, away);
    // Only outward speed is removed, so motion back towards the course survives. With away at (1,
    // 0, 0), a velocity of (5, -3, 2) becomes (0, -3, 2), and (0, 0, 2) if the vertical part is
    // dropped as well.
    if (outward > 0.0f)
    {
        velocity -= away * outward;
    }
    if (aDropVerticalVelocity)
    {
        velocity = Vector3::Scale(velocity, {1.0f, 0.0f, 1.0f});
    }
    body->SetVelocity(velocity);
}

bool SnowboardPhysicsComponent::ShouldLand() const
{
    const SnowboardPawn* pawn = Pawn();
    // Landing needs an airborne rider that is getting closer to the ground with the wheel in
    // contact. After a jump canRegroundFromJump must also be set, so the take-off contact is not
    // taken for a landing. A rider with a target grab trick lands here only once its air time
    // exceeds MinAirtimeToBail.
    return pawn->PawnMode() == eSnowboardPawnMode::InAir && MovingTowardsGround() && IsWheelGrounded() &&
           (!pawn->InAirFromJump() || canRegroundFromJump) &&
           (pawn->TargetGrabTrick().Type() == SnowboardGrabTrick::eGrabType::None ||
            pawn->AirTime() > pawn->MinAirtimeToBail());
}

Vector3 SnowboardPhysicsComponent::Position() const
{
    return GetTransform().GetPosition();
}

Vector3 SnowboardPhysicsComponent::Velocity() const
{
    const engine::Rigidbody* body = Body();
    // A missing body reads as standing still, so the speed queries built on this need no check of
    // their own.
    return body != nullptr ? body->GetVelocity() : Vector3::Zero();
}

Vector3 SnowboardPhysicsComponent::Up() const
{
    return GetTransform().Up();
}

float SnowboardPhysicsComponent::FixedStep() const
{
    return engine::Time::FixedDeltaTime();
}

// Idle eases the leg over the full smoothing time; elsewhere the time is scaled down to
// a few physics steps so the leg answers landings at once.
float SnowboardPhysicsComponent::SmoothingTime(float aTime) const
{
    // With a setting of 3 and a step of 0.02, idle smooths over 3 seconds and the other modes over
    // 0.06. Outside idle the setting therefore counts physics steps, not seconds.
    return PawnMode() == eSnowboardPawnMode::Idle ? aTime : FixedStep() * aTime;
}
