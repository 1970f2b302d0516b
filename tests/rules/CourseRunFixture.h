#pragma once

#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardAchievementController.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardScoringComponent.h"
#include "support/TestWorld.h"
#include "tools/RideSession.h"
#include "tools/TrackBuilder.h"
#include "tools/TrackDescription.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace test
{

// A live run of the shipped rules, rider and HUD on a small built track, with the game's
// achievement queue; the rider rides straight down the centre line without input.
class CourseRunFixture : public ::testing::Test
{
protected:
    static constexpr const char* SCENE = "CourseTestTrack";
    // The track id the run's profile rides, so letters have a progress record.
    static constexpr const char* TRACK_ID = "DB_FREESTYLE_ROCKIES_01";

    void SetUp() override { engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS); }

    // A track of the mode, 300 m long, with the finish at aFinish (none at 0) and the given
    // features (a JSON list body).
    static std::string Track(const std::string& aMode, const std::string& aFeatures, float aFinish = 150.0f,
                             const std::string& aExtra = {})
    {
        return R"({"name": "CourseTest", "mode": ")" + aMode + R"(", "levelName": "Course Test", )" + aExtra +
               R"("overrides": [{"gameMode": ")" + aMode + R"(", "timeLimit": 1}],
               "slope": {"step": 10, "berm": {"height": 2, "width": 4}, "shoulder": 10,
                         "sections": [{"length": 30, "gradient": 6, "width": 30},
                                      {"length": 270, "gradient": 14, "width": 30}]},
               "spawns": [{"name": "start", "at": 8, "height": 1}],)" +
               (aFinish > 0.0f ? R"("finish": {"at": )" + std::to_string(aFinish) + R"(, "height": 6, "depth": 4},)"
                               : std::string()) +
               R"("outOfBounds": {"depth": 20, "margin": 60}, "boundary": {"height": 6, "thickness": 2},
               "features": [)" +
               aFeatures + "]}";
    }

    // Builds the track, puts a fresh profile's rider on it and skips the intro.
    bool Start(const std::string& aRules, const std::string& aTrack,
               const std::function<void(SnowboardPlayerProfile&)>& aPrepare = {})
    {
        engine::AudioClipList::Register();
        engine::RenderResourceList::Register();
        engine::SceneManager::RegisterBuilder(SCENE, [aTrack](engine::Scene&) {
            std::optional<TrackDescription> track = TrackDescription::Parse(aTrack, "CourseTest.json");
            ASSERT_TRUE(track.has_value());
            TrackBuilder::Build(*track);
        });
        engine::SceneManager::SetBuildList({SCENE, RideSession::EXIT_SCENE});
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(R"({"events": []})", "course test"));
        Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(
            std::make_unique<Tq_SnowboardGame::LegacyInput::TqControllerJoystick>(true));
        engine::SceneObject* queue = engine::SceneObject::Create("AchievementController");
        queue->AddComponent<SnowboardAchievementController>();
        auto made = std::make_unique<SnowboardPlayerProfile>();
        made->Reset();
        made->SetCurrentTrack(TRACK_ID);
        profile = made.get();
        if (aPrepare)
        {
            aPrepare(*profile);
        }
        Tq_GameplayFramework::TqWorldInfo* info = Tq_GameplayFramework::TqWorldInfo::Instance();
        info->AddPlayer(std::make_shared<SnowboardPlayerInfo>("Rider", false, false, false, std::move(made)));
        info->SetPendingGame(
            Tq_GameplayFramework::TqGameStartInfo(aRules, RideSession::EXIT_SCENE, RideSession::EXIT_SCENE, {}));
        if (!engine::SceneManager::LoadSceneNow(SCENE))
        {
            return false;
        }
        world.Step(2);
        RideSession::SkipIntro();
        return true;
    }

    SnowboardGame* Game() const
    {
        return dynamic_cast<SnowboardGame*>(Tq_GameplayFramework::TqWorldInfo::Instance()->ActiveGame());
    }
    SnowboardPlayerState* Player() const
    {
        SnowboardGame* game = Game();
        const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
        return state && !state->PlayerStates.empty()
                   ? dynamic_cast<SnowboardPlayerState*>(state->PlayerStates.front().Get())
                   : nullptr;
    }
    static engine::Collider* RiderBody()
    {
        SnowboardPawn* rider = RideSession::FindRider();
        return rider ? rider->GetSceneObject().GetComponent<engine::Collider>() : nullptr;
    }
    static SnowboardScoringComponent* Scoring()
    {
        SnowboardPawn* rider = RideSession::FindRider();
        return rider ? rider->GetSceneObject().GetComponent<SnowboardScoringComponent>() : nullptr;
    }

    // Steps until the rider is on the track and its controller has let go of the input.
    void RideOff()
    {
        for (int frame = 0; frame < 400 && !(Scoring() && Game()->GameState()->GameStartUnlock); ++frame)
        {
            world.Step();
        }
    }
    // Steps until the live run is over or the seconds have passed.
    void RideToTheEnd(float aSeconds = 90.0f)
    {
        while (engine::Time::GameTime() < aSeconds && Game() && !Game()->IsReplay() &&
               !(Game()->GameState() && Game()->GameState()->GameOver))
        {
            world.Step();
        }
    }
    // Steps on until the replay has loaded.
    void RunToTheReplay()
    {
        for (int frame = 0; frame < 300 && !(Game() && Game()->IsReplay()); ++frame)
        {
            world.Step();
        }
    }
    void RideTheReplay(int aFrames = 3000)
    {
        for (int frame = 0; frame < aFrames && Game() && Game()->IsReplay(); ++frame)
        {
            world.Step();
        }
    }

    TestWorld world{1.0 / 50.0};
    SnowboardPlayerProfile* profile = nullptr;
};

} // namespace test
