/*
 * Answers questions about the rider's stats, directions, mesh centre and motion for the other
 * rider code. Stat multipliers blend a tuned range by the player's stat, while the direction
 * queries choose between transform, velocity and stored facing according to the pawn mode.
 * UpdateDraggedVelocity maintains a smoothed heading that the look, hop and flat-ground slope
 * queries read, so those are as fresh as its last call. Queries that need the body, the physics
 * component or the mesh have a fallback for when it is absent.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPhysicsDefinition.h"
#include "content/SnowboardPlayerInfo.h"
#include "rider/SnowboardCharacterDresser.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

#include <bit>
#include <cstdint>

namespace
{
// Stat used for every multiplier when the controller has no game player.
constexpr float NEUTRAL_STAT = 0.5f;
// Ground normal closer to up than this (about 25.8 degrees) counts as flat.
constexpr float FLAT_GROUND_UP_DOT = 0.9f;
// Facing this close to the turn target ends a stance switch.
constexpr float REORIENT_DONE_DOT = 0.7f;
constexpr float MOVING_UPWARDS_MIN_SPEED = 0.2f;
constexpr float HALFPIPE_RECENT_SECONDS = 0.2f;
// Right after leaving the ground the rider is not pulled back while it still moves away.
constexpr float GROUND_AGAIN_MIN_AIRTIME = 0.3f;

// The shipped ranges when the content database cannot be loaded.
const SnowboardPhysicsDefinition& PhysicsTuning()
{
    // Static because the function returns a reference: the fallback has to outlive the call.
    static const SnowboardPhysicsDefinition fallback;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database ? database->PhysicsDefinition : fallback;
}

// Exact equality, with -0 and +0 told apart, for inputs whose results are kept.
bool SameBits(engine::Vector3 a, engine::Vector3 b)
{
    // Comparing bits also lets a NaN match itself. With the float operator it never would, and the
    // cached mesh centre would be recomputed on every call.
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}
} // namespace

// The stat is clamped to 0..1 before the blend, so the result stays between aMin and aMax. With a
// range of 0.8 to 1.2, a stat of 0.75 gives 1.1, and a missing player gives the midpoint 1.0.
float SnowboardPawn::StatMultiplier(float aMin, float aMax, float (SnowboardPlayerInfo::*aStat)()) const
{
    SnowboardPlayerInfo* playerInfo = GetSnowboardPlayerInfo();
    const float stat = playerInfo ? engine::Mathf::Clamp01((playerInfo->*aStat)()) : NEUTRAL_STAT;
    return engine::Mathf::Lerp(aMin, aMax, stat);
}

float SnowboardPawn::GetSpeedMultiplier() const
{
    const SnowboardPhysicsDefinition& tuning = PhysicsTuning();
    return StatMultiplier(tuning.SpeedMinMultiplier, tuning.SpeedMaxMultiplier, &SnowboardPlayerInfo::CurrentSpeedStat);
}

float SnowboardPawn::GetSpeedDifferenceFromMax() const
{
    // A missing player returns the value of a rider at full speed stat. Going on would use the
    // neutral stat and report a difference.
    if (!GetSnowboardPlayerInfo())
    {
        return 1.0f;
    }
    // Gives 1 at the maximum multiplier and grows as the rider gets slower: 0.9 against a maximum
    // of 1.2 gives 2 - 0.75 = 1.25.
    return 2.0f - GetSpeedMultiplier() / PhysicsTuning().SpeedMaxMultiplier;
}

float SnowboardPawn::GetBalanceMultiplier() const
{
    const SnowboardPhysicsDefinition& tuning = PhysicsTuning();
    return StatMultiplier(tuning.BalanceMinMultiplier, tuning.BalanceMaxMultiplier,
                          &SnowboardPlayerInfo::CurrentBalanceStat);
}

float SnowboardPawn::GetAirMultiplier() const
{
    const SnowboardPhysicsDefinition& tuning = PhysicsTuning();
    return StatMultiplier(tuning.AirMinMultiplier, tuning.AirMaxMultiplier, &SnowboardPlayerInfo::CurrentJumpStat);
}

float SnowboardPawn::GetSpinMultiplier() const
{
    const SnowboardPhysicsDefinition& tuning = PhysicsTuning();
    return StatMultiplier(tuning.SpinMinMultiplier, tuning.SpinMaxMultiplier, &SnowboardPlayerInfo::CurrentSpinStat);
}

engine::Vector3 SnowboardPawn::GetForwardVector() const
{
    const engine::Transform& transform = GetTransform();
    // What counts as forward depends on the mode: a bailed rider uses its sideways axis, an
    // airborne one its direction of travel, an idle one the facing kept by the physics component.
    // The other modes, and idle without that component, use the board axis turned by the stance.
    switch (pawnMode)
    {
        case eSnowboardPawnMode::Bailed:
            return bailType == eBailType::SlideBackward ? -transform.Right() : transform.Right();
        case eSnowboardPawnMode::InAir:
            return BodyVelocity().Normalized();
        case eSnowboardPawnMode::Idle:
            if (const SnowboardPhysicsComponent* physics = PhysicsComponent())
            {
                return physics->IdleFacing;
            }
            break;
        default:
            break;
    }
    return reversedStance ? -transform.Forward() : transform.Forward();
}

engine::Vector3 SnowboardPawn::GetIdealForward() const
{
    // Reads the rider's chosen stance, not reversedStance, so a stance switch does not flip this
    // direction by itself.
    const engine::Vector3 forward = GetTransform().Forward();
    return stance == eStanceType::Goofy ? -forward : forward;
}

engine::Vector3 SnowboardPawn::GetAlongSlope(engine::Vector3 aInputVector) const
{
    return engine::Vector3::ProjectOnPlane(aInputVector, GroundNormal);
}

// On nearly flat ground the fall line is meaningless, so the heading stands in for it.
engine::Vector3 SnowboardPawn::GetSlopeVector() const
{
    const engine::Vector3 normal = GroundNormal;
    if (engine::Vector3::Dot(normal, engine::Vector3::Up()) > FLAT_GROUND_UP_DOT)
    {
        // This path returns a projected heading that is not normalized, whereas the slope path
        // below returns a normalized vector.
        return GetAlongSlope(draggedVelocityVector);
    }
    // The double cross product lies in the ground plane and points uphill, so the check below
    // turns it round. For the normal (0.6, 0.8, 0) it gives (-0.48, 0.36, 0), which flips to
    // (0.48, -0.36, 0) and normalizes to (0.8, -0.6, 0).
    engine::Vector3 downSlope = engine::Vector3::Cross(engine::Vector3::Cross(normal, engine::Vector3::Up()), normal);
    if (engine::Vector3::Dot(downSlope, engine::Vector3::Down()) < 0.0f)
    {
        downSlope = -downSlope;
    }
    return downSlope.Normalized();
}

engine::Vector3 SnowboardPawn::GetHopDirection() const
{
    return GetAlongSlope(draggedVelocityVector);
}

engine::Vector3 SnowboardPawn::GetLookVector() const
{
    return draggedVelocityVector;
}

engine::Vector3 SnowboardPawn::GetSmoothedCenterOfMass() const
{
    const engine::Transform& transform = GetTransform();
    return Body() ? transform.TransformPoint(SmoothedLocalCenterOfMass) : transform.GetPosition();
}

engine::Vector3 SnowboardPawn::GetSmoothedGroundNormal() const
{
    return smoothedGroundNormal;
}

engine::Vector3 SnowboardPawn::GetMeshCenter() const
{
    const SnowboardCharacterDresser* dresser = CharacterDresser();
    const engine::SkinnedMeshRenderer* mesh = dresser ? dresser->CharacterMesh() : nullptr;
    if (!mesh)
    {
        return GetTransform().GetPosition();
    }
    const engine::Bounds local = mesh->GetLocalBounds();
    // The world centre is kept until the mesh, its pose version or its local bounds change. All
    // three are needed: an animated mesh can change its bounds while its transform stays still.
    const std::uint64_t version = mesh->GetTransform().PoseVersion();
    MeshCenterCache& cache = m_meshCenter;
    if (cache.mesh != mesh->GetInstanceId() || cache.poseVersion != version ||
        !SameBits(cache.localBounds.center, local.center) || !SameBits(cache.localBounds.extents, local.extents))
    {
        cache = {mesh->GetInstanceId(), version, local, mesh->GetBounds().center};
    }
    return cache.center;
}

bool SnowboardPawn::IsMovingBackwards() const
{
    if (!Body())
    {
        return false;
    }
    const engine::Vector3 forward = GetTransform().Forward();
    const engine::Vector3 back = reversedStance ? forward : -forward;
    // Compares the speed along the rider's back direction with the threshold, so sideways sliding
    // adds nothing and slow backward drift is ignored.
    return backwardsThreshold < engine::Vector3::Dot(BodyVelocity(), back);
}

bool SnowboardPawn::IsReorientFinished() const
{
    const SnowboardPhysicsComponent* physics = PhysicsComponent();
    // For unit vectors the limit is about 45.6 degrees. Without a physics component there is no
    // target, and the switch counts as unfinished.
    return physics && engine::Vector3::Dot(GetForwardVector(), physics->ReorientTargetVector) > REORIENT_DONE_DOT;
}

bool SnowboardPawn::MovingUpwards() const
{
    return BodyVelocity().y > MOVING_UPWARDS_MIN_SPEED;
}

bool SnowboardPawn::OnHalfpipeRecently() const
{
    return engine::Time::GameTime() - lastTimeOnHalfpipe < HALFPIPE_RECENT_SECONDS;
}

bool SnowboardPawn::ShouldGround() const
{
    const SnowboardPhysicsComponent* physics = PhysicsComponent();
    // A negative speed towards the surface means moving away. On level ground, rising at 3 gives
    // -3, so at 0.1 seconds of air time the answer is false; from 0.3 seconds on, wheel contact
    // alone decides.
    if (physics && physics->GetVelocityTowardsSurfaceNormal() < 0.0f && airTime < GROUND_AGAIN_MIN_AIRTIME)
    {
        return false;
    }
    return IsWheelGrounded();
}

engine::Vector3 SnowboardPawn::SurfaceVelocity() const
{
    const SnowboardPhysicsComponent* physics = PhysicsComponent();
    // Both branches project the velocity onto the ground plane; the second does it without the
    // physics component.
    return physics ? physics->GetVelocityVectorAlongSurface() : GetAlongSlope(BodyVelocity());
}

// A heading that follows the travel with a lag that shrinks as the rider speeds up.
void SnowboardPawn::UpdateDraggedVelocity()
{
    // A zero heading has no direction to blend from, so it starts from the current forward vector.
    if (draggedVelocityVector == engine::Vector3::Zero())
    {
        draggedVelocityVector = GetForwardVector().Normalized();
    }
    // The old heading has length 1, so the added velocity weighs more at speed. With a 0.02 second
    // frame and a scale of 1, speed 10 adds 0.2 and speed 20 adds 0.4. Normalizing restores the
    // unit length the next call relies on.
    draggedVelocityVector = engine::Vector3::Normalize(draggedVelocityVector +
                                                       BodyVelocity() * engine::Time::DeltaTime() * velocityDragScale);
}
