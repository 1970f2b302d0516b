/*
 * Keeps an audio source on the same scene object at the volume derived from the player's profile,
 * and stops or restarts it with the game's pause and resume. OnEnable reads the profile into
 * profileVolume, and Awake and Update copy that field to the source.
 */
#include "rules/SnowboardLevelAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "rules/SnowboardGame.h"

ENGINE_REGISTER_CLASS(SnowboardLevelAudioController);

const engine::ClassInfo& SnowboardLevelAudioController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardLevelAudioController, Tq_GameplayFramework::TqFrameworkBehaviour>(
            "SnowboardLevelAudioController")
            .Field("profileVolume", &SnowboardLevelAudioController::profileVolume)
            .Method("OnGamePause", &SnowboardLevelAudioController::OnGamePause)
            .Method("OnGameResume", &SnowboardLevelAudioController::OnGameResume)
            .Build();
    return info;
}

void SnowboardLevelAudioController::Awake()
{
    TqFrameworkBehaviour::Awake();
    audioSource = GetSceneObject().GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = audioSource.Get())
    {
        source->volume = profileVolume;
    }
}

void SnowboardLevelAudioController::OnEnable()
{
    // Without a current profile, profileVolume keeps the value it had, 1 by default.
    if (const SnowboardPlayerProfile* profile = SnowboardGame::currentProfile())
    {
        profileVolume = SnowboardConst::SoundFxFactor(profile->GetSfxLevel());
    }
    TqFrameworkBehaviour::OnEnable();
}

// Copying on every update lets a later change of profileVolume reach the source, as OnEnable
// writes only the field.
void SnowboardLevelAudioController::Update()
{
    TqFrameworkBehaviour::Update();
    if (engine::AudioSource* source = audioSource.Get())
    {
        source->volume = profileVolume;
    }
}

void SnowboardLevelAudioController::OnGamePause()
{
    if (engine::AudioSource* source = audioSource.Get())
    {
        source->Stop();
    }
}

void SnowboardLevelAudioController::OnGameResume()
{
    if (engine::AudioSource* source = audioSource.Get())
    {
        // Stopping first makes Play begin from the start even if the source is still playing.
        source->Stop();
        source->Play();
    }
}
