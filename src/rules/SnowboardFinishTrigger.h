#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

namespace engine
{
class AudioSource;
class Collider;
} // namespace engine

class SnowboardGame;
class SnowboardPlayerProfile;

// The finish line of a track: a trigger volume that reports each rider once to the
// rules object (in the tutorial it fails the current task instead). Its sound stays
// silent until the countdown has ended.
class SnowboardFinishTrigger : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardFinishTrigger)

public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& aOther) override;

    // The scene's first enabled finish trigger; logs a warning when there is none.
    static SnowboardFinishTrigger* GetInstance();

    void OnGamePause();
    void OnGameResume();

    float profileVolume = 1.0f;

private:
    static inline engine::Ref<SnowboardFinishTrigger> instance;
    engine::Ref<engine::AudioSource> endAudioSource;
    SnowboardPlayerProfile* sProfile = nullptr;
    engine::Ref<SnowboardGame> sGame;
};
