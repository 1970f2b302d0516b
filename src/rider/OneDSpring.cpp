/*
 * Steps a damped spring along one axis, keeping velocity and position between calls, so each
 * update continues from the last.
 */
#include "rider/OneDSpring.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& OneDSpring::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<OneDSpring>("Tq_SnowboardGame.OneDSpring")
                                              .Field("Mass", &OneDSpring::Mass)
                                              .Field("Damping", &OneDSpring::Damping)
                                              .Field("Stiffness", &OneDSpring::Stiffness)
                                              .Field("velocity", &OneDSpring::velocity)
                                              .Field("position", &OneDSpring::position)
                                              .NonSerialized("maxDelta", &OneDSpring::maxDelta)
                                              .Build();
    return info;
}

// The argument order differs from the member order. In the last initialiser the outer maxDelta is
// the member and the inner one the parameter.
OneDSpring::OneDSpring(float aStiffness, float aDamping, float aMass, float aStartingPosition, float aStartingVelocity,
                       float maxDelta)
    : Mass(aMass)
    , Damping(aDamping)
    , Stiffness(aStiffness)
    , velocity(aStartingVelocity)
    , position(aStartingPosition)
    , maxDelta(maxDelta)
{
}

void OneDSpring::UpdateSpring(float aTarget, float aDeltaTime)
{
    // With stiffness 100, damping 10, mass 1, target 1 and the spring at rest at 0, the force is
    // 100. Over 0.02 s the velocity becomes 2 and the step 0.04, which a maxDelta of 0.01 cuts to
    // 0.01.
    const float force = -Stiffness * (position - aTarget) - Damping * velocity;
    // Mass is a divisor and must not be 0.
    velocity += force / Mass * aDeltaTime;
    // Only the step is capped; the velocity keeps building so the spring still converges.
    position += engine::Mathf::Clamp(velocity * aDeltaTime, -maxDelta, maxDelta);
}
