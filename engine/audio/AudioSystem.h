#pragma once

#include "engine/audio/AudioListener.h"

#include <vector>

namespace engine
{

class AudioSource;

// The audio area's per-engine state: the awoken sources and the listener's globals. It
// binds to the current engine on first use, adds the frame hook that advances the
// sources, and starts from the defaults again with each new engine.
struct AudioSystem
{
    static AudioSystem& Get();
    // The state without binding, for teardown while an engine goes away.
    static AudioSystem& Unbound();

    std::vector<AudioSource*> sources;
    bool paused = false;
    float volume = 1.0f;
    AudioListener::SpectrumProvider spectrum;
};

} // namespace engine
