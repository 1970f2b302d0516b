/*
 * Keeps at most one current world behind a file-level pointer and forwards settings and steps to
 * its Bullet side. Get makes the world on demand and gives it to a hook on the engine's Physics
 * phase, which steps it by the fixed delta time. When the hook goes, so does the world.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine
{

namespace
{
PhysicsWorld* s_current = nullptr;

// The engine's hook list owns the world, so it goes when its engine goes.
struct WorldOwner
{
    std::unique_ptr<PhysicsWorld> world;

    ~WorldOwner()
    {
        // Runs before the world member is destroyed, so Find already answers null during that
        // teardown; a newer current world is left alone.
        if (s_current == world.get())
        {
            s_current = nullptr;
        }
    }
};
} // namespace

PhysicsWorld::PhysicsWorld()
    : m_bullet(std::make_unique<BulletWorld>())
{
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get()
{
    if (s_current)
    {
        return *s_current;
    }
    auto owner = std::make_shared<WorldOwner>();
    owner->world.reset(new PhysicsWorld());
    s_current = owner->world.get();
    // The captured pointer keeps the owner, and so the world, alive after this returns.
    Engine::Instance().AddPhaseHook(FramePhase::Physics, [owner]() { owner->world->Step(Time::FixedDeltaTime()); });
    return *s_current;
}

PhysicsWorld* PhysicsWorld::Find()
{
    return s_current;
}

Vector3 PhysicsWorld::GetGravity() const
{
    return m_bullet->GetGravity();
}

void PhysicsWorld::SetGravity(Vector3 aGravity)
{
    m_bullet->SetGravity(aGravity);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int aLayerA, int aLayerB) const
{
    return !m_bullet->LayersCollide(aLayerA, aLayerB);
}

void PhysicsWorld::IgnoreLayerCollision(int aLayerA, int aLayerB, bool aIgnore)
{
    m_bullet->SetLayersCollide(aLayerA, aLayerB, !aIgnore);
}

bool PhysicsWorld::IsLocked() const
{
    return m_bullet->IsLocked();
}

void PhysicsWorld::Step(float aDeltaTime)
{
    m_bullet->Step(aDeltaTime);
}

} // namespace engine
