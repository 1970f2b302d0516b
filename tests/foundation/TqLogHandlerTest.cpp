#include "foundation/TqLogHandler.h"

#include "engine/scene/SceneObject.h"

#include "foundation/PkDebugFlag.h"
#include "foundation/TqDebug.h"
#include "foundation/TqTimedLogs.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

TEST(TqLogHandlerTest, KeepsTheNewest499MessagesNewestFirst)
{
    test::TestWorld world;
    TqLogHandler* console = engine::SceneObject::Create("Console")->AddComponent<TqLogHandler>();
    for (int i = 0; i < 600; ++i)
    {
        engine::Log::Info("line " + std::to_string(i));
    }
    const auto rows = console->Rows();
    ASSERT_EQ(rows.size(), 499u);
    EXPECT_EQ(rows.front(), "line 599");
    EXPECT_EQ(rows.back(), "line 101");
    EXPECT_EQ(console->State(), TqLogHandler::eState::hidden);
    console->ShowLogs();
    console->ShowStack(0);
    EXPECT_EQ(console->State(), TqLogHandler::eState::showStack);
    console->Hide();
    console->SetEnabled(false);
    engine::Log::Info("after");
    EXPECT_EQ(console->Rows().front(), "line 599") << "a disabled console listens to nothing";
}

TEST(TqLogHandlerTest, AnUnhandledExceptionAddsThreeEntries)
{
    test::TestWorld world;
    TqLogHandler* console = engine::SceneObject::Create("Console")->AddComponent<TqLogHandler>();
    console->HandleException("menu", "boom", true);
    const auto rows = console->Rows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "sender:menu");
    EXPECT_EQ(rows[1], "Runtime terminating:True");
    EXPECT_EQ(rows[2], "boom");
}

TEST(TqTimedLogsTest, OneLinePerTagPerInterval)
{
    test::TestWorld world(0.25);
    TqTimedLogs::Log("speed", "too fast");
    EXPECT_EQ(world.Logs().Count("too fast"), 0) << "not before the tag's first interval has passed";
    world.Step(5);
    TqTimedLogs::Log("speed", "too fast");
    TqTimedLogs::Log("speed", "too fast");
    EXPECT_EQ(world.Logs().Count("too fast"), 1);
    world.Step(4);
    TqTimedLogs::Log("speed", "too fast", 10.0f);
    EXPECT_EQ(world.Logs().Count("too fast"), 1) << "exactly one interval later is not yet past it";
    world.Step(1);
    TqTimedLogs::Log("speed", "too fast", 10.0f);
    EXPECT_EQ(world.Logs().Count("too fast"), 2) << "a later interval for the same tag is ignored";
}

TEST(PkDebugFlagTest, FlagsCycleAndExpireWhenNobodyAsks)
{
    test::TestWorld world(0.25);
    PkDebugFlagManager* flags = PkDebugFlagManager::Instance();
    int presses = 0;
    flags->OnButton = [&] { ++presses; };
    EXPECT_EQ(flags->GetFlag("fly"), PkDebugFlag::eFlag::none);
    flags->PressButton("fly");
    EXPECT_EQ(flags->Flags().at("fly").Label(), "fly:enabled");
    world.Step();
    EXPECT_EQ(presses, 1);
    for (int i = 0; i < 24; ++i)
    {
        flags->GetFlag("fly");
        world.Step();
    }
    EXPECT_EQ(flags->GetFlag("fly"), PkDebugFlag::eFlag::enabled) << "read every frame, it stays";
    world.Step(21);
    EXPECT_EQ(flags->Flags().count("fly"), 0u) << "not asked for more than 5 s";
    EXPECT_EQ(flags->GetFlag("fly"), PkDebugFlag::eFlag::none);
}

TEST(TqDebugTest, ColourHexAndSilentLines)
{
    EXPECT_EQ(TqDebug::ColorToHex(engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f)), "FF8000");
    test::LogCapture log;
    TqDebug::Log("quiet", engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    TqDebug::ConditionLog("quiet", true);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(TqDebug::GetLog(), "");
}

} // namespace
