#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

namespace engine
{
class AudioSource;
}

// A scene sound of the track (wind, lifts, crowd): it plays at the profile's sound-effect
// volume, stops while the game is paused and starts again from its start on resume.
class SnowboardLevelAudioController : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardLevelAudioController)

public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnGamePause();
    void OnGameResume();

    float profileVolume = 1.0f;

private:
    engine::Ref<engine::AudioSource> audioSource;
};
