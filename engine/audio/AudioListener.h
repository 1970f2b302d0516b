#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <functional>
#include <span>

namespace engine
{

enum class FFTWindow
{
    Rectangular = 0,
    Triangle = 1,
    Hamming = 2,
    Hanning = 3,
    Blackman = 4,
    BlackmanHarris = 5,
};
ENGINE_ENUM(FFTWindow, "Engine.FFTWindow", Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris)

// The ear of the scene. Its pause and volume are global and go back to their defaults
// with each new engine. Headless there is no mix to analyse, so the spectrum comes from
// a provider that tests or tools install; without one it reads as silence.
class AudioListener : public Component
{
    ENGINE_CLASS(AudioListener)

public:
    // Fills the bins (a power of two, 64..8192) of one channel.
    using SpectrumProvider = std::function<void(std::span<float> aBins, int aChannel, FFTWindow aWindow)>;

    static bool GetPause();
    // Holds every source that does not ignore the listener's pause.
    static void SetPause(bool aPaused);
    static float GetVolume();
    static void SetVolume(float aVolume);

    static void GetSpectrumData(std::span<float> aBins, int aChannel, FFTWindow aWindow);
    static void SetSpectrumProvider(SpectrumProvider aProvider);
};

} // namespace engine
