/*
 * Exercises the behaviour base class through a small receiver with two reflected handlers, which
 * append to one shared call list. Events raised by constant go out over the scene objects, and the
 * list then shows who was reached, in what order and with what argument. The timer tests instead
 * store lambdas on a behaviour and step the world, since nothing fires until time advances.
 */
#include "framework_later/TqFrameworkBehaviour.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "framework_later/TqFrameworkConst.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace
{

using TqGameplay::TqFrameworkBehaviour;
using TqGameplay::TqFrameworkConst;

// One list serves all receivers, so it outlives a test and has to be emptied before each one.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

class LaterReceiver : public TqFrameworkBehaviour
{
    ENGINE_CLASS(LaterReceiver)

public:
    void OnGamePause() { Calls().push_back("pause"); }
    void OnUIResize(float aScale) { Calls().push_back("scale " + std::to_string(aScale)); }
};

const engine::ClassInfo& LaterReceiver::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<LaterReceiver, TqFrameworkBehaviour>("Tests.Later.LaterReceiver")
            .Method("OnGamePause", &LaterReceiver::OnGamePause)
            .Method("OnUIResize", &LaterReceiver::OnUIResize)
            .Build();
    return info;
}

ENGINE_REGISTER_CLASS(LaterReceiver);

class LaterFrameworkBehaviour : public ::testing::Test
{
protected:
    void SetUp() override { Calls().clear(); }

    test::TestWorld world;
};

// The later copy hands its argument over as it is, where the earlier one wraps every
// argument in an object array; both reach each scene object once.
TEST_F(LaterFrameworkBehaviour, BroadcastsOncePerObjectWithTheArgumentAsItIs)
{
    engine::SceneObject* object = engine::SceneObject::Create("Two behaviours");
    object->AddComponent<LaterReceiver>();
    object->AddComponent<LaterReceiver>();

    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_GAMEPAUSE);
    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_UI_RESIZE, std::any(1.5f));
    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_GAMEPAUSE, std::any());

    // Two receivers on one object give two entries per event; a broadcast repeated for each
    // component would give four. The empty std::any counts as no argument, so the handler without
    // parameters still runs.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"pause", "pause", "scale 1.500000", "scale 1.500000", "pause", "pause"}));
}

// One to four stored arguments reach the action when the timer fires, and a finished
// timer is freed at the end of the tick in which it fired.
TEST_F(LaterFrameworkBehaviour, TimersPassOneToFourStoredArguments)
{
    auto* behaviour = engine::SceneObject::Create("Timers")->AddComponent<LaterReceiver>();
    std::vector<std::string> fired;
    behaviour->SetTimer<int>(
        0.01f, [&fired](int a) { fired.push_back(std::to_string(a)); }, 1, false);
    behaviour->SetTimer<int, std::string>(
        0.01f, [&fired](int a, std::string b) { fired.push_back(std::to_string(a) + b); }, 2, "b", false);
    behaviour->SetTimer<int, int, int>(
        0.01f, [&fired](int a, int b, int c) { fired.push_back(std::to_string(a + b + c)); }, 1, 1, 1, false);
    behaviour->SetTimer<char, char, char, char>(
        0.01f,
        [&fired](char a, char b, char c, char d) {
            // The braces build one string from four characters, so this timer adds the single
            // entry "wxyz".
            fired.push_back({a, b, c, d});
        },
        'w', 'x', 'y', 'z', false);

    world.Step(3);

    EXPECT_EQ(fired, (std::vector<std::string>{"1", "2b", "3", "wxyz"}));
    EXPECT_EQ(behaviour->OwnedTimerCount(), 0u);
}

TEST_F(LaterFrameworkBehaviour, TimersStandStillWhileTimeIsFrozen)
{
    auto* behaviour = engine::SceneObject::Create("Frozen")->AddComponent<LaterReceiver>();
    int fired = 0;
    behaviour->SetTimer(
        0.01f, [&fired] { ++fired; }, false, -1);
    // Scale 0 holds the 0.01 s timer back through five steps. Once the scale is 1 again, the same
    // timer fires without being set anew.
    engine::Time::SetTimeScale(0.0f);
    world.Step(5);
    EXPECT_EQ(fired, 0);
    engine::Time::SetTimeScale(1.0f);
    world.Step(2);
    EXPECT_GT(fired, 0);
}

} // namespace
