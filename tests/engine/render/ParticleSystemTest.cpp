/*
 * Drives particle systems through whole frames of a test world and reads back their play state,
 * clock and particle count. A shared helper builds each system on an object that is switched on
 * last, and the tests then step frames or call the play controls.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

constexpr float TOLERANCE = 1e-4f;

engine::ParticleSystem* MakeSystem(const char* aName, bool aPlayOnAwake)
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    // The object is off while the component is added, so the system wakes at the later
    // SetActive(true). By then playOnAwake holds the wanted value; on an active object it would be
    // set too late.
    object->SetActive(false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = aPlayOnAwake;
    object->SetActive(true);
    return system;
}

} // namespace

TEST(ParticleSystem, PlayOnAwakeStartsPlaying)
{
    test::TestWorld world;
    EXPECT_TRUE(MakeSystem("On", true)->IsPlaying());
    EXPECT_TRUE(MakeSystem("Off", false)->IsStopped());
}

TEST(ParticleSystem, TimeAdvancesByScaledFrameTimeAndSimulationSpeed)
{
    test::TestWorld world;
    engine::ParticleSystem* system = MakeSystem("Fx", false);
    system->main.simulationSpeed = 2.0f;
    system->Play();
    world.Step(5);
    // 5 frames of 0.02 s at double speed.
    EXPECT_NEAR(system->GetTime(), 0.2f, TOLERANCE);
    system->Pause();
    world.Step(5);
    EXPECT_TRUE(system->IsPaused());
    EXPECT_NEAR(system->GetTime(), 0.2f, TOLERANCE);
}

TEST(ParticleSystem, NonLoopingSystemStopsAfterItsDuration)
{
    test::TestWorld world;
    engine::ParticleSystem* system = MakeSystem("Burst", false);
    system->main.loop = false;
    // Four frames of 0.02 s reach 0.08 s, still under 0.09, and the fifth reaches 0.10 s and ends
    // the run.
    system->main.duration = 0.09f;
    system->Play();
    world.Step(4);
    EXPECT_TRUE(system->IsPlaying());
    world.Step(1);
    EXPECT_TRUE(system->IsStopped());
}

TEST(ParticleSystem, StopAndClearActOnChildrenAndParticleCount)
{
    test::TestWorld world;
    engine::ParticleSystem* parent = MakeSystem("Parent", true);
    engine::ParticleSystem* child = MakeSystem("Child", true);
    child->GetTransform().SetParent(&parent->GetTransform());
    // The request for 5000 is cut to the system's limit of 1000.
    child->SetParticleCount(5000);
    EXPECT_EQ(child->GetParticleCount(), 1000);

    // A plain Stop reaches the child too but leaves its particles, so the child is stopped and
    // still alive.
    parent->Stop();
    EXPECT_TRUE(child->IsStopped());
    EXPECT_TRUE(child->IsAlive());
    parent->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->GetParticleCount(), 0);
    EXPECT_FALSE(child->IsAlive());

    // Passing false keeps the call to the parent, so the child stays stopped.
    parent->Play(false);
    EXPECT_TRUE(parent->IsEmitting());
    EXPECT_TRUE(child->IsStopped());
}
