/*
 * Plays interface sounds on one audio source and all music on a second one, held by a child
 * object. A scene change drives the music: HandleOnSceneChangeEvent stops what no longer fits,
 * then PlayUIMusic, PlayInGameMusic or PlayReplayMusic goes through PlayMusic, which loads or
 * resumes a clip. currentPlayingState records which kind of music was last requested, and the stop
 * methods and PlayUIMusic test it, so stops must come before starts. The two fades are coroutines
 * that share fadeState, and changing it ends a running fade. In-game songs follow a shuffled index
 * list that OnMusicChange advances when a song ends.
 */
#include "ui/UISoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipList.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqMediationController.h"
#include "ui/AudioSourceExtensions.h"

#include <cmath>
#include <utility>

ENGINE_REGISTER_CLASS(UISoundController);

using Tq_GameplayFramework::TqWorldInfo;

namespace
{

// 100 keeps two decimals, so any volume below 0.005 counts as silence when a fade-out tests it.
constexpr double FADE_ROUNDING_SCALE = 100.0;

// The volume as the fades compare it: rounded to two decimals, ties to even.
float FadeRounded(float aValue)
{
    // Lerp only creeps towards its target, so the fades would run on for very long without this
    // rounding. 0.996 becomes 1.00 and ends a fade to 1; a tie such as 0.125 becomes 0.12.
    return static_cast<float>(std::nearbyint(static_cast<double>(aValue) * FADE_ROUNDING_SCALE) / FADE_ROUNDING_SCALE);
}

// Applied once per rendered frame, so a fade runs a fixed number of frames.
float FadeStep()
{
    // With a fixed step of 0.02 s this gives 0.06, so each frame covers 6% of the distance left,
    // and a fade between 0 and 1 rounds to its end after 86 steps. The clamp matters once the
    // fixed step exceeds a third of a second, where the weight would pass 1.
    return engine::Mathf::Clamp01(engine::Time::FixedDeltaTime() * UISoundController::FADE_RATE_PER_FIXED_STEP);
}

const SnowboardGameDatabase* Database()
{
    return SnowboardGameDatabase::Instance();
}

bool Contains(const std::string& aText, std::string_view aPart)
{
    return aText.find(aPart) != std::string::npos;
}

} // namespace

// The position in this table is the sound's number, so the order must follow the UISound values:
// Clip(4) loads ui_popup_appear. An entry inserted in the middle shifts every sound after it.
const std::array<std::string_view, UISoundController::SOUND_COUNT> UISoundController::SOUND_PATHS = {
    "Audio/UI/ui_click_accept",
    "Audio/UI/ui_click_01",
    "Audio/UI/ui_click_06",
    "Audio/UI/ui_click_08",
    "Audio/UI/ui_popup_appear",
    "Audio/UI/ui_popup_close",
    "Audio/UI/ui_confirm_purchase",
    "Audio/UI/ui_click_locked_02",
    "Audio/UI/ui_click_04",
    "Audio/UI/ui_click_05",
    "Audio/UI/ui_snow01_alternate",
    "Audio/UI/ui_snow02_alternate",
    "Audio/Level_FX/ingame_pickup_items",
    "Audio/UI/points_cashed",
    "Audio/UI/ui_exp_rollingin",
    "Audio/UI/ui_bubblehead_enabled",
    "Audio/UI/ui_bubblehead_disabled",
};

const engine::ClassInfo& UISoundController::StaticClass()
{
    // Built once, on the first call. The playback fields are registered as non-serialized because
    // they describe the running session, and the methods are listed under the names by which they
    // can be looked up.
    static const engine::ClassInfo info =
        engine::ClassBuilder<UISoundController, engine::Component>("UISoundController")
            .NonSerialized("fadeState", &UISoundController::fadeState)
            .NonSerialized("currentPlayingState", &UISoundController::currentPlayingState)
            .NonSerialized("inGameMusicIndex", &UISoundController::inGameMusicIndex)
            .NonSerialized("songName", &UISoundController::songName)
            .Method("PlaySoundById", &UISoundController::PlaySoundById)
            .Method("PlayUIMusic", &UISoundController::PlayUIMusic)
            .Method("StopUIMusic", &UISoundController::StopUIMusic)
            .Method("SmoothStopInGame", &UISoundController::SmoothStopInGame)
            .Method("SmoothResumeInGame", &UISoundController::SmoothResumeInGame)
            .Build();
    return info;
}

int UISoundController::RegisterClips()
{
    int registered = 0;
    for (std::string_view list : CLIP_LISTS)
    {
        registered += engine::AudioClipList::Register(list);
    }
    return registered;
}

// Returns null during shutdown so that a late caller does not create a new persistent object while
// the scene is being torn down. Callers therefore have to check the result.
UISoundController* UISoundController::GetInstance()
{
    if (TqWorldInfo::ApplicationQuitting())
    {
        return nullptr;
    }
    if (!instance)
    {
        engine::Log::Warning("UISoundController instance was null, are you missing global objects?");
        // The new component is not stored here: Awake sets instance, and the return below relies
        // on that having happened.
        engine::SceneObject::Create(OBJECT_NAME)->AddComponent<UISoundController>();
    }
    return instance.Get();
}

void UISoundController::Awake()
{
    // A second controller, for example from a reloaded scene, destroys its whole object and
    // returns before it adds sources or subscribes to scene changes, so the first one stays in
    // charge.
    if (instance && instance.Get() != this)
    {
        engine::Destroy(&GetSceneObject());
        return;
    }
    m_interfaceSource = GetSceneObject().AddComponent<engine::AudioSource>();
    m_interfaceSource->playOnAwake = false;
    // Music gets its own child object so that its volume, clip and looping are independent of the
    // interface sounds, and so that UIMusic() finds exactly this source with GetComponent.
    engine::SceneObject* music = engine::SceneObject::Create(MUSIC_CHILD);
    music->GetTransform().SetParent(&GetSceneObject().GetTransform(), false);
    music->AddComponent<engine::AudioSource>()->playOnAwake = false;
    uiMusicGO = music;
    instance = this;
    engine::DontDestroyOnLoad(&GetSceneObject());
    RandomizeIngameMusicOrder();
    TqWorldInfo::OnSceneChangeEvent.Add(this, &UISoundController::HandleOnSceneChangeEvent);
}

// Only the registered controller clears the shared state. A duplicate removed by Awake also ends
// up here and must leave the live instance alone.
void UISoundController::OnDestroy()
{
    if (instance.Get() == this)
    {
        instance = engine::Ref<UISoundController>();
        AudioSourceExtensions::Reset();
    }
}

engine::AudioSource* UISoundController::InterfaceSource() const
{
    return m_interfaceSource.Get();
}

engine::AudioSource* UISoundController::UIMusic() const
{
    engine::SceneObject* music = uiMusicGO.Get();
    return music != nullptr ? music->GetComponent<engine::AudioSource>() : nullptr;
}

// Each link may be absent: the world, the main player, or a saved profile of the expected type.
// All of these give null, which callers must handle.
SnowboardPlayerProfile* UISoundController::CurrentProfile()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// The music level is an index into VOLUME_FACTOR, and at() throws if the level lies outside the
// table.
float UISoundController::MusicVolume(const SnowboardPlayerProfile& aProfile)
{
    return SnowboardConst::VOLUME_FACTOR.at(static_cast<std::size_t>(aProfile.GetMusicLevel()));
}

// Without a profile the answer is false, so stopping and pausing still work before a player is
// loaded.
bool UISoundController::OwnMusic()
{
    const SnowboardPlayerProfile* profile = CurrentProfile();
    return profile != nullptr && profile->IsUsingOwnMusic();
}

int UISoundController::InGameSongCount()
{
    const SnowboardGameDatabase* database = Database();
    return database != nullptr ? static_cast<int>(database->InGameMusic.size()) : 0;
}

// Requires an id from 0 to SOUND_COUNT - 1, since at() throws otherwise. A load that yields
// nothing leaves the slot empty, so the next request tries again.
engine::AudioClip* UISoundController::Clip(int aId)
{
    engine::Ref<engine::AudioClip>& clip = m_clips.at(static_cast<std::size_t>(aId));
    if (!clip)
    {
        clip = engine::Resources::Load<engine::AudioClip>(SOUND_PATHS.at(static_cast<std::size_t>(aId)));
    }
    return clip.Get();
}

void UISoundController::PlaySoundById(int id)
{
    if (id == static_cast<int>(UISound::NONE))
    {
        return;
    }
    const SnowboardPlayerProfile* profile = CurrentProfile();
    // All interface sounds share this one source, so a new sound takes the place of one that is
    // still playing.
    engine::AudioSource* source = m_interfaceSource.Get();
    if (profile == nullptr || source == nullptr)
    {
        return;
    }
    if (id >= 0 && id < SOUND_COUNT)
    {
        source->clip = Clip(id);
    }
    source->volume = SnowboardConst::SoundFxFactor(profile->GetSfxLevel());
    source->loop = false;
    source->mute = false;
    source->Play();
}

void UISoundController::PlayMusic(const std::string& aFile, bool aLoop, std::function<void()> aCallback,
                                  bool aIgnoreNative, eMusicPlayingState aCurrentState)
{
    const TqMediationController* mediator = TqMediationController::Instance();
    // A request made while an advert is showing is dropped, not queued. This comes before
    // currentPlayingState is set, so the state keeps its earlier value.
    if (mediator != nullptr && mediator->IsInterstitialOrVideoShowing())
    {
        return;
    }
    const SnowboardPlayerProfile* profile = CurrentProfile();
    engine::AudioSource* music = UIMusic();
    if (profile == nullptr || music == nullptr)
    {
        return;
    }
    // Set even when the player uses their own music and nothing is started below, so that the
    // later stop calls and PlayUIMusic still see the right kind of music.
    currentPlayingState = aCurrentState;
    if (profile->IsUsingOwnMusic())
    {
        engine::Log::Info(std::string("aIgnoreNative:") + (aIgnoreNative ? "True" : "False"), this);
        return;
    }
    const engine::AudioClip* clip = music->clip.Get();
    // The comparison is with the bare file name, without MUSIC_FOLDER. The same song already
    // playing is left untouched, so moving between menu scenes does not restart the theme; if it
    // is paused, it resumes.
    if (clip == nullptr || clip->GetName() != aFile)
    {
        loadAudioFileAtPath_Engine(aFile, aLoop, std::move(aCallback));
    }
    else if (!music->IsPlaying())
    {
        AudioSourceExtensions::ResumeAudio(music);
    }
}

// Expects the music source to exist, which PlayMusic has checked. The fade-in started at the end
// is what makes the song audible.
void UISoundController::loadAudioFileAtPath_Engine(const std::string& fileName, bool loop,
                                                   std::function<void()> callBack)
{
    engine::Log::Info("Music: " + fileName, this);
    // fileName can be a reference to songName itself, as when PlayInGameMusic is the caller;
    // std::string allows that self-assignment.
    songName = fileName;
    engine::AudioSource* music = UIMusic();
    // The previous song's wait for its end must go before the clip is replaced, or it could report
    // an end while the new song plays and skip ahead.
    StopCoroutine(m_songEnd);
    music->clip = engine::Resources::Load<engine::AudioClip>(std::string(MUSIC_FOLDER) + fileName);
    // Starting from silence avoids a burst at the old volume before the fade-in takes over.
    music->volume = 0.0f;
    music->bypassEffects = true;
    music->bypassListenerEffects = true;
    music->bypassReverbZones = true;
    music->playOnAwake = false;
    music->loop = loop;
    if (callBack)
    {
        m_songEnd = StartCoroutine(AudioSourceExtensions::playAudio(music, std::move(callBack)));
    }
    else
    {
        music->Play();
    }
    StartCoroutine(MusicFadeIn());
}

void UISoundController::PlayUIMusic(bool aIgnoreNative)
{
    engine::Log::Info("PlayUIMusic", this);
    const SnowboardGameDatabase* database = Database();
    // In-game and replay music are not interrupted from here. A caller that wants the menu theme
    // must first bring the state back to None, as HandleOnSceneChangeEvent does.
    if (currentPlayingState != eMusicPlayingState::None && currentPlayingState != eMusicPlayingState::UIMusic)
    {
        return;
    }
    if (database == nullptr || database->UIMusic.empty())
    {
        return;
    }
    PlayMusic(database->UIMusic.front(), true, {}, aIgnoreNative, eMusicPlayingState::UIMusic);
}

// Stops whatever the music source plays, whichever kind it is. The state is reset first, so it
// becomes None even when the player's own music is in use.
void UISoundController::StopUIMusic(bool /*aIgnoreNative*/)
{
    currentPlayingState = eMusicPlayingState::None;
    engine::AudioSource* music = UIMusic();
    if (OwnMusic() || music == nullptr)
    {
        return;
    }
    if (music->IsPlaying())
    {
        music->Stop();
        // Without a clip, the next PlayMusic loads the song and starts it afresh, where a clip of
        // the same name would be resumed.
        music->clip = nullptr;
    }
}

void UISoundController::PlayInGameMusic(bool aIgnoreNative)
{
    const SnowboardGameDatabase* database = Database();
    const int count = InGameSongCount();
    // A missing database counts as zero songs, so the dereference below needs no check of its own.
    // An order shuffled when the list had another length is refused, as its indices may not fit.
    if (count == 0 || randomInGameMusicIndices.size() != static_cast<std::size_t>(count))
    {
        return;
    }
    const int song = randomInGameMusicIndices.at(static_cast<std::size_t>(inGameMusicIndex));
    // Set before PlayMusic, which can return early, so GetInGameSongKey names the chosen song even
    // when the player's own music replaces it.
    songName = database->InGameMusic.at(static_cast<std::size_t>(song));
    PlayMusic(
        songName, false, [this] { OnMusicChange(); }, aIgnoreNative, eMusicPlayingState::InGameMusic);
    StartCoroutine(MusicFadeIn());
}

void UISoundController::StopInGameMusic()
{
    if (currentPlayingState == eMusicPlayingState::InGameMusic)
    {
        StopUIMusic(true);
        return;
    }
    engine::Log::Info("Can't stop InGameMusic Music because current music playing state is: " +
                          std::string(engine::EnumName(currentPlayingState)),
                      this);
}

void UISoundController::PlayReplayMusic(bool aIgnoreNative)
{
    engine::Log::Info("PlayReplayMusic", this);
    const SnowboardGameDatabase* database = Database();
    if (database == nullptr || database->ReplayMusic.empty())
    {
        return;
    }
    PlayMusic(database->ReplayMusic, true, {}, aIgnoreNative, eMusicPlayingState::ReplayMusic);
}

void UISoundController::StopReplayMusic()
{
    if (currentPlayingState != eMusicPlayingState::ReplayMusic)
    {
        return;
    }
    currentPlayingState = eMusicPlayingState::None;
    const engine::AudioSource* music = UIMusic();
    if (music != nullptr && music->IsPlaying())
    {
        StopUIMusic(false);
    }
}

// At the end of the order a new one is shuffled. With five songs the index runs up to 4, and the
// next step reshuffles and returns to 0.
void UISoundController::IncrementInGameMusicIndex()
{
    ++inGameMusicIndex;
    if (inGameMusicIndex >= InGameSongCount())
    {
        RandomizeIngameMusicOrder();
        inGameMusicIndex = 0;
    }
}

// Keeps both clip and state, so a later PlayMusic with the same file resumes the song.
void UISoundController::PauseUIMusic(bool /*aIgnoreNative*/)
{
    if (!OwnMusic())
    {
        AudioSourceExtensions::PauseAudio(UIMusic());
    }
}

void UISoundController::AdjustUIMusicVolume(bool /*aIgnoreNative*/)
{
    // Ends a running fade at its next test, so it cannot overwrite the volume set below. A
    // fade-out ended this way does not stop the song.
    fadeState = eFadeState::None;
    const SnowboardPlayerProfile* profile = CurrentProfile();
    engine::AudioSource* music = UIMusic();
    if (profile == nullptr || profile->IsUsingOwnMusic() || music == nullptr)
    {
        return;
    }
    if (music->IsPlaying())
    {
        music->volume = MusicVolume(*profile);
    }
}

void UISoundController::SmoothStopInGame()
{
    StartCoroutine(MusicFadeOut());
}

void UISoundController::SmoothResumeInGame()
{
    StartCoroutine(MusicFadeIn());
}

// Fills the list with 0 to count - 1, then swaps each position with a randomly drawn one, so every
// song appears exactly once per order.
void UISoundController::RandomizeIngameMusicOrder()
{
    // Read before assign() overwrites the old order; -1 marks that there was none.
    const int last = randomInGameMusicIndices.empty() ? -1 : randomInGameMusicIndices.back();
    const int count = InGameSongCount();
    randomInGameMusicIndices.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i)
    {
        randomInGameMusicIndices[static_cast<std::size_t>(i)] = i;
    }
    engine::Random& random = engine::Random::Global();
    for (int i = 0; i < count; ++i)
    {
        std::swap(randomInGameMusicIndices[static_cast<std::size_t>(i)],
                  randomInGameMusicIndices[static_cast<std::size_t>(random.Range(0, count))]);
    }
    // The song that ended the last order never starts the next.
    if (last != -1 && count > 0 && randomInGameMusicIndices.front() == last)
    {
        // If song 2 ended the last order, a new order of 2, 0, 1 becomes 1, 0, 2. With a single
        // song both ends are the same element and it repeats.
        std::swap(randomInGameMusicIndices.front(), randomInGameMusicIndices.back());
    }
}

// A start info means a game or replay begins, null means a menu scene. Scenes with "dummy_" in
// their name, the tutorial, and menu scenes with "downloader" in their name leave the music as it
// is.
void UISoundController::HandleOnSceneChangeEvent(const Tq_GameplayFramework::TqGameStartInfo* obj)
{
    const std::string scene = engine::SceneManager::GetActiveScene().GetName();
    engine::Log::Info("Scene: " + scene + " state: " + std::string(engine::EnumName(currentPlayingState)), this);
    if (Contains(scene, "dummy_"))
    {
        return;
    }
    if (obj != nullptr)
    {
        engine::Log::Info("Game Info: " + obj->GameModeTemplate, this);
        if (obj->IsReplay)
        {
            engine::Log::Info("Replay is starting: " + obj->GameModeTemplate, this);
            StopInGameMusic();
            PlayReplayMusic(false);
            return;
        }
        engine::Log::Info("Game Is is starting: " + obj->GameModeTemplate, this);
        if (obj->GameModeTemplate == TUTORIAL_TEMPLATE)
        {
            return;
        }
        StopUIMusic(true);
        // Advancing before playing gives each new game another song than the last. It also means
        // that, with several songs, the first game after Awake begins at position 1 of the order,
        // not 0.
        IncrementInGameMusicIndex();
        PlayInGameMusic(false);
        return;
    }
    if (Contains(scene, "downloader"))
    {
        return;
    }
    // Both stops act only on their own kind of music, so a menu theme that is already playing
    // carries on. They must precede PlayUIMusic, which returns while either kind is current.
    StopInGameMusic();
    StopReplayMusic();
    PlayUIMusic(false);
}

void UISoundController::OnMusicChange()
{
    engine::Log::Info("Native music just changed!", this);
    // Ignores the end of a song after the music has been stopped or has changed kind.
    if (currentPlayingState != eMusicPlayingState::InGameMusic)
    {
        return;
    }
    // A song without a clip ends at once and starts the next one inside this call; once
    // every song has been tried that way the playlist stops instead of recursing.
    if (m_instantSongEnds > InGameSongCount())
    {
        engine::Log::Warning("UISoundController: no in-game song has a clip under " + std::string(MUSIC_FOLDER) +
                                 "; the playlist stops",
                             this);
        return;
    }
    ++m_instantSongEnds;
    IncrementInGameMusicIndex();
    PlayInGameMusic(false);
    --m_instantSongEnds;
    // Raised after any nested calls have returned, so when songs were skipped each level reports
    // the song finally reached.
    OnInGameMusicChange.Raise(songName);
}

// Starts from zero whatever the volume is now. Setting fadeState makes a running fade-out leave
// its loop without stopping the song.
engine::Routine UISoundController::MusicFadeIn()
{
    const SnowboardPlayerProfile* profile = CurrentProfile();
    if (profile == nullptr)
    {
        co_return;
    }
    fadeState = eFadeState::FadeIn;
    // Read once, so a level changed during the fade is not followed; AdjustUIMusicVolume ends the
    // fade and applies the new level.
    const float target = MusicVolume(*profile);
    float current = 0.0f;
    float shown = FadeRounded(current);
    // The test uses the rounding from before the latest step.
    while (shown < target && fadeState == eFadeState::FadeIn)
    {
        // Looked up again on every pass, because the source can disappear or the player can switch
        // to their own music between frames.
        if (engine::AudioSource* music = UIMusic(); music != nullptr && !OwnMusic())
        {
            music->volume = current;
        }
        shown = FadeRounded(current);
        co_await engine::NextFrame{};
        current = engine::Mathf::Lerp(current, target, FadeStep());
    }
}

engine::Routine UISoundController::MusicFadeOut()
{
    const SnowboardPlayerProfile* profile = CurrentProfile();
    if (profile == nullptr)
    {
        co_return;
    }
    fadeState = eFadeState::FadeOut;
    // From the profile's level, not from the volume now.
    float current = MusicVolume(*profile);
    float shown = FadeRounded(current);
    // With the music level at zero the loop is skipped and the song is stopped straight away.
    while (shown > 0.0f && fadeState == eFadeState::FadeOut)
    {
        if (engine::AudioSource* music = UIMusic(); music != nullptr && !OwnMusic())
        {
            music->volume = current;
        }
        shown = FadeRounded(current);
        co_await engine::NextFrame{};
        current = engine::Mathf::Lerp(current, 0.0f, FadeStep());
    }
    engine::AudioSource* music = UIMusic();
    // The state is tested again because the loop also ends when a fade-in or AdjustUIMusicVolume
    // takes over, and then the song must keep playing.
    if (fadeState == eFadeState::FadeOut && music != nullptr && music->IsPlaying())
    {
        // A faded-out song does not hand over to the next one.
        StopCoroutine(m_songEnd);
        music->Stop();
        music->clip = nullptr;
    }
}
