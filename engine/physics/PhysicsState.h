#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodyShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The Bullet side of colliders and bodies. Private to engine/physics: public headers
// only forward-declare these records.
namespace engine
{

// The user pointer of every collision object and collider shape: whose it is. Both
// references are validated on every use, so a stale pointer can never be followed.
struct CollisionTag
{
    // The collider of a standalone object or of a shape.
    Ref<Collider> collider;
    // The body of a body's object, or the body a standalone trigger rides.
    Ref<Rigidbody> body;
};

struct ColliderState
{
    CollisionTag tag;
    // Data the mesh and height-field shapes point into; declared first so it goes last.
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::vector<float> heights;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::unique_ptr<btCollisionShape> shape;
    // From the object's frame to the shape's frame (the centre offset, already scaled).
    btTransform shapeOffset = btTransform::getIdentity();
    // The collision object while standalone (static geometry or a trigger).
    std::unique_ptr<btCollisionObject> object;
    // The pose last copied from the transform, to notice moves, and the transform's
    // pose version then, so an unmoved collider is skipped without reading its pose.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    std::uint64_t syncedVersion = 0;
    // Registration order in the world: the stable key of contact pairs.
    std::uint64_t sequence = 0;
    // Its place in the world's list of standalone objects, so leaving is not a search.
    std::size_t standaloneIndex = 0;
    bool inWorld = false;
    // A disabled standalone collider stays in Bullet, out of every pair and query, so
    // switching it off and on again neither costs a broadphase rebuild nor reorders the
    // world for everything else.
    bool parked = false;
};

struct BodyState
{
    CollisionTag tag;
    // Stands in for the children while a body has no collider, so its bounds stay valid.
    std::unique_ptr<btEmptyShape> placeholder;
    std::unique_ptr<BodyShape> compound;
    std::unique_ptr<btRigidBody> body;
    // The colliders in the compound's child order.
    std::vector<Ref<Collider>> colliders;
    // From the object's frame to the body's frame (centre of mass, principal axes).
    btTransform massFrame = btTransform::getIdentity();
    Vector3 autoCenterOfMass;
    Vector3 autoInertia{1.0f, 1.0f, 1.0f};
    Quaternion autoInertiaRotation = Quaternion::Identity();
    // The pose last written to the transform, to notice direct transform writes.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    std::uint64_t syncedVersion = 0;
    // The body's pose and the transform's version at the last write-back, so a body that
    // did not move is not written again; version 0 (never a transform's) when the mass
    // frame has changed since.
    btTransform writtenPose = btTransform::getIdentity();
    std::uint64_t writtenVersion = 0;
    btVector3 stepVelocity{0.0f, 0.0f, 0.0f};
    // What Bullet last derived a kinematic body's velocity from, and the velocity: the
    // same poses and step give the same velocity, so a still body need not derive it again.
    struct KinematicStep
    {
        btTransform from = btTransform::getIdentity();
        btTransform to = btTransform::getIdentity();
        btScalar timeStep = 0.0f;
        btVector3 linear{0.0f, 0.0f, 0.0f};
        btVector3 angular{0.0f, 0.0f, 0.0f};
        bool known = false;
    } kinematicStep;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    std::uint64_t sequence = 0;
    bool inWorld = false;
};

// The one door from the layer's own code to the private state of its components.
class PhysicsAccess
{
public:
    static ColliderState* State(const Collider& aCollider) { return aCollider.m_state.get(); }
    static BodyState* State(const Rigidbody& aBody) { return aBody.m_state.get(); }
};

} // namespace engine
