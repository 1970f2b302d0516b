/*
 * Feeds JSON text to the track parser and checks both what it reads and what it refuses. Good
 * input must arrive with its values, order and kinds intact. A bad feature or section is dropped
 * alone with a logged error, while a document without a usable slope gives no track at all. The
 * fixture's Describe wraps the features or sections under test in an otherwise valid document, and
 * the world's log is cleared between cases so that the counts belong to one parse.
 */
#include "tools/TrackDescription.h"

#include "TrackFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr float TOLERANCE = 1e-4f;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TrackDescriptionTest : public TrackFixture
{
};
} // namespace

TEST_F(TrackDescriptionTest, ReadsTheSlopeEndsAndEveryFeatureKind)
{
    // The order matters: the checks below match features to kinds by position and pick single ones
    // by index, so a new feature belongs at the end, or the indices 3, 8 and 11 must move with it.
    const std::string features = R"(
        {"kind": "kicker", "at": 40, "length": 6, "width": 6, "height": 1.5},
        {"kind": "bigair", "at": 60, "length": 12, "width": 10, "height": 4},
        {"kind": "roller", "at": 70, "length": 10, "height": 1},
        {"kind": "rail", "points": [[80, -8, 0.5], [95, -8, 1.0]]},
        {"kind": "box", "points": [[80, 8, 0.4], [92, 8, 0.4]]},
        {"kind": "halfpipe", "from": 100, "to": 150, "radius": 5, "vert": 0.5, "deck": 3},
        {"kind": "lane", "from": 10, "to": 100, "height": 1.2, "thickness": 0.5},
        {"kind": "loop", "at": 120, "offset": 5, "radius": 6, "width": 4},
        {"kind": "trees", "from": 10, "to": 190, "spacing": 20, "offset": 25, "height": 9, "radius": 0.5, "side": "left"},
        {"kind": "blocker", "at": 50, "offset": 20, "size": [4, 2, 4]},
        {"kind": "wall", "at": 50, "offset": -20, "size": [1, 2, 10], "yaw": 15},
        {"kind": "timegate", "at": 15, "initial": true, "size": [30, 6, 2]},
        {"kind": "letter", "letter": "V", "at": 90, "height": 1.5},
        {"kind": "camera", "at": 60, "size": [20, 8, 4], "view": [10, 5, 20]})";
    const TrackDescription track = Parse(Describe(features));

    EXPECT_EQ(track.name, "Test");
    EXPECT_EQ(track.levelName, "Test Run");
    ASSERT_EQ(track.overrides.size(), 1u);
    EXPECT_EQ(track.overrides[0].gameMode, "Freestyle");
    EXPECT_NEAR(track.overrides[0].timeLimit, 2.5f, TOLERANCE);
    EXPECT_NEAR(track.slope.bermHeight, 2.0f, TOLERANCE);
    ASSERT_EQ(track.slope.sections.size(), 1u);
    EXPECT_NEAR(track.slope.sections[0].gradient, 10.0f, TOLERANCE);
    ASSERT_EQ(track.spawns.size(), 4u);
    // Index 3 is spawn_rails, the one spawn in the fixture that sets initial to false.
    EXPECT_FALSE(track.spawns[3].initial);
    EXPECT_NEAR(track.finish.at, 190.0f, TOLERANCE);

    const std::vector<std::string> kinds = {"kicker", "bigair", "roller",  "rail", "box",      "halfpipe", "lane",
                                            "loop",   "trees",  "blocker", "wall", "timegate", "letter",   "camera"};
    // Stops the test on a wrong count, since the loop and the lookups below would otherwise index
    // past the end of the features.
    ASSERT_EQ(track.features.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        // Related kinds must stay distinguishable after parsing: bigair from kicker, box from
        // rail, and wall from blocker.
        EXPECT_EQ(TrackFeatureKind(track.features[i]), kinds[i]);
    }
    // std::get throws if the feature holds another type, which ends the test here instead of
    // reading wrong data.
    const auto& rail = std::get<TrackRail>(track.features[3]);
    EXPECT_EQ(rail.points.size(), 2u);
    // A rail point is given as distance, offset, height, so z holds the height: 1.0 for the second
    // point.
    EXPECT_NEAR(rail.points[1].z, 1.0f, TOLERANCE);
    EXPECT_EQ(std::get<TrackTrees>(track.features[8]).side, eTrackSide::Left);
    // A timegate is stored as a TrackMarker, so its kind has to be kept beside the shared data.
    EXPECT_TRUE(std::get<TrackMarker>(track.features[11]).initial);
}

// Each bad feature sits between two good ones; only it is dropped, with one line.
TEST_F(TrackDescriptionTest, BadFeatureIsSkippedWithOneLineNamingFileAndFeature)
{
    struct Case
    {
        const char* feature;
        const char* line;
    };
    // Feature numbers in the messages count from zero, so the bad one in the middle is feature 1.
    // The name in brackets is the kind as written, or "no kind" when the key is absent. Several
    // cases differ from a good feature in one value, such as a halfpipe running from 100 back to
    // 60, so that one rule alone is at stake.
    const Case cases[] = {
        {R"({"kind": "ramp", "at": 40})", "feature 1 (ramp): unknown feature kind; skipped"},
        {R"({"at": 40})", "feature 1 (no kind): unknown feature kind; skipped"},
        {R"({"kind": "kicker", "at": 40, "length": 0, "width": 6, "height": 1})",
         "feature 1 (kicker): 'length' must be a positive number; skipped"},
        {R"({"kind": "kicker", "at": 40, "length": 6, "width": 6, "height": -1})",
         "feature 1 (kicker): 'height' must be a positive number; skipped"},
        {R"({"kind": "kicker", "at": 40, "length": 6, "width": "wide", "height": 1})",
         "feature 1 (kicker): 'width' must be a positive number; skipped"},
        {R"({"kind": "rail", "points": [[80, -8, 0.5]]})",
         "feature 1 (rail): a rail needs at least two points; skipped"},
        {R"({"kind": "box", "points": []})", "feature 1 (box): a rail needs at least two points; skipped"},
        {R"({"kind": "rail", "points": [[80, -8, 0.5], [90, "x", 0.5]]})",
         "feature 1 (rail): each point must be three numbers (at, offset, height); skipped"},
        {R"({"kind": "halfpipe", "from": 100, "to": 60, "radius": 5})",
         "feature 1 (halfpipe): 'to' must lie beyond 'from'; skipped"},
        {R"({"kind": "blocker", "at": 50, "size": [4, 0, 4]})",
         "feature 1 (blocker): 'size' must be three positive numbers; skipped"},
        {R"({"kind": "letter", "letter": "X", "at": 90})",
         "feature 1 (letter): 'letter' must be one of K, O, V, E, L; skipped"},
        {R"({"kind": "trees", "from": 0, "to": 90, "spacing": 10, "offset": 20, "height": 8, "radius": 0.5,
             "side": "middle"})",
         "feature 1 (trees): 'side' must be both, left or right; skipped"},
        {R"({"kind": "prop", "motion": "wobble", "at": 50, "offset": 30, "size": [1, 1, 1]})",
         "feature 1 (prop): 'motion' must be rotate, spin, triggered or afterintro; skipped"},
        {R"({"kind": "prop", "motion": "triggered", "at": 50, "offset": 30, "size": [1, 1, 1]})",
         "feature 1 (prop): 'seconds' must be a positive number; skipped"},
        {R"({"kind": "prop", "motion": "rotate", "at": 50, "offset": 30, "size": [1, 1, 1], "hides": true})",
         "feature 1 (prop): only a prop with a clip can hide; skipped"},
        {R"({"kind": "prop", "motion": "spin", "at": 50, "offset": 30, "size": [1, 1, 1], "burst": true})",
         "feature 1 (prop): only a prop with a clip can burst; skipped"},
        {R"({"kind": "flare", "at": 50, "offset": 80, "height": 40})",
         "feature 1 (flare): 'template' must name the flare's template; skipped"},
    };
    const std::string good = R"({"kind": "kicker", "at": 40, "length": 6, "width": 6, "height": 1.5})";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.feature);
        // One world serves the whole loop, so errors left from the previous case would spoil the
        // counts.
        world.Logs().Clear();
        const TrackDescription track = Parse(Describe(good + "," + c.feature + "," + good));
        EXPECT_EQ(track.features.size(), 2u);
        // Two counts are needed: this one shows that no second error follows from the same bad
        // feature, the next that the single error has the expected file, number and reason.
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 1) << world.Logs().Dump();
        EXPECT_EQ(world.Logs().Count(std::string("TrackDescription: ") + TEST_FILE + ": " + c.line), 1)
            << world.Logs().Dump();
    }
}

TEST_F(TrackDescriptionTest, BadSectionIsSkippedAndTheSlopeKept)
{
    // The bad section stands between two good ones, which shows that parsing carries on after it.
    // Its length of -5 is refused, and the message calls it section 1, counted from zero.
    const TrackDescription track =
        Parse(Describe("", R"({"length": 100, "gradient": 10, "width": 30}, {"length": -5, "gradient": 10, "width": 30},
               {"length": 50, "gradient": 5, "width": 30})"));
    EXPECT_EQ(track.slope.sections.size(), 2u);
    EXPECT_TRUE(
        world.Logs().Contains("Tracks/Test.json: slope section 1: 'length' must be a positive number; skipped"));
}

TEST_F(TrackDescriptionTest, DocumentWithoutAUsableSlopeGivesNothingWithOneLine)
{
    // Broken JSON, a missing slope, an empty section list and a zero step. The last has a good
    // section, so the step alone is enough to refuse the document.
    const char* documents[] = {
        "not json",
        R"({"name": "Test"})",
        R"({"slope": {"step": 10, "sections": []}})",
        R"({"slope": {"step": 0, "sections": [{"length": 100, "gradient": 10, "width": 30}]}})",
    };
    for (const char* document : documents)
    {
        SCOPED_TRACE(document);
        world.Logs().Clear();
        // Calls the parser directly because the fixture's Parse would report the expected empty
        // result as a failure.
        EXPECT_FALSE(TrackDescription::Parse(document, TEST_FILE).has_value());
        // Counts errors that name the file, so the refusal must tell the reader which document was
        // at fault.
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, TEST_FILE), 1) << world.Logs().Dump();
    }
}
