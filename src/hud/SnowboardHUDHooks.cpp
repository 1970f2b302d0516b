// The HUD's hooks on the services around the run: the song player (the cinematic's song
// label and the in-game song banner), the screen service (resizes and screen errors) and
// the debug cheat registry.
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardCheat.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqNetworkHashPlayer.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "platform/TqPlugins.h"
#include "platform/TqScreen.h"
#include "rules/SnowboardPlayerState.h"
#include "ui/UIOverscan.h"
#include "ui/UISoundController.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* SONG_LABEL_PATH = "CINEMATIC/CINEMATIC_BOTTOM/UIMusic";
constexpr const char* SONG_LABEL_TEXT = "MusicText";
constexpr const char* SONG_LABEL_LOGO = "MusicLogo";
constexpr const char* UI_CAMERA = "UI_Camera";
constexpr const char* REPLAY_FADE_PATH = "CINEMATIC/FADE_OUT_REPLAY";
// SetUpMusicBar picks one of these two banners for the run, depending on the device's overscan.
constexpr const char* MUSIC_BAR_PATH = "BOTTOM";
constexpr const char* FLOATING_MUSIC_BAR_PATH = "BOTTOM_FLOATING";
constexpr const char* MUSIC_BAR_TEXT = "MUSIC_TEXT";
constexpr const char* MUSIC_BAR_PLAY = "play";
constexpr const char* MUSIC_BAR_HIDE = "hide";
constexpr const char* RESTART_REPLAY_CHEAT = "RestartReplay";
constexpr const char* FAKE_OBJECTIVE_CHEAT = "UnlockFakeObjective";
constexpr const char* FAKE_ACHIEVEMENT_CHEAT = "UnlockFakeAchievement";
constexpr const char* FAKE_UNLOCK_NAME = "lol";
constexpr const char* OBJECTIVE_TITLE_KEY = "ingame_msg_Achievement";

// A missing profile counts as music off, so neither the label nor the banner appears without one.
bool MusicIsOn(const SnowboardPlayerProfile* aProfile)
{
    return aProfile && aProfile->GetMusicLevel() != AudioLevel::OFF;
}

// Does nothing when the child or its text component is absent, so a layout may leave the text out.
void SetChildText(engine::SceneObject& aParent, const char* aChild, const std::string& aText)
{
    engine::Transform* child = aParent.GetTransform().Find(aChild);
    if (engine::KitText* text = child ? child->GetSceneObject().GetComponent<engine::KitText>() : nullptr)
    {
        text->SetText(aText);
    }
}

// Null when the plugins or their screen service do not exist; callers test the result.
TqPlugin::TqScreen* ScreenService()
{
    TqPlugin::TqPlugins* plugins = TqPlugin::TqPlugins::Instance();
    return plugins ? plugins->Screen() : nullptr;
}
} // namespace

// The song playing as the intro starts, for a few seconds; with the music off, nothing.
void SnowboardHUD::SetUpSongLabel()
{
    // The replay fade belongs to replays; in an ordinary run it is switched off so that it does
    // not cover the picture.
    if (engine::SceneObject* replayFade = FindInLayout(REPLAY_FADE_PATH); replayFade && !IsReplayHud())
    {
        replayFade->SetActive(false);
    }
    engine::SceneObject* label = FindInLayout(SONG_LABEL_PATH);
    // Kept so that HideMusic can reach the label when its timer fires.
    cinematicMusicGO = label;
    if (!label)
    {
        engine::Log::Warning(std::string("SnowboardHUD: the HUD layout has no song label ") + SONG_LABEL_PATH);
        return;
    }
    const UISoundController* sound = UISoundController::Existing();
    const std::string key = sound ? sound->GetInGameSongKey() : std::string();
    if (!MusicIsOn(CurrentProfile()) || key.empty())
    {
        label->SetActive(false);
        return;
    }
    engine::Log::Info("Song Key: " + key);
    SetChildText(*label, SONG_LABEL_TEXT, engine::Localization::Instance().Get(key));
    // The method is given by name, so renaming HideMusic means changing this string too.
    Invoke("HideMusic", SONG_LABEL_SECONDS);
    if (const engine::Camera* camera = UIOverscan::DeviceHasOverscan() ? UIOverscan::CameraNamed(UI_CAMERA) : nullptr)
    {
        const std::string text = std::string(SONG_LABEL_PATH) + "/" + SONG_LABEL_TEXT;
        const std::string logo = std::string(SONG_LABEL_PATH) + "/" + SONG_LABEL_LOGO;
        // Text and logo move as one group to stay side by side. The paths start at the HUD root
        // because that is the object passed in, not the label.
        UIOverscan::MoveGroupInside(*camera, UI_HUD_GO.Get(), {text, logo}, {text}, UIOverscan::eOverscanAxis::XY);
    }
}

void SnowboardHUD::HideMusic()
{
    if (engine::SceneObject* label = cinematicMusicGO.Get())
    {
        label->SetActive(false);
    }
}

// Chooses the floating banner on a device with overscan and the plain one otherwise, then switches
// the other off so two banners do not show together. If the layout lacks the chosen one, musicBar
// is empty and the banner methods do nothing.
void SnowboardHUD::SetUpMusicBar()
{
    const bool overscan = UIOverscan::DeviceHasOverscan();
    engine::SceneObject* plain = FindInLayout(MUSIC_BAR_PATH);
    engine::SceneObject* floating = FindInLayout(FLOATING_MUSIC_BAR_PATH);
    musicBar = overscan ? floating : plain;
    if (engine::SceneObject* unused = overscan ? plain : floating)
    {
        unused->SetActive(false);
    }
}

// A new song's name plays in on the banner; a later one restarts the banner's stay.
void SnowboardHUD::OnMusicChange(const std::string& musicText)
{
    if (!MusicIsOn(CurrentProfile()))
    {
        return;
    }
    engine::Log::Info("Changed music key: " + musicText);
    engine::SceneObject* bar = musicBar.Get();
    if (!bar)
    {
        return;
    }
    if (engine::Animator* animator = bar->GetComponent<engine::Animator>())
    {
        animator->SetTrigger(MUSIC_BAR_PLAY);
    }
    // The argument is a localization key, not the text to show.
    SetChildText(*bar, MUSIC_BAR_TEXT, engine::Localization::Instance().Get(musicText));
    // Without this the earlier timer would cut the new banner short. With a stay of 5 seconds and
    // a second song at second 3, the banner hides at 8 instead of 5.
    CancelInvoke("HideMusicBar");
    Invoke("HideMusicBar", MUSIC_BAR_SECONDS);
}

void SnowboardHUD::HideMusicBar()
{
    engine::Log::Info("hide bar");
    engine::SceneObject* bar = musicBar.Get();
    if (engine::Animator* animator = bar ? bar->GetComponent<engine::Animator>() : nullptr)
    {
        animator->SetTrigger(MUSIC_BAR_HIDE);
    }
}

void SnowboardHUD::OnScreenResize()
{
    // Comes first because DELTA_RATIO is read just below.
    SnowboardConst::RefreshScreenRatio();
    if (engine::SceneObject* root = UI_HUD_GO.Get())
    {
        // Only the width is scaled, and not below minWidthRatio: with a minimum of 0.8 and a ratio
        // of 0.7 the scale is 0.8.
        root->GetTransform().SetLocalScale({std::max(minWidthRatio, SnowboardConst::DELTA_RATIO), 1.0f, 1.0f});
    }
    // The button half is measured in screen pixels, so the old block would misjudge touches at the
    // new size.
    RefreshButtonUIBlock();
}

void SnowboardHUD::ListenToSongsAndScreen()
{
    if (IsReplayHud())
    {
        return;
    }
    UISoundController::OnInGameMusicChange.Add([this](const std::string& aKey) { OnMusicChange(aKey); }, this);
    // A screen that cannot change size never raises its resize.
    TqPlugin::TqScreen* screen = ScreenService();
    if (screen && screen->CanScreenResize())
    {
        screen->OnScreenResize.Add([this] { OnScreenResize(); }, this);
        // Remembers which service was subscribed to, so that StopListeningToSongsAndScreen
        // unsubscribes from that same one.
        resizingScreen = screen;
    }
}

// The subscribed lambdas hold this HUD's pointer, so this must run before the HUD is destroyed. It
// also works after a replay, where nothing was subscribed.
void SnowboardHUD::StopListeningToSongsAndScreen()
{
    UISoundController::OnInGameMusicChange.RemoveAll(this);
    if (TqPlugin::TqScreen* screen = resizingScreen.Get())
    {
        screen->OnScreenResize.RemoveAll(this);
    }
    resizingScreen = {};
}

void SnowboardHUD::PauseOnScreenError()
{
    const TqPlugin::TqScreen* screen = ScreenService();
    // The pause test keeps a lasting screen error from pausing a game that is already paused.
    if (screen && screen->IsScreenError() && !IsPaused())
    {
        pause_game();
    }
}

// A replay is recognised by the HUD's own flag or by the active game, so it also answers when no
// world or game exists yet.
bool SnowboardHUD::IsReplayHud() const
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    return isReplay || (game && game->IsReplay());
}

void SnowboardHUD::RegisterCheats()
{
    // The answer is kept so that UnregisterCheats removes the same set that was added, even if
    // IsReplayHud would answer differently by then.
    replayCheats = IsReplayHud();
    if (replayCheats)
    {
        SnowboardCheat::AddCheat(RESTART_REPLAY_CHEAT, [this] { RestartReplay(); });
        return;
    }
    SnowboardCheat::AddCheat(FAKE_OBJECTIVE_CHEAT, [this] { UnlockFakeObjective(); });
    SnowboardCheat::AddCheat(FAKE_ACHIEVEMENT_CHEAT, [this] { UnlockFakeAchievement(); });
}

void SnowboardHUD::UnregisterCheats()
{
    if (replayCheats)
    {
        SnowboardCheat::RemoveCheat(RESTART_REPLAY_CHEAT);
        return;
    }
    SnowboardCheat::RemoveCheat(FAKE_OBJECTIVE_CHEAT);
    SnowboardCheat::RemoveCheat(FAKE_ACHIEVEMENT_CHEAT);
}

// Quietly does nothing when there is no world or no hash player to restart.
void SnowboardHUD::RestartReplay()
{
    Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    if (Tq_GameplayFramework::TqNetworkHashPlayer* player =
            world ? world->ReplayDispatcher().NetworkHashPlayer() : nullptr)
    {
        player->Restart();
    }
}

void SnowboardHUD::UnlockFakeObjective()
{
    // The announcement comes first and does not depend on a player state; the name is recorded
    // below if the owner has one of the right type.
    AnnounceUnlock(OBJECTIVE_TITLE_KEY, nullptr);
    const Tq_GameplayFramework::TqController* owner = Controller();
    if (auto* state = owner ? dynamic_cast<SnowboardPlayerState*>(owner->PlayerState()) : nullptr)
    {
        state->unlockedObjectives->push_back(FAKE_UNLOCK_NAME);
    }
}

// Adds the name to the player state's list without announcing it here, unlike the objective cheat.
void SnowboardHUD::UnlockFakeAchievement()
{
    const Tq_GameplayFramework::TqController* owner = Controller();
    if (auto* state = owner ? dynamic_cast<SnowboardPlayerState*>(owner->PlayerState()) : nullptr)
    {
        state->unlockedAchievements->push_back(FAKE_UNLOCK_NAME);
    }
}
