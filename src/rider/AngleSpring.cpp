/*
 * Computes and applies a torque that swings a chosen axis of a rigid body toward a target
 * direction. AlignToNormal turns the angle between them into a strength, and
 * RigidbodyRotateTowardsTorque turns that strength into a world-space torque fitted to the body's
 * inertia, motion and drag.
 */
#include "rider/AngleSpring.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"

using engine::ForceMode;
using engine::Mathf;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

namespace
{
float ValueOrDefault(float aArgument, float aDefault)
{
    // Zero counts as a real value: a damping of 0 stays 0 and switches damping off, while -1 gives
    // the default of 1.
    return aArgument >= 0.0f ? aArgument : aDefault;
}
} // namespace

const engine::ClassInfo& AngleSpring::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AngleSpring>("Tq_SnowboardGame.AngleSpring")
                                              .Field("maxTorque", &AngleSpring::maxTorque)
                                              .Field("damping", &AngleSpring::damping)
                                              .Field("maxTorqueAngle", &AngleSpring::maxTorqueAngle)
                                              .Field("forceVsMaxAngleCurve", &AngleSpring::forceVsMaxAngleCurve)
                                              .Build();
    return info;
}

// The arguments run torque, angle, damping, unlike the members; all are floats, so a swapped pair
// still compiles.
AngleSpring::AngleSpring(float aMaxTorque, float aMaxTorqueAngle, float aDamping)
    : maxTorque(ValueOrDefault(aMaxTorque, DEFAULT_MAX_TORQUE))
    , damping(ValueOrDefault(aDamping, DEFAULT_DAMPING))
    , maxTorqueAngle(ValueOrDefault(aMaxTorqueAngle, DEFAULT_MAX_TORQUE_ANGLE))
{
}

void AngleSpring::AlignToNormal(Rigidbody& aRigidBody, Vector3 aTargetVector, Vector3 aLocalAxisToAlign,
                                float intensityMultiplier) const
{
    if (intensityMultiplier <= 0.0f)
    {
        return;
    }
    const Vector3 target = aTargetVector.Normalized();
    const float angle = Vector3::Angle(aLocalAxisToAlign, target);
    // With the defaults, 15 degrees gives 15 / 30 = 0.5 and a strength of 0.5 * 40 = 20. The clamp
    // keeps the strength within maxTorque whatever the curve returns. maxTorqueAngle is a divisor
    // and must be above 0.
    const float fraction = Mathf::Clamp01(forceVsMaxAngleCurve.Evaluate(angle / maxTorqueAngle));
    const Vector3 torque =
        RigidbodyRotateTowardsTorque(aRigidBody, aLocalAxisToAlign, target, fraction * maxTorque, damping);
    aRigidBody.SetMaxAngularVelocity(ALIGN_MAX_ANGULAR_VELOCITY);
    aRigidBody.AddTorque(torque * intensityMultiplier, ForceMode::Force);
}

Vector3 AngleSpring::RigidbodyRotateTowardsTorque(const Rigidbody& rigidBody, Vector3 localDirection,
                                                  Vector3 targetWorldDirection, float torqueValue, float damping)
{
    // Normalising drops the sine of the angle from the cross product, so torqueValue alone sets
    // the strength.
    const Vector3 axis = Vector3::Cross(localDirection, targetWorldDirection.Normalized()).Normalized();
    // The inertia tensor is a plain vector only in the body's principal axes, so the torque is
    // rotated into that frame, scaled, and rotated back.
    const Quaternion principal = rigidBody.GetRotation() * rigidBody.GetInertiaTensorRotation();
    // Scaling by the principal moments makes torqueValue an angular acceleration.
    const Vector3 localTorque = Quaternion::Inverse(principal) * (axis * torqueValue);
    Vector3 torque = principal * Vector3::Scale(rigidBody.GetInertiaTensor(), localTorque);
    if (damping > 0.0f)
    {
        // Only turning toward the target (positive speed about the axis) fades the torque.
        const float towardSpeed = Vector3::Dot(rigidBody.GetAngularVelocity(), axis);
        // With damping 1, a speed of 0.25 toward the target leaves 0.75 of the torque and a speed
        // of 1 or more leaves none. Turning away clamps to 0 and keeps it whole.
        torque *= 1.0f - Mathf::Clamp01(towardSpeed * damping);
    }
    // A body with no angular drag gets no torque at all.
    return torque * rigidBody.GetAngularDrag();
}
