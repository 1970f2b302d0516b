/*
 * Keeps a body's settings in plain fields and mirrors them into a Bullet body that exists from
 * Awake on. Setters check their input, store it and then write to Bullet or ask the world to
 * rebuild or refresh the body; drag and gravity use are only stored here. Settings made before
 * Awake still count, because Awake builds from the fields, while velocities, forces and move
 * targets need the state and are dropped without it. Enabling joins the world, disabling leaves
 * it, and destruction drops the body from it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <string>

namespace engine
{

ENGINE_REGISTER_CLASS(Rigidbody);

namespace
{
// Asks Find, not Get, so that teardown never makes a new world just to leave it.
BulletWorld* FindWorld()
{
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? &world->Bullet() : nullptr;
}

bool Has(RigidbodyConstraints aSet, RigidbodyConstraints aFlag)
{
    return (static_cast<int>(aSet) & static_cast<int>(aFlag)) != 0;
}

// A factor for Bullet's per-axis scaling: 0 for a frozen axis, 1 for a free one.
btScalar Free(RigidbodyConstraints aSet, RigidbodyConstraints aFlag)
{
    return Has(aSet, aFlag) ? 0.0f : 1.0f;
}
} // namespace

const ClassInfo& Rigidbody::StaticClass()
{
    // Built once, on the first call. Values set by property pass through the same setters, and so
    // the same checks, as direct calls.
    static const ClassInfo info =
        ClassBuilder<Rigidbody, Component>("Engine.Rigidbody")
            .Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass)
            .Property("drag", &Rigidbody::GetDrag, &Rigidbody::SetDrag)
            .Property("angularDrag", &Rigidbody::GetAngularDrag, &Rigidbody::SetAngularDrag)
            .Property("maxAngularVelocity", &Rigidbody::GetMaxAngularVelocity, &Rigidbody::SetMaxAngularVelocity)
            .Property("useGravity", &Rigidbody::GetUseGravity, &Rigidbody::SetUseGravity)
            .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
            .Property("constraints", &Rigidbody::GetConstraints, &Rigidbody::SetConstraints)
            .Build();
    return info;
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody()
{
    if (BulletWorld* world = FindWorld())
    {
        // Reached even for a body that never woke, so DropBody has to cope with a null state. For
        // the others the state still exists here, since members are destroyed after this body has
        // run.
        world->DropBody(*this);
    }
}

void Rigidbody::Awake()
{
    m_state = std::make_unique<BodyState>();
    BodyState& state = *m_state;
    state.tag.body = this;
    state.placeholder = std::make_unique<btEmptyShape>();
    state.compound = std::make_unique<BodyShape>();
    // The info takes a raw pointer to the compound, so the compound has to exist first and outlive
    // the body. There is no motion state, and the inertia of 1, 1, 1 only fills the slot until
    // ApplyMassProperties sets the real one.
    btRigidBody::btRigidBodyConstructionInfo info(m_mass, nullptr, state.compound.get(), btVector3(1, 1, 1));
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    state.body = std::make_unique<btRigidBody>(info);
    // Points into the heap-allocated state, so the address holds for as long as m_state is not
    // replaced.
    state.body->setUserPointer(&state.tag);
    ApplyFlags();
    ApplyConstraints();
    ApplyMassProperties();
}

void Rigidbody::OnEnable()
{
    // Get makes the world if this is the first thing to need one; the leaving paths use FindWorld
    // instead.
    PhysicsWorld::Get().Bullet().AddBody(*this);
}

void Rigidbody::OnDisable()
{
    if (BulletWorld* world = FindWorld())
    {
        world->RemoveBody(*this);
    }
}

void Rigidbody::OnDestroy()
{
    if (BulletWorld* world = FindWorld())
    {
        world->DropBody(*this);
    }
}

Vector3 Rigidbody::GetPosition() const
{
    // Read from the transform because the Bullet body's origin sits at the centre of mass, not at
    // the object's origin.
    return GetTransform().GetPosition();
}

Quaternion Rigidbody::GetRotation() const
{
    return GetTransform().GetRotation();
}

Vector3 Rigidbody::GetVelocity() const
{
    return m_state ? FromBullet(m_state->body->getLinearVelocity()) : Vector3::Zero();
}

Vector3 Rigidbody::GetAngularVelocity() const
{
    return m_state ? FromBullet(m_state->body->getAngularVelocity()) : Vector3::Zero();
}

Vector3 Rigidbody::GetCenterOfMass() const
{
    // An explicit centre wins over the derived one; before Awake there is none derived, so zero
    // stands in.
    return m_centerOfMass.value_or(m_state ? m_state->autoCenterOfMass : Vector3::Zero());
}

Vector3 Rigidbody::GetWorldCenterOfMass() const
{
    return m_state ? FromBullet(m_state->body->getCenterOfMassPosition())
                   : GetTransform().TransformPoint(GetCenterOfMass());
}

Vector3 Rigidbody::GetInertiaTensor() const
{
    return m_inertiaTensor.value_or(m_state ? m_state->autoInertia : Vector3::One());
}

Quaternion Rigidbody::GetInertiaTensorRotation() const
{
    return m_inertiaTensorRotation.value_or(m_state ? m_state->autoInertiaRotation : Quaternion::Identity());
}

Vector3 Rigidbody::GetPointVelocity(Vector3 aWorldPoint) const
{
    if (!m_state)
    {
        return Vector3::Zero();
    }
    const btRigidBody& body = *m_state->body;
    // Linear velocity plus spin crossed with the arm, which must start at the centre of mass. With
    // no linear velocity, a spin of (0, 2, 0) and an arm of (0, 0, 3) give (6, 0, 0).
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(aWorldPoint) - body.getCenterOfMassPosition()));
}

void Rigidbody::SetMass(float aMass)
{
    // Zero is refused too, because Bullet takes a zero mass for an immovable body;
    // SetMassProperties uses that for kinematic ones.
    if (!std::isfinite(aMass) || aMass <= 0.0f)
    {
        Log::Error("Rigidbody: mass must be positive and finite; keeping the previous mass", this);
        return;
    }
    m_mass = aMass;
    if (m_state)
    {
        PhysicsWorld::Get().Bullet().RebuildBody(*this);
    }
}

void Rigidbody::SetDrag(float aDrag)
{
    if (CheckScalar(aDrag, 0.0f, "drag"))
    {
        // Nothing goes to Bullet, whose own damping ApplyFlags holds at zero.
        m_drag = aDrag;
    }
}

void Rigidbody::SetAngularDrag(float aDrag)
{
    if (CheckScalar(aDrag, 0.0f, "angularDrag"))
    {
        m_angularDrag = aDrag;
    }
}

void Rigidbody::SetMaxAngularVelocity(float aMax)
{
    if (CheckScalar(aMax, 0.0f, "maxAngularVelocity"))
    {
        // The current spin is left as it is; SetAngularVelocity reads the limit on its next call.
        m_maxAngularVelocity = aMax;
    }
}

void Rigidbody::SetUseGravity(bool aUseGravity)
{
    m_useGravity = aUseGravity;
}

void Rigidbody::SetIsKinematic(bool aIsKinematic)
{
    if (aIsKinematic == m_isKinematic)
    {
        return;
    }
    m_isKinematic = aIsKinematic;
    if (!m_state)
    {
        return;
    }
    // A body in the world is refreshed through the world. Outside it, flags and mass are set
    // directly, and both must follow, as each depends on m_isKinematic.
    if (m_state->inWorld)
    {
        PhysicsWorld::Get().Bullet().RefreshBody(*this);
        return;
    }
    ApplyFlags();
    ApplyMassProperties();
}

void Rigidbody::SetConstraints(RigidbodyConstraints aConstraints)
{
    m_constraints = aConstraints;
    ApplyConstraints();
}

void Rigidbody::SetPosition(Vector3 aPosition)
{
    if (CheckVector(aPosition, "position"))
    {
        // Moves the transform at once, whereas MovePosition only records a target in the state.
        GetTransform().SetPosition(aPosition);
    }
}

void Rigidbody::SetRotation(Quaternion aRotation)
{
    // CheckVector covers three components, so w is tested on its own.
    if (CheckVector({aRotation.x, aRotation.y, aRotation.z}, "rotation") && std::isfinite(aRotation.w))
    {
        GetTransform().SetRotation(aRotation.Normalized());
    }
}

void Rigidbody::MovePosition(Vector3 aPosition)
{
    if (m_state && CheckVector(aPosition, "position"))
    {
        // Holds one target, so a later call replaces an earlier one that has not been used yet.
        m_state->movePosition = aPosition;
    }
}

void Rigidbody::MoveRotation(Quaternion aRotation)
{
    if (m_state && CheckVector({aRotation.x, aRotation.y, aRotation.z}, "rotation") && std::isfinite(aRotation.w))
    {
        m_state->moveRotation = aRotation.Normalized();
    }
}

void Rigidbody::SetVelocity(Vector3 aVelocity)
{
    if (m_state && CheckVector(aVelocity, "velocity"))
    {
        // Bullet does not apply the factor in this setter, so it is applied here to keep frozen
        // axes still: with Y frozen, (3, 4, 5) becomes (3, 0, 5).
        m_state->body->setLinearVelocity(ToBullet(aVelocity) * m_state->body->getLinearFactor());
    }
}

void Rigidbody::SetAngularVelocity(Vector3 aVelocity)
{
    if (!m_state || !CheckVector(aVelocity, "angular velocity"))
    {
        return;
    }
    btVector3 velocity = ToBullet(aVelocity) * m_state->body->getAngularFactor();
    // Measured after the frozen axes are removed, so they don't use up the limit. Scaling keeps
    // the axis of spin: with a limit of 7, (0, 14, 0) is halved to (0, 7, 0). The division is
    // never by zero, since the length exceeds a limit that the setter keeps from being negative.
    if (velocity.length() > m_maxAngularVelocity)
    {
        velocity *= m_maxAngularVelocity / velocity.length();
    }
    m_state->body->setAngularVelocity(velocity);
}

void Rigidbody::SetCenterOfMass(Vector3 aLocalPoint)
{
    if (CheckVector(aLocalPoint, "centerOfMass"))
    {
        m_centerOfMass = aLocalPoint;
        if (m_state)
        {
            // The centre is part of the mass frame that ties the Bullet body to the object, so
            // more than one number changes.
            PhysicsWorld::Get().Bullet().RebuildBody(*this);
        }
    }
}

void Rigidbody::ResetCenterOfMass()
{
    m_centerOfMass.reset();
    if (m_state)
    {
        PhysicsWorld::Get().Bullet().RebuildBody(*this);
    }
}

void Rigidbody::SetInertiaTensor(Vector3 aMoments)
{
    // Each moment must be above zero because Bullet reads a zero moment as no rotation about that
    // axis.
    if (!CheckVector(aMoments, "inertiaTensor") || aMoments.x <= 0.0f || aMoments.y <= 0.0f || aMoments.z <= 0.0f)
    {
        Log::Error("Rigidbody: inertiaTensor needs positive moments; keeping the previous tensor", this);
        return;
    }
    m_inertiaTensor = aMoments;
    if (m_state)
    {
        PhysicsWorld::Get().Bullet().RebuildBody(*this);
    }
}

void Rigidbody::SetInertiaTensorRotation(Quaternion aRotation)
{
    if (!CheckVector({aRotation.x, aRotation.y, aRotation.z}, "inertiaTensorRotation") || !std::isfinite(aRotation.w))
    {
        return;
    }
    // Normalised because it becomes the rotation of the mass frame.
    m_inertiaTensorRotation = aRotation.Normalized();
    if (m_state)
    {
        PhysicsWorld::Get().Bullet().RebuildBody(*this);
    }
}

void Rigidbody::ResetInertiaTensor()
{
    // Moments and rotation describe one tensor, so both overrides go together and the derived pair
    // takes over.
    m_inertiaTensor.reset();
    m_inertiaTensorRotation.reset();
    if (m_state)
    {
        PhysicsWorld::Get().Bullet().RebuildBody(*this);
    }
}

void Rigidbody::AddForce(Vector3 aForce, ForceMode aMode)
{
    if (!m_state || m_isKinematic || !CheckVector(aForce, "force"))
    {
        return;
    }
    btRigidBody& body = *m_state->body;
    const btVector3 force = ToBullet(aForce);
    // Forces build up until Bullet integrates them, while impulses change the velocity at once.
    // Bullet divides both by the mass, so the two modes that should ignore it multiply by it
    // first: at mass 4, a velocity change of 3 is an impulse of 12, which gives 3 again.
    switch (aMode)
    {
        case ForceMode::Force:
            body.applyCentralForce(force);
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(force * m_mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(force);
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(force * m_mass);
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 aForce, ForceMode aMode)
{
    // Only the rotation is applied, so the object's scale does not alter the force.
    AddForce(GetRotation() * aForce, aMode);
}

// Acceleration and velocity change bypass the inertia, so they act on the angular
// velocity directly (the former over one fixed step).
void Rigidbody::AddTorque(Vector3 aTorque, ForceMode aMode)
{
    if (!m_state || m_isKinematic || !CheckVector(aTorque, "torque"))
    {
        return;
    }
    btRigidBody& body = *m_state->body;
    const btVector3 torque = ToBullet(aTorque);
    switch (aMode)
    {
        case ForceMode::Force:
            body.applyTorque(torque);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(torque);
            break;
        case ForceMode::Acceleration:
            // Takes effect at once rather than building up like a torque. The angular factor is
            // applied by hand because setAngularVelocity does not do it, unlike applyTorque. With
            // a fixed step of 0.02, 50 about an axis adds 1 to the spin.
            body.setAngularVelocity(body.getAngularVelocity() +
                                    torque * body.getAngularFactor() * Time::FixedDeltaTime());
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + torque * body.getAngularFactor());
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 aTorque, ForceMode aMode)
{
    AddTorque(GetRotation() * aTorque, aMode);
}

void Rigidbody::AddForceAtPosition(Vector3 aForce, Vector3 aWorldPoint, ForceMode aMode)
{
    if (!m_state || m_isKinematic || !CheckVector(aForce, "force") || !CheckVector(aWorldPoint, "position"))
    {
        return;
    }
    btRigidBody& body = *m_state->body;
    // The arm runs from the centre of mass in world axes, and its cross product with the force is
    // the torque: an arm of (2, 0, 0) and a force of (0, 0, 10) give (0, -20, 0).
    const btVector3 arm = ToBullet(aWorldPoint) - body.getCenterOfMassPosition();
    const btVector3 force = ToBullet(aForce);
    switch (aMode)
    {
        case ForceMode::Force:
            body.applyForce(force, arm);
            break;
        case ForceMode::Acceleration:
            // The mass cancels out of the linear part only; the turning part is still divided by
            // the inertia.
            body.applyForce(force * m_mass, arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(force, arm);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(force * m_mass, arm);
            break;
    }
}

void Rigidbody::ApplyMassProperties()
{
    if (!m_state)
    {
        return;
    }
    // Must come first: updateInertiaTensor derives the world-space inverse inertia from the local
    // one set here and the current orientation.
    SetMassProperties();
    m_state->body->updateInertiaTensor();
}

void Rigidbody::SetMassProperties()
{
    BodyState& state = *m_state;
    // Read through the getters, so explicit overrides win over derived values. The state must
    // exist, as it is not checked here.
    const Vector3 centre = GetCenterOfMass();
    state.massFrame = btTransform(ToBullet(GetInertiaTensorRotation()), ToBullet(centre));
    // Under a new mass frame the same Bullet pose means a different transform pose, so the next
    // write-back must not be skipped as unmoved.
    state.writtenVersion = 0;
    if (m_isKinematic)
    {
        // Zero mass keeps forces and contacts from moving the body. m_mass is untouched, so
        // turning kinematic off brings the old mass back.
        state.body->setMassProps(0.0f, btVector3(0, 0, 0));
    }
    else
    {
        // Three moments are enough because the mass frame's rotation already lines the body up
        // with its principal axes.
        state.body->setMassProps(m_mass, ToBullet(GetInertiaTensor()));
    }
}

// Bullet's own gravity, damping, sleeping and gyroscopic terms are off: the layer
// applies gravity per body and drag by its own law.
void Rigidbody::ApplyFlags()
{
    if (!m_state)
    {
        return;
    }
    btRigidBody& body = *m_state->body;
    // The kinematic bit is cleared first so that a body can turn dynamic again; the other bits
    // already set are kept.
    int flags = (body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT) | BulletWorld::BaseFlags();
    if (m_isKinematic)
    {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body.setCollisionFlags(flags);
    // Replaces the whole set of flags, which is what clears Bullet's default gyroscopic one.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setDamping(0.0f, 0.0f);
    // Forced, because the plain setter will not leave certain states.
    body.forceActivationState(DISABLE_DEACTIVATION);
}

void Rigidbody::ApplyConstraints()
{
    if (!m_state)
    {
        return;
    }
    using C = RigidbodyConstraints;
    const btVector3 linear(Free(m_constraints, C::FreezePositionX), Free(m_constraints, C::FreezePositionY),
                           Free(m_constraints, C::FreezePositionZ));
    const btVector3 angular(Free(m_constraints, C::FreezeRotationX), Free(m_constraints, C::FreezeRotationY),
                            Free(m_constraints, C::FreezeRotationZ));
    btRigidBody& body = *m_state->body;
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    // The factors only scale later changes, so existing motion is scaled here to stop a newly
    // frozen axis at once: with X frozen, (1, 2, 3) becomes (0, 2, 3). Freeing an axis later does
    // not restore its speed.
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
}

bool Rigidbody::CheckVector(Vector3 aValue, const char* aWhat) const
{
    // Callers that need the state test it before calling this, so a call made before Awake is
    // dropped without a log entry.
    if (std::isfinite(aValue.x) && std::isfinite(aValue.y) && std::isfinite(aValue.z))
    {
        return true;
    }
    Log::Error(std::string("Rigidbody: ") + aWhat + " is not a finite vector; ignored", this);
    return false;
}

bool Rigidbody::CheckScalar(float aValue, float aMinimum, const char* aWhat) const
{
    // The minimum itself passes, so zero drag is valid. The message below speaks of negative
    // values, which fits the minimum of 0 that the setters here pass.
    if (std::isfinite(aValue) && aValue >= aMinimum)
    {
        return true;
    }
    Log::Error(std::string("Rigidbody: ") + aWhat + " must be finite and not negative; keeping the previous value",
               this);
    return false;
}

} // namespace engine
