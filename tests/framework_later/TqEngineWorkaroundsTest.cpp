/*
 * Checks that constructing an engine workaround logs at once whether it is applied or skipped, and
 * that a skipped one leaves its static run flag false.
 */
#include "framework_later/TqEngineWorkarounds.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using namespace TqGameplay;

TEST(LaterEngineWorkarounds, ActiveOnesApplyAndDisabledOnesSkip)
{
    test::TestWorld world;
    TqViewportMissingWorkaround viewport;
    EXPECT_TRUE(world.Logs().Contains("<color=red>TqEngineWorkaround</color> Applying workaround ..."));
    TqMultiplayerCrashWorkaround multiplayer;
    EXPECT_TRUE(world.Logs().Contains("<color=green>TqEngineWorkaround</color> Skipping workaround ..."));
    EXPECT_FALSE(TqMultiplayerCrashWorkaround::s_bDidRun);
}

} // namespace
