#include "rules/TqMultiplayerCrashWorkaround.h"

#include "engine/scene/SceneObject.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

TEST(TqMultiplayerCrashWorkaroundTest, ItOnlySaysItIsSkipped)
{
    test::TestWorld world;
    engine::SceneObject* button = engine::SceneObject::Create("MULTIPLAYER");
    TqMultiplayerCrashWorkaround();
    EXPECT_TRUE(world.Logs().Contains("<color=green>TqEngineWorkaround</color> Skipping workaround ..."));
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_FALSE(TqMultiplayerCrashWorkaround::s_bDidRun);
}

} // namespace
