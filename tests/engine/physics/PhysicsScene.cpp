/*
 * Builds boxes for physics tests and counts the callbacks an object receives. The static builder
 * leaves its object without a Rigidbody, while the dynamic one adds the body after the collider
 * and returns it, and the object is reached through the body. The counters are only ever raised
 * here, so a test reads them after stepping its world.
 */
#include "PhysicsScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace test
{

using namespace engine;

SceneObject& MakeStaticBox(Vector3 aPosition, Vector3 aSize, Quaternion aRotation)
{
    SceneObject& object = *SceneObject::Create("StaticBox");
    object.GetTransform().SetPositionAndRotation(aPosition, aRotation);
    object.AddComponent<BoxCollider>()->SetSize(aSize);
    return object;
}

Rigidbody& MakeDynamicBox(Vector3 aPosition, Vector3 aSize, float aMass)
{
    SceneObject& object = *SceneObject::Create("DynamicBox");
    object.GetTransform().SetPosition(aPosition);
    object.AddComponent<BoxCollider>()->SetSize(aSize);
    Rigidbody& body = *object.AddComponent<Rigidbody>();
    body.SetMass(aMass);
    return body;
}

const ClassInfo& ContactCounter::StaticClass()
{
    static const ClassInfo info = ClassBuilder<ContactCounter, Component>("Tests.ContactCounter").Build();
    return info;
}

void ContactCounter::OnCollisionEnter(const Collision& aCollision)
{
    // The old count is compared, so only the first contact is copied; firstEnter holds no contact
    // while collisionEnter is 0.
    if (collisionEnter++ == 0)
    {
        firstEnter = aCollision;
    }
}

void ContactCounter::OnCollisionStay(const Collision& /*aCollision*/)
{
    ++collisionStay;
}

void ContactCounter::OnCollisionExit(const Collision& /*aCollision*/)
{
    ++collisionExit;
}

void ContactCounter::OnTriggerEnter(Collider& /*aOther*/)
{
    ++triggerEnter;
}

void ContactCounter::OnTriggerStay(Collider& /*aOther*/)
{
    ++triggerStay;
}

void ContactCounter::OnTriggerExit(Collider& /*aOther*/)
{
    ++triggerExit;
}

} // namespace test
