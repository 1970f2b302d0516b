#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

// Centre of mass and principal inertia of a body from its child shapes. Private to
// engine/physics.
namespace engine
{

struct MassProperties
{
    struct Child
    {
        const btCollisionShape* shape;
        // The child's frame in the object's frame.
        btTransform frame;
    };

    // Children share the mass in proportion to the volume of their local bounds, each a
    // solid of uniform density (concave shapes count as their bounding box).
    static MassProperties Compute(const std::vector<Child>& aChildren, btScalar aMass);

    btVector3 centerOfMass{0.0f, 0.0f, 0.0f};
    btVector3 inertia{1.0f, 1.0f, 1.0f};
    btQuaternion inertiaRotation = btQuaternion::getIdentity();
};

} // namespace engine
