/*
 * Shared ground for the presentation tests: a guard that restores the global quality settings, a
 * hand-driven rider, and a fixture that owns a guard and a world. A test class derives from the
 * fixture, sets quality levels freely and builds a rider when it needs one. The rider is assembled
 * asleep and wakes only in Activate, so its parts are connected before any of them starts. Scene
 * objects belong to the world, so a rider is usable only while that world exists.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

// The quality table is process-wide: each test sets its own and gets the old one back.
class QualityGuard
{
public:
    using Q = Tq_GameplayFramework::TqQualitySettings;

    // Copies the current settings before a test can touch them. A quality field that tests begin
    // to change must be added in three places: here, in the destructor and among the members.
    QualityGuard()
        : m_particle(Q::particleQuality)
        , m_shadow(Q::shadowQuality)
        , m_effects(Q::effectsQuality)
        , m_vegetation(Q::vegitationQuality)
        , m_geometry(Q::environmentGeometryQuality)
        , m_props(Q::animatedPropQuality)
        , m_lowRes(Q::useLowResScene)
        , m_screen(Q::screenPercentage)
        , m_loaded(Q::InitialLoadDone)
    {
        // A level info would otherwise load the device's preset over the test's levels.
        Q::InitialLoadDone = true;
    }
    // Writes the fields back directly and does not apply them, so no scene object is reconfigured
    // on the way out.
    ~QualityGuard()
    {
        Q::particleQuality = m_particle;
        Q::shadowQuality = m_shadow;
        Q::effectsQuality = m_effects;
        Q::vegitationQuality = m_vegetation;
        Q::environmentGeometryQuality = m_geometry;
        Q::animatedPropQuality = m_props;
        Q::useLowResScene = m_lowRes;
        Q::screenPercentage = m_screen;
        Q::InitialLoadDone = m_loaded;
    }

private:
    Tq_GameplayFramework::eQualityLevel m_particle, m_shadow, m_effects, m_vegetation, m_geometry, m_props;
    bool m_lowRes;
    float m_screen;
    bool m_loaded;
};

// A rider whose own steps are off, so a test sets its mode, velocity and ground by hand;
// the body floats (no gravity).
struct EffectsRider
{
    EffectsRider()
    {
        object = engine::SceneObject::Create("Rider");
        // The object sleeps while it is built, so that the pawn and the physics component do not
        // wake before the references between them are set.
        object->SetActive(false);
        body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        object->AddComponent<engine::BoxCollider>();
        leg = object->AddComponent<engine::WheelCollider>();
        pawn = object->AddComponent<SnowboardPawn>();
        physics = object->AddComponent<SnowboardPhysicsComponent>();
        physics->legSpring = engine::Ref<engine::WheelCollider>(leg);
        pawn->physicsComponent = engine::Ref<SnowboardPhysicsComponent>(physics);
        // The ends sit 0.75 ahead of and behind the rider's origin along its forward axis, so the
        // board is 1.5 long and turns with the rider.
        front = Child("BoardFront", engine::Vector3(0.0f, 0.0f, 0.75f));
        rear = Child("BoardRear", engine::Vector3(0.0f, 0.0f, -0.75f));
        centre = Child("BoardCenter", engine::Vector3::Zero());
        trailPoint = Child("TrailPoint", engine::Vector3::Zero());
    }

    // Wakes the rider with its steps off, level ground under it.
    void Activate()
    {
        // Activation comes first so that pawn and physics wake while still enabled. Switching them
        // off straight afterwards, before the world steps, keeps them from overwriting the values
        // set below.
        object->SetActive(true);
        pawn->SetEnabled(false);
        physics->SetEnabled(false);
        pawn->pawnMode = eSnowboardPawnMode::OnGround;
        // The pending mode matches the current one, so no change of mode is left waiting.
        pawn->pendingPawnMode = eSnowboardPawnMode::OnGround;
        pawn->GroundHit.normal = engine::Vector3::Up();
        pawn->WorldGroundHit.normal = engine::Vector3::Up();
    }

    engine::Transform* Child(const std::string& aName, engine::Vector3 aPosition)
    {
        engine::SceneObject* child = engine::SceneObject::Create(aName);
        // The position is set after the parent, so it is an offset from the rider and not a place
        // in the world.
        child->GetTransform().SetParent(&object->GetTransform(), false);
        child->GetTransform().SetLocalPosition(aPosition);
        return &child->GetTransform();
    }

    // Plain pointers into the scene: this struct destroys nothing, and they are valid only as long
    // as the objects they name.
    engine::SceneObject* object = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::WheelCollider* leg = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
    engine::Transform* front = nullptr;
    engine::Transform* rear = nullptr;
    engine::Transform* centre = nullptr;
    engine::Transform* trailPoint = nullptr;
};

class EffectsTest : public ::testing::Test
{
protected:
    // The root is set in the base constructor, so a derived fixture can already load templates in
    // its own.
    EffectsTest() { engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS); }

    // The guard is declared before the world, so it saves the settings before the world is built
    // and restores them after the world is destroyed.
    QualityGuard m_quality;
    test::TestWorld m_world;
};
