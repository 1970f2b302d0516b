#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{
class BoxCollider;
class Rigidbody;
class SceneObject;
} // namespace engine

// Small builders for physics tests: the least scene that shows a behaviour.
namespace test
{

engine::SceneObject& MakeStaticBox(engine::Vector3 aPosition, engine::Vector3 aSize,
                                   engine::Quaternion aRotation = engine::Quaternion::Identity());
// A dynamic box of the given mass with its collider on the same object.
engine::Rigidbody& MakeDynamicBox(engine::Vector3 aPosition, engine::Vector3 aSize, float aMass);

// Counts the physics callbacks its object receives.
class ContactCounter : public engine::Component
{
    ENGINE_CLASS(ContactCounter)

public:
    void OnCollisionEnter(const engine::Collision& aCollision) override;
    void OnCollisionStay(const engine::Collision& aCollision) override;
    void OnCollisionExit(const engine::Collision& aCollision) override;
    void OnTriggerEnter(engine::Collider& aOther) override;
    void OnTriggerStay(engine::Collider& aOther) override;
    void OnTriggerExit(engine::Collider& aOther) override;

    int collisionEnter = 0;
    int collisionStay = 0;
    int collisionExit = 0;
    int triggerEnter = 0;
    int triggerStay = 0;
    int triggerExit = 0;
    engine::Collision firstEnter;
};

} // namespace test
