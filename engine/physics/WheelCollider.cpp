/*
 * Simulates wheels as one ray cast each, with suspension and tyre friction applied as forces on
 * the body that carries them. Enabling a wheel adds it to the Bullet world and disabling or
 * destroying it removes it. PhysicsStep probes the ground, gathers the result in a Contact and
 * passes that through Suspension, ForwardForce and SidewaysForce. Suspension must come first,
 * since its load scales both friction forces. The friction calls also write the slips that end up
 * in m_hit, which GetGroundHit hands out until the next step.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(WheelCollider);

namespace
{
constexpr float RADIANS_PER_SECOND_TO_RPM = 60.0f / (2.0f * Mathf::PI());

// Zero counts as positive; Grip is unaffected, as its magnitude is zero there.
float SignOf(float aValue)
{
    return aValue < 0.0f ? -1.0f : 1.0f;
}

// Mass the body shows to a push along a direction at a point (linear and turning).
float EffectiveMass(const btRigidBody& aBody, Vector3 aPoint, Vector3 aDirection)
{
    const btVector3 arm = ToBullet(aPoint) - aBody.getCenterOfMassPosition();
    // The angular factor removes the turning response about locked axes, so a body that cannot
    // turn shows a larger mass here.
    const btVector3 lever = arm.cross(ToBullet(aDirection)) * aBody.getAngularFactor();
    const btScalar inverse = aBody.getInvMass() + lever.dot(aBody.getInvInertiaTensorWorld() * lever);
    // A body that cannot respond gives 0, which makes the cap in Grip zero and so yields no
    // friction.
    return inverse > 0.0f ? 1.0f / inverse : 0.0f;
}

// Grip against a slip, capped so the slip is at most cancelled within the step.
float Grip(const WheelFrictionCurve& aCurve, float aSlip, float aLoad, float aMass, float aDeltaTime)
{
    const float magnitude = std::fabs(aSlip);
    // The cap is the force that stops the mass within the step: 200 kg slipping at 0.1 m/s with a
    // step of 0.02 s allows at most 1000 N. Without it, a strong curve would reverse the slip each
    // step and make the wheel jitter. aDeltaTime must be positive.
    const float grip = aCurve.Evaluate(magnitude) * aCurve.stiffness * aLoad;
    return -SignOf(aSlip) * std::min(grip, aMass * magnitude / aDeltaTime);
}
} // namespace

// Working data of one step: PhysicsStep fills the geometry, velocity and masses, and the friction
// methods add the slips.
struct WheelCollider::Contact
{
    RaycastHit hit;
    Vector3 up;
    Vector3 forward;
    Vector3 side;
    // Of the body's material at the contact, relative to the ground, m/s.
    Vector3 velocity;
    float extension = 0.0f;
    float forwardMass = 0.0f;
    float sideMass = 0.0f;
    float forwardSlip = 0.0f;
    float sideSlip = 0.0f;
};

const ClassInfo& JointSpring::StaticClass()
{
    static const ClassInfo info = ClassBuilder<JointSpring>("Engine.JointSpring")
                                      .Field("spring", &JointSpring::spring)
                                      .Field("damper", &JointSpring::damper)
                                      .Field("targetPosition", &JointSpring::targetPosition)
                                      .Build();
    return info;
}

const ClassInfo& WheelFrictionCurve::StaticClass()
{
    static const ClassInfo info = ClassBuilder<WheelFrictionCurve>("Engine.WheelFrictionCurve")
                                      .Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
                                      .Field("extremumValue", &WheelFrictionCurve::extremumValue)
                                      .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
                                      .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
                                      .Field("stiffness", &WheelFrictionCurve::stiffness)
                                      .Build();
    return info;
}

float WheelFrictionCurve::Evaluate(float aSlip) const
{
    // Written as a negation so that NaN also gives no grip.
    if (!(aSlip > 0.0f))
    {
        return 0.0f;
    }
    // With an extremum of (0.4, 1), a slip of 0.2 gives t = 0.5 and a value of 0.75. An
    // extremumSlip of zero never enters this branch, so the division is by a positive number.
    if (aSlip < extremumSlip)
    {
        // Hermite from (0, 0) with twice the secant's slope to a flat top: v * t * (2 - t).
        const float t = aSlip / extremumSlip;
        return extremumValue * t * (2.0f - t);
    }
    // The second test covers an asymptote at or before the extremum, which would make the divisor
    // below zero or negative.
    if (aSlip >= asymptoteSlip || asymptoteSlip <= extremumSlip)
    {
        return asymptoteValue;
    }
    // Smoothstep between the two points: from (0.4, 1) to (0.8, 0.5), a slip of 0.6 gives u = 0.5
    // and a value of 0.75.
    const float u = (aSlip - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * u * u * (3.0f - 2.0f * u);
}

const ClassInfo& WheelCollider::StaticClass()
{
    static const ClassInfo info = ClassBuilder<WheelCollider, Component>("Engine.WheelCollider")
                                      .Field("center", &WheelCollider::center)
                                      .Field("radius", &WheelCollider::radius)
                                      .Field("suspensionDistance", &WheelCollider::suspensionDistance)
                                      .Field("suspensionSpring", &WheelCollider::suspensionSpring)
                                      .Field("forwardFriction", &WheelCollider::forwardFriction)
                                      .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
                                      .Field("mass", &WheelCollider::mass)
                                      .Field("brakeTorque", &WheelCollider::brakeTorque)
                                      .Field("motorTorque", &WheelCollider::motorTorque)
                                      .Build();
    return info;
}

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider()
{
    // The world may already be gone. A wheel disabled earlier is removed a second time here, so
    // RemoveWheel has to accept one it no longer holds.
    if (PhysicsWorld* world = PhysicsWorld::Find())
    {
        world->Bullet().RemoveWheel(*this);
    }
}

void WheelCollider::OnEnable()
{
    PhysicsWorld::Get().Bullet().AddWheel(*this);
}

void WheelCollider::OnDisable()
{
    if (PhysicsWorld* world = PhysicsWorld::Find())
    {
        world->Bullet().RemoveWheel(*this);
    }
    m_grounded = false;
    m_hit = {};
}

bool WheelCollider::GetGroundHit(WheelHit& aHit) const
{
    aHit = m_grounded ? m_hit : WheelHit{};
    return m_grounded;
}

Vector3 WheelCollider::Forward() const
{
    return GetTransform().Forward();
}

bool WheelCollider::IsUsable() const
{
    const bool usable = std::isfinite(radius) && radius > 0.0f && std::isfinite(mass) && mass > 0.0f &&
                        std::isfinite(suspensionDistance) && suspensionDistance >= 0.0f;
    if (!usable)
    {
        Log::Error("WheelCollider: radius and mass must be positive and the suspension distance not negative; the "
                   "wheel stays off the ground",
                   this);
    }
    return usable;
}

void WheelCollider::PhysicsStep(float aDeltaTime)
{
    // Cleared before any early return, so a step without contact leaves the wheel ungrounded with
    // an empty hit.
    m_grounded = false;
    m_hit = {};
    Rigidbody* body = GetComponentInParent<Rigidbody>();
    const BodyState* state = body ? PhysicsAccess::State(*body) : nullptr;
    // IsUsable stands last because it logs; a wheel without a simulated dynamic body stays silent.
    if (!state || !state->inWorld || body->IsKinematic() || !IsUsable())
    {
        return;
    }
    const BulletWorld& world = PhysicsWorld::Get().Bullet();
    const Transform& transform = GetTransform();
    Contact contact;
    contact.up = transform.Up();
    QueryFilter filter;
    // The ray meets what the wheel's own layer collides with, and skips the carrying body, whose
    // colliders may surround the wheel centre.
    filter.layerMask = world.CollisionMask(GetSceneObject().GetLayer());
    filter.ignoreBody = body;
    filter.skipIgnoreRaycastLayer = false;
    if (!PhysicsQueries::Raycast(world, transform.TransformPoint(center), -contact.up, suspensionDistance + radius,
                                 filter, contact.hit))
    {
        return;
    }
    const Vector3 point = contact.hit.point;
    Rigidbody* ground = contact.hit.GetRigidbody();
    // Subtracting the ground's velocity lets a wheel stand on a moving platform without slip.
    contact.velocity = body->GetPointVelocity(point) - (ground ? ground->GetPointVelocity(point) : Vector3::Zero());
    // With radius 0.5, a hit at 0.6 means an extension of 0.1; a hit nearer than the radius counts
    // as fully compressed.
    contact.extension = std::clamp(contact.hit.distance - radius, 0.0f, suspensionDistance);
    contact.forward = Vector3::ProjectOnPlane(Forward(), contact.hit.normal).Normalized();
    // The wheel's forward axis is parallel to the ground normal, so its projection vanishes; the
    // right axis still gives a direction along the ground.
    if (contact.forward == Vector3::Zero())
    {
        contact.forward = Vector3::Cross(transform.Right(), contact.hit.normal).Normalized();
    }
    contact.side = Vector3::Cross(contact.hit.normal, contact.forward);
    contact.forwardMass = EffectiveMass(*state->body, point, contact.forward);
    contact.sideMass = EffectiveMass(*state->body, point, contact.side);

    const float load = Suspension(contact);
    const float forwardForce = ForwardForce(contact, load, aDeltaTime);
    const float sideForce = SidewaysForce(contact, load, aDeltaTime);
    const Vector3 total = contact.up * load + contact.forward * forwardForce + contact.side * sideForce;
    body->AddForceAtPosition(total, point);
    // Kinematic ground contributes its velocity above but takes no reaction.
    if (ground && !ground->IsKinematic())
    {
        ground->AddForceAtPosition(-total, point);
    }
    m_grounded = true;
    m_hit = {point, contact.hit.normal,  contact.forward,  contact.side,
             load,  contact.forwardSlip, contact.sideSlip, contact.hit.collider};
}

float WheelCollider::Suspension(const Contact& aContact) const
{
    const float target = std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f) * suspensionDistance;
    const float extensionSpeed = Vector3::Dot(aContact.velocity, aContact.up);
    // With spring 35000, damper 4500 and a target extension of 0.15, a wheel at rest at 0.10
    // pushes 1750 N. If the body rises at 1 m/s, the damper term outweighs that and the result is
    // clamped to 0.
    const float force =
        suspensionSpring.spring * (target - aContact.extension) - suspensionSpring.damper * extensionSpeed;
    return std::max(0.0f, force);
}

float WheelCollider::ForwardForce(Contact& aContact, float aLoad, float aDeltaTime)
{
    const float groundSpeed = Vector3::Dot(aContact.velocity, aContact.forward);
    const float inertia = 0.5f * mass * radius * radius;
    // Spin is derived afresh from the ground speed each step and is not carried over. For mass 20
    // and radius 0.5 the inertia is 2.5, so a motor torque of 250 adds 2 rad/s in 0.02 s.
    float spin = groundSpeed / radius + motorTorque / inertia * aDeltaTime;
    const float brakeStep = std::max(0.0f, brakeTorque) / inertia * aDeltaTime;
    // The brake stops the spin at zero and cannot turn it backwards. At 10 m/s and radius 0.5, a
    // brake step of 4 takes the spin from 20 to 16 rad/s, so the slip is 10 - 8 = 2 and the grip
    // points backwards.
    spin = std::fabs(spin) <= brakeStep ? 0.0f : spin - SignOf(spin) * brakeStep;
    m_rpm = spin * RADIANS_PER_SECOND_TO_RPM;
    aContact.forwardSlip = groundSpeed - spin * radius;
    return Grip(forwardFriction, aContact.forwardSlip, aLoad, aContact.forwardMass, aDeltaTime);
}

float WheelCollider::SidewaysForce(Contact& aContact, float aLoad, float aDeltaTime) const
{
    aContact.sideSlip = Vector3::Dot(aContact.velocity, aContact.side);
    return Grip(sidewaysFriction, aContact.sideSlip, aLoad, aContact.sideMass, aDeltaTime);
}

} // namespace engine
