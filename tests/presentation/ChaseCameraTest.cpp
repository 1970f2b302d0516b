#include "engine/scene/SceneObject.h"

#include "framework/TqPawn.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "rider/SnowboardPawn.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

engine::SceneObject* MakeAsleep(const char* aName)
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    object->SetActive(false);
    return object;
}

} // namespace

// The chase camera keeps its cast of the target pawn; it must follow every new target
// and let go of one that is gone.
TEST(Snowboard3rdPersonViewpoint, TheRiderIsTheCurrentTargetPawn)
{
    test::TestWorld world;
    auto* chase = MakeAsleep("Chase")->AddComponent<Snowboard3rdPersonViewpoint>();
    auto* first = MakeAsleep("First")->AddComponent<SnowboardPawn>();
    auto* second = MakeAsleep("Second")->AddComponent<SnowboardPawn>();
    auto* plain = MakeAsleep("Plain")->AddComponent<Tq_GameplayFramework::TqPawn>();

    chase->SetTargetPawn(first);
    EXPECT_EQ(chase->TargetSnowboardPawn(), first);
    chase->SetTargetPawn(second);
    EXPECT_EQ(chase->TargetSnowboardPawn(), second);
    chase->SetTargetPawn(plain);
    EXPECT_EQ(chase->TargetSnowboardPawn(), nullptr);
    chase->SetTargetPawn(first);
    EXPECT_EQ(chase->TargetSnowboardPawn(), first);
    world.Engine().DestroyImmediate(&first->GetSceneObject());
    EXPECT_EQ(chase->TargetSnowboardPawn(), nullptr);
}
