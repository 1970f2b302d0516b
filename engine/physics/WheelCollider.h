#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

class Collider;
class Rigidbody;

// A suspension spring. For a wheel, targetPosition is the rest extension as a share of
// the travel: 0 fully compressed, 1 fully extended.
struct JointSpring
{
    ENGINE_RECORD(JointSpring)

    // N/m and N·s/m.
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

// Grip against slip: a Hermite curve from (0, 0) rising to (extremumSlip, extremumValue)
// with a flat top there, then easing with flat ends to (asymptoteSlip, asymptoteValue)
// and holding that value beyond. The force is the curve value times stiffness times the
// wheel's normal force.
struct WheelFrictionCurve
{
    ENGINE_RECORD(WheelFrictionCurve)

    // The curve's value (before stiffness) at a slip magnitude, m/s.
    float Evaluate(float aSlip) const;

    float extremumSlip = 1.0f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
};

// The ground contact of a grounded wheel.
struct WheelHit
{
    Vector3 point;
    Vector3 normal;
    // Along the ground: the wheel's forward axis and its right, unit vectors.
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    // The suspension's push along the wheel's up axis, N.
    float force = 0.0f;
    // Contact-point slip, m/s: forward positive while braking (the ground outruns the
    // wheel), negative while driving; sideways along sidewaysDir.
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Ref<Collider> collider;
};

// A ray-cast wheel on the nearest Rigidbody above it (its object or a parent), written
// in the layer. Each fixed step, before drag and the Bullet step, it casts from its
// centre down its up axis over the suspension travel plus the radius, and on a hit
// applies at the contact point:
// - suspension: spring * (targetPosition * suspensionDistance - extension) - damper *
//   extension speed, never pulling;
// - friction, from the slip of the contact point: sideways slip is the contact velocity
//   along the wheel's right; forward slip is the contact velocity along its forward
//   minus the wheel's rim speed. The wheel rolls with the ground except that the brake
//   torque (up to standstill) and the motor torque change its spin through its inertia
//   (mass * radius² / 2) over the step. Each axis gets curve(|slip|) * stiffness *
//   suspension force against the slip, capped at the force that cancels the slip within
//   one step for the body's effective mass at the contact.
// A dynamic body hit at the contact receives the opposite force.
class WheelCollider final : public Component
{
    ENGINE_CLASS(WheelCollider)

public:
    WheelCollider();
    ~WheelCollider() override;

    void OnEnable() override;
    void OnDisable() override;

    bool IsGrounded() const { return m_grounded; }
    // False, leaving aHit empty, while not grounded.
    bool GetGroundHit(WheelHit& aHit) const;
    // The wheel's own forward axis (its transform's forward), world space.
    Vector3 Forward() const;
    float GetRpm() const { return m_rpm; }

    // Wheel centre in the object's local frame, m.
    Vector3 center;
    float radius = 0.5f;
    // Suspension travel, m.
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    // kg; sets the wheel's spin inertia.
    float mass = 20.0f;
    // N·m.
    float brakeTorque = 0.0f;
    float motorTorque = 0.0f;

private:
    friend class BulletWorld;

    struct Contact;

    // One fixed step: ground probe, suspension and friction forces.
    void PhysicsStep(float aDeltaTime);
    bool IsUsable() const;
    float Suspension(const Contact& aContact) const;
    float ForwardForce(Contact& aContact, float aLoad, float aDeltaTime);
    float SidewaysForce(Contact& aContact, float aLoad, float aDeltaTime) const;

    WheelHit m_hit;
    float m_rpm = 0.0f;
    bool m_grounded = false;
};

} // namespace engine
