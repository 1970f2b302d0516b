#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace engine
{

struct BodyState;

// How a force or torque argument is read. Force and Acceleration act over the next
// step (the value is per second); Impulse and VelocityChange change the velocity at
// once. Acceleration and VelocityChange ignore mass (and, for torques, inertia).
enum class ForceMode
{
    Force = 0,
    Acceleration = 5,
    Impulse = 1,
    VelocityChange = 2,
};
ENGINE_ENUM(ForceMode, "Engine.ForceMode", Force, Acceleration, Impulse, VelocityChange)

// Axes a body may not move along or turn about (world axes), as bit flags.
enum class RigidbodyConstraints
{
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
ENGINE_ENUM(RigidbodyConstraints, "Engine.RigidbodyConstraints", None, FreezePositionX, FreezePositionY,
            FreezePositionZ, FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation,
            FreezeAll)

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

// A simulated body: the colliders on its object and its children are its shape. The
// transform follows the body after each physics step; a direct write to the transform,
// or to the position or rotation here, teleports the body at the next step (velocities
// are kept). Drag
// is the layer's per-step law v <- v * max(0, 1 - drag * dt), for the linear and the
// angular velocity. Bodies never sleep. All vectors are in world space, angular ones in
// rad/s; the centre of mass and inertia are in the object's local frame.
class Rigidbody final : public Component
{
    ENGINE_CLASS(Rigidbody)

public:
    static constexpr float DEFAULT_MAX_ANGULAR_VELOCITY = 7.0f;

    Rigidbody();
    ~Rigidbody() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float GetMass() const { return m_mass; }
    float GetDrag() const { return m_drag; }
    float GetAngularDrag() const { return m_angularDrag; }
    float GetMaxAngularVelocity() const { return m_maxAngularVelocity; }
    bool GetUseGravity() const { return m_useGravity; }
    bool IsKinematic() const { return m_isKinematic; }
    RigidbodyConstraints GetConstraints() const { return m_constraints; }
    bool IsSleeping() const { return false; }

    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    Vector3 GetVelocity() const;
    Vector3 GetAngularVelocity() const;
    Vector3 GetCenterOfMass() const;
    Vector3 GetWorldCenterOfMass() const;
    // Principal moments, kg·m², and the rotation of their axes in the object's frame.
    Vector3 GetInertiaTensor() const;
    Quaternion GetInertiaTensorRotation() const;
    // Velocity of the body's material at a world point.
    Vector3 GetPointVelocity(Vector3 aWorldPoint) const;

    void SetMass(float aMass);
    void SetDrag(float aDrag);
    void SetAngularDrag(float aDrag);
    void SetMaxAngularVelocity(float aMax);
    void SetUseGravity(bool aUseGravity);
    void SetIsKinematic(bool aIsKinematic);
    void SetConstraints(RigidbodyConstraints aConstraints);

    void SetPosition(Vector3 aPosition);
    void SetRotation(Quaternion aRotation);
    // Kinematic bodies travel to the target during the next step, pushing what they
    // meet; other bodies are placed there at the next step.
    void MovePosition(Vector3 aPosition);
    void MoveRotation(Quaternion aRotation);
    void SetVelocity(Vector3 aVelocity);
    void SetAngularVelocity(Vector3 aVelocity);
    // Setting the centre of mass or the inertia stops their computation from the
    // colliders until the matching Reset.
    void SetCenterOfMass(Vector3 aLocalPoint);
    void ResetCenterOfMass();
    void SetInertiaTensor(Vector3 aMoments);
    void SetInertiaTensorRotation(Quaternion aRotation);
    void ResetInertiaTensor();

    void AddForce(Vector3 aForce, ForceMode aMode = ForceMode::Force);
    void AddRelativeForce(Vector3 aForce, ForceMode aMode = ForceMode::Force);
    void AddTorque(Vector3 aTorque, ForceMode aMode = ForceMode::Force);
    void AddRelativeTorque(Vector3 aTorque, ForceMode aMode = ForceMode::Force);
    void AddForceAtPosition(Vector3 aForce, Vector3 aWorldPoint, ForceMode aMode = ForceMode::Force);

private:
    friend class PhysicsAccess;
    friend class BulletWorld;

    // Pushes mass, inertia, centre of mass, flags and locks into the Bullet body.
    void ApplyMassProperties();
    // The same, leaving the world inertia to the caller, who sets a new pose first.
    void SetMassProperties();
    // Centre of mass, inertia and its rotation all set by hand: the computed ones are
    // never read until one is reset (which rebuilds the body).
    bool MassPropertiesAllSet() const { return m_centerOfMass && m_inertiaTensor && m_inertiaTensorRotation; }
    void ApplyFlags();
    void ApplyConstraints();
    bool CheckVector(Vector3 aValue, const char* aWhat) const;
    bool CheckScalar(float aValue, float aMinimum, const char* aWhat) const;

    std::unique_ptr<BodyState> m_state;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_maxAngularVelocity = DEFAULT_MAX_ANGULAR_VELOCITY;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    std::optional<Vector3> m_centerOfMass;
    std::optional<Vector3> m_inertiaTensor;
    std::optional<Quaternion> m_inertiaTensorRotation;
};

} // namespace engine
