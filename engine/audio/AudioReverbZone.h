#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

enum class AudioReverbPreset
{
    Off = 0,
    Generic = 1,
    Room = 3,
    Cave = 9,
    Arena = 10,
    Forest = 15,
    Mountains = 17,
    Plain = 19,
    User = 27,
};
ENGINE_ENUM(AudioReverbPreset, "Engine.AudioReverbPreset", Off, Generic, Room, Cave, Arena, Forest, Mountains, Plain,
            User)

// Reverb settings for a sphere of the scene, kept as data: headless nothing is mixed.
// Full effect inside minDistance, none beyond maxDistance (metres).
class AudioReverbZone : public Component
{
    ENGINE_CLASS(AudioReverbZone)

public:
    static constexpr float DEFAULT_MIN_DISTANCE = 10.0f;
    static constexpr float DEFAULT_MAX_DISTANCE = 15.0f;
    static constexpr int DEFAULT_ROOM = -1000;
    static constexpr float DEFAULT_DECAY_TIME = 1.49f;

    float minDistance = DEFAULT_MIN_DISTANCE;
    float maxDistance = DEFAULT_MAX_DISTANCE;
    AudioReverbPreset reverbPreset = AudioReverbPreset::Generic;
    // Millibels.
    int room = DEFAULT_ROOM;
    int roomHF = 0;
    float decayTime = DEFAULT_DECAY_TIME;
};

} // namespace engine
