#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include "rider/AngleSpring.h"
#include "rider/SnowboardPhysicsMode.h"

// The rider sliding on a rail: the velocity turns onto the rail's one-way direction at
// a floor speed, a correction velocity that never accumulates pulls the grind point
// onto the rail, and the rider leans by its grind balance. Ends the grind at the rail's
// end, too far from it, or when it never got hold and the player stopped trying.
class SnowboardGrindingPhysics : public SnowboardPhysicsMode
{
    ENGINE_CLASS(SnowboardGrindingPhysics)

public:
    static constexpr bool oneWayRails = true;
    static constexpr float offsetMaxFixInterpolationSpeed = 30.0f;

    void OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent) override;
    void OnExitMode() override;
    void PhysicsModeFixedUpdate() override;
    engine::Vector3 GetVelocityAlignmentTargetVector() const override;
    float GetVelocityAlignmentIntensity() const override { return 1.0f; }

    bool IsWithinEngageDistance() const { return distanceToRail < engageDistance; }
    bool Engaged() const { return engaged; }
    float DistanceToRail() const { return distanceToRail; }
    // Rail-up (world up on a level rail), leaned toward the side by the grind balance.
    engine::Vector3 GetUprightSpringTarget() const;

    float minGrindSpeed = 8.0f;
    float engageDistance = 0.3f;
    AngleSpring UprightSpring{50.0f, 180.0f, 0.5f};
    float velocitySmoothing = 30.0f;
    float maxBalanceLean = 0.3f;

private:
    void UpdateDistanceToRail();
    void CheckIfLeftGrind();
    void DoUprightSpring();
    void AdjustVelocityDirection();
    engine::Vector3 GetOffsetFixVelocity() const;

    float onEnterSpeed = 0.0f;
    float distanceToRail = engine::Mathf::MaxValue();
    bool engaged = false;
    engine::Vector3 previousOffsetFixVelocityMod;
};
