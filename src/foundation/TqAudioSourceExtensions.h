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

    // The download form: a finished download's audio clip, two-dimensional and streamed
    // (any download type with GetAudioClip(threeD, stream)). Without a download it waits
    // one frame and calls back. The download is read only inside this call.
    template <class Source, class Download>
    requires requires(const Download& aDownload) { aDownload.GetAudioClip(false, true); }
    static engine::Routine playAudio(engine::Ref<Source> audioSource, const Download* www, Callback onComplete);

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
    static engine::Routine WaitThenCallBack(Callback aOnComplete);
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

template <class Source, class Download>
requires requires(const Download& aDownload)
{
    aDownload.GetAudioClip(false, true);
}
engine::Routine TqAudioSourceExtensions::playAudio(engine::Ref<Source> audioSource, const Download* www,
                                                   Callback onComplete)
{
    if (www == nullptr)
    {
        return WaitThenCallBack(std::move(onComplete));
    }
    return PlayUntilDone<Source>(
        audioSource, [clip = www->GetAudioClip(false, true)](Source& aSource) { aSource.SetClip(clip); },
        std::move(onComplete));
}

inline engine::Routine TqAudioSourceExtensions::WaitThenCallBack(Callback aOnComplete)
{
    hasPaused = false;
    co_await engine::NextFrame{};
    if (aOnComplete)
    {
        aOnComplete();
    }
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
