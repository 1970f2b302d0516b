/*
 * Compares the touching pairs of one step with those of the step before to decide between enter,
 * stay and exit. Gather moves the current maps to the previous ones and refills them from Bullet's
 * manifolds; Dispatch must follow it, before the next Gather, or that step's changes go
 * unreported. Collisions are paired by owner, a body or a static collider, while triggers are
 * paired by collider. Forget removes a departed participant from all four maps.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsState.h"
#include "engine/scene/SceneObject.h"

#include <exception>
#include <functional>
#include <vector>

namespace engine
{

namespace
{
// Contact points farther apart than this are near, not touching, m.
constexpr btScalar TOUCH_DISTANCE = 0.01f;

// A tag with a collider stands for that collider alone; otherwise the body speaks for all its
// child shapes. This number is what makes contacts of one body's several colliders fall into a
// single pair.
std::uint64_t SequenceOf(const CollisionTag& aTag)
{
    if (const Collider* collider = aTag.collider.Get())
    {
        return PhysicsAccess::State(*collider)->sequence;
    }
    const Rigidbody* body = aTag.body.Get();
    return body ? PhysicsAccess::State(*body)->sequence : 0;
}

Component* OwnerOf(const CollisionTag& aTag)
{
    if (Collider* collider = aTag.collider.Get())
    {
        return collider;
    }
    return aTag.body.Get();
}

// Static colliders and kinematic bodies count as still, so the relative velocity against them is
// just the other side's own.
btVector3 StepVelocityOf(const CollisionTag& aTag)
{
    const Rigidbody* body = aTag.collider ? nullptr : aTag.body.Get();
    if (!body || body->IsKinematic())
    {
        return {0.0f, 0.0f, 0.0f};
    }
    return PhysicsAccess::State(*body)->stepVelocity;
}

// Every component of the object, enabled or not, so that a callback may enable others.
void CallAll(const SceneObject& aObject, const std::function<void(Component&)>& aCall)
{
    // References are collected before the first call, because a callback may add, remove or
    // destroy components while the loop runs. Each is resolved again just before its turn.
    std::vector<Ref<Component>> components;
    for (std::size_t i = 0; i < aObject.GetComponentCount(); ++i)
    {
        components.emplace_back(aObject.GetComponentAt(i));
    }
    for (const Ref<Component>& entry : components)
    {
        Component* component = entry.Get();
        if (!component)
        {
            continue;
        }
        try
        {
            aCall(*component);
        }
        catch (const std::exception& error)
        {
            // Caught per component, so one failing callback does not keep the others from being
            // called.
            Log::Exception(error, component);
        }
    }
}

void Deliver(const Ref<Component>& aOwner, const Collision& aCollision, void (Component::*aHook)(const Collision&))
{
    // An earlier callback of the same dispatch may have destroyed the owner, which leaves the
    // reference empty.
    if (const Component* owner = aOwner.Get())
    {
        CallAll(owner->GetSceneObject(), [&](Component& aTarget) { (aTarget.*aHook)(aCollision); });
    }
}

void DeliverTrigger(const Ref<Collider>& aSelf, const Ref<Collider>& aOther, void (Component::*aHook)(Collider&))
{
    const Collider* self = aSelf.Get();
    Collider* other = aOther.Get();
    // The hook takes the other collider by reference, so the call, an exit included, is skipped
    // once either side is gone.
    if (!self || !other)
    {
        return;
    }
    CallAll(self->GetSceneObject(), [&](Component& aTarget) { (aTarget.*aHook)(*other); });
    const Rigidbody* body = self->GetAttachedRigidbody();
    // A trigger event also reaches the body's object when the collider sits on a different one.
    // The comparison prevents a second call when both are the same object.
    if (body && &body->GetSceneObject() != &self->GetSceneObject())
    {
        CallAll(body->GetSceneObject(), [&](Component& aTarget) { (aTarget.*aHook)(*other); });
    }
}

void AddContact(Collision& aCollision, const ContactPoint& aPoint, const btVector3& aImpulse)
{
    aCollision.contacts.push_back(aPoint);
    aCollision.impulse = aCollision.impulse + FromBullet(aImpulse);
}
} // namespace

void ContactTracker::Gather(btDispatcher& aDispatcher)
{
    // After the swap m_collisions holds the pairs from two steps ago, so it must be cleared before
    // refilling.
    m_previousCollisions.swap(m_collisions);
    m_collisions.clear();
    m_previousTriggers.swap(m_triggers);
    m_triggers.clear();
    for (int i = 0; i < aDispatcher.getNumManifolds(); ++i)
    {
        const btPersistentManifold& manifold = *aDispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j)
        {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps manifold points while shapes are merely close. A distance of -0.002 or
            // 0.005 counts as touching and 0.02 does not; a pair with no touching point is not
            // recorded and so gets its exit.
            if (point.getDistance() <= TOUCH_DISTANCE)
            {
                AddTouch(*manifold.getBody0(), *manifold.getBody1(), point);
            }
        }
    }
}

void ContactTracker::AddTouch(const btCollisionObject& a, const btCollisionObject& b, const btManifoldPoint& aPoint)
{
    // The contact's index goes along with the object, since a body can hold the shapes of several
    // colliders.
    Collider* first = BulletWorld::ResolveCollider(a, aPoint.m_index0);
    Collider* second = BulletWorld::ResolveCollider(b, aPoint.m_index1);
    if (!first || !second)
    {
        return;
    }
    // One trigger is enough to make the pair a trigger pair, which carries no contacts or impulse.
    if (first->IsTrigger() || second->IsTrigger())
    {
        AddTrigger(*first, *second);
        return;
    }
    AddCollision(a, b, *first, *second, aPoint);
}

void ContactTracker::AddCollision(const btCollisionObject& a, const btCollisionObject& b, Collider& aFirst,
                                  Collider& aSecond, const btManifoldPoint& aPoint)
{
    const CollisionTag& tagA = *BulletWorld::TagOf(a);
    const CollisionTag& tagB = *BulletWorld::TagOf(b);
    const std::uint64_t sequenceA = SequenceOf(tagA);
    const std::uint64_t sequenceB = SequenceOf(tagB);
    // The lower sequence always comes first, so a pair has the same key whichever way round Bullet
    // reports it. With A at 7 and B at 3 the key is {3, 7}, B becomes first, and forA is
    // pair.forSecond.
    const bool swapped = sequenceA > sequenceB;
    auto [entry, inserted] = m_collisions.try_emplace(swapped ? Key{sequenceB, sequenceA} : Key{sequenceA, sequenceB});
    CollisionPair& pair = entry->second;
    Collision& forA = swapped ? pair.forSecond : pair.forFirst;
    Collision& forB = swapped ? pair.forFirst : pair.forSecond;
    // Only the first touching point sets the owners, colliders and velocities; later points of the
    // pair just add contacts and impulse. With several child colliders, the pair therefore names
    // those of the first point, and each contact names its own.
    if (inserted)
    {
        (swapped ? pair.second : pair.first) = OwnerOf(tagA);
        (swapped ? pair.first : pair.second) = OwnerOf(tagB);
        // Seen from A; B gets the negative. If A moves at 3 m/s along x and B at -1, A receives 4
        // and B -4.
        const Vector3 relative = FromBullet(StepVelocityOf(tagA) - StepVelocityOf(tagB));
        forA.collider = &aSecond;
        forA.rigidbody = aSecond.GetAttachedRigidbody();
        forA.relativeVelocity = relative;
        forB.collider = &aFirst;
        forB.rigidbody = aFirst.GetAttachedRigidbody();
        forB.relativeVelocity = -relative;
    }
    // Bullet's normal points from the second object towards the first.
    const btVector3& normal = aPoint.m_normalWorldOnB;
    // Halfway between the two surface points, so both sides are given the same position.
    const Vector3 point = FromBullet((aPoint.getPositionWorldOnA() + aPoint.getPositionWorldOnB()) * 0.5f);
    // The impulse along the normal pushes A away from B, and B gets the opposite; friction is not
    // included.
    const btVector3 impulse = normal * aPoint.getAppliedImpulse();
    const float separation = aPoint.getDistance();
    AddContact(forA, {point, FromBullet(normal), separation, &aFirst, &aSecond}, impulse);
    AddContact(forB, {point, FromBullet(-normal), separation, &aSecond, &aFirst}, -impulse);
}

void ContactTracker::AddTrigger(Collider& a, Collider& b)
{
    const std::uint64_t sequenceA = PhysicsAccess::State(a)->sequence;
    const std::uint64_t sequenceB = PhysicsAccess::State(b)->sequence;
    const bool swapped = sequenceA > sequenceB;
    auto [entry, inserted] = m_triggers.try_emplace(swapped ? Key{sequenceB, sequenceA} : Key{sequenceA, sequenceB});
    // Further contact points of the same two colliders change nothing, as a trigger pair only
    // records that they touch.
    if (inserted)
    {
        entry->second.first = swapped ? &b : &a;
        entry->second.second = swapped ? &a : &b;
    }
}

void ContactTracker::Dispatch()
{
    DispatchCollisions();
    DispatchTriggers();
}

void ContactTracker::DispatchCollisions()
{
    // Copies: a callback may destroy a collider, which forgets its pairs at once.
    const std::map<Key, CollisionPair> current = m_collisions;
    const std::map<Key, CollisionPair> previous = m_previousCollisions;
    for (const auto& [key, pair] : current)
    {
        // A key present in both steps is a stay, one only in the current step an enter, and one
        // only in the previous step an exit.
        const bool staying = previous.contains(key);
        const auto hook = staying ? &Component::OnCollisionStay : &Component::OnCollisionEnter;
        Deliver(pair.first, pair.forFirst, hook);
        Deliver(pair.second, pair.forSecond, hook);
    }
    for (const auto& [key, pair] : previous)
    {
        if (!current.contains(key))
        {
            // An exit hands over the data of the last touching step, its contacts included.
            Deliver(pair.first, pair.forFirst, &Component::OnCollisionExit);
            Deliver(pair.second, pair.forSecond, &Component::OnCollisionExit);
        }
    }
}

void ContactTracker::DispatchTriggers()
{
    // Copied after the collision callbacks have run, so pairs they caused to be forgotten are
    // already missing here.
    const std::map<Key, TriggerPair> current = m_triggers;
    const std::map<Key, TriggerPair> previous = m_previousTriggers;
    for (const auto& [key, pair] : current)
    {
        const bool staying = previous.contains(key);
        const auto hook = staying ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
        DeliverTrigger(pair.first, pair.second, hook);
        DeliverTrigger(pair.second, pair.first, hook);
    }
    for (const auto& [key, pair] : previous)
    {
        if (!current.contains(key))
        {
            DeliverTrigger(pair.first, pair.second, &Component::OnTriggerExit);
            DeliverTrigger(pair.second, pair.first, &Component::OnTriggerExit);
        }
    }
}

void ContactTracker::Forget(std::uint64_t aSequence)
{
    const auto involves = [aSequence](const auto& aEntry) {
        return aEntry.first.first == aSequence || aEntry.first.second == aSequence;
    };
    // The current maps are purged as well as the previous ones, because the next Gather turns them
    // into the previous step and the lost pair would then look like an exit.
    std::erase_if(m_collisions, involves);
    std::erase_if(m_previousCollisions, involves);
    std::erase_if(m_triggers, involves);
    std::erase_if(m_previousTriggers, involves);
}

} // namespace engine
