/*
 * Registers audio clips from JSON lists that map a clip name to its length, then loads them back
 * through Resources. The first test uses the default list of game sounds, the second a temporary
 * assets directory with faulty lists. Registration returns how many clips it accepted, and a clip
 * is then found under the list's path followed by its own name.
 */
#include "engine/audio/AudioClipList.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(AudioClipList, GameSoundsRegistersEveryRiderClip)
{
    test::TestWorld world;
    // The rider's 22 clips and the track's wind.
    EXPECT_EQ(engine::AudioClipList::Register(), 23);
    for (const char* name : {"snowboard_onloop",
                             "snowboard_onswitch",
                             "snowboard_break",
                             "snowboard_inair",
                             "inair_rotate",
                             "timeattack_boostfx",
                             "snowboard_onjump",
                             "snowboard_landhard",
                             "snowboard_beginslide",
                             "snowboard_slide",
                             "snowboard_endslide",
                             "collision_tree",
                             "collision_object",
                             "snowboard_ollie_hold",
                             "snowboard_jump_fabric",
                             "snowboard_ollie_hold_twist",
                             "snowboard_grab",
                             "snowboard_hardbailmale",
                             "snowboard_hardbailrobot",
                             "snowboard_hardbailfemale",
                             "snowboard_softbailmale",
                             "snowboard_softbailfemale",
                             "ambience_wind"})
    {
        SCOPED_TRACE(name);
        const auto* clip = engine::Resources::Load<engine::AudioClip>(std::string("Audio/GameSounds/") + name);
        // Ends the test at the first absent clip, because the next lines dereference it; the trace
        // names the clip.
        ASSERT_NE(clip, nullptr);
        // The clip carries the bare entry name, not the full path it was loaded by.
        EXPECT_EQ(clip->GetName(), name);
        EXPECT_GT(clip->length, 0.0f);
    }
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Audio/GameSounds/missing"), nullptr);
}

TEST(AudioClipList, BadFilesAndEntriesLogAndRegisterWhatIsValid)
{
    test::TestWorld world;
    test::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Resources/Audio");
    // One entry is good. A string and a negative number are each refused with their own error, so
    // one clip registers and two errors are logged.
    std::ofstream(assets.Path() / "Resources/Audio/Mixed.json") << R"({"ok": 0.5, "bad": "long", "negative": -1})";
    std::ofstream(assets.Path() / "Resources/Audio/Broken.json") << "{not json";
    engine::Resources::SetAssetsRoot(assets.Path());

    EXPECT_EQ(engine::AudioClipList::Register("Audio/Mixed"), 1);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "needs a length"), 2);
    EXPECT_EQ(engine::AudioClipList::Register("Audio/Broken"), 0);
    EXPECT_EQ(engine::AudioClipList::Register("Audio/Absent"), 0);
    // Malformed JSON and an absent file give the same message, one error each, and both register 0
    // clips.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "missing or not a JSON object"), 2);
    EXPECT_NE(engine::Resources::Load<engine::AudioClip>("Audio/Mixed/ok"), nullptr);
    // Puts the usual test root back, so the temporary directory is not left as the assets root
    // after the test.
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
}
