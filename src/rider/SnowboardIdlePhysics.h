#pragma once

#include "rider/AngleSpring.h"
#include "rider/SnowboardPhysicsMode.h"

// The rider standing still: pinned horizontally, no turning about the vertical, the
// leg braked and gripping, held upright. Remembers the facing it was entered with and
// sends the rider into the air when something pushes it past BreakIdleVelocity.
class SnowboardIdlePhysics : public SnowboardPhysicsMode
{
    ENGINE_CLASS(SnowboardIdlePhysics)

public:
    void OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent) override;
    void OnExitMode() override;
    void PhysicsModeFixedUpdate() override;
    float GetVelocityAlignmentIntensity() const override { return 0.0f; }

    float BreakIdleVelocity = 3.0f;
    AngleSpring UprightSpring{50.0f, 180.0f, 0.5f};
    float wheelFriction = 50.0f;

private:
    void SetWheelFriction();
    void ApplyUprightSpringForce();
};
