/*
 * Plays sounds and waits for their end, with one pause flag that keeps the waits alive while a
 * paused source is not playing.
 */
#include "ui/AudioSourceExtensions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

engine::Routine AudioSourceExtensions::playAudio(engine::AudioSource* audioSource, std::function<void()> onComplete)
{
    const engine::Ref<engine::AudioSource> source(audioSource);
    // Starting any sound clears the shared pause for the other waits too.
    hasPaused = false;
    if (audioSource != nullptr)
    {
        audioSource->Play();
    }
    // A destroyed source also ends the wait, and onComplete still runs.
    while (source && (source->IsPlaying() || hasPaused))
    {
        co_await engine::NextFrame{};
    }
    if (onComplete)
    {
        onComplete();
    }
}

engine::Routine AudioSourceExtensions::playAudio(engine::AudioSource* audioSource, engine::AudioClip* clip,
                                                 std::function<void()> onComplete)
{
    // Not a coroutine itself: the clip is set during the call, before the returned routine runs.
    if (audioSource != nullptr)
    {
        audioSource->clip = clip;
    }
    return playAudio(audioSource, std::move(onComplete));
}

void AudioSourceExtensions::PauseAudio(engine::AudioSource* audioSource)
{
    hasPaused = true;
    if (audioSource != nullptr)
    {
        audioSource->Pause();
    }
}

void AudioSourceExtensions::ResumeAudio(engine::AudioSource* audioSource)
{
    // Cleared even for a null source, which releases the waits.
    hasPaused = false;
    if (audioSource == nullptr)
    {
        return;
    }
    if (audioSource->IsPaused())
    {
        audioSource->UnPause();
    }
    else
    {
        audioSource->Play();
    }
}
