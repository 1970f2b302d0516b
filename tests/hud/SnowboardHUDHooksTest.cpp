/*
 * Plays a run with its real HUD and checks how the HUD answers events raised outside it. Begin
 * puts a song player and a fresh profile in place, starts the run and steps two frames, after
 * which the HUD's instance must be set. A case then raises an event, resizes the screen or lets
 * simulated time pass, and reads the result from scene objects, the log or the cheat registry.
 * Cases that need the ride itself skip the intro first. The template path and the screen ratios
 * are global, so they are put back afterwards.
 */
#include "engine/animation/Animator.h"
#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardCheat.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "framework/TqGame.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "platform/TqPlugins.h"
#include "rules/SnowboardObjectiveEvents.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tools/RideSession.h"
#include "ui/UISoundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The HUD's hooks on the song player, the screen service and the cheat registry, and its
// unlock notices, in a run on the first track.
namespace
{

using Tq_GameplayFramework::TqWorldInfo;

// One step of the world is 0.02 s of game time, so 3 s are 150 steps.
constexpr float FRAME_SECONDS = 0.02f;

class HudHooks : public ::testing::Test
{
protected:
    HudHooks()
    {
        engine::DataPaths::SetDataFolder(data.Path());
        engine::StoredSettings::Open(data.Path());
        // Set before Begin, so the path is in place when the HUD of the run is built.
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
    }
    ~HudHooks() override
    {
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
        engine::StoredSettings::Close();
    }

    // The run a couple of frames in, still in its intro.
    void Begin(AudioLevel aMusic = AudioLevel::MEDIUM, std::optional<double> aMinutes = std::nullopt)
    {
        // The music player starts the run's playlist as the track loads.
        engine::SceneObject::Create(UISoundController::OBJECT_NAME)->AddComponent<UISoundController>();
        auto owned = std::make_unique<SnowboardPlayerProfile>();
        owned->Reset();
        // The level is set after Reset, which could otherwise overwrite it.
        owned->SetMusicLevel(aMusic);
        // The replay loads through the screen switch's empty scene, as in the game.
        engine::SceneManager::SetBuildList({"Level1", RideSession::EXIT_SCENE, SnowboardConst::DUMMY_SCENE});
        ASSERT_TRUE(RideSession::StartRun("Level1", aMinutes, std::move(owned)));
        world.Step(2);
        ASSERT_NE(Hud(), nullptr);
    }

    // Looked up afresh on each call, because the replay brings its own HUD and a pointer kept from
    // the run would go stale.
    static SnowboardHUD* Hud() { return SnowboardHUD::INSTANCE.Get(); }
    static bool InReplay()
    {
        const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
        return game && game->IsReplay();
    }
    // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 2.9 / 0.02 could land
    // just under 145 and lose a frame in the cast.
    void Seconds(float aSeconds) { world.Step(static_cast<int>(aSeconds / FRAME_SECONDS + 0.5f)); }

    static std::string BannerState()
    {
        const engine::SceneObject* bar = Hud()->musicBar.Get();
        const auto* animator = bar ? bar->GetComponent<engine::Animator>() : nullptr;
        // A missing bar or animator gives a readable word, so the comparison fails with a message
        // instead of a crash.
        if (!animator)
        {
            return "no banner";
        }
        // IsName answers for one name at a time, so the known states are tried in turn. A state
        // outside the list comes out as "?".
        for (const char* state : {"Hidden", "SlideIn", "Shown", "SlideOut"})
        {
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(state))
            {
                return state;
            }
        }
        return "?";
    }
    static std::string BannerText()
    {
        // Needs an existing bar with its text child, as nothing is checked here. The case below
        // asks for BannerState first.
        engine::Transform* text = Hud()->musicBar->GetTransform().Find("MUSIC_TEXT");
        return text->GetSceneObject().GetComponent<engine::KitText>()->Text();
    }

    test::TempDir data;
    test::TestWorld world{FRAME_SECONDS};
};

class SongNotices : public HudHooks, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SongNotices, TheIntroNamesTheSongForThreeSecondsAndEachNewSongPlaysTheBanner)
{
    const bool musicOn = GetParam();
    // Bound before the run starts and read later, so the checks also see lines logged in between.
    const test::LogCapture& log = world.Logs();
    Begin(musicOn ? AudioLevel::MEDIUM : AudioLevel::OFF);
    engine::SceneObject* label = Hud()->cinematicMusicGO.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->IsActiveSelf(), musicOn);
    if (musicOn)
    {
        const std::string key = UISoundController::Existing()->GetInGameSongKey();
        EXPECT_TRUE(log.Contains("Song Key: " + key));
        const auto* text = label->GetTransform().Find("MusicText")->GetSceneObject().GetComponent<engine::KitText>();
        EXPECT_EQ(text->Text(), engine::Localization::Instance().Get(key));
        // A lookup that handed back the key itself would pass the line above, so this one demands
        // a real title.
        EXPECT_NE(text->Text(), key) << "the song's own title";
        // With the two frames of Begin the label is checked at about 2.94 s and again at about
        // 3.14 s, on either side of the 3 s limit.
        Seconds(2.9f);
        EXPECT_TRUE(label->IsActiveSelf());
        Seconds(0.2f);
        EXPECT_FALSE(label->IsActiveSelf()) << "gone after 3 s";
    }

    RideSession::SkipIntro();
    world.Step(2);
    // The song already playing does not bring out the banner when the intro ends. It takes a
    // change event.
    EXPECT_EQ(BannerState(), "Hidden");
    // Raised by hand, so the case need not wait for a song to end. With music off the same event
    // must leave no text and no log line.
    UISoundController::OnInGameMusicChange.Raise("track_tree_run");
    world.Step(2);
    EXPECT_EQ(BannerState(), musicOn ? "SlideIn" : "Hidden");
    EXPECT_EQ(BannerText(), musicOn ? "Tree Run" : "");
    EXPECT_EQ(log.Contains("Changed music key: track_tree_run"), musicOn);
    Seconds(5.0f);
    EXPECT_EQ(BannerState(), musicOn ? "Shown" : "Hidden");
    // Two frames and twice 5 s make 10.04 s since the change, so the slide out has only just
    // begun.
    Seconds(5.0f);
    EXPECT_EQ(log.Contains("hide bar"), musicOn) << "10 s after the song changed";
    EXPECT_EQ(BannerState(), musicOn ? "SlideOut" : "Hidden");
}

// Bool() runs the case with false and with true.
INSTANTIATE_TEST_SUITE_P(MusicOnAndOff, SongNotices, ::testing::Bool());

TEST_F(HudHooks, AnUnlockedObjectiveIsAnnouncedByItsTitleThenItsDescription)
{
    Begin();
    RideSession::SkipIntro();
    Seconds(8.0f);
    auto* objective = engine::FindObjectOfType<Tq_GameplayFramework::TqAchievement>();
    ASSERT_NE(objective, nullptr);
    const std::string description = objective->GetDescription(false);
    ASSERT_FALSE(description.empty());
    // The event is raised directly on the first objective event, so nothing has to be earned by
    // riding.
    SnowboardObjectiveEvents::Objectives().front()->Raise(objective, objective->EXPValue());
    const SnowboardScoringMessageManager* messages = Hud()->ScoringHUD()->m_messageManager.Get();
    ASSERT_TRUE(messages->CurrentMessage().has_value());
    // Both lines travel in one message, and their order is the order in which they are shown.
    EXPECT_EQ(messages->CurrentMessage()->Messages(),
              (std::vector<std::string>{engine::Localization::Instance().Get("ingame_msg_Achievement"), description}));
    EXPECT_EQ(messages->LargeText(), "Objective complete!");
    // 3.1 s are 155 frames, enough for the first line to give way to the second.
    Seconds(3.1f);
    EXPECT_EQ(messages->LargeText(), description) << "the second line follows";
}

TEST_F(HudHooks, TheRunOffersTheFakeUnlocksAndTheReplayItsRestart)
{
    // 0.05 minutes are 3 s, so the run is soon over and its replay follows.
    Begin(AudioLevel::MEDIUM, 0.05);
    EXPECT_TRUE(SnowboardCheat::IsRegistered("UnlockFakeObjective"));
    EXPECT_TRUE(SnowboardCheat::IsRegistered("UnlockFakeAchievement"));
    EXPECT_FALSE(SnowboardCheat::IsRegistered("RestartReplay"));
    RideSession::SkipIntro();
    // The cap of 5000 frames is 100 s of game time. The assertion after the loop tells a replay
    // reached from a cap run out.
    for (int frame = 0; frame < 5000 && !InReplay(); ++frame)
    {
        world.Step();
    }
    ASSERT_TRUE(InReplay());
    world.Step(2);
    EXPECT_TRUE(SnowboardCheat::IsRegistered("RestartReplay"));
    EXPECT_FALSE(SnowboardCheat::IsRegistered("UnlockFakeObjective")) << "the run's HUD took its cheats with it";
    EXPECT_FALSE(SnowboardCheat::IsRegistered("UnlockFakeAchievement"));
}

TEST_F(HudHooks, AResizedScreenRescalesTheLayoutAndTheButtonsHalf)
{
    engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugin::TqPlugins>();
    Begin();
    // Resizing overwrites these two globals, so their values are kept for the end of the case.
    const float savedDelta = SnowboardConst::DELTA_RATIO;
    const float savedWidth = SnowboardConst::WIDTH_RATIO;
    engine::Transform& layout = Hud()->UI_HUD_GO->GetTransform();
    // Far narrower than any UI class: the ratio falls below the floor, the scale stops there.
    engine::Screen::SetResolution(10, 2000, false);
    world.Step();
    // The ratio itself is not clamped. The floor applies to the scale made from it, as the next
    // check shows.
    EXPECT_LT(SnowboardConst::DELTA_RATIO, Hud()->minWidthRatio);
    EXPECT_FLOAT_EQ(layout.GetLocalScale().x, Hud()->minWidthRatio);
    EXPECT_FLOAT_EQ(Hud()->ButtonUIBlock.width, 5.0f) << "half the new width";
    engine::Screen::SetResolution(1280, 720, false);
    world.Step();
    // At an ordinary size the scale equals the ratio again, which shows that the floor did not
    // stick.
    EXPECT_FLOAT_EQ(layout.GetLocalScale().x, SnowboardConst::DELTA_RATIO);
    EXPECT_FLOAT_EQ(Hud()->ButtonUIBlock.width, 640.0f);
    // EXPECT failures do not end the case, so these lines run even after one.
    SnowboardConst::DELTA_RATIO = savedDelta;
    SnowboardConst::WIDTH_RATIO = savedWidth;
}

} // namespace
