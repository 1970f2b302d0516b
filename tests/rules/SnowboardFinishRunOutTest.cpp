#include "engine/physics/Rigidbody.h"

#include "CourseRunFixture.h"

#include <cstddef>
#include <string>

// What the rider does once the run is over: the locked input brakes it to a stop.
namespace
{

using Tq_GameplayFramework::TqPlayerState;

class SnowboardFinishRunOutTest : public test::CourseRunFixture
{
};

// Wide enough that the rider's drift keeps it off the berms; the slope eases onto a flat
// run-out well before the finish.
const char* FLAT_RUN_OUT = R"({"name": "CourseTest", "mode": "Freestyle", "levelName": "Course Test",
    "overrides": [{"gameMode": "Freestyle", "timeLimit": 1}],
    "slope": {"step": 10, "berm": {"height": 2, "width": 4}, "shoulder": 10,
              "sections": [{"length": 30, "gradient": 6, "width": 80},
                           {"length": 100, "gradient": 12, "width": 80},
                           {"length": 20, "gradient": 8, "width": 80},
                           {"length": 20, "gradient": 4, "width": 80},
                           {"length": 180, "gradient": 0, "width": 80}]},
    "spawns": [{"name": "start", "at": 8, "height": 1}],
    "finish": {"at": 200, "height": 6, "depth": 4},
    "outOfBounds": {"depth": 20, "margin": 60}, "boundary": {"height": 6, "thickness": 2},
    "features": []})";

TEST_F(SnowboardFinishRunOutTest, ARiderBrakingOnAFlatRunOutStaysOnTheSnowAndBanksNoTrick)
{
    ASSERT_TRUE(Start("SnowboardFreestyleGame", FLAT_RUN_OUT));
    RideOff();
    SnowboardPlayerState* player = Player();
    ASSERT_NE(player, nullptr);
    while (engine::Time::GameTime() < 60.0f && player->PlayerFinishState() == TqPlayerState::eFinishState::NONE)
    {
        world.Step();
    }
    ASSERT_EQ(player->PlayerFinishState(), TqPlayerState::eFinishState::LEVEL_COMPLETE);
    SnowboardPawn* rider = RideSession::FindRider();
    ASSERT_NE(rider, nullptr);
    ASSERT_EQ(rider->PawnMode(), eSnowboardPawnMode::OnGround) << "the rider crosses the line on the snow";
    const std::size_t banked = Scoring()->LandedTricks().size();
    const float crossed = engine::Time::GameTime();
    const float speed = rider->Body()->GetVelocity().Magnitude();

    // The live run lasts one exit delay past the line.
    while (Game() && !Game()->IsReplay() && (rider = RideSession::FindRider()) != nullptr)
    {
        const eSnowboardPawnMode mode = rider->PawnMode();
        ASSERT_TRUE(mode == eSnowboardPawnMode::OnGround || mode == eSnowboardPawnMode::Idle)
            << engine::EnumName(mode) << " " << engine::Time::GameTime() - crossed << " s after the finish";
        EXPECT_LT(rider->Body()->GetVelocity().Magnitude(), speed + 0.5f);
        EXPECT_EQ(Scoring()->LandedTricks().size(), banked);
        world.Step();
    }
    EXPECT_GT(engine::Time::GameTime() - crossed, 0.9f) << "the rider was followed to the end of the live run";
}

} // namespace
