/*
 * Checks the Animation component: starting, stopping and fading clips, firing events by method
 * name, following a changed clip list, and loading from a scene file. Apart from the scene-file
 * test, objects come from MakeAnimation, and a TestWorld then advances them by whole frames of
 * 0.02 s, so an expected time is the frame count times 0.02. Events end in EventReceiver, which
 * writes each call into the list behind Received(). That list outlives a single test, so a test
 * that reads it must clear it first.
 */
#include "engine/animation/Animation.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// Clip times are sums of float frame steps, so they are compared with this slack; a time that was
// reset is compared with 0 exactly.
constexpr float TOLERANCE = 1e-4f;

std::vector<std::string>& Received()
{
    static std::vector<std::string> received;
    return received;
}

// Receives animation events by name.
class EventReceiver : public engine::Component
{
    ENGINE_CLASS(EventReceiver)

public:
    void Hit() { Received().push_back("Hit"); }
    void Say(const std::string& aText) { Received().push_back("Say:" + aText); }
    void Count(int aAmount) { Received().push_back("Count:" + std::to_string(aAmount)); }
};

const engine::ClassInfo& EventReceiver::StaticClass()
{
    // These strings are what an event's functionName is matched with. One method takes nothing,
    // one a string and one an int, so the log shows which event parameter was handed over. The
    // static local is built once, on first use.
    static const engine::ClassInfo info = engine::ClassBuilder<EventReceiver, engine::Component>("Tests.EventReceiver")
                                              .Method("Hit", &EventReceiver::Hit)
                                              .Method("Say", &EventReceiver::Say)
                                              .Method("Count", &EventReceiver::Count)
                                              .Build();
    return info;
}

// The scene-file test needs this registration: its JSON names the component by the type string
// "Tests.EventReceiver".
ENGINE_REGISTER_CLASS(EventReceiver);

engine::AnimationClip Clip(std::string aName, float aLength, engine::WrapMode aMode = engine::WrapMode::Default)
{
    engine::AnimationClip clip;
    clip.name = std::move(aName);
    clip.length = aLength;
    // A clip left at Default plays through once and stops, which the PopOn test relies on.
    clip.wrapMode = aMode;
    return clip;
}

engine::AnimationEvent Event(float aTime, std::string aFunction)
{
    engine::AnimationEvent event;
    event.time = aTime;
    event.functionName = std::move(aFunction);
    return event;
}

// An inactive object gets its clips before it wakes, as a scene file would give them.
engine::Animation* MakeAnimation(std::vector<engine::AnimationClip> aClips, std::string aDefault = {},
                                 bool aPlayAutomatically = false)
{
    engine::SceneObject* object = engine::SceneObject::Create("Animated");
    // Must come before the components are added. On an active object the Animation would be
    // enabled while its clip list was still empty, and playAutomatically would find nothing to
    // play.
    object->SetActive(false);
    object->AddComponent<EventReceiver>();
    auto* animation = object->AddComponent<engine::Animation>();
    animation->clips = std::move(aClips);
    animation->clip = std::move(aDefault);
    animation->playAutomatically = aPlayAutomatically;
    // Enables the component with its fields complete, so an automatic clip is already playing when
    // this function returns.
    object->SetActive(true);
    return animation;
}

} // namespace

TEST(Animation, OnceClipStopsPlayingWhenItsLengthHasElapsed)
{
    test::TestWorld world;
    engine::Animation* animation = MakeAnimation({Clip("PopOn", 0.1f)});
    ASSERT_TRUE(animation->Play("PopOn"));
    // Four frames give 0.08 s, still inside the 0.1 s clip; two more make 0.12 s, past its end.
    world.Step(4);
    EXPECT_TRUE(animation->IsPlaying("PopOn"));
    EXPECT_NEAR(animation->GetState("PopOn")->time, 0.08f, TOLERANCE);
    world.Step(2);
    EXPECT_FALSE(animation->IsPlaying("PopOn"));
    EXPECT_FALSE(animation->IsPlaying());
}

TEST(Animation, LoopingAndClampForeverClipsKeepPlaying)
{
    test::TestWorld world;
    engine::Animation* animation = MakeAnimation(
        {Clip("Spin", 0.05f, engine::WrapMode::Loop), Clip("Hold", 0.05f, engine::WrapMode::ClampForever)});
    animation->Play("Spin");
    // Both clips are still on the same layer here, so this stops Spin.
    animation->Play("Hold", engine::PlayMode::StopSameLayer);
    // With Spin on a layer of its own, playing it again leaves Hold running, and both can be
    // checked together.
    animation->GetState("Spin")->layer = 1;
    animation->Play("Spin");
    world.Step(10);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_TRUE(animation->IsPlaying("Hold"));
    // Ten frames are four rounds of the 0.05 s clip, yet the state's time is not wrapped back: it
    // reads 0.2.
    EXPECT_NEAR(animation->GetState("Spin")->time, 0.2f, TOLERANCE);
}

TEST(Animation, PlayStopAllStopsEveryOtherClip)
{
    test::TestWorld world;
    engine::Animation* animation =
        MakeAnimation({Clip("ScoringOn", 1.0f), Clip("ScoringOff", 1.0f), Clip("Glow", 1.0f, engine::WrapMode::Loop)});
    animation->Play("Glow");
    // On another layer Glow survives the plain Play of ScoringOn; only StopAll reaches across
    // layers.
    animation->GetState("Glow")->layer = 2;
    animation->Play("ScoringOn");
    EXPECT_TRUE(animation->IsPlaying("Glow"));
    animation->Play("ScoringOff", engine::PlayMode::StopAll);
    EXPECT_FALSE(animation->IsPlaying("ScoringOn"));
    EXPECT_FALSE(animation->IsPlaying("Glow"));
    EXPECT_TRUE(animation->IsPlaying("ScoringOff"));
}

TEST(Animation, PlayingAMissingClipWarnsAndPlaysNothing)
{
    test::TestWorld world;
    engine::Animation* animation = MakeAnimation({Clip("A", 1.0f)});
    EXPECT_FALSE(animation->Play("Missing"));
    // Without a name Play turns to the default clip, and this object was given none, so it fails
    // as well.
    EXPECT_FALSE(animation->Play());
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "no clip named 'Missing'"), 1);
}

TEST(Animation, PlayAutomaticallyPlaysTheDefaultClipOnEnable)
{
    test::TestWorld world;
    engine::Animation* animation = MakeAnimation({Clip("Intro", 1.0f), Clip("Logo", 1.0f)}, "Logo", true);
    // No frame has run yet: the clip started when MakeAnimation activated the object.
    EXPECT_TRUE(animation->IsPlaying("Logo"));
    EXPECT_FALSE(animation->IsPlaying("Intro"));
    ASSERT_NE(animation->GetClip(), nullptr);
    EXPECT_EQ(animation->GetClip()->name, "Logo");
}

TEST(Animation, StopAndRewindResetTime)
{
    test::TestWorld world;
    engine::Animation* animation = MakeAnimation({Clip("A", 1.0f), Clip("B", 1.0f)});
    animation->Play("A");
    world.Step(3);
    // Rewind only moves the time back to 0 and the clip goes on playing, whereas Stop below does
    // both.
    animation->Rewind();
    EXPECT_EQ(animation->GetState("A")->time, 0.0f);
    EXPECT_TRUE(animation->IsPlaying("A"));
    world.Step(3);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->GetState("A")->time, 0.0f);
}

TEST(Animation, EventsCallMethodsByNameWhenTheirTimeIsReached)
{
    test::TestWorld world;
    Received().clear();
    engine::AnimationClip clip = Clip("Jump", 1.0f);
    // The 0.05 event lies inside frame 3, clear of the frame borders, so rounding cannot shift it.
    // The 2.0 event is beyond the 1.0 s length, and the one naming an unknown method must add
    // nothing to the log.
    clip.events = {Event(0.0f, "Hit"), Event(0.05f, "Hit"), Event(2.0f, "Hit"), Event(0.07f, "NoSuchMethod")};
    engine::Animation* animation = MakeAnimation({clip});
    animation->Play("Jump");
    // Frame 1 covers 0 .. 0.02, frame 3 covers 0.04 .. 0.06; the event past the end never fires.
    world.Step(1);
    EXPECT_EQ(Received().size(), 1u);
    world.Step(1);
    EXPECT_EQ(Received().size(), 1u);
    world.Step(1);
    EXPECT_EQ(Received().size(), 2u);
    // In total 63 frames, or 1.26 s, which takes the clip past its end.
    world.Step(60);
    EXPECT_EQ(Received(), (std::vector<std::string>{"Hit", "Hit"}));
}

TEST(Animation, EventArgumentsGoToMethodsThatTakeOne)
{
    test::TestWorld world;
    Received().clear();
    engine::AnimationClip clip = Clip("Talk", 1.0f);
    engine::AnimationEvent say = Event(0.01f, "Say");
    say.stringParameter = "hello";
    engine::AnimationEvent count = Event(0.01f, "Count");
    count.intParameter = 7;
    // Both events fall into the first frame and must be called in list order. The method's own
    // parameter type decides which event field is passed: the string for Say, the int for Count.
    clip.events = {say, count};
    MakeAnimation({clip}, "Talk", true);
    world.Step();
    EXPECT_EQ(Received(), (std::vector<std::string>{"Say:hello", "Count:7"}));
}

TEST(Animation, LoopingClipFiresItsEventsOncePerCycle)
{
    test::TestWorld world;
    Received().clear();
    engine::AnimationClip clip = Clip("Pulse", 0.1f, engine::WrapMode::Loop);
    clip.events = {Event(0.03f, "Hit")};
    engine::Animation* animation = MakeAnimation({clip});
    animation->Play("Pulse");
    world.Step(25);
    // Cycles start at 0, 0.1, 0.2, 0.3, 0.4; the event at 0.03 into each passed by 0.5 s.
    EXPECT_EQ(Received().size(), 5u);
}

TEST(Animation, CrossFadeMovesWeightsAndStopsTheFadedClip)
{
    test::TestWorld world;
    engine::Animation* animation = MakeAnimation({Clip("Idle", 5.0f), Clip("Run", 5.0f)});
    animation->Play("Idle");
    animation->CrossFade("Run", 0.1f);
    // Two frames are 0.04 s of a 0.1 s fade, hence 0.4 and 0.6. After six frames the fade is over.
    // The clips last 5 s, so Idle can only have been stopped by the fade.
    world.Step(2);
    EXPECT_NEAR(animation->GetState("Run")->weight, 0.4f, TOLERANCE);
    EXPECT_NEAR(animation->GetState("Idle")->weight, 0.6f, TOLERANCE);
    world.Step(4);
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    EXPECT_TRUE(animation->IsPlaying("Run"));
    EXPECT_NEAR(animation->GetState("Run")->weight, 1.0f, TOLERANCE);
}

TEST(Animation, StatesFollowTheClipListInOrderAndKeepPlayback)
{
    test::TestWorld world;
    engine::Animation* animation = MakeAnimation({Clip("A", 1.0f), Clip("B", 1.0f)});
    animation->Play("B");
    world.Step(2);
    // B moves from second to first place in the list while it plays. Its state must go with it and
    // keep the 0.04 s already played.
    animation->AddClip(Clip("C", 1.0f));
    animation->RemoveClip("A");
    std::vector<std::string> names;
    for (const engine::AnimationState& state : *animation)
    {
        names.push_back(state.GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(animation->IsPlaying("B"));
    EXPECT_NEAR(animation->GetState("B")->time, 0.04f, TOLERANCE);
}

// A frame with nothing playing leaves the states alone; a clip list changed meanwhile is
// taken up by the next look-up, and a clip played then moves from its start.
TEST(Animation, ClipsChangedWhileNothingPlaysAreTakenUpWhenNextAsked)
{
    test::TestWorld world;
    Received().clear();
    engine::AnimationClip pulse = Clip("Pulse", 0.1f, engine::WrapMode::Loop);
    pulse.events = {Event(0.01f, "Hit")};
    engine::Animation* animation = MakeAnimation({Clip("A", 1.0f), Clip("B", 1.0f)});
    animation->Play("A");
    world.Step(2);
    animation->Stop();
    world.Step(3);
    // Assigns the list directly, without AddClip or RemoveClip, so the component has to notice the
    // change by itself.
    animation->clips = {Clip("B", 1.0f), pulse};
    world.Step(2);
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(animation->GetState("A"), nullptr);
    ASSERT_NE(animation->GetState("Pulse"), nullptr);
    // The two idle frames since the change must not count. Had they moved Pulse, it would stand at
    // 0.04 and its event at 0.01 would have fired.
    EXPECT_EQ(animation->GetState("Pulse")->time, 0.0f);
    animation->Play("Pulse");
    world.Step(2);
    EXPECT_NEAR(animation->GetState("Pulse")->time, 0.04f, TOLERANCE);
    EXPECT_EQ(Received(), (std::vector<std::string>{"Hit"}));
    EXPECT_FALSE(animation->IsPlaying("B"));
}

TEST(Animation, ClipsLoadFromASceneFileAsRecords)
{
    test::TempDir assets;
    std::filesystem::create_directories(assets / "Scenes");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the scene is loaded.
    std::ofstream(assets / "Scenes/Anim.json") << R"({"objects": [{"name": "Banner", "components": [
        {"type": "Tests.EventReceiver"},
        {"type": "Animation", "fields": {"clip": "Show", "clips": [
            {"name": "Show", "length": 0.5, "wrapMode": "Loop", "events": [{"time": 0.25, "functionName": "Hit"}]},
            {"name": "Hide", "length": 0.25}]}}]}]})";
    engine::Resources::SetAssetsRoot(assets.Path());
    {
        // The inner block ends the world while the temporary folder still exists and before the
        // assets root is set back.
        test::TestWorld world;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Anim"));
        engine::SceneObject* banner = engine::SceneObject::Find("Banner");
        ASSERT_NE(banner, nullptr);
        engine::Animation* animation = banner->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->GetClipCount(), 2);
        // The scene file does not mention playAutomatically, so this also checks that the field is
        // on by default.
        EXPECT_TRUE(animation->IsPlaying("Show"));
        EXPECT_EQ(animation->GetState("Show")->EffectiveWrapMode(), engine::WrapMode::Loop);
        EXPECT_EQ(animation->GetClip("Show")->events.at(0).functionName, "Hit");
        // Hide gives no wrapMode, and its state must resolve that to Once.
        EXPECT_EQ(animation->GetState("Hide")->EffectiveWrapMode(), engine::WrapMode::Once);
    }
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
}
