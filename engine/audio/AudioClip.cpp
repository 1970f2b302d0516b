/*
 * Describes a clip's length and format to the reflection system, builds clips in code and derives
 * the sample count from the stored fields.
 */
#include "engine/audio/AudioClip.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(AudioClip);

const ClassInfo& AudioClip::StaticClass()
{
    static const ClassInfo info = ClassBuilder<AudioClip, Asset>("Engine.AudioClip")
                                      .Field("length", &AudioClip::length)
                                      .Field("channels", &AudioClip::channels)
                                      .Field("frequency", &AudioClip::frequency)
                                      .Build();
    return info;
}

const ClassInfo& AudioClip::GetClass() const
{
    return StaticClass();
}

// The caller owns the result. The numbers are stored unchecked; AudioClipList rejects negative
// lengths before it calls this.
std::unique_ptr<AudioClip> AudioClip::Create(std::string aName, float aLengthSeconds, int aChannels, int aFrequency)
{
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(aName));
    clip->length = aLengthSeconds;
    clip->channels = aChannels;
    clip->frequency = aFrequency;
    return clip;
}

int AudioClip::GetSamples() const
{
    // Counts samples per channel: 0.5 s at 44100 gives 22050, mono or stereo. Double keeps long
    // clips exact, as float loses whole numbers above 16777216.
    return static_cast<int>(std::lround(static_cast<double>(length) * frequency));
}

} // namespace engine
