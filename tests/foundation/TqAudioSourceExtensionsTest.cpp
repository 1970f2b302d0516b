#include "foundation/TqAudioSourceExtensions.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Plays for a set number of frames once started.
class FakeAudioSource : public engine::Component
{
    ENGINE_CLASS(FakeAudioSource)

public:
    void Update() override
    {
        if (m_playing && --m_framesLeft <= 0)
        {
            m_playing = false;
        }
    }

    void Play()
    {
        m_playing = true;
        m_framesLeft = clipFrames;
        ++plays;
    }
    void Pause() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    void SetClip(std::string aClip) { clip = std::move(aClip); }

    int clipFrames = 2;
    int plays = 0;
    std::string clip;

private:
    bool m_playing = false;
    int m_framesLeft = 0;
};

const engine::ClassInfo& FakeAudioSource::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<FakeAudioSource, engine::Component>("Tests.FakeAudioSource")
            .Field("clipFrames", &FakeAudioSource::clipFrames)
            .Field("plays", &FakeAudioSource::plays)
            .Field("clip", &FakeAudioSource::clip)
            .Build();
    return info;
}

class TqAudioSourceExtensionsTest : public ::testing::Test
{
protected:
    void TearDown() override { TqAudioSourceExtensions::hasPaused = false; }

    test::TestWorld world;
    FakeAudioSource* source = engine::SceneObject::Create("speaker")->AddComponent<FakeAudioSource>();
    int completions = 0;
    TqAudioSourceExtensions::Callback onComplete = [this] { ++completions; };
};

TEST_F(TqAudioSourceExtensionsTest, CallsBackOnceTheSourceHasStopped)
{
    source->StartCoroutine(TqAudioSourceExtensions::playAudio(engine::Ref<FakeAudioSource>(source), onComplete));
    EXPECT_EQ(source->plays, 1);
    world.Step();
    EXPECT_EQ(completions, 0);
    world.Step(2);
    EXPECT_EQ(completions, 1);
    world.Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TqAudioSourceExtensionsTest, ClipFormSetsTheClipBeforePlaying)
{
    source->StartCoroutine(
        TqAudioSourceExtensions::playAudio(engine::Ref<FakeAudioSource>(source), std::string("jingle"), onComplete));
    EXPECT_EQ(source->clip, "jingle");
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(TqAudioSourceExtensionsTest, APausedSourceKeepsTheRoutineWaitingUntilResumed)
{
    source->StartCoroutine(TqAudioSourceExtensions::playAudio(engine::Ref<FakeAudioSource>(source), onComplete));
    TqAudioSourceExtensions::PauseAudio(*source);
    world.Step(5);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(completions, 0);

    TqAudioSourceExtensions::ResumeAudio(*source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->plays, 2);
    world.Step(3);
    EXPECT_EQ(completions, 1);
}

struct FakeDownload
{
    std::string GetAudioClip(bool aThreeD, bool aStream) const
    {
        return std::string(aThreeD ? "3d" : "2d") + (aStream ? "-streamed" : "");
    }
};

TEST_F(TqAudioSourceExtensionsTest, DownloadFormPlaysTheStreamedClipOrWithoutOneCallsBackNextFrame)
{
    const FakeDownload download;
    source->StartCoroutine(
        TqAudioSourceExtensions::playAudio(engine::Ref<FakeAudioSource>(source), &download, onComplete));
    EXPECT_EQ(source->clip, "2d-streamed");
    EXPECT_EQ(source->plays, 1);
    world.Step(source->clipFrames + 1);
    EXPECT_EQ(completions, 1);

    TqAudioSourceExtensions::hasPaused = true;
    source->StartCoroutine(TqAudioSourceExtensions::playAudio(engine::Ref<FakeAudioSource>(source),
                                                              static_cast<const FakeDownload*>(nullptr), onComplete));
    EXPECT_FALSE(TqAudioSourceExtensions::hasPaused);
    EXPECT_EQ(completions, 1);
    world.Step();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(source->plays, 1);
}

} // namespace
