/*
 * Steps a test world frame by frame and checks how an audio source's playing flag, time and
 * one-shot count move with it. Expected times are whole numbers of 0.02-second frames, so a
 * one-second clip lasts 50 frames at pitch 1. The listener's pause and volume are reached through
 * static calls, and one test checks that they do not carry over from one world to the next.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneObject.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

constexpr float TOLERANCE = 1e-4f;
constexpr float FRAME = 0.02f;

// A one-second clip: 50 frames at pitch 1.
struct Fixture
{
    // Declared first so that it exists before the constructor body creates the scene object, and
    // is destroyed after the clip.
    test::TestWorld world;
    std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::Create("beep", 1.0f);
    engine::AudioSource* source = nullptr;

    explicit Fixture(bool aLoop = false)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Speaker");
        // Kept inactive while the source is set up, so that it does not become active before
        // playOnAwake is cleared and the clip is assigned.
        object->SetActive(false);
        source = object->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = clip.get();
        source->loop = aLoop;
        object->SetActive(true);
    }
};

} // namespace

TEST(AudioSource, StopsPlayingWhenTheClipLengthHasElapsedAtItsPitch)
{
    struct Case
    {
        float pitch;
        int framesPlaying;
    };
    for (const Case testCase : {Case{1.0f, 50}, Case{2.0f, 25}, Case{0.5f, 100}})
    {
        SCOPED_TRACE(testCase.pitch);
        Fixture fixture;
        fixture.source->pitch = testCase.pitch;
        fixture.source->Play();
        // Checks one frame either side of the expected end, which leaves room for float rounding.
        // At pitch 2, 24 frames reach 0.96 s of the clip and 26 frames would reach 1.04 s.
        fixture.world.Step(testCase.framesPlaying - 1);
        EXPECT_TRUE(fixture.source->IsPlaying());
        fixture.world.Step(2);
        EXPECT_FALSE(fixture.source->IsPlaying());
        EXPECT_FLOAT_EQ(fixture.source->GetTime(), 0.0f);
    }
}

TEST(AudioSource, LoopingClipKeepsPlayingAndWrapsItsTime)
{
    Fixture fixture(true);
    fixture.source->Play();
    // 60 frames are 1.2 s; one wrap of the one-second clip leaves 0.2 s, or 10 frames.
    fixture.world.Step(60);
    EXPECT_TRUE(fixture.source->IsPlaying());
    EXPECT_NEAR(fixture.source->GetTime(), 10 * FRAME, TOLERANCE);
}

TEST(AudioSource, PauseHoldsTheTimeAndUnPauseResumes)
{
    Fixture fixture;
    fixture.source->Play();
    fixture.world.Step(10);
    fixture.source->Pause();
    fixture.world.Step(100);
    // The source's own pause makes IsPlaying false while the time is kept, unlike a listener
    // pause, which leaves it true.
    EXPECT_FALSE(fixture.source->IsPlaying());
    EXPECT_NEAR(fixture.source->GetTime(), 10 * FRAME, TOLERANCE);
    fixture.source->UnPause();
    fixture.world.Step(10);
    EXPECT_TRUE(fixture.source->IsPlaying());
    EXPECT_NEAR(fixture.source->GetTime(), 20 * FRAME, TOLERANCE);
}

TEST(AudioSource, ListenerPauseHoldsSourcesThatDoNotIgnoreIt)
{
    Fixture fixture;
    fixture.source->Play();
    engine::AudioListener::SetPause(true);
    fixture.world.Step(100);
    EXPECT_TRUE(fixture.source->IsPlaying());
    EXPECT_FLOAT_EQ(fixture.source->GetTime(), 0.0f);

    // The listener is still paused here; setting the flag is enough for the source to advance from
    // the next frame, without another Play.
    fixture.source->ignoreListenerPause = true;
    fixture.world.Step(10);
    EXPECT_NEAR(fixture.source->GetTime(), 10 * FRAME, TOLERANCE);
}

TEST(AudioSource, ListenerStateStartsFreshWithEachEngine)
{
    {
        // This world is destroyed at the end of the inner block, before the second one is built,
        // so the two never overlap.
        test::TestWorld world;
        engine::AudioListener::SetPause(true);
        engine::AudioListener::SetVolume(0.3f);
    }
    test::TestWorld world;
    EXPECT_FALSE(engine::AudioListener::GetPause());
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 1.0f);
}

TEST(AudioSource, PlayOneShotRunsBesideTheClipUntilItsOwnEnd)
{
    Fixture fixture;
    auto shot = engine::AudioClip::Create("click", 0.1f);
    fixture.source->PlayOneShot(shot.get(), 0.5f);
    // A null clip is ignored and adds nothing to the count.
    fixture.source->PlayOneShot(nullptr);
    EXPECT_EQ(fixture.source->GetOneShotCount(), 1);
    EXPECT_FALSE(fixture.source->IsPlaying());
    // The 0.1 s shot lasts 5 frames: it is still counted after 4 and gone after 6.
    fixture.world.Step(4);
    EXPECT_EQ(fixture.source->GetOneShotCount(), 1);
    fixture.world.Step(2);
    EXPECT_EQ(fixture.source->GetOneShotCount(), 0);
}

TEST(AudioSource, PlayDelayedCountsTheDelayBeforeTheClip)
{
    Fixture fixture;
    fixture.source->PlayDelayed(0.2f);
    fixture.world.Step(15);
    // The 0.2 s delay takes 10 of the 15 frames, which leaves 5 frames of clip time.
    EXPECT_TRUE(fixture.source->IsPlaying());
    EXPECT_NEAR(fixture.source->GetTime(), 5 * FRAME, TOLERANCE);
}

TEST(AudioSource, WithoutClipNothingPlays)
{
    Fixture fixture;
    fixture.source->clip = nullptr;
    fixture.source->Play();
    EXPECT_FALSE(fixture.source->IsPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabledAndDisableStops)
{
    Fixture fixture;
    fixture.source->playOnAwake = true;
    // The fixture activated the source with playOnAwake off, so it has to be disabled and enabled
    // again for the flag to act.
    fixture.source->SetEnabled(false);
    fixture.source->SetEnabled(true);
    EXPECT_TRUE(fixture.source->IsPlaying());
    fixture.source->GetSceneObject().SetActive(false);
    EXPECT_FALSE(fixture.source->IsPlaying());
}

// Idle sources are skipped by the frame's walk; one played again must advance again.
TEST(AudioSource, SourcePlayedAgainAfterItsEndAdvancesAgain)
{
    Fixture fixture;
    fixture.source->Play();
    // One frame beyond the clip's 50, so that the source has surely ended; the three further
    // frames then pass with it idle.
    fixture.world.Step(51);
    ASSERT_FALSE(fixture.source->IsPlaying());
    fixture.world.Step(3);
    fixture.source->Play();
    fixture.world.Step(5);
    EXPECT_TRUE(fixture.source->IsPlaying());
    EXPECT_NEAR(fixture.source->GetTime(), 5 * FRAME, TOLERANCE);
    auto shot = engine::AudioClip::Create("click", 0.1f);
    fixture.source->Stop();
    // A one-shot alone, with the main clip stopped, must also make the source advance, or its
    // count would stay at 1.
    fixture.source->PlayOneShot(shot.get());
    fixture.world.Step(6);
    EXPECT_EQ(fixture.source->GetOneShotCount(), 0);
}
