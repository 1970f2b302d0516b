#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <utility>

// Routines that play an audio source and call back when it has finished. The engine has
// no audio source type yet, so the operations are templates over the source: any engine
// object with Play(), Pause(), IsPlaying() and, for the clip form, SetClip(clip). The
// caller starts the returned routine; it plays at once and then checks once per frame,
// from the frame it was started, until the source neither plays nor is paused.
class TqAudioSourceExtensions
{
public:
    using Callback = std::function<void()>;

    // Shared by every source: a paused source counts as still playing.
    static inline bool hasPaused = false;

    template <class Source>
    static engine::Routine playAudio(engine::Ref<Source> audioSource, Callback onComplete);
    template <class Source, class Clip>
    static engine::Routine playAudio(engine::Ref<Source> audioSource, Clip clip, Callback onComplete);

    template <class Source>
    static void PauseAudio(Source& audioSource)
    {
        hasPaused = true;
        audioSource.Pause();
    }
    template <class Source>
    static void ResumeAudio(Source& audioSource)
    {
        hasPaused = false;
        audioSource.Play();
    }

private:
    // A source destroyed while playing ends the routine without the callback.
    template <class Source>
    static engine::Routine PlayUntilDone(engine::Ref<Source> aSource, std::function<void(Source&)> aBeforePlay,
                                         Callback aOnComplete);
};

template <class Source>
engine::Routine TqAudioSourceExtensions::playAudio(engine::Ref<Source> audioSource, Callback onComplete)
{
    return PlayUntilDone<Source>(audioSource, {}, std::move(onComplete));
}

template <class Source, class Clip>
engine::Routine TqAudioSourceExtensions::playAudio(engine::Ref<Source> audioSource, Clip clip, Callback onComplete)
{
    return PlayUntilDone<Source>(
        audioSource, [clip = std::move(clip)](Source& aSource) { aSource.SetClip(clip); }, std::move(onComplete));
}

template <class Source>
engine::Routine TqAudioSourceExtensions::PlayUntilDone(engine::Ref<Source> aSource,
                                                       std::function<void(Source&)> aBeforePlay, Callback aOnComplete)
{
    hasPaused = false;
    if (Source* source = aSource.Get())
    {
        if (aBeforePlay)
        {
            aBeforePlay(*source);
        }
        source->Play();
    }
    while (true)
    {
        Source* source = aSource.Get();
        if (source == nullptr)
        {
            co_return;
        }
        if (!source->IsPlaying() && !hasPaused)
        {
            break;
        }
        co_await engine::NextFrame{};
    }
    if (aOnComplete)
    {
        aOnComplete();
    }
}
