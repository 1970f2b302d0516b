#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <concepts>
#include <functional>
#include <string>

// Plays a sound and calls an action once it has ended. One pause flag is shared by every
// source: while it is set, every end-of-sound wait keeps waiting, whichever source it
// watches.
class AudioSourceExtensions
{
public:
    // The routine's first step plays the source; it ends once the source is neither
    // playing nor held by the shared pause, then calls onComplete. A source without a clip
    // calls it at once. The caller starts the routine on a component.
    static engine::Routine playAudio(engine::AudioSource* audioSource, std::function<void()> onComplete);
    static engine::Routine playAudio(engine::AudioSource* audioSource, engine::AudioClip* clip,
                                     std::function<void()> onComplete);
    // The streamed form: a web download's audio, two-dimensional and streamed (any
    // download type with GetAudioClip(threeD, stream)), read when the routine starts. A
    // stream plays for minutes, so its end is looked for every STREAM_CHECK_SECONDS, not
    // each frame. Without a download the action runs one frame later.
    template <class Download>
    requires requires(const Download& aDownload)
    {
        {
            aDownload.GetAudioClip(false, true)
            } -> std::convertible_to<engine::AudioClip*>;
    }
    static engine::Routine playAudio(engine::AudioSource* audioSource, const Download* www,
                                     std::function<void()> onComplete);
    static void PauseAudio(engine::AudioSource* audioSource);
    // Resumes a paused clip where it stood; a stopped one starts again.
    static void ResumeAudio(engine::AudioSource* audioSource);

    static constexpr float STREAM_CHECK_SECONDS = 2.5f;

    static bool HasPaused() { return hasPaused; }
    // Back to the start state, for each new engine.
    static void Reset() { hasPaused = false; }

private:
    static inline bool hasPaused = false;
};

template <class Download>
requires requires(const Download& aDownload)
{
    {
        aDownload.GetAudioClip(false, true)
        } -> std::convertible_to<engine::AudioClip*>;
}
engine::Routine AudioSourceExtensions::playAudio(engine::AudioSource* audioSource, const Download* www,
                                                 std::function<void()> onComplete)
{
    hasPaused = false;
    if (www == nullptr)
    {
        co_await engine::NextFrame{};
    }
    else
    {
        engine::Log::Info(std::string("playAudio -->>>> ") + (onComplete ? "callback" : "no callback"));
        const engine::Ref<engine::AudioSource> source(audioSource);
        if (audioSource != nullptr)
        {
            audioSource->clip = www->GetAudioClip(false, true);
            audioSource->Play();
        }
        while (source && (source->IsPlaying() || hasPaused))
        {
            co_await engine::WaitForSeconds{STREAM_CHECK_SECONDS};
        }
    }
    if (onComplete)
    {
        onComplete();
    }
}
