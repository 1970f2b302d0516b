/*
 * Describes the reverb zone's settings to the reflection system; no code here computes a reverb
 * from them.
 */
#include "engine/audio/AudioReverbZone.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(AudioReverbZone);

const ClassInfo& AudioReverbZone::StaticClass()
{
    // The values are described as they stand, with no check that minDistance stays below
    // maxDistance and no link between reverbPreset and the room or decay values.
    static const ClassInfo info = ClassBuilder<AudioReverbZone, Component>("Engine.AudioReverbZone")
                                      .Field("minDistance", &AudioReverbZone::minDistance)
                                      .Field("maxDistance", &AudioReverbZone::maxDistance)
                                      .Field("reverbPreset", &AudioReverbZone::reverbPreset)
                                      .Field("room", &AudioReverbZone::room)
                                      .Field("roomHF", &AudioReverbZone::roomHF)
                                      .Field("decayTime", &AudioReverbZone::decayTime)
                                      .Build();
    return info;
}

} // namespace engine
