/*
 * Gives static access to the pause, volume and spectrum provider kept in AudioSystem. The calls go
 * through AudioSystem::Get, which binds to the current engine first, so a value set for an earlier
 * engine is not read back.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>

namespace engine
{

ENGINE_REGISTER_CLASS(AudioListener);

const ClassInfo& AudioListener::StaticClass()
{
    static const ClassInfo info = ClassBuilder<AudioListener, Component>("Engine.AudioListener").Build();
    return info;
}

bool AudioListener::GetPause()
{
    return AudioSystem::Get().paused;
}

void AudioListener::SetPause(bool aPaused)
{
    AudioSystem::Get().paused = aPaused;
}

float AudioListener::GetVolume()
{
    return AudioSystem::Get().volume;
}

void AudioListener::SetVolume(float aVolume)
{
    // Out-of-range values are pulled in: 1.5 is stored as 1.
    AudioSystem::Get().volume = std::clamp(aVolume, 0.0f, 1.0f);
}

void AudioListener::GetSpectrumData(std::span<float> aBins, int aChannel, FFTWindow aWindow)
{
    // Clearing first gives silence without a provider, and zeros in any bin a provider leaves
    // untouched.
    std::fill(aBins.begin(), aBins.end(), 0.0f);
    if (const SpectrumProvider& provider = AudioSystem::Get().spectrum)
    {
        provider(aBins, aChannel, aWindow);
    }
}

void AudioListener::SetSpectrumProvider(SpectrumProvider aProvider)
{
    // Replaces the previous provider; an empty function brings silence back.
    AudioSystem::Get().spectrum = std::move(aProvider);
}

} // namespace engine
