#include "foundation/TqCore.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "foundation/TqTimeMachine.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::SceneObject;

struct CoreScene
{
    SceneObject* plugins = SceneObject::Create("TqPlugins");
    SceneObject* core = SceneObject::Create("CoreObjects");
    TqCore* sequencer = nullptr;

    CoreScene()
    {
        plugins->SetActive(false);
        core->SetActive(false);
        sequencer = SceneObject::Create("TqCore")->AddComponent<TqCore>();
        sequencer->m_tqpluginsObject = plugins;
        sequencer->m_coreObjects = core;
    }
};

TEST(TqCoreTest, WithoutTheStartCallNothingIsActivated)
{
    test::TestWorld world(0.1);
    CoreScene scene;
    world.Step(50);
    EXPECT_EQ(scene.sequencer->State(), TqCore::eState::none);
    EXPECT_FALSE(scene.plugins->IsActiveSelf());
    EXPECT_FALSE(scene.core->IsActiveSelf());
}

TEST(TqCoreTest, PluginsAtOnceCoreObjectsAfterASecondDoneAfterAnother)
{
    test::TestWorld world(0.1);
    CoreScene scene;
    world.Step();
    scene.sequencer->InitCoreObjects();
    EXPECT_TRUE(scene.plugins->IsActiveSelf());
    EXPECT_FALSE(scene.core->IsActiveSelf());
    world.Step(10);
    EXPECT_FALSE(scene.core->IsActiveSelf()) << "strictly older than 1 s";
    world.Step(1);
    EXPECT_TRUE(scene.core->IsActiveSelf());
    EXPECT_EQ(scene.sequencer->State(), TqCore::eState::initCoreObjects);
    world.Step(11);
    EXPECT_EQ(scene.sequencer->State(), TqCore::eState::done);

    // Paused game time does not hold the sequence back, and it can be started again.
    engine::Time::SetTimeScale(0.0f);
    scene.sequencer->InitCoreObjects();
    EXPECT_EQ(scene.sequencer->State(), TqCore::eState::initTqPlugins);
    world.Step(11);
    EXPECT_EQ(scene.sequencer->State(), TqCore::eState::initCoreObjects);
    engine::Time::SetTimeScale(1.0f);
}

TEST(TqTimeMachineTest, RecordsTheBodyAtTheChosenMomentUnlessPaused)
{
    test::TestWorld world;
    SceneObject* body = SceneObject::Create("body");
    body->AddComponent<engine::Rigidbody>();
    TqTimeMachine* recorder = body->AddComponent<TqTimeMachine>();
    world.Step(3);
    EXPECT_TRUE(recorder->m_array.empty()) << "None never records";
    recorder->m_updateType = TqTimeMachine::eUpdateType::PhysicsStep;
    world.Step(5);
    EXPECT_EQ(recorder->m_array.size(), 5u);
    engine::Time::SetTimeScale(0.0f);
    recorder->m_updateType = TqTimeMachine::eUpdateType::Frame;
    world.Step(5);
    EXPECT_EQ(recorder->m_array.size(), 5u);
    engine::Time::SetTimeScale(1.0f);
    world.Step(2);
    EXPECT_EQ(recorder->m_array.size(), 7u);
    EXPECT_LT(recorder->m_array.back().m_velocity.y, 0.0f) << "the body falls";
}

TEST(TqTimeMachineTest, SelectedItDrawsEachRecordAsARayFromRedToGreen)
{
    test::TestWorld world;
    SceneObject* body = SceneObject::Create("body");
    TqTimeMachine* recorder = body->AddComponent<TqTimeMachine>();
    recorder->m_array = {
        {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 2, 0}}, {{2, 0, 0}, {0, 0, -3}}, {{3, 0, 0}, {1, 1, 0}}};
    engine::Gizmos::Clear();
    body->SendMessage("OnDrawGizmosSelected", true);
    const std::vector<engine::Gizmos::Line>& lines = engine::Gizmos::Lines();
    ASSERT_EQ(lines.size(), 4u);
    const float greens[] = {0.0f, 0.25f, 0.5f, 0.75f};
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const TqTimeMachine::TqTimeCapture& record = recorder->m_array[i];
        EXPECT_EQ(lines[i].from, record.m_position) << i;
        EXPECT_EQ(lines[i].to, record.m_position + record.m_velocity) << "the velocity gives the length";
        EXPECT_FLOAT_EQ(lines[i].color.g, greens[i]) << i;
        EXPECT_FLOAT_EQ(lines[i].color.r, 1.0f - greens[i]) << i;
        EXPECT_FLOAT_EQ(lines[i].color.a, 1.0f) << i;
    }
    engine::Gizmos::Clear();
}

} // namespace
