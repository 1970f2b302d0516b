#pragma once

#include "engine/scene/Asset.h"

#include <memory>
#include <string>

namespace engine
{

// A sound as data: its length and format, no samples. Loaded as a data asset or made in
// code and registered with the resources (see AudioClipList).
class AudioClip : public Asset
{
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override;

    static constexpr int DEFAULT_CHANNELS = 2;
    static constexpr int DEFAULT_FREQUENCY = 44100;

    static std::unique_ptr<AudioClip> Create(std::string aName, float aLengthSeconds, int aChannels = DEFAULT_CHANNELS,
                                             int aFrequency = DEFAULT_FREQUENCY);

    int GetSamples() const;

    // Seconds at pitch 1.
    float length = 0.0f;
    int channels = DEFAULT_CHANNELS;
    // Samples per second.
    int frequency = DEFAULT_FREQUENCY;
};

} // namespace engine
