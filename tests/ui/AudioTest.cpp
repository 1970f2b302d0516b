/*
 * Tests sound playback, the music playlist and spectrum-driven animation in a test world whose
 * time moves on by calls to Step, so most timings below are counts of frames. The first tests
 * build their own audio sources and drive playAudio and AudioAnimation directly. The SoundPlayer
 * fixture then takes the UISoundController instance through scene changes, song ends, fades and
 * ads, and reads the clip, volume and play state of its one music source to see the outcome. The
 * shared pause, the spectrum provider, the registered clips and the music-change event are static,
 * so they do not belong to a single source or test object.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqMediationController.h"
#include "support/StandInAdSystem.h"
#include "support/TestWorld.h"
#include "ui/AudioAnimation.h"
#include "ui/AudioSourceExtensions.h"
#include "ui/UISoundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

using Tq_GameplayFramework::TqGameStartInfo;
using State = UISoundController::eMusicPlayingState;

namespace
{

// Owns the end-of-sound routines a test starts.
class RoutineHost : public engine::Component
{
    ENGINE_CLASS(RoutineHost)
};

const engine::ClassInfo& RoutineHost::StaticClass()
{
    // Built on the first call and kept from then on, so callers can hold the returned reference.
    static const engine::ClassInfo info =
        engine::ClassBuilder<RoutineHost, engine::Component>("Tests.RoutineHost").Build();
    return info;
}

// Gives a new object a source whose clip is registered under "Tests/" plus the name. Register has
// to come before Load, because Load looks the clip up by that same path.
engine::AudioSource* SourceWith(const char* aName, float aSeconds)
{
    auto* source = engine::SceneObject::Create(aName)->AddComponent<engine::AudioSource>();
    // The tests start playback themselves, so that the moment a sound begins is known.
    source->playOnAwake = false;
    engine::Resources::Register(std::string("Tests/") + aName, engine::AudioClip::Create(aName, aSeconds));
    source->clip = engine::Resources::Load<engine::AudioClip>(std::string("Tests/") + aName);
    return source;
}

// Adds a player with the given volume levels to the world. The player info takes ownership of the
// profile, and the returned pointer only lets a test change levels later.
SnowboardPlayerProfile* AddMainProfile(AudioLevel aMusic, AudioLevel aSfx)
{
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->SetMusicLevel(aMusic);
    profile->SetSfxLevel(aSfx);
    // Taken before the move below, which leaves the unique_ptr empty.
    SnowboardPlayerProfile* kept = profile.get();
    Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
        std::make_shared<Tq_GameplayFramework::TqPlayerInfo>("local", false, false, false, std::move(profile)));
    return kept;
}

// A finished web download of a song, as the streamed form of playAudio reads it.
struct SongDownload
{
    engine::AudioClip* GetAudioClip(bool aThreeD, bool aStream) const
    {
        // Records the flags of each request, so a test can check both how often the clip was asked
        // for and in which form.
        asked.push_back({aThreeD, aStream});
        return clip;
    }
    engine::AudioClip* clip = nullptr;
    // Mutable because GetAudioClip is const and still has to add to the record.
    mutable std::vector<std::pair<bool, bool>> asked;
};

} // namespace

// The wait for the end of a sound depends on a pause flag shared by all sources. The 0.1 s song
// runs out while the 5 s one is paused, and its action may run only after that pause is lifted.
TEST(AudioSourceExtensions, TheEndOfSoundWaitsForTheClipAndTheSharedPause)
{
    test::TestWorld world;
    auto* host = engine::SceneObject::Create("Host")->AddComponent<RoutineHost>();
    int silentDone = 0;
    // StartCoroutine runs the routine up to its first wait at once, so the counter can be checked
    // without a step.
    host->StartCoroutine(AudioSourceExtensions::playAudio(
        engine::SceneObject::Create("Silent")->AddComponent<engine::AudioSource>(), [&] { ++silentDone; }));
    EXPECT_EQ(silentDone, 1) << "no clip: the action runs in the first step";

    engine::AudioSource* song = SourceWith("song", 0.1f);
    engine::AudioSource* other = SourceWith("other", 5.0f);
    int songDone = 0;
    host->StartCoroutine(AudioSourceExtensions::playAudio(song, [&] { ++songDone; }));
    other->Play();
    world.Step(2);
    AudioSourceExtensions::PauseAudio(other);
    world.Step(20);
    EXPECT_FALSE(song->IsPlaying());
    EXPECT_EQ(songDone, 0) << "another source's pause holds every wait";
    AudioSourceExtensions::ResumeAudio(other);
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_GT(other->GetTime(), 0.0f) << "a resumed clip goes on where it stood";
    world.Step(2);
    EXPECT_EQ(songDone, 1);
}

// Each step here is 0.1 s, so the looks at 2.5 s and 5 s fall on steps 25 and 50. The 3 s song is
// still playing at the first look, and its end is noticed at the second.
TEST(AudioSourceExtensions, AStreamedSongPlaysTwoDimensionalAndItsEndIsLookedForEveryTwoAndAHalfSeconds)
{
    test::TestWorld world(0.1);
    auto* host = engine::SceneObject::Create("Host")->AddComponent<RoutineHost>();
    // The zero-length clip is only a placeholder; playAudio replaces it with the clip of the
    // download.
    engine::AudioSource* radio = SourceWith("radio", 0.0f);
    engine::Resources::Register("Tests/stream", engine::AudioClip::Create("stream", 3.0f));
    SongDownload download;
    download.clip = engine::Resources::Load<engine::AudioClip>("Tests/stream");
    int done = 0;
    host->StartCoroutine(AudioSourceExtensions::playAudio(radio, &download, [&] { ++done; }));
    EXPECT_TRUE(world.Logs().Contains("playAudio -->>>> callback"));
    EXPECT_EQ(download.asked, (std::vector<std::pair<bool, bool>>{{false, true}})) << "two-dimensional, streamed";
    EXPECT_EQ(radio->clip.Get(), download.clip);
    EXPECT_TRUE(radio->IsPlaying());
    // 45 steps make 4.5 s: past the end of the song but before the second look. The 10 further
    // steps reach 5.5 s and so pass it.
    world.Step(45);
    EXPECT_FALSE(radio->IsPlaying());
    EXPECT_EQ(done, 0) << "the song ended at 3 s; the next look is at 5 s";
    world.Step(10);
    EXPECT_EQ(done, 1);

    engine::AudioSource* other = SourceWith("other", 5.0f);
    other->Play();
    // Sets the shared pause through a different source, so that starting the radio is what has to
    // clear it.
    AudioSourceExtensions::PauseAudio(other);
    // The type is named because nullptr gives the template nothing to deduce it from.
    host->StartCoroutine(AudioSourceExtensions::playAudio<SongDownload>(radio, nullptr, [&] { ++done; }));
    EXPECT_FALSE(AudioSourceExtensions::HasPaused()) << "every form clears the shared pause";
    EXPECT_EQ(done, 1) << "without a download the action waits one frame";
    world.Step();
    EXPECT_EQ(done, 2);
}

// Two objects listen to the same band with caps of 0.02 and 0.05. Scaling compares the band with
// each object's own cap, while turning compares it with the highest cap in the band, which
// BandLimit returns.
TEST(AudioAnimation, BandsSwellTheirObjectsAboveTheirCapsAndTurnFromTheBandLimit)
{
    test::TestWorld world;
    float level = 0.0f;
    // Band 4 sums bins 128..159.
    engine::AudioListener::SetSpectrumProvider([&](std::span<float> aBins, int, engine::FFTWindow) {
        // Spreads the level over the 32 bins of the band, so their sum is the level itself.
        std::fill(aBins.begin() + 128, aBins.begin() + 160, level / 32.0f);
    });
    engine::AudioSource* music = SourceWith("music", 100.0f);
    // The animation follows this source, so it is started first, with a clip long enough to
    // outlast the test.
    music->Play();
    auto* animation = engine::SceneObject::Create("Logo")->AddComponent<AudioAnimation>();
    animation->SetRefAudio(music);
    engine::SceneObject* low = engine::SceneObject::Create("Low");
    engine::SceneObject* high = engine::SceneObject::Create("High");
    AudioAnimationObject first(&low->GetTransform());
    first.m_spectrum = 4;
    first.m_spectrumCap = 0.02f;
    first.m_scaleFactor = {0.8f, 0.8f, 0.8f};
    first.m_rotationScale = 100.0f;
    AudioAnimationObject second(&high->GetTransform());
    second.m_spectrum = 4;
    second.m_spectrumCap = 0.05f;
    animation->AddObject(first);
    animation->AddObject(second);
    EXPECT_FLOAT_EQ(animation->BandLimit(4), 0.05f);

    // With 0.03 the first object is 0.01 above its cap, so its factor of 0.8 grows by 1.01 to
    // 0.808. For the turn, 0.03 - 0.05 is negative, and a negative angle reads back as one above
    // 180 degrees.
    level = 0.03f;
    world.Step(60);
    EXPECT_NEAR(low->GetTransform().GetLocalScale().x, 0.8f * 1.01f, 1e-3f) << "reacts from its own cap";
    EXPECT_NEAR(high->GetTransform().GetLocalScale().x, 1.0f, 1e-3f) << "at or below its cap: back to one";
    // Turned backwards: measured from the band's limit, 0.05, not its own cap.
    EXPECT_GT(low->GetTransform().GetLocalEulerAngles().z, 180.0f);

    // Now 0.95 above the second cap, which would nearly double the object if the swell had no
    // ceiling.
    level = 1.0f;
    world.Step(60);
    EXPECT_NEAR(high->GetTransform().GetLocalScale().x, 1.5f, 1e-3f) << "the swell stops at half the factor";
    // The provider is static and its lambda refers to the local level, so it must be removed
    // before the test returns.
    engine::AudioListener::SetSpectrumProvider({});
}

// Gives each test a fresh world, a player with music at MAX and effects at LOW, and the sound
// controller. The world is a member, so it exists before the constructor body runs and outlives
// the destructor body.
class SoundPlayer : public ::testing::Test
{
protected:
    SoundPlayer()
    {
        UISoundController::RegisterClips();
        profile = AddMainProfile(AudioLevel::MAX, AudioLevel::LOW);
        sounds = UISoundController::GetInstance();
    }
    // The event is static, and a handler may refer to locals of a test that has already returned.
    // Clearing it keeps a later test from calling such a handler.
    ~SoundPlayer() override { UISoundController::OnInGameMusicChange.Clear(); }

    // Menu, in-game and replay music share this source, so one accessor serves the tests of all
    // three.
    engine::AudioSource* Music() const { return sounds->UIMusic(); }
    // An empty string stands for a source without a clip.
    std::string MusicClip() const { return Music()->clip ? Music()->clip->GetName() : std::string(); }

    test::TestWorld world;
    SnowboardPlayerProfile* profile = nullptr;
    UISoundController* sounds = nullptr;
};

// One interface source plays the sounds in turn, each replacing the clip before it. The volume
// follows the profile at each call: LOW gives 0.3, and OFF still plays, but at zero.
TEST_F(SoundPlayer, SoundsLoadOnFirstUseAndPlayAtTheProfileLevel)
{
    EXPECT_TRUE(world.Logs().Contains("UISoundController instance was null"));
    engine::AudioSource* source = sounds->InterfaceSource();
    // The value past the last sound means "play the held clip again", and at this point no clip is
    // held.
    sounds->PlaySoundById(static_cast<int>(UISound::MAX_UI_SOUND));
    EXPECT_FALSE(source->IsPlaying()) << "nothing to replay yet";
    sounds->PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    ASSERT_NE(source->clip.Get(), nullptr);
    EXPECT_EQ(source->clip->GetName(), "ui_click_01");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    sounds->PlaySoundById(static_cast<int>(UISound::ITEM_PICKED));
    EXPECT_EQ(source->clip->GetName(), "ingame_pickup_items");
    // Stopped by hand, so that IsPlaying afterwards tells whether the next call started anything.
    source->Stop();
    sounds->PlaySoundById(static_cast<int>(UISound::MAX_UI_SOUND));
    EXPECT_TRUE(source->IsPlaying()) << "17 replays the clip it holds";
    EXPECT_EQ(source->clip->GetName(), "ingame_pickup_items");
    source->Stop();
    sounds->PlaySoundById(static_cast<int>(UISound::NONE));
    EXPECT_FALSE(source->IsPlaying());
    profile->SetSfxLevel(AudioLevel::OFF);
    sounds->PlaySoundById(static_cast<int>(UISound::BACK_SOUND));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
}

// The start info picks the music: none means the menu, a run takes a song from the shuffled list,
// and a replay has its own track. Only the menu track is checked to loop; a song must not, since
// its end is what starts the next one.
TEST_F(SoundPlayer, EachLoadedSceneGetsItsMusic)
{
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    sounds->HandleOnSceneChangeEvent(nullptr);
    EXPECT_EQ(sounds->currentPlayingState, State::UIMusic);
    EXPECT_EQ(MusicClip(), database.UIMusic.front());
    EXPECT_TRUE(Music()->loop);

    const TqGameStartInfo tutorial("SnowboardTutorialGame");
    sounds->HandleOnSceneChangeEvent(&tutorial);
    EXPECT_EQ(MusicClip(), database.UIMusic.front()) << "the menu music goes on through the tutorial";

    const TqGameStartInfo run("SnowboardGameFreestyle");
    sounds->HandleOnSceneChangeEvent(&run);
    EXPECT_EQ(sounds->currentPlayingState, State::InGameMusic);
    EXPECT_EQ(sounds->inGameMusicIndex, 1) << "the index moves on before the first song";
    // The list holds indices into InGameMusic in shuffled order, so the expected song is found in
    // two steps: position 1 gives the index, and the index gives the name.
    const int song = sounds->randomInGameMusicIndices.at(1);
    EXPECT_EQ(MusicClip(), database.InGameMusic.at(static_cast<std::size_t>(song)));
    EXPECT_FALSE(Music()->loop);

    // The last argument is what marks this run as a replay; the scene name is the same as above.
    const TqGameStartInfo replay("SnowboardGameFreestyle", {}, {}, {}, true);
    sounds->HandleOnSceneChangeEvent(&replay);
    EXPECT_EQ(sounds->currentPlayingState, State::ReplayMusic);
    EXPECT_EQ(MusicClip(), database.ReplayMusic);

    sounds->HandleOnSceneChangeEvent(nullptr);
    EXPECT_EQ(sounds->currentPlayingState, State::UIMusic);
    EXPECT_EQ(MusicClip(), database.UIMusic.front());
}

TEST_F(SoundPlayer, ASongsEndStartsTheNextAndAReshuffleNeverRepeatsAtTheSeam)
{
    const int count = static_cast<int>(SnowboardGameDatabase::Instance()->InGameMusic.size());
    // With a single song neither a different next song nor a changed seam would be possible.
    ASSERT_GT(count, 1);
    std::vector<std::string> changes;
    // Added before the run starts, yet one entry is expected below: the first song raises no
    // change, only the hand-over does.
    UISoundController::OnInGameMusicChange.Add([&](const std::string& aSong) { changes.push_back(aSong); });
    const TqGameStartInfo run("SnowboardGameFreestyle");
    sounds->HandleOnSceneChangeEvent(&run);
    const std::string first = sounds->songName;
    // Jumps to 0.01 s before the end, so a few frames are enough to finish the song.
    Music()->SetTime(Music()->clip->length - 0.01f);
    world.Step(3);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes.front(), first);
    EXPECT_EQ(MusicClip(), changes.front());

    // The order is random, so one good shuffle proves little; 40 in a row make a repeat very
    // likely to show. If a list ends in 2, the next one must not begin with 2.
    for (int round = 0; round < 40; ++round)
    {
        const int last = sounds->randomInGameMusicIndices.back();
        sounds->RandomizeIngameMusicOrder();
        // A set drops duplicates, so an index that came up twice would leave it smaller than the
        // song count.
        const std::set<int> order(sounds->randomInGameMusicIndices.begin(), sounds->randomInGameMusicIndices.end());
        EXPECT_EQ(static_cast<int>(order.size()), count) << "a permutation";
        EXPECT_NE(sounds->randomInGameMusicIndices.front(), last);
    }
}

// Counts the frames of a fade by the distinct volumes seen. A volume that has settled adds nothing
// to the set, so the count stops growing when the fade ends.
TEST_F(SoundPlayer, FadesRunAFixedNumberOfFramesPerLevel)
{
    const struct
    {
        AudioLevel level;
        int frames;
    } cases[] = {{AudioLevel::LOW, 50}, {AudioLevel::MEDIUM, 61}, {AudioLevel::HIGH, 72}, {AudioLevel::MAX, 84}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.level));
        // Stops the music of the previous case, so that each fade starts anew.
        sounds->StopUIMusic(false);
        profile->SetMusicLevel(test.level);
        sounds->PlayUIMusic(false);
        // Holds the starting volume as well, which therefore counts as one of the expected frames.
        std::set<float> volumes{Music()->volume};
        // 150 frames outlast the longest fade, 84, so every case has settled before its final
        // volume is checked.
        for (int frame = 0; frame < 150; ++frame)
        {
            world.Step();
            volumes.insert(Music()->volume);
        }
        EXPECT_EQ(static_cast<int>(volumes.size()), test.frames);
        EXPECT_NEAR(Music()->volume, SnowboardConst::VOLUME_FACTOR.at(static_cast<std::size_t>(test.level)), 0.005f);
    }
}

// Covers two ways of staying silent: a full-screen ad keeps music from starting at all, and a
// faded-out song stops without being taken for one that reached its end.
TEST_F(SoundPlayer, NoMusicStartsWhileAnAdShowsAndAFadedOutSongDoesNotHandOver)
{
    auto* ads = engine::SceneObject::Create("Ads")->AddComponent<TqMediationController>();
    auto* network = ads->GetSceneObject().AddComponent<test::StandInAdSystem>();
    ads->UseAdSystem(*network);
    network->fullScreenShowing = true;
    sounds->PlayUIMusic(false);
    EXPECT_EQ(sounds->currentPlayingState, State::None);
    EXPECT_EQ(Music()->clip.Get(), nullptr);
    // The ad has to be gone before the run, or its song would be held back too.
    network->fullScreenShowing = false;

    const TqGameStartInfo run("SnowboardGameFreestyle");
    sounds->HandleOnSceneChangeEvent(&run);
    const std::string song = sounds->songName;
    sounds->SmoothStopInGame();
    // Enough frames for the fade from MAX to finish and the source to stop.
    world.Step(120);
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(sounds->currentPlayingState, State::InGameMusic);
    EXPECT_EQ(sounds->songName, song) << "the playlist stays where it was";
}

// A song without a clip is skipped for the next one. When none has a clip, the search has to give
// up with a log line, or it would go round the list without end.
TEST_F(SoundPlayer, SongsWithoutClipsStopThePlaylistInsteadOfRecursing)
{
    // Removes the clips the fixture registered, while the database still lists the songs by name.
    engine::Resources::Clear();
    const TqGameStartInfo run("SnowboardGameFreestyle");
    sounds->HandleOnSceneChangeEvent(&run);
    EXPECT_TRUE(world.Logs().Contains("no in-game song has a clip"));
    EXPECT_FALSE(Music()->IsPlaying());
}
