/*
 * Holds the rider on a rail during a grind and asks the pawn for the InAir mode when the grind is
 * over. Each step first decides whether to go on, then measures the distance to the rail, springs
 * the body upright, rewrites its velocity and moves the center of mass. The closest rail point is
 * read from the physics component, which must have it refreshed before the step. The correction
 * put into the velocity is remembered between steps, so that the next step or the exit can take it
 * out again.
 */
#include "rider/SnowboardGrindingPhysics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

using engine::Mathf;
using engine::Rigidbody;
using engine::Vector3;

namespace
{
// The raw correction closes the offset within two steps, and half of that is applied.
constexpr float OFFSET_FIX_STEPS = 2.0f;
constexpr float OFFSET_FIX_SHARE = 0.5f;
} // namespace

const engine::ClassInfo& SnowboardGrindingPhysics::StaticClass()
{
    using Self = SnowboardGrindingPhysics;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, SnowboardPhysicsMode>("Tq_SnowboardGame.SnowboardGrindingPhysics")
            .Field("minGrindSpeed", &Self::minGrindSpeed)
            .Field("engageDistance", &Self::engageDistance)
            .Field("UprightSpring", &Self::UprightSpring)
            .Field("velocitySmoothing", &Self::velocitySmoothing)
            .Field("maxBalanceLean", &Self::maxBalanceLean)
            .NonSerialized("onEnterSpeed", &Self::onEnterSpeed, engine::Visibility::Private)
            .NonSerialized("distanceToRail", &Self::distanceToRail, engine::Visibility::Private)
            .NonSerialized("engaged", &Self::engaged, engine::Visibility::Private)
            .NonSerialized("previousOffsetFixVelocityMod", &Self::previousOffsetFixVelocityMod,
                           engine::Visibility::Private)
            .Build();
    return info;
}

void SnowboardGrindingPhysics::OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent)
{
    SnowboardPhysicsMode::OnEnterMode(aPhysicsComponent);
    if (!RiderReady())
    {
        return;
    }
    // CheckIfLeftGrind reads this distance before the first step refreshes it. Without a
    // measurement here, the field's huge initial value or one left by an earlier grind could end
    // the new grind at once.
    UpdateDistanceToRail();
    engaged = false;
    aPhysicsComponent.LegSpring()->SetEnabled(false);
    // Serves as a speed floor for the whole grind beside minGrindSpeed: entering at 12 keeps the
    // rider at 12 or faster, entering at 5 lifts it to the default 8.
    onEnterSpeed = Body()->GetVelocity().Magnitude();
}

void SnowboardGrindingPhysics::OnExitMode()
{
    SnowboardPhysicsMode::OnExitMode();
    if (!RiderReady())
    {
        return;
    }
    Component()->LegSpring()->SetEnabled(true);
    Rigidbody& body = *Body();
    // Takes out the last pull towards the rail so the rider does not carry it into the next mode.
    // The reset after it stops the next grind from subtracting it a second time.
    body.SetVelocity(body.GetVelocity() - previousOffsetFixVelocityMod);
    previousOffsetFixVelocityMod = Vector3::Zero();
}

void SnowboardGrindingPhysics::PhysicsModeFixedUpdate()
{
    if (!RiderReady())
    {
        return;
    }
    // Uses the distance of the previous step: the rail point was refreshed just before
    // this step, so a rail end stops the grind before the velocity is touched.
    CheckIfLeftGrind();
    // Also stops the step when some other mode change was already waiting, so the velocity is left
    // to the coming mode.
    if (Pawn()->PendingPawnMode() != eSnowboardPawnMode::Grinding)
    {
        return;
    }
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    UpdateDistanceToRail();
    if (!engaged)
    {
        // Stays true until the next entry: drifting out past engageDistance does not undo it, and
        // from then on letting go of the grind input no longer ends the grind.
        engaged = distanceToRail < engageDistance;
    }
    DoUprightSpring();
    AdjustVelocityDirection();
    Body()->SetCenterOfMass(Component()->GetValidCenterOfMass(Component()->GetLocalGrindPoint()));
}

Vector3 SnowboardGrindingPhysics::GetVelocityAlignmentTargetVector() const
{
    if (Component() == nullptr || Body() == nullptr)
    {
        return Vector3::Zero();
    }
    const Vector3 direction = Component()->closestGrindTrackPoint.Direction;
    // Follows the current travel, unlike AdjustVelocityDirection, which turns the velocity to the
    // stored direction. A rider still moving against the rail is therefore aligned with its
    // motion.
    return Vector3::Dot(direction, Body()->GetVelocity()) < 0.0f ? -direction : direction;
}

Vector3 SnowboardGrindingPhysics::GetUprightSpringTarget() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr || Body() == nullptr)
    {
        return Vector3::Up();
    }
    const Vector3 rail = Component()->closestGrindTrackPoint.Direction;
    const Vector3 flat = Vector3::ProjectOnPlane(rail, Vector3::Up());
    // The double cross product gives a vector at right angles to the rail within its vertical
    // plane. A rail of (0, 0.6, 0.8) gives (0, 0.384, -0.288), which points along (0, 0.8, -0.6);
    // a descending rail comes out pointing down, hence the flip below.
    Vector3 railUp = Vector3::Cross(rail, Vector3::Cross(rail, flat));
    if (Vector3::Dot(railUp, Vector3::Up()) < 0.0f)
    {
        railUp = -railUp;
    }
    // A level rail has no vertical plane to lean in; its rail-up is world up.
    if (railUp.Normalized() == Vector3::Zero())
    {
        railUp = Vector3::Up();
    }
    Vector3 side = Vector3::Cross(railUp, Body()->GetTransform().Forward());
    if (!pawn->reversedStance)
    {
        side = -side;
    }
    if (pawn->balancePosition > 0.0f)
    {
        side = -side;
    }
    // The side is at right angles to rail-up, so a full balance of 1 with the default lean of 0.3
    // tilts the target by 27 degrees, and a balance of 0.5 by 13.5.
    return Vector3::Slerp(railUp, side.Normalized(), Mathf::Abs(pawn->balancePosition) * maxBalanceLean);
}

void SnowboardGrindingPhysics::UpdateDistanceToRail()
{
    distanceToRail = (Component()->GetWorldGrindPoint() - Component()->closestGrindTrackPoint.Position).Magnitude();
}

// Leaves an already pending change alone so that InAir does not replace it. Giving up counts only
// before the rider has engaged; the rail's end and the distance limit count throughout.
void SnowboardGrindingPhysics::CheckIfLeftGrind()
{
    SnowboardPawn& pawn = *Pawn();
    if (pawn.IsModeChangePending())
    {
        return;
    }
    const bool atRailEnd = Component()->closestGrindTrackPoint.AtEnd;
    const bool tooFar = distanceToRail > Component()->grindTryEngageDistance;
    const bool gaveUp = !engaged && !pawn.IsTryingToGrind();
    if (atRailEnd || tooFar || gaveUp)
    {
        pawn.SetPawnMode(eSnowboardPawnMode::InAir);
    }
}

void SnowboardGrindingPhysics::DoUprightSpring()
{
    Rigidbody& body = *Body();
    UprightSpring.AlignToNormal(body, GetUprightSpringTarget(), body.GetTransform().Up(), 1.0f);
}

void SnowboardGrindingPhysics::AdjustVelocityDirection()
{
    Rigidbody& body = *Body();
    // The last correction comes out first so that it never accumulates.
    const Vector3 velocity = body.GetVelocity() - previousOffsetFixVelocityMod;
    const float speed = velocity.Magnitude();
    // Rails are ridden one way: a rider entering against the stored direction is turned around.
    const Vector3 rail = Component()->closestGrindTrackPoint.Direction.Normalized();
    // With the default smoothing of 30, a step of 0.02 s turns the velocity 60% of the way to the
    // rail. At steps of 1/30 s or longer it turns fully at once.
    const float turn = Mathf::Clamp01(velocitySmoothing * engine::Time::FixedDeltaTime());
    const Vector3 direction = Vector3::Slerp(velocity.Normalized(), rail, turn);
    const Vector3 fix = GetOffsetFixVelocity();
    previousOffsetFixVelocityMod = fix;
    // The speed floor applies to the riding velocity alone; the correction is added afterwards so
    // that it cannot count as speed gained.
    body.SetVelocity(direction * Mathf::Max({speed, minGrindSpeed, onEnterSpeed}) + fix);
}

Vector3 SnowboardGrindingPhysics::GetOffsetFixVelocity() const
{
    const GrindTrackPoint& point = Component()->closestGrindTrackPoint;
    // Beyond an end the closest point stays on the end itself, so a pull towards it could act
    // along the rail instead of across it.
    if (point.AtEnd)
    {
        return Vector3::Zero();
    }
    const Vector3 offset = point.Position - Component()->GetWorldGrindPoint();
    // An offset of 0.3 m at a step of 0.02 s gives 0.3 / 0.04 = 7.5 m/s, of which half, 3.75, is
    // used. The cap of 30 applies before the halving, so the pull stays within 15 m/s.
    const float rawSpeed = offset.Magnitude() / (OFFSET_FIX_STEPS * engine::Time::FixedDeltaTime());
    const float speed =
        Mathf::Clamp(rawSpeed, -offsetMaxFixInterpolationSpeed, offsetMaxFixInterpolationSpeed) * OFFSET_FIX_SHARE;
    const Vector3 fix = offset.Normalized() * speed;
    // Component-wise, not a projection onto the rail.
    return fix - Vector3::Scale(point.Direction, fix);
}
