/*
 * Works out where the rider's feet belong on each animator IK pass and hands both foot goals to
 * the animator. OnAnimatorIK drives the steps: a world target from the ground hit or the rail, the
 * same target in the rider's local space, one smoothing step, then back to world space for each
 * foot. Smoothing in local space keeps the rider's own travel from adding lag. The two smoothed
 * vectors carry over from one pass to the next.
 */
#include "rider/SnowboardFeetIK.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

using engine::Quaternion;
using engine::Vector3;

namespace
{

// Shifts a foot goal by ankle minus toe, so the toes, not the ankles, land on the goal line.
Vector3 AnkleOffset(const engine::Ref<engine::Transform>& aAnkle, const engine::Ref<engine::Transform>& aToe)
{
    return aAnkle.Get()->GetPosition() - aToe.Get()->GetPosition();
}

} // namespace

ENGINE_REGISTER_CLASS(SnowboardFeetIK);

const engine::ClassInfo& SnowboardFeetIK::StaticClass()
{
    using Self = SnowboardFeetIK;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, SnowboardIK>("Tq_SnowboardGame.SnowboardFeetIK")
            .Field("physicsComponent", &Self::physicsComponent)
            .Field("legSpacing", &Self::legSpacing)
            .NonSerialized("ikBuffer", &Self::ikBuffer)
            .NonSerialized("inAirLegLength", &Self::inAirLegLength)
            .NonSerialized("groundedUpDamping", &Self::groundedUpDamping)
            .NonSerialized("groundedDownDamping", &Self::groundedDownDamping)
            .NonSerialized("inAirUpDamping", &Self::inAirUpDamping)
            .NonSerialized("inAirDownDamping", &Self::inAirDownDamping)
            .NonSerialized("maxLegExtension", &Self::maxLegExtension)
            .NonSerialized("groundNormalDamping", &Self::groundNormalDamping)
            .NonSerialized("smoothedLocalSpaceIK", &Self::smoothedLocalSpaceIK)
            .NonSerialized("smoothedLocalSpaceNormal", &Self::smoothedLocalSpaceNormal)
            .NonSerialized("leftFoot", &Self::leftFoot)
            .NonSerialized("rightFoot", &Self::rightFoot)
            .NonSerialized("leftAnkle", &Self::leftAnkle)
            .NonSerialized("rightAnkle", &Self::rightAnkle)
            .Build();
    return info;
}

// PlaceFeet uses the four bones together, so one missing bone turns the toe correction off for
// both feet.
void SnowboardFeetIK::Initialize(engine::Transform* aLeftFoot, engine::Transform* aRightFoot,
                                 engine::Transform* aLeftAnkle, engine::Transform* aRightAnkle)
{
    leftFoot = aLeftFoot;
    rightFoot = aRightFoot;
    leftAnkle = aLeftAnkle;
    rightAnkle = aRightAnkle;
}

Vector3 SnowboardFeetIK::GetClosestPointOnLineSegment(Vector3 aLinePointA, Vector3 aLinePointB, Vector3 aPoint)
{
    const Vector3 direction = (aLinePointB - aLinePointA).Normalized();
    const float length = (aLinePointB - aLinePointA).Magnitude();
    // Since direction has length one, this is the distance from A along the segment. With A at the
    // origin, B at (0, 2, 0) and the point at (1, 0.5, 0), it is 0.5 and the result is (0, 0.5,
    // 0); a point at height 3 gives 3 and returns B.
    const float along = Vector3::Dot(direction, aPoint - aLinePointA);
    if (along <= 0.0f)
    {
        return aLinePointA;
    }
    if (along >= length)
    {
        return aLinePointB;
    }
    return aLinePointA + direction * along;
}

void SnowboardFeetIK::OnAnimatorIK(int /*aLayerIndex*/)
{
    const SnowboardPhysicsComponent* physics = physicsComponent.Get();
    const SnowboardPawn* pawn = physics != nullptr ? physics->Pawn() : nullptr;
    engine::Animator* ikAnimator = pawn != nullptr ? FindAnimator() : nullptr;
    // Returning here also leaves the foot weights as they were, since they are set further down.
    if (ikAnimator == nullptr)
    {
        return;
    }
    for (const engine::AvatarIKGoal foot : {engine::AvatarIKGoal::LeftFoot, engine::AvatarIKGoal::RightFoot})
    {
        ikAnimator->SetIKPositionWeight(foot, ikWeight);
        ikAnimator->SetIKRotationWeight(foot, ikWeight);
    }
    const GroundTarget worldTarget = FindGroundTarget(*pawn, *physics);
    SmoothTarget(*pawn, ToLocalTarget(*pawn, *physics, worldTarget));
    PlaceFeet(*ikAnimator, physics->GetTransform());
}

SnowboardFeetIK::GroundTarget SnowboardFeetIK::FindGroundTarget(const SnowboardPawn& aPawn,
                                                                const SnowboardPhysicsComponent& aPhysics) const
{
    // Grinding replaces both point and normal, Idle just the normal; in other modes the ground hit
    // is used as it is.
    GroundTarget target{aPawn.GroundHit.point, aPawn.GroundHit.normal};
    if (aPawn.PawnMode() == eSnowboardPawnMode::Grinding)
    {
        // The rail point is brought onto the leg, so the feet never reach past it.
        const engine::Transform& rider = aPhysics.GetTransform();
        const GrindTrackPoint& railPoint = aPhysics.closestGrindTrackPoint;
        // World up made square to the rail, so the feet tilt with its slope.
        target.normal = Quaternion::LookRotation(railPoint.Direction, Vector3::Up()) * Vector3::Up();
        target.point = GetClosestPointOnLineSegment(
            rider.GetPosition(), rider.GetPosition() + rider.Up() * aPhysics.legLength, railPoint.Position);
    }
    else if (aPawn.PawnMode() == eSnowboardPawnMode::Idle)
    {
        target.normal = aPawn.GetSmoothedGroundNormal();
    }
    // Lifts the goal off the surface along its normal, by 0.12 m by default.
    target.point = target.point + target.normal * ikBuffer;
    return target;
}

SnowboardFeetIK::GroundTarget SnowboardFeetIK::ToLocalTarget(const SnowboardPawn& aPawn,
                                                             const SnowboardPhysicsComponent& aPhysics,
                                                             const GroundTarget& aWorldTarget) const
{
    // The hanging pose, kept when the wheel is off the ground and the rider is not grinding; the
    // world target is then ignored.
    GroundTarget local{Vector3(0.0f, inAirLegLength, 0.0f), Vector3::Up()};
    if (aPhysics.IsWheelGrounded() || aPawn.PawnMode() == eSnowboardPawnMode::Grinding)
    {
        const engine::Transform& rider = aPhysics.GetTransform();
        local.point = rider.InverseTransformPoint(aWorldTarget.point);
        local.normal = rider.InverseTransformDirection(aWorldTarget.normal);
    }
    // maxLegExtension acts as the lowest local height allowed, a lower foot meaning a longer leg.
    // By default a goal at 0.1 is raised to 0.3, and as it has left the surface it takes the
    // rider's up instead of the surface normal.
    if (local.point.y < maxLegExtension)
    {
        local.point.y = maxLegExtension;
        local.normal = Vector3::Up();
    }
    return local;
}

void SnowboardFeetIK::SmoothTarget(const SnowboardPawn& aPawn, const GroundTarget& aLocalTarget)
{
    const float deltaTime = engine::Time::DeltaTime();
    // Zero marks the first pass, which jumps straight to the target instead of sliding there from
    // the rider's origin.
    if (smoothedLocalSpaceIK == Vector3::Zero())
    {
        smoothedLocalSpaceIK = aLocalTarget.point;
    }
    else
    {
        const bool grounded = aPawn.PawnMode() == eSnowboardPawnMode::OnGround;
        const bool falling = smoothedLocalSpaceIK.y > aLocalTarget.point.y;
        const float upDamping = grounded ? groundedUpDamping : inAirUpDamping;
        const float downDamping = grounded ? groundedDownDamping : inAirDownDamping;
        const float damping = falling ? downDamping : upDamping;
        // With the default values and a frame of 0.02 s, feet in OnGround mode cover the whole gap
        // upwards but a tenth of it downwards. In the other modes, Grinding and Idle among them,
        // down is the faster way. The dampings are divisors, so they must not be zero.
        smoothedLocalSpaceIK = Vector3::Lerp(smoothedLocalSpaceIK, aLocalTarget.point, deltaTime / damping);
    }
    if (smoothedLocalSpaceNormal != Vector3::Zero())
    {
        smoothedLocalSpaceNormal =
            Vector3::Slerp(smoothedLocalSpaceNormal, aLocalTarget.normal, deltaTime / groundNormalDamping);
    }
    else
    {
        smoothedLocalSpaceNormal = aLocalTarget.normal;
    }
}

void SnowboardFeetIK::PlaceFeet(engine::Animator& aAnimator, const engine::Transform& aRider) const
{
    const Quaternion footRotation =
        Quaternion::LookRotation(aRider.Right(), aRider.TransformDirection(smoothedLocalSpaceNormal));
    aAnimator.SetIKRotation(engine::AvatarIKGoal::LeftFoot, footRotation);
    aAnimator.SetIKRotation(engine::AvatarIKGoal::RightFoot, footRotation);

    const Vector3 centre = aRider.TransformPoint(smoothedLocalSpaceIK);
    // Runs along the feet's own left axis, so the spacing tilts with them; a legSpacing of 0.5
    // puts each foot 0.25 from the centre.
    const Vector3 halfSpacing = (footRotation * Vector3::Left()) * (legSpacing * 0.5f);
    // AnkleOffset reads its bones without a null check, so this test has to come first.
    const bool hasAllBones = leftFoot && rightFoot && leftAnkle && rightAnkle;
    const Vector3 leftOffset = hasAllBones ? AnkleOffset(leftAnkle, leftFoot) : Vector3::Zero();
    const Vector3 rightOffset = hasAllBones ? AnkleOffset(rightAnkle, rightFoot) : Vector3::Zero();
    aAnimator.SetIKPosition(engine::AvatarIKGoal::LeftFoot, centre + halfSpacing + leftOffset);
    aAnimator.SetIKPosition(engine::AvatarIKGoal::RightFoot, centre - halfSpacing + rightOffset);
}
