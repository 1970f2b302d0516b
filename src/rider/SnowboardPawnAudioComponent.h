#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include "rider/SnowboardPawnComponent.h"

#include <string_view>

namespace engine
{
class Collision;
class SceneObject;
} // namespace engine

class SnowboardPawn;

// The rider's sounds: board on snow and rails, carving, braking, wind, the speed boost,
// spinning, jumps and landings, stance switches, grabs, bumps, the bail voice and the
// rustle of the jacket. At start it builds its 3D sources on the child "Audio Sources"
// and loads its clips; every frame it shapes volume and pitch from the rider's speed,
// rotation and inputs, and the rider's hooks play the one-shots. Every volume is scaled
// by the player's sound-effect level. In a live run the sources stay silent until the
// intro cinematic ends.
class SnowboardPawnAudioComponent : public SnowboardPawnComponent
{
    ENGINE_CLASS(SnowboardPawnAudioComponent)

public:
    static constexpr std::string_view AUDIO_SOURCES_NAME = "Audio Sources";
    static constexpr std::string_view AUDIO_RESOURCE_FOLDER = "Audio/GameSounds/";
    static constexpr std::string_view MESH_CONTAINER_NAME = "CharacterMeshContainer";
    static constexpr std::string_view TREE_TAG = "collision_tree";
    // Seconds after a bump sound before the next one may play.
    static constexpr float COLLISION_SOUND_REARM_TIME = 2.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPawnModeChanged(eSnowboardPawnMode aPreviousPawnMode, eSnowboardPawnMode aNewPawnMode) override;
    void OnPawnDoGrabTrick(SnowboardGrabTrick aGrabTrick) override;
    void OnStartGrind(SnowboardGrindTrick aGrindTrick) override;
    void OnPawnEjectFromGrind(eGrindEjectDirection aDirection) override;
    void OnPawnBumpedWall(const engine::Collision& aCollision) override;
    void OnPawnSwitchStance(eReorientDirection aDirection) override;
    void OnPawnDoJump() override;
    void OnPawnLand() override;

    // Framework events, reached by name.
    void OnCinematicEnd();
    void OnGamePause();
    void OnGameResume();

    // The clip "Audio/GameSounds/<aPath>", or null (logged) when there is none.
    static engine::AudioClip* LoadAudioResource(std::string_view aPath);

    // --- clips, in load order
    engine::Ref<engine::AudioClip> SnowboardOnLoop;
    engine::Ref<engine::AudioClip> SnowboardOnSwitch;
    engine::Ref<engine::AudioClip> SnowboardBrake;
    engine::Ref<engine::AudioClip> SnowboardInAir;
    engine::Ref<engine::AudioClip> SnowboardInAirRotate;
    engine::Ref<engine::AudioClip> SnowboardInAirBoost;
    engine::Ref<engine::AudioClip> SnowboardOnJump;
    engine::Ref<engine::AudioClip> SnowboardLandSoft;
    engine::Ref<engine::AudioClip> SnowboardLandHard;
    engine::Ref<engine::AudioClip> SnowboardBeginSlide;
    engine::Ref<engine::AudioClip> SnowboardSlide;
    engine::Ref<engine::AudioClip> SnowboardEndSlide;
    engine::Ref<engine::AudioClip> SnowboardCollisionTree;
    engine::Ref<engine::AudioClip> SnowboardCollisionObject;
    engine::Ref<engine::AudioClip> SnowboardJacketJumpHold;
    engine::Ref<engine::AudioClip> SnowboardJacketJumpRelease;
    engine::Ref<engine::AudioClip> SnowboardJacketJumpTurn;
    engine::Ref<engine::AudioClip> SnowboardOnGrab;
    engine::Ref<engine::AudioClip> SnowboardBailHard;
    engine::Ref<engine::AudioClip> SnowboardBailSoft;

    // --- sources on "Audio Sources", in creation order
    engine::Ref<engine::AudioSource> PawnAudioSource;
    engine::Ref<engine::AudioSource> BoardSlideSource;
    engine::Ref<engine::AudioSource> BoardAirSource;
    engine::Ref<engine::AudioSource> BoardBoostSource;
    engine::Ref<engine::AudioSource> BoardCarveLeftSource;
    engine::Ref<engine::AudioSource> BoardCarveRightSource;
    engine::Ref<engine::AudioSource> BoardBrakeSource;
    engine::Ref<engine::AudioSource> BoardBailSource;
    engine::Ref<engine::AudioSource> BoardGrindSource;
    engine::Ref<engine::AudioSource> BoardCollisionSource;
    engine::Ref<engine::AudioSource> BoardGroundSource;
    engine::Ref<engine::AudioSource> BoardVoiceSource;
    engine::Ref<engine::AudioSource> BoardRotateSource;
    engine::Ref<engine::AudioSource> BoardJacketSource;

    // --- tuning (stored with the rider template)
    float carvePitchMinimum = 0.6f;
    float carvePitchMaximum = 1.0f;
    float carveVolumeMinimum = 0.2f;
    float carveVolumeMaximum = 0.6f;
    float brakePitchMinimum = 0.7f;
    float brakePitchMaximum = 1.0f;
    float brakeVolumeMinimum = 0.2f;
    float brakeVolumeMaximum = 1.0f;
    float airVolumeMinimum = 0.2f;
    float airVolumeMaximum = 0.5f;
    float airPitchMinimum = 0.6f;
    float airPitchMaximum = 1.0f;
    float boardVolumeMinimum = 0.5f;
    float boardVolumeMaximum = 1.0f;
    float rotatePitchMinimum = 0.7f;
    float rotatePitchMaximum = 1.0f;
    float rotateVolumeMinimum = 0.2f;
    float rotateVolumeMaximum = 0.7f;
    float minimumAudioDistance = 15.0f;
    float maximumAudioDistance = 100.0f;

    // --- state
    engine::Ref<engine::SceneObject> AudioSources;
    // The player's sound-effect factor; 0 silences the rider.
    float profileVolume = 1.0f;
    float boardAmbientVolumeLerp = 0.0f;
    float airAmbientVolumeLerp = 0.0f;
    float boostAmbientVolumeLerp = 0.0f;
    float airAmbientPitchLerp = 0.0f;
    float jacketTurnLerp = 0.0f;
    bool isHoldingJump = false;
    bool isHoldingTurn = false;
    bool leftCarve = false;
    bool rightCarve = false;
    bool isGamePaused = false;
    bool playCollisionSound = true;

private:
    void ReadProfileVolume();
    void CreateAudioSources();
    // A 3D source with linear roll-off that waits to be played.
    engine::AudioSource* AddSource(bool aLoop, engine::AudioClip* aClip = nullptr);
    void LoadClips();
    // The per-frame preconditions: sound on, sources built and active, a rider.
    bool CanShapeSounds() const;
    void UpdateRidingSounds(const SnowboardPawn& aPawn, float aSpeed, float aDeltaTime);
    void UpdateBoostSound(const SnowboardPawn& aPawn, bool aLocalPlayer, float aDeltaTime);
    void UpdateGroundSounds(const SnowboardPawn& aPawn, bool aLocalPlayer, float aSpeed, float aDeltaTime);
    void UpdateCarveSound(const SnowboardPawn& aPawn, float aSpeed, float aDeltaTime);
    void UpdateAmbientSounds(const SnowboardPawn& aPawn, float aSpeed, float aDeltaTime);
    void UpdateRotateSound(const SnowboardPawn& aPawn);
    void UpdateJacketSound(const SnowboardPawn& aPawn, float aDeltaTime);
    void ApplyFixedVolumes();
    // Puts the clip on the source and plays it, when the source exists and the sound is on.
    void PlayOneShot(engine::AudioSource* aSource, engine::AudioClip* aClip);
    engine::Routine ReenableCollisionSound();
};
