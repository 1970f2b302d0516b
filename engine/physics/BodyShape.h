#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

// A body's compound shape: Bullet's, with its children replaced in one pass. Private to
// engine/physics.
namespace engine
{

class BodyShape final : public btCompoundShape
{
public:
    struct Child
    {
        btTransform frame;
        btCollisionShape* shape;
    };

    BodyShape();

    // Leaves the shape exactly as removing every child, last first, and adding these in
    // order would: each removal and addition counts in the revision, and the local box
    // only grows (Bullet's removal does not shrink it).
    void ReplaceChildren(const std::vector<Child>& aChildren);
};

} // namespace engine
