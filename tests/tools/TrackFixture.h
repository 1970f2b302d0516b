/*
 * Gives the track tests a common base: an engine world, a parser helper and a generator for
 * complete track documents. A test passes feature or section JSON to Describe, hands the text to
 * Parse and then inspects the track or builds it in the world.
 */
#pragma once

#include "engine/scene/Resources.h"

#include "support/TestWorld.h"
#include "tools/TrackDescription.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A fresh engine on the real assets for each track test, and a small description to put
// features on: a 200 m run at 10 degrees, 30 m wide, start at 5 m, finish at 190 m.
class TrackFixture : public ::testing::Test
{
protected:
    static constexpr const char* TEST_FILE = "Tracks/Test.json";

    void SetUp() override { engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS); }

    // Both arguments are pasted between square brackets as they are: objects separated by commas,
    // with none trailing, or an empty string for an empty list. Spawns and finish stay put when
    // the sections change, so a 60 m run leaves the finish at 190 m outside the slope.
    static std::string Describe(const std::string& aFeatures, const std::string& aSections = DEFAULT_SECTIONS)
    {
        return R"({"name": "Test", "mode": "Freestyle", "levelName": "Test Run",
                   "overrides": [{"gameMode": "Freestyle", "timeLimit": 2.5}],
                   "slope": {"step": 10, "berm": {"height": 2, "width": 4}, "shoulder": 10,
                             "sections": [)" +
               aSections + R"(]},
                   "spawns": [{"name": "start", "at": 5, "height": 1}, {"name": "mp1", "at": 5, "offset": -4},
                              {"name": "mp2", "at": 5, "offset": 4}, {"name": "spawn_rails", "at": 80, "initial": false}],
                   "finish": {"at": 190, "height": 6, "depth": 4},
                   "outOfBounds": {"depth": 20, "margin": 50},
                   "features": [)" +
               aFeatures + "]}";
    }

    // Failure is recorded without stopping the test, which goes on with a default track. Tests
    // that expect a refusal call TrackDescription::Parse themselves.
    static TrackDescription Parse(const std::string& aText)
    {
        std::optional<TrackDescription> track = TrackDescription::Parse(aText, TEST_FILE);
        EXPECT_TRUE(track.has_value());
        return track.value_or(TrackDescription());
    }

    static constexpr const char* DEFAULT_SECTIONS = R"({"length": 200, "gradient": 10, "width": 30})";

    test::TestWorld world;
};
