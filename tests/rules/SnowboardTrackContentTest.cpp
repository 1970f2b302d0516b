/*
 * Reads each level definition's track and compares what the track holds with what that level's
 * achievements demand. The test walks the database, loads one track per level, boils it down to a
 * small tally through the reader below, and then probes each achievement object for the objective
 * components it may carry. An objective type that is absent from an entry is simply passed over,
 * so one loop serves every kind. Scoped traces name the level and the achievement, since the same
 * expectation runs many times.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "rules/SnowboardObjectiveCrossXGateWithXSecondsLeft.h"
#include "rules/SnowboardObjectiveKovel.h"
#include "rules/SnowboardObjectiveLoopTheLoop.h"
#include "rules/SnowboardObjectiveSecretArea.h"
#include "rules/SnowboardObjectiveSecretAreaGrind.h"
#include "rules/SnowboardObjectiveSnowflake.h"
#include "support/TestWorld.h"
#include "tools/TrackDescription.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

// Every shipped track carries what its objectives ask for: the five letters, enough
// snowflakes, the gate, loop or secret area an objective names.
namespace
{

struct Course
{
    std::set<std::string> letters;
    int snowflakes = 0;
    int kept = 0;
    std::set<int> gates;
    int loops = 0;
    int secretAreas = 0;
};

// Makes one pass over the features. Loops are a feature type of their own, while letters, gates,
// snowflakes and secret areas are all markers told apart by kind; anything that is not a marker is
// dropped after the loop check. Letters and gates go into sets, so a repeat on the same track
// counts once.
Course Read(const TrackDescription& aTrack)
{
    Course course;
    // This number comes from the track's own field, not from counting markers, which is why the
    // two can be compared later.
    course.kept = aTrack.snowflakeCount;
    for (const TrackFeature& feature : aTrack.features)
    {
        if (std::holds_alternative<TrackLoop>(feature))
        {
            ++course.loops;
        }
        const auto* marker = std::get_if<TrackMarker>(&feature);
        if (!marker)
        {
            continue;
        }
        switch (marker->kind)
        {
            case eTrackMarkerKind::Letter:
                course.letters.insert(marker->letter);
                break;
            case eTrackMarkerKind::Snowflake:
                ++course.snowflakes;
                break;
            case eTrackMarkerKind::TimeGate:
                // The initial gate is left out, so an objective naming its number would not find
                // it in the set.
                if (!marker->initial)
                {
                    course.gates.insert(marker->number);
                }
                break;
            case eTrackMarkerKind::SecretArea:
                ++course.secretAreas;
                break;
            default:
                break;
        }
    }
    return course;
}

TEST(SnowboardTrackContentTest, EveryTrackHoldsWhatItsObjectivesAskFor)
{
    test::TestWorld world;
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    ASSERT_NE(database, nullptr);
    for (const SnowboardLevelDefinition& level : database->LevelDefinitions)
    {
        SCOPED_TRACE(level.ID());
        const std::optional<TrackDescription> track = TrackDescription::Load("Tracks/" + level.SceneName());
        // A fatal assertion ends the whole test here, so later levels are not looked at once one
        // track fails to load.
        ASSERT_TRUE(track.has_value());
        const Course course = Read(*track);
        // The tutorial shows no letter slots, and a letter taken there would count for the
        // freestyle track the profile has chosen.
        const std::set<std::string> letters = level.Type() == eSnowboardGameMode::Tutorial
                                                  ? std::set<std::string>()
                                                  : std::set<std::string>{"K", "O", "V", "E", "L"};
        EXPECT_EQ(course.letters, letters);
        EXPECT_GT(course.kept, 0);
        // Kept may be smaller than the number of placed markers but never larger: 30 kept out of
        // 40 placed passes, 41 out of 40 fails.
        EXPECT_LE(course.kept, course.snowflakes);
        for (const engine::Ref<engine::SceneObject>& entry : level.LevelAchievements())
        {
            ASSERT_TRUE(entry.Get());
            SCOPED_TRACE(entry->GetName());
            ASSERT_NE(entry->GetComponent<Tq_GameplayFramework::TqAchievement>(), nullptr);
            EXPECT_GT(entry->GetComponent<Tq_GameplayFramework::TqAchievement>()->EXPValue(), 0);
            if (const auto* flakes = entry->GetComponent<SnowboardObjectiveSnowflake>())
            {
                // Measured against the kept count, the tighter of the two numbers; enough placed
                // markers alone would not satisfy it.
                EXPECT_LE(flakes->pickupAmount, course.kept);
            }
            if (const auto* gate = entry->GetComponent<SnowboardObjectiveCrossXGateWithXSecondsLeft>())
            {
                EXPECT_EQ(course.gates.count(gate->GateNumber), 1u);
            }
            if (const auto* kovel = entry->GetComponent<SnowboardObjectiveKovel>())
            {
                EXPECT_EQ(kovel->levelKey, level.ID());
            }
            if (entry->GetComponent<SnowboardObjectiveLoopTheLoop>())
            {
                EXPECT_GT(course.loops, 0);
            }
            if (const auto* areas = entry->GetComponent<SnowboardObjectiveSecretArea>())
            {
                // Needs as many areas as the objective asks for, while the grind variant below is
                // content with a single one.
                EXPECT_LE(areas->numberOfAreas, course.secretAreas);
            }
            if (entry->GetComponent<SnowboardObjectiveSecretAreaGrind>())
            {
                EXPECT_GT(course.secretAreas, 0);
            }
        }
    }
}

} // namespace
