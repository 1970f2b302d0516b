/*
 * Checks the shipped track assets against the content database and against what each mode needs to
 * be playable. DatabaseTracks reads the expected scene, mode, length and drop; Load then builds
 * the scene, and the tests compare the resulting TrackSceneInfo, its feature counts and the named
 * scene objects with those figures. The last test lets a body ride from start to finish. The scene
 * and its log are shared state within a test, so a loop that counts errors clears the log before
 * each load.
 */
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "TrackFixture.h"
#include "framework/TqSpawnPoint.h"
#include "tools/TrackDescription.h"
#include "tools/TrackDrop.h"
#include "tools/TrackSceneInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The shipped tracks: one description per track of the content database, two scene
// files each, all in the build list, each a track of its mode that a test body can ride.
namespace
{
using Json = nlohmann::json;

// The database gives a track's length in km and its drop in m.
constexpr float METRES_PER_KM = 1000.0f;
constexpr float LENGTH_TOLERANCE = 1.0f;
constexpr float DROP_TOLERANCE = 1.0f;

// Parsing runs with exceptions off, so a missing or malformed file comes back as a discarded
// value. The failure then surfaces at the caller's first key lookup, which throws on a value that
// is not an object.
Json ReadJson(const std::string& aRelative)
{
    std::ifstream file(std::string(SNOWBOARD_TEST_ASSETS) + "/" + aRelative);
    return Json::parse(file, nullptr, false);
}

struct Track
{
    std::string scene;
    std::string mode;
    float length;
    float drop;
};

// Reads the database afresh on each call and keeps its order. Lengths are converted here so that
// they compare directly with the centre line: an entry of 1.2 km becomes 1200 m, while the drop is
// already in metres.
std::vector<Track> DatabaseTracks()
{
    std::vector<Track> tracks;
    const Json database = ReadJson("Resources/SnowboardGameDatabase.json");
    for (const Json& level : database["fields"]["LevelDefinitions"])
    {
        tracks.push_back({level["sceneName"].get<std::string>(), level["type"].get<std::string>(),
                          level["length"].get<float>() * METRES_PER_KM, level["elevation"].get<float>()});
    }
    return tracks;
}

class TrackAssetsTest : public TrackFixture
{
protected:
    // Gives null when the scene fails to load, so callers assert on the result before using it.
    // The pointer is borrowed from the loaded scene and should not be kept across the next Load.
    const TrackSceneInfo* Load(const std::string& aScene)
    {
        return engine::SceneManager::LoadSceneNow(aScene) ? TrackSceneInfo::Instance() : nullptr;
    }

    // A kind the builder never counted has no entry, and reads as 0 instead of throwing. That lets
    // a test demand zero kickers, but it also means a misspelt kind looks like a missing feature.
    static int Features(const TrackSceneInfo& aInfo, const char* aKind)
    {
        const auto found = aInfo.GetSummary().features.find(aKind);
        return found != aInfo.GetSummary().features.end() ? found->second : 0;
    }
};
} // namespace

TEST_F(TrackAssetsTest, EveryDescriptionBuildsWithoutComplaint)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SNOWBOARD_TEST_ASSETS) + "/Tracks"))
    {
        // The file's stem doubles as the scene name, so a description without a scene of the same
        // name fails at the assertion below.
        const std::string scene = entry.path().stem().string();
        SCOPED_TRACE(scene);
        // Without this, an error logged by an earlier track would be counted against this one.
        world.Logs().Clear();
        const TrackSceneInfo* info = Load(scene);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Track"), 0) << world.Logs().Dump();
        EXPECT_NE(info->Finish(), nullptr);
        EXPECT_NE(engine::SceneObject::Find("start"), nullptr);
        EXPECT_NE(engine::SceneObject::Find("OutOfBoundsFloor"), nullptr);
        EXPECT_GT(info->GetSummary().triangleCount, 0);
        ++count;
    }
    // Catches a description that has no database entry; the next test covers the other direction
    // by loading a description for each entry.
    EXPECT_EQ(count, static_cast<int>(DatabaseTracks().size()));
}

TEST_F(TrackAssetsTest, EachDatabaseTrackHasBothScenesInTheBuildListAndItsSize)
{
    const Json list = ReadJson("Scenes/SceneList.json")["scenes"];
    for (const Track& track : DatabaseTracks())
    {
        SCOPED_TRACE(track.scene);
        // Both variants must name the same description, without the _LOWRES suffix, so that the
        // two cannot drift apart.
        for (const std::string& scene : {track.scene, track.scene + "_LOWRES"})
        {
            const Json file = ReadJson("Scenes/" + scene + ".json");
            // The default of an empty string turns a missing key into a failed expectation instead
            // of an exception.
            EXPECT_EQ(file.value("builder", ""), "Track");
            EXPECT_EQ(file.value("track", ""), "Tracks/" + track.scene);
            EXPECT_NE(std::find(list.begin(), list.end(), scene), list.end());
        }
        const std::optional<TrackDescription> description = TrackDescription::Load("Tracks/" + track.scene);
        ASSERT_TRUE(description.has_value());
        EXPECT_EQ(description->mode, track.mode);
        const TrackSceneInfo* info = Load(track.scene);
        ASSERT_NE(info, nullptr);
        EXPECT_NEAR(info->CentreLine().Length(), track.length, LENGTH_TOLERANCE);
        EXPECT_NEAR(info->GetSummary().drop, track.drop, DROP_TOLERANCE);
    }
}

TEST_F(TrackAssetsTest, EachTrackHasTheFeaturesOfItsMode)
{
    for (const Track& track : DatabaseTracks())
    {
        SCOPED_TRACE(track.scene);
        const TrackSceneInfo* info = Load(track.scene);
        ASSERT_NE(info, nullptr);
        if (track.mode == "Freestyle")
        {
            EXPECT_GE(Features(*info, "kickers"), 3);
            // Either kind counts towards the two, so two rails and no box pass as well as one of
            // each.
            EXPECT_GE(Features(*info, "rails") + Features(*info, "boxes"), 2);
            EXPECT_GE(Features(*info, "secret areas"), 1);
            EXPECT_EQ(Features(*info, "letters"), 5);
        }
        else if (track.mode == "BigAir")
        {
            EXPECT_EQ(Features(*info, "big air ramps"), 1);
            EXPECT_EQ(Features(*info, "kickers"), 0);
        }
        else if (track.mode == "Halfpipe")
        {
            EXPECT_EQ(Features(*info, "halfpipes"), 1);
            EXPECT_NE(engine::SceneObject::Find("WallLeft"), nullptr);
        }
        else if (track.mode == "Boardercross")
        {
            EXPECT_EQ(Features(*info, "lanes"), 1);
            EXPECT_GE(Features(*info, "time gates"), 3);
            EXPECT_NE(engine::SceneObject::Find("TimeGate_Start"), nullptr);
            EXPECT_GE(Features(*info, "flags"), 1);
        }
        else
        {
            // Reached by any mode not named above, so a new or misspelt mode is held to these
            // spawn points.
            for (const char* task : {"spawn_speed", "spawn_jumps", "spawn_rails"})
            {
                EXPECT_NE(engine::SceneObject::Find(task), nullptr) << task;
            }
        }
    }
}

// Every track dresses its scenery the same way, and none of it stands on the run: the
// builder refuses scenery inside the berm tops, so a clean build is the proof.
TEST_F(TrackAssetsTest, EachTrackPlacesItsSceneryAndFlares)
{
    // These must match the summary's keys exactly, since Features looks them up as written.
    const char* const kinds[] = {"trees",          "decorations",          "rotating props",
                                 "spinning props", "triggered animations", "after-intro animations",
                                 "flares"};
    for (const Track& track : DatabaseTracks())
    {
        SCOPED_TRACE(track.scene);
        world.Logs().Clear();
        const TrackSceneInfo* info = Load(track.scene);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Track"), 0) << world.Logs().Dump();
        for (const char* kind : kinds)
        {
            EXPECT_GE(Features(*info, kind), 1) << kind;
        }
        // The guided tutorial has no spectators.
        EXPECT_EQ(Features(*info, "crowds") >= 1, track.mode != "Tutorial");
        // A trigger takes the number of its prop, so this also fixes the order in a description:
        // the fourth prop has to be a triggered one.
        EXPECT_NE(engine::SceneObject::Find("PropTrigger_04"), nullptr);
    }
}

// Every mode's geometry lets the body through: freestyle kickers and rails sit off or
// under its line, the big-air landing catches it, the pipe floor runs straight down.
TEST_F(TrackAssetsTest, TestBodyDroppedAtTheStartReachesTheFinish)
{
    for (const Track& track : DatabaseTracks())
    {
        SCOPED_TRACE(track.scene);
        ASSERT_NE(Load(track.scene), nullptr);
        // Runs in the scene just loaded, so the load has to come first.
        const std::optional<TrackDrop::Result> result = TrackDrop::Run(world.Engine());
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->reachedFinish) << "stopped at " << result->at << " m after " << result->seconds << " s";
        EXPECT_FALSE(result->outOfBounds);
    }
}
