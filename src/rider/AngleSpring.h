#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

namespace engine
{
class Rigidbody;
} // namespace engine

// A torque spring that turns one axis of a rigid body toward a target direction. The
// torque grows with the angle between them, is scaled by the body's inertia and angular
// drag (so it acts like the same angular acceleration on light and heavy bodies), and
// fades while the body already turns toward the target. Stateless: each call reads the
// body afresh. Stored with its owner's tuning values.
class AngleSpring
{
    ENGINE_RECORD(AngleSpring)

public:
    // A constructor argument of this value (or any negative one) keeps the default.
    static constexpr float KEEP_DEFAULT = -1.0f;
    static constexpr float DEFAULT_MAX_TORQUE = 40.0f;
    static constexpr float DEFAULT_DAMPING = 1.0f;
    static constexpr float DEFAULT_MAX_TORQUE_ANGLE = 30.0f;
    // Set on every application so the spring is never capped by the body's default limit.
    static constexpr float ALIGN_MAX_ANGULAR_VELOCITY = 1000.0f;

    AngleSpring(float aMaxTorque, float aMaxTorqueAngle, float aDamping);

    // Adds this step's continuous torque. aLocalAxisToAlign is a world direction (one of
    // the body's axes as it points now); nothing happens unless intensityMultiplier > 0.
    void AlignToNormal(engine::Rigidbody& aRigidBody, engine::Vector3 aTargetVector, engine::Vector3 aLocalAxisToAlign,
                       float intensityMultiplier) const;

    // The torque that turns localDirection toward targetWorldDirection, without applying
    // it; zero when the two are parallel or opposite. damping <= 0 switches damping off.
    static engine::Vector3 RigidbodyRotateTowardsTorque(const engine::Rigidbody& rigidBody,
                                                        engine::Vector3 localDirection,
                                                        engine::Vector3 targetWorldDirection, float torqueValue,
                                                        float damping);

    float maxTorque = DEFAULT_MAX_TORQUE;
    float damping = DEFAULT_DAMPING;
    // Degrees.
    float maxTorqueAngle = DEFAULT_MAX_TORQUE_ANGLE;
    // Maps angle / maxTorqueAngle to the fraction of maxTorque.
    engine::AnimationCurve forceVsMaxAngleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};
