#pragma once

#include "engine/math/Vector3.h"

#include <memory>

namespace engine
{

class BulletWorld;

// The physics world of the running engine. Made on first use and owned by that engine
// (through its Physics phase hook), so a fresh engine starts with a fresh world. Each
// fixed step it runs, in order: wheel forces, the drag law, one Bullet step of exactly
// the fixed step length, then the contact and trigger callbacks with the world locked.
// Same inputs give the same results: fixed solver iterations, one substep, and every
// pass walks its lists in the order things joined.
class PhysicsWorld
{
public:
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, made now if it has none.
    static PhysicsWorld& Get();
    // The world of the running engine, or null when none has been made.
    static PhysicsWorld* Find();

    Vector3 GetGravity() const;
    void SetGravity(Vector3 aGravity);
    bool GetIgnoreLayerCollision(int aLayerA, int aLayerB) const;
    void IgnoreLayerCollision(int aLayerA, int aLayerB, bool aIgnore);
    bool IsLocked() const;

    void Step(float aDeltaTime);

    // The Bullet side, for the layer's own files (its type is private to engine/physics).
    BulletWorld& Bullet() const { return *m_bullet; }

private:
    PhysicsWorld();

    std::unique_ptr<BulletWorld> m_bullet;
};

} // namespace engine
