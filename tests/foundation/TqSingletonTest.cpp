#include "foundation/TqSingleton.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using TqPlugin::TqPattern::TqSingleton;

class TestManager : public TqSingleton<TestManager>
{
    ENGINE_CLASS(TestManager)

public:
    int awakenings = 0;

protected:
    void OnSingletonAwake() override { ++awakenings; }
};

const engine::ClassInfo& TestManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManager, TqSingleton<TestManager>>("Tests.Support.TestManager")
            .NonSerialized("awakenings", &TestManager::awakenings)
            .Build();
    return info;
}

// A class of its own, because the quit flag is never cleared.
class QuitManager : public TqSingleton<QuitManager>
{
    ENGINE_CLASS(QuitManager)
};

const engine::ClassInfo& QuitManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<QuitManager, TqSingleton<QuitManager>>("Tests.Support.QuitManager").Build();
    return info;
}

TEST(TqSingleton, InstanceCreatesOnePersistentObjectNamedAfterTheClass)
{
    test::TestWorld world;
    TestManager* first = TestManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject().GetName(), "Tests.Support.TestManager");
    EXPECT_EQ(first->GetSceneObject().GetScene(), &world.Engine().GetPersistentScene());
    EXPECT_EQ(first->awakenings, 1);
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST(TqSingleton, InstanceFindsAComponentAlreadyInTheScene)
{
    test::TestWorld world;
    TestManager* placed = engine::SceneObject::Create("Placed")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), placed);
}

TEST(TqSingleton, DuplicateDestroysItsOwnObject)
{
    test::TestWorld world;
    TestManager* first = TestManager::Instance();
    engine::Ref<engine::SceneObject> duplicate = engine::SceneObject::Create("Duplicate");
    TestManager* second = duplicate->AddComponent<TestManager>();
    EXPECT_EQ(second->awakenings, 0);
    world.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST(TqSingleton, ComponentFoundBeforeItsCreationStepKeepsItsObject)
{
    test::TestWorld world;
    world.Engine().BeginBuild();
    engine::SceneObject* object = engine::SceneObject::Create("Loading");
    TestManager* placed = object->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), placed);
    world.Engine().EndBuild();
    world.Engine().ActivateTree(*object);
    world.Step();
    EXPECT_EQ(TestManager::Instance(), placed);
    EXPECT_EQ(placed->awakenings, 1);
}

TEST(TqSingleton, AfterQuitNothingIsFoundOrCreated)
{
    test::TestWorld world;
    engine::Ref<engine::SceneObject> object = &QuitManager::Instance()->GetSceneObject();
    world.Engine().Quit();
    // Step() stops at a quit request; the quit step runs at the end of this frame.
    world.Engine().RunFrame();
    EXPECT_NE(QuitManager::Instance(), nullptr);

    engine::DestroyImmediate(object.Get());
    EXPECT_EQ(QuitManager::Instance(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<QuitManager>(), nullptr);
}

} // namespace
