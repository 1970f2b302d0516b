#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "rider/SnowboardIK.h"

namespace engine
{
class Transform;
} // namespace engine

class SnowboardPawn;
class SnowboardPhysicsComponent;

// Plants both feet on the snow under the board, or on the rail while grinding: the goal
// is smoothed in the rider's local space, kept above the leg's full extension, and the
// two foot goals sit legSpacing apart across the board, turned with the surface.
class SnowboardFeetIK : public SnowboardIK
{
    ENGINE_CLASS(SnowboardFeetIK)

public:
    void OnAnimatorIK(int aLayerIndex) override;

    // The toe and ankle bones of the dressed mesh; any of them may be none.
    void Initialize(engine::Transform* aLeftFoot, engine::Transform* aRightFoot, engine::Transform* aLeftAnkle,
                    engine::Transform* aRightAnkle);

    // The point of segment AB nearest to aPoint.
    static engine::Vector3 GetClosestPointOnLineSegment(engine::Vector3 aLinePointA, engine::Vector3 aLinePointB,
                                                        engine::Vector3 aPoint);

    // Stored with the rider template.
    engine::Ref<SnowboardPhysicsComponent> physicsComponent;
    // Metres between the two foot goals.
    float legSpacing = 0.5f;

    // Construction defaults. Lengths in metres, dampings are smoothing times in seconds.
    float ikBuffer = 0.12f;
    float inAirLegLength = 0.4f;
    float groundedUpDamping = 0.02f;
    float groundedDownDamping = 0.2f;
    float inAirUpDamping = 0.2f;
    float inAirDownDamping = 0.05f;
    float maxLegExtension = 0.3f;
    float groundNormalDamping = 0.1f;

    // Smoothing state in the rider's local space; zero means "not started yet".
    engine::Vector3 smoothedLocalSpaceIK = engine::Vector3::Zero();
    engine::Vector3 smoothedLocalSpaceNormal = engine::Vector3::Up();

    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
    engine::Ref<engine::Transform> leftAnkle;
    engine::Ref<engine::Transform> rightAnkle;

private:
    struct GroundTarget
    {
        engine::Vector3 point;
        engine::Vector3 normal;
    };

    GroundTarget FindGroundTarget(const SnowboardPawn& aPawn, const SnowboardPhysicsComponent& aPhysics) const;
    GroundTarget ToLocalTarget(const SnowboardPawn& aPawn, const SnowboardPhysicsComponent& aPhysics,
                               const GroundTarget& aWorldTarget) const;
    void SmoothTarget(const SnowboardPawn& aPawn, const GroundTarget& aLocalTarget);
    void PlaceFeet(engine::Animator& aAnimator, const engine::Transform& aRider) const;
};
