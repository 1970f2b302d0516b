#pragma once

#include "engine/scene/Routine.h"

#include <functional>

namespace engine
{
class AudioClip;
class AudioSource;
} // namespace engine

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
    static void PauseAudio(engine::AudioSource* audioSource);
    // Resumes a paused clip where it stood; a stopped one starts again.
    static void ResumeAudio(engine::AudioSource* audioSource);

    static bool HasPaused() { return hasPaused; }
    // Back to the start state, for each new engine.
    static void Reset() { hasPaused = false; }

private:
    static inline bool hasPaused = false;
};
