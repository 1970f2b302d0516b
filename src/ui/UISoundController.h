#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "content/eUISoundFadeState.h"
#include "ui/UISound.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class AudioClip;
class AudioSource;
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqGameStartInfo;
}

class SnowboardPlayerProfile;

// The one persistent player of interface sounds and music. It plays the seventeen
// interface sounds by number (each clip loaded on first use), keeps the music that suits
// each loaded scene (the menu theme, the shuffled in-game playlist or the replay music)
// and fades the music in and out. Volumes come from the main player's saved profile;
// without one, requests that need it do nothing.
class UISoundController : public engine::Component
{
    ENGINE_CLASS(UISoundController)

public:
    enum class eMusicPlayingState
    {
        UIMusic = 0,
        InGameMusic = 1,
        ReplayMusic = 2,
        None = 3,
        qty = 4,
    };
    using eFadeState = eUISoundFadeState;

    static constexpr int SOUND_COUNT = static_cast<int>(UISound::MAX_UI_SOUND);
    static const std::array<std::string_view, SOUND_COUNT> SOUND_PATHS;
    // The clip lists behind the sound paths and the music (see AudioClipList).
    static constexpr std::array<std::string_view, 3> CLIP_LISTS = {"Audio/UI", "Audio/Level_FX", "Music"};
    static constexpr std::string_view MUSIC_FOLDER = "Music/";
    static constexpr const char* MUSIC_CHILD = "UIMusic";
    static constexpr const char* OBJECT_NAME = "UISoundController";
    static constexpr const char* TUTORIAL_TEMPLATE = "SnowboardTutorialGame";
    // The per-frame fade rate, in fixed physics steps.
    static constexpr float FADE_RATE_PER_FIXED_STEP = 3.0f;

    // Registers the interface sound and music clip lists; call after each new engine.
    static int RegisterClips();

    // None while the application quits; makes the player (with a warning) when none exists.
    static UISoundController* GetInstance();
    // The player, or null, without making one.
    static UISoundController* Existing() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void PlaySoundById(int id);
    void PlayUIMusic(bool aIgnoreNative);
    void StopUIMusic(bool aIgnoreNative);
    void PlayInGameMusic(bool aIgnoreNative);
    void StopInGameMusic();
    void PlayReplayMusic(bool aIgnoreNative);
    void StopReplayMusic();
    void IncrementInGameMusicIndex();
    void PauseUIMusic(bool aIgnoreNative);
    void AdjustUIMusicVolume(bool aIgnoreNative);
    void SmoothStopInGame();
    void SmoothResumeInGame();
    void RandomizeIngameMusicOrder();
    void HandleOnSceneChangeEvent(const Tq_GameplayFramework::TqGameStartInfo* obj);
    void OnMusicChange();

    engine::AudioSource* UIMusic() const;
    engine::AudioSource* InterfaceSource() const;
    const std::string& GetInGameSongKey() const { return songName; }
    static SnowboardPlayerProfile* CurrentProfile();

    // Raised with the song's file name when the playlist moves on.
    static inline engine::Event<const std::string&> OnInGameMusicChange;

    engine::Ref<engine::SceneObject> uiMusicGO;
    eFadeState fadeState = eFadeState::None;
    eMusicPlayingState currentPlayingState = eMusicPlayingState::None;
    std::vector<int> randomInGameMusicIndices;
    int inGameMusicIndex = 0;
    std::string songName;

private:
    void PlayMusic(const std::string& aFile, bool aLoop, std::function<void()> aCallback, bool aIgnoreNative,
                   eMusicPlayingState aCurrentState);
    void loadAudioFileAtPath_Engine(const std::string& fileName, bool loop, std::function<void()> callBack);
    engine::AudioClip* Clip(int aId);
    engine::Routine MusicFadeIn();
    engine::Routine MusicFadeOut();
    static float MusicVolume(const SnowboardPlayerProfile& aProfile);
    static bool OwnMusic();
    static int InGameSongCount();

    engine::Ref<engine::AudioSource> m_interfaceSource;
    std::array<engine::Ref<engine::AudioClip>, SOUND_COUNT> m_clips{};
    engine::RoutineHandle m_songEnd;
    // How deep song ends that come at once (a missing clip) have nested.
    int m_instantSongEnds = 0;

    static inline engine::Ref<UISoundController> instance;
};
ENGINE_ENUM(eUISoundFadeState, "UISoundController.eFadeState", FadeIn, FadeOut, None, qty)
ENGINE_ENUM(UISoundController::eMusicPlayingState, "UISoundController.eMusicPlayingState", UIMusic, InGameMusic,
            ReplayMusic, None, qty)
