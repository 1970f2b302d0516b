/*
 * Gives a snowboard rider its sounds by driving a set of audio sources on a child object. Start
 * loads the clips and then builds the sources, an order that matters because several sources
 * receive their clip on creation. Each frame Update passes the CanShapeSounds gate and then sets
 * volumes and pitches from speed, spin, steering and braking, while pawn events such as jumps,
 * landings and bumps start clips directly. The profile volume scales what is played and, at zero,
 * shuts it off. The child object's active flag holds back the per-frame shaping until the intro
 * cinematic ends, and a pause stops the sources until the riding update starts the loops again.
 */
#include "rider/SnowboardPawnAudioComponent.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rider/SnowboardSpeedBoostReader.h"

#include <algorithm>
#include <array>
#include <string>

ENGINE_REGISTER_CLASS(SnowboardPawnAudioComponent);

namespace
{

using engine::AudioSource;
using engine::Mathf;
using engine::Vector3;
using Mode = eSnowboardPawnMode;
using Self = SnowboardPawnAudioComponent;

// Mesh-name fragments of the content's male riders; "shred" names the robot.
constexpr std::array<std::string_view, 5> MALE_MESH_FRAGMENTS = {"frederico", "darryl", "lucas", "tyler", "maverick"};
constexpr std::string_view ROBOT_MESH_FRAGMENT = "shred";

// Resource names of a rider's two bail clips, which LoadClips hands to LoadAudioResource. The
// views point at string literals, so they stay valid for the whole run.
struct BailVoices
{
    std::string_view hard;
    std::string_view soft;
};
constexpr BailVoices MALE_VOICES = {"snowboard_hardbailmale", "snowboard_softbailmale"};
// The robot has one bail voice for both kinds.
constexpr BailVoices ROBOT_VOICES = {"snowboard_hardbailrobot", "snowboard_hardbailrobot"};
constexpr BailVoices FEMALE_VOICES = {"snowboard_hardbailfemale", "snowboard_softbailfemale"};

// Every source, in creation order; the jacket is last.
constexpr engine::Ref<AudioSource> Self::*ALL_SOURCES[] = {
    &Self::PawnAudioSource,      &Self::BoardSlideSource,      &Self::BoardAirSource,    &Self::BoardBoostSource,
    &Self::BoardCarveLeftSource, &Self::BoardCarveRightSource, &Self::BoardBrakeSource,  &Self::BoardBailSource,
    &Self::BoardGrindSource,     &Self::BoardCollisionSource,  &Self::BoardGroundSource, &Self::BoardVoiceSource,
    &Self::BoardRotateSource,    &Self::BoardJacketSource,
};

// Steering inside ±this counts as centred: it re-arms the carves and the jacket turn.
constexpr float STEER_DEAD_ZONE = 0.1f;
// Steering beyond this while crouched rustles the jacket.
constexpr float JACKET_TURN_STEER = 0.3f;
// Brake input above this repeats the brake clip.
constexpr float BRAKE_REPEAT_INPUT = 0.15f;
// Below this speed (m/s) the board makes no riding sound.
constexpr float MIN_SOUNDING_SPEED = 1.0f;
// The boost fades in and out at this rate per second.
constexpr float BOOST_FADE_RATE = 2.0f;
// The carve volume follows at this fraction of the speed per second.
constexpr float CARVE_VOLUME_RATE = 0.5f;
// Above this size of velocity × ground normal a landing sounds hard.
constexpr float HARD_LANDING_IMPACT = 10.0f;
// A carve starts only when the surface velocity lies at least this much across the camera.
constexpr float CARVE_MINIMUM_ACROSS = 0.1f;
// The speeds (m/s) and spin rates (rad/s) the volumes and pitches scale against.
constexpr float BRAKE_FULL_SPEED = 20.0f;
// Shared by the air and slide loops. The air volume uses twice the ratio, so it reaches 1 at 15
// m/s, before its own limits are applied.
constexpr float AIR_FULL_SPEED = 30.0f;
constexpr float ROTATE_FULL_PITCH_SPIN = 4.0f;
constexpr float ROTATE_FULL_VOLUME_SPIN = 8.0f;

// A pawn without a body counts as standing still, so speed-scaled sounds drop to their minimums
// instead of failing.
Vector3 BodyVelocity(const SnowboardPawn& aPawn)
{
    const engine::Rigidbody* body = aPawn.Body();
    return body ? body->GetVelocity() : Vector3::Zero();
}

// False when the controller or its player info is missing. UpdateBoostSound relies on this: a true
// result proves that Controller() is not null.
bool IsPlayerLocal(const SnowboardPawn& aPawn)
{
    const Tq_GameplayFramework::TqController* controller = aPawn.Controller();
    const Tq_GameplayFramework::TqPlayerInfo* player = controller ? controller->PlayerInfo() : nullptr;
    return player && player->IsLocal();
}

// Works on its own copy and does not normalise again, so a unit vector that points partly up or
// down comes back shorter than 1.
Vector3 Flattened(Vector3 aVector)
{
    aVector.y = 0.0f;
    return aVector;
}

// Moves the volume by the fraction aFactor of the distance left to aTarget: from 0.8 toward 0 with
// a factor of 0.25 it becomes 0.6. A null source is ignored.
void FadeVolume(AudioSource* aSource, float aTarget, float aFactor)
{
    if (aSource)
    {
        aSource->volume = Mathf::Lerp(aSource->volume, aTarget, aFactor);
    }
}

// Can be called every frame without restarting a clip that is still running. True means that this
// very call started it, which UpdateCarveSound needs to know before it marks a carve as begun.
bool StartWhenSilent(AudioSource* aSource)
{
    if (!aSource || aSource->IsPlaying())
    {
        return false;
    }
    aSource->Play();
    return true;
}

// The voices for the mesh dressed on aRider's "CharacterMeshContainer"; male without one.
BailVoices FindBailVoices(const engine::Transform& aRider)
{
    const engine::Transform* container = aRider.Find(Self::MESH_CONTAINER_NAME);
    if (!container)
    {
        engine::Log::Warning(aRider.GetSceneObject().GetName() + ": the rider has no \"" +
                             std::string(Self::MESH_CONTAINER_NAME) + "\"; the male voice is used");
        return MALE_VOICES;
    }
    // An empty container gets the male voices without a warning, and the check has to come before
    // GetChild(0).
    if (container->GetChildCount() == 0)
    {
        return MALE_VOICES;
    }
    // Only the first child decides the voice, and the search is case-sensitive.
    const std::string& mesh = container->GetChild(0)->GetSceneObject().GetName();
    const auto names = [&mesh](std::string_view aFragment) { return mesh.find(aFragment) != std::string::npos; };
    // The male fragments are tested first, so a name holding both a male fragment and the robot's
    // gets the male voices.
    if (std::any_of(MALE_MESH_FRAGMENTS.begin(), MALE_MESH_FRAGMENTS.end(), names))
    {
        return MALE_VOICES;
    }
    // Female is the fallback for a dressed mesh whose name matches nothing, so a new male rider
    // must be added to MALE_MESH_FRAGMENTS to sound right.
    return names(ROBOT_MESH_FRAGMENT) ? ROBOT_VOICES : FEMALE_VOICES;
}

} // namespace

const engine::ClassInfo& SnowboardPawnAudioComponent::StaticClass()
{
    // Built once, on the first call. The registered names are plain strings, so renaming a member
    // in C++ does not change the name it is registered under.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, SnowboardPawnComponent>("Tq_SnowboardGame.SnowboardPawnAudioComponent")
            .Field("carvePitchMinimum", &Self::carvePitchMinimum)
            .Field("carvePitchMaximum", &Self::carvePitchMaximum)
            .Field("carveVolumeMinimum", &Self::carveVolumeMinimum)
            .Field("carveVolumeMaximum", &Self::carveVolumeMaximum)
            .Field("brakePitchMinimum", &Self::brakePitchMinimum)
            .Field("brakePitchMaximum", &Self::brakePitchMaximum)
            .Field("brakeVolumeMinimum", &Self::brakeVolumeMinimum)
            .Field("brakeVolumeMaximum", &Self::brakeVolumeMaximum)
            .Field("airVolumeMinimum", &Self::airVolumeMinimum)
            .Field("airVolumeMaximum", &Self::airVolumeMaximum)
            .Field("airPitchMinimum", &Self::airPitchMinimum)
            .Field("airPitchMaximum", &Self::airPitchMaximum)
            .Field("boardVolumeMinimum", &Self::boardVolumeMinimum)
            .Field("boardVolumeMaximum", &Self::boardVolumeMaximum)
            .Field("rotatePitchMinimum", &Self::rotatePitchMinimum)
            .Field("rotatePitchMaximum", &Self::rotatePitchMaximum)
            .Field("rotateVolumeMinimum", &Self::rotateVolumeMinimum)
            .Field("rotateVolumeMaximum", &Self::rotateVolumeMaximum)
            .Field("minimumAudioDistance", &Self::minimumAudioDistance)
            .Field("maximumAudioDistance", &Self::maximumAudioDistance)
            .NonSerialized("profileVolume", &Self::profileVolume)
            .NonSerialized("isGamePaused", &Self::isGamePaused)
            .NonSerialized("playCollisionSound", &Self::playCollisionSound)
            .Method("OnCinematicEnd", &Self::OnCinematicEnd)
            .Method("OnGamePause", &Self::OnGamePause)
            .Method("OnGameResume", &Self::OnGameResume)
            .Build();
    return info;
}

void SnowboardPawnAudioComponent::Awake()
{
    // The volume is read before Start creates the sources, and neither Start nor Update reads it
    // again.
    ReadProfileVolume();
}

void SnowboardPawnAudioComponent::Start()
{
    // The clips must come first, because CreateAudioSources copies the pointers for the air,
    // boost, carve and brake sources. In the other order those sources would be built before their
    // clips were loaded.
    LoadClips();
    CreateAudioSources();
    // A live run keeps the rider quiet through the intro cinematic; a replay has none.
    const Tq_GameplayFramework::TqWorldInfo* world = WorldInfo();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    // A missing world or game is treated like a live run, so the sources start out inactive then
    // too.
    if (!(game && game->IsReplay()))
    {
        // While the object is inactive CanShapeSounds returns false, so Update and
        // OnPawnModeChanged leave the sources alone until OnCinematicEnd.
        AudioSources->SetActive(false);
    }
}

void SnowboardPawnAudioComponent::Update()
{
    TqFrameworkBehaviour::Update();
    if (!CanShapeSounds())
    {
        return;
    }
    const SnowboardPawn& pawn = *Pawn();
    const float deltaTime = engine::Time::DeltaTime();
    // The riding update would restart the loops that OnGamePause has just stopped, so it waits for
    // OnGameResume.
    if (!isGamePaused)
    {
        UpdateRidingSounds(pawn, BodyVelocity(pawn).Magnitude(), deltaTime);
    }
    UpdateJacketSound(pawn, deltaTime);
    ApplyFixedVolumes();
}

void SnowboardPawnAudioComponent::OnPawnModeChanged(eSnowboardPawnMode, eSnowboardPawnMode aNewPawnMode)
{
    const SnowboardPawn* pawn = Pawn();
    // The order matters: CanShapeSounds has already rejected a null pawn when Body() is called on
    // it. It also vouches for the slide, carve and voice sources used below without a check.
    if (!CanShapeSounds() || !pawn->Body())
    {
        return;
    }
    AudioSource* slide = BoardSlideSource.Get();
    AudioSource* carveLeft = BoardCarveLeftSource.Get();
    AudioSource* carveRight = BoardCarveRightSource.Get();
    const bool silencesBoard =
        aNewPawnMode == Mode::InAir || aNewPawnMode == Mode::Idle || aNewPawnMode == Mode::Bailed;
    if (silencesBoard)
    {
        slide->Stop();
    }
    // This only picks the loop's clip. Playback is started by UpdateGroundSounds on snow or by
    // UpdateAmbientSounds on a rail, once the speed is high enough and the brake is released.
    slide->clip = aNewPawnMode == Mode::Grinding ? SnowboardSlide : SnowboardOnLoop;
    if (aNewPawnMode == Mode::InAir)
    {
        // A single step per mode change, not a fade over several frames: at 12 m/s and a 1/60 s
        // frame the factor is 0.2, so a fifth of the volume goes. The carve sources do not loop,
        // so the rest of the clip runs out by itself.
        const float fade = BodyVelocity(*pawn).Magnitude() * engine::Time::DeltaTime();
        FadeVolume(carveLeft, 0.0f, fade);
        FadeVolume(carveRight, 0.0f, fade);
    }
    else if (aNewPawnMode == Mode::Idle || aNewPawnMode == Mode::Bailed)
    {
        carveLeft->Stop();
        carveRight->Stop();
    }
    if (aNewPawnMode == Mode::Bailed)
    {
        AudioSource* voice = BoardVoiceSource.Get();
        // Only an extreme bail gets the hard voice; the other bail types share the soft one. Both
        // clips were chosen for the rider's mesh in LoadClips.
        voice->clip = pawn->BailType() == eBailType::Extreme ? SnowboardBailHard : SnowboardBailSoft;
        voice->Play();
    }
}

// Grabs, grind starts and grind ends share one source, so a new one of these replaces the clip of
// the one before.
void SnowboardPawnAudioComponent::OnPawnDoGrabTrick(SnowboardGrabTrick)
{
    PlayOneShot(BoardGrindSource.Get(), SnowboardOnGrab.Get());
}

void SnowboardPawnAudioComponent::OnStartGrind(SnowboardGrindTrick)
{
    PlayOneShot(BoardGrindSource.Get(), SnowboardBeginSlide.Get());
}

void SnowboardPawnAudioComponent::OnPawnEjectFromGrind(eGrindEjectDirection)
{
    PlayOneShot(BoardGrindSource.Get(), SnowboardEndSlide.Get());
}

void SnowboardPawnAudioComponent::OnPawnBumpedWall(const engine::Collision& aCollision)
{
    // playCollisionSound is false for a while after each bump, which keeps a rider scraping along
    // a wall from restarting the clip at every contact.
    if (profileVolume <= 0.0f || !BoardCollisionSource || !playCollisionSound)
    {
        return;
    }
    const engine::SceneObject* hit = aCollision.GetGameObject();
    // A collision without a scene object counts as a plain object, not as a tree.
    const bool tree = hit && hit->CompareTag(TREE_TAG);
    PlayOneShot(BoardCollisionSource.Get(), tree ? SnowboardCollisionTree.Get() : SnowboardCollisionObject.Get());
    // Cleared before the coroutine starts, so further bumps are ignored until
    // ReenableCollisionSound sets it again.
    playCollisionSound = false;
    StartCoroutine(ReenableCollisionSound());
}

void SnowboardPawnAudioComponent::OnPawnSwitchStance(eReorientDirection)
{
    PlayOneShot(BoardGroundSource.Get(), SnowboardOnSwitch.Get());
}

void SnowboardPawnAudioComponent::OnPawnDoJump()
{
    const SnowboardPawn* pawn = Pawn();
    // A jump off a rail plays neither the board clip nor the jacket, and a zero volume also leaves
    // the jacket source untouched.
    if (profileVolume <= 0.0f || !pawn || pawn->PawnMode() == Mode::Grinding)
    {
        return;
    }
    PlayOneShot(BoardGroundSource.Get(), SnowboardOnJump.Get());
    if (AudioSource* jacket = BoardJacketSource.Get())
    {
        // The volume is set here because UpdateJacketSound may have lowered it for a turn, and
        // ApplyFixedVolumes does not cover the jacket.
        jacket->volume = profileVolume;
        PlayOneShot(jacket, SnowboardJacketJumpRelease.Get());
    }
}

void SnowboardPawnAudioComponent::OnPawnLand()
{
    const SnowboardPawn* pawn = Pawn();
    // PlayOneShot does not look at the active flag, so a landing during the intro cinematic has to
    // be turned away here. Landings that end in a bail or a grind are left to those modes' own
    // sounds.
    if (!pawn || !AudioSources || !AudioSources->IsActiveInHierarchy() || pawn->PawnMode() == Mode::Bailed ||
        pawn->PawnMode() == Mode::Grinding)
    {
        return;
    }
    // Scale multiplies component by component. On flat ground with normal (0, 1, 0) only the
    // vertical speed remains: velocity (3, -12, 5) gives (0, -12, 0) with length 12, a hard
    // landing, while -8 would be a soft one.
    const Vector3 impact = Vector3::Scale(BodyVelocity(*pawn), pawn->GroundHit.normal);
    const bool hard = impact.Magnitude() > HARD_LANDING_IMPACT;
    PlayOneShot(BoardGroundSource.Get(), hard ? SnowboardLandHard.Get() : SnowboardLandSoft.Get());
}

void SnowboardPawnAudioComponent::OnCinematicEnd()
{
    // The object exists only after Start has run, so an earlier call does nothing.
    if (engine::SceneObject* sources = AudioSources.Get())
    {
        sources->SetActive(true);
    }
}

// Sources are stopped, not suspended, so a one-shot clip cut off here does not carry on after the
// pause. Each source is checked because a pause can arrive before Start has created them.
void SnowboardPawnAudioComponent::OnGamePause()
{
    isGamePaused = true;
    for (const auto field : ALL_SOURCES)
    {
        if (AudioSource* source = (this->*field).Get())
        {
            source->Stop();
        }
    }
}

void SnowboardPawnAudioComponent::OnGameResume()
{
    // Nothing is restarted here. The next UpdateRidingSounds starts whichever loops fit the pawn's
    // mode, speed and brake at that moment.
    isGamePaused = false;
}

// Returns null after a warning when the resource is missing or does not load. LoadClips stores
// that null as it is, so one absent clip does not stop the others from loading.
engine::AudioClip* SnowboardPawnAudioComponent::LoadAudioResource(std::string_view aPath)
{
    const std::string path = std::string(AUDIO_RESOURCE_FOLDER) + std::string(aPath);
    engine::AudioClip* clip =
        engine::Resources::Exists(path) ? engine::Resources::Load<engine::AudioClip>(path) : nullptr;
    if (!clip)
    {
        engine::Log::Warning("Cannot find audio resource " + std::string(aPath) + ".");
    }
    return clip;
}

void SnowboardPawnAudioComponent::ReadProfileVolume()
{
    const Tq_GameplayFramework::TqWorldInfo* world = WorldInfo();
    const Tq_GameplayFramework::TqPlayerInfo* player = world ? world->GetMainPlayer() : nullptr;
    // The cast also gives null when the saved profile is of another type. In that case, as with no
    // player at all, profileVolume keeps the value it had.
    const auto* profile = player ? dynamic_cast<const SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
    if (!profile)
    {
        return;
    }
    // A negative level would turn into a huge unsigned number, so the single upper-bound check
    // below catches both ends of the range.
    const auto level = static_cast<std::size_t>(profile->GetSfxLevel());
    if (level >= SnowboardConst::SOUNDFX_FACTOR.size())
    {
        engine::Log::Warning("SnowboardPawnAudioComponent: sound-effect level " + std::to_string(level) +
                             " is out of range; full volume is used");
        return;
    }
    profileVolume = SnowboardConst::SOUNDFX_FACTOR[level];
}

void SnowboardPawnAudioComponent::CreateAudioSources()
{
    engine::SceneObject* sources = engine::SceneObject::Create(std::string(AUDIO_SOURCES_NAME));
    sources->GetTransform().SetParent(&GetTransform(), false);
    sources->GetTransform().SetLocalPosition(Vector3::Zero());
    // Must be set before the first AddSource call, which adds its component to this object.
    AudioSources = sources;
    // The spare source keeps the engine's defaults.
    PawnAudioSource = sources->AddComponent<AudioSource>();
    // Created without a clip, because OnPawnModeChanged chooses between the riding loop and the
    // grind loop.
    BoardSlideSource = AddSource(true);
    BoardAirSource = AddSource(true, SnowboardInAir.Get());
    BoardBoostSource = AddSource(true, SnowboardInAirBoost.Get());
    // Both carves reuse the stance-switch clip and do not loop, so each carve is heard once per
    // start.
    BoardCarveLeftSource = AddSource(false, SnowboardOnSwitch.Get());
    BoardCarveRightSource = AddSource(false, SnowboardOnSwitch.Get());
    BoardBrakeSource = AddSource(false, SnowboardBrake.Get());
    BoardBailSource = AddSource(false);
    BoardGrindSource = AddSource(false);
    BoardCollisionSource = AddSource(false);
    BoardGroundSource = AddSource(false);
    BoardVoiceSource = AddSource(false);
    BoardRotateSource = AddSource(false);
    BoardJacketSource = AddSource(false);
}

AudioSource* SnowboardPawnAudioComponent::AddSource(bool aLoop, engine::AudioClip* aClip)
{
    AudioSource* source = AudioSources->AddComponent<AudioSource>();
    source->clip = aClip;
    source->loop = aLoop;
    source->playOnAwake = false;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    // The distances are copied when the source is created, so a later change to the two fields
    // does not reach existing sources.
    source->minDistance = minimumAudioDistance;
    source->maxDistance = maximumAudioDistance;
    source->spatialBlend = 1.0f;
    return source;
}

void SnowboardPawnAudioComponent::LoadClips()
{
    SnowboardOnLoop = LoadAudioResource("snowboard_onloop");
    SnowboardOnSwitch = LoadAudioResource("snowboard_onswitch");
    SnowboardBrake = LoadAudioResource("snowboard_break");
    SnowboardInAir = LoadAudioResource("snowboard_inair");
    SnowboardInAirRotate = LoadAudioResource("inair_rotate");
    SnowboardInAirBoost = LoadAudioResource("timeattack_boostfx");
    SnowboardOnJump = LoadAudioResource("snowboard_onjump");
    // The soft landing shares the hard landing's sound.
    SnowboardLandSoft = LoadAudioResource("snowboard_landhard");
    SnowboardLandHard = LoadAudioResource("snowboard_landhard");
    SnowboardBeginSlide = LoadAudioResource("snowboard_beginslide");
    SnowboardSlide = LoadAudioResource("snowboard_slide");
    SnowboardEndSlide = LoadAudioResource("snowboard_endslide");
    SnowboardCollisionTree = LoadAudioResource("collision_tree");
    SnowboardCollisionObject = LoadAudioResource("collision_object");
    SnowboardJacketJumpHold = LoadAudioResource("snowboard_ollie_hold");
    SnowboardJacketJumpRelease = LoadAudioResource("snowboard_jump_fabric");
    SnowboardJacketJumpTurn = LoadAudioResource("snowboard_ollie_hold_twist");
    SnowboardOnGrab = LoadAudioResource("snowboard_grab");
    // The voice is chosen once, so the mesh must already be hanging under the rider when Start
    // runs.
    const BailVoices voices = FindBailVoices(GetTransform());
    SnowboardBailHard = LoadAudioResource(voices.hard);
    SnowboardBailSoft = LoadAudioResource(voices.soft);
}

// Guards the whole per-frame path. Once it returns true, the pawn and every source except the
// jacket exist, and the update methods use them without null checks; only the jacket still needs
// one. The end - 1 below depends on the jacket being the last entry of ALL_SOURCES.
bool SnowboardPawnAudioComponent::CanShapeSounds() const
{
    if (profileVolume <= 0.0f || !AudioSources || !AudioSources->IsActiveInHierarchy() || !Pawn())
    {
        return false;
    }
    // The jacket is the one source the shaping can do without.
    return std::all_of(std::begin(ALL_SOURCES), std::end(ALL_SOURCES) - 1,
                       [this](const auto aField) { return static_cast<bool>(this->*aField); });
}

void SnowboardPawnAudioComponent::UpdateRidingSounds(const SnowboardPawn& aPawn, float aSpeed, float aDeltaTime)
{
    const float steer = aPawn.GetSteerInput();
    if (aPawn.RecoveringFromBail())
    {
        FadeVolume(BoardCarveLeftSource.Get(), 0.0f, aSpeed * aDeltaTime);
        FadeVolume(BoardCarveRightSource.Get(), 0.0f, aSpeed * aDeltaTime);
    }
    // The two flags allow one carve sound per turn. Bringing the stick back to the centre clears
    // both, so the next turn on either side can sound.
    if (steer > -STEER_DEAD_ZONE && steer < STEER_DEAD_ZONE)
    {
        leftCarve = false;
        rightCarve = false;
    }
    // Any braking silences the slide and the carves. The code that starts them requires a released
    // brake as well, otherwise they would be stopped and restarted every frame.
    if (aPawn.GetBrakeInput() > 0.0f)
    {
        BoardSlideSource->Stop();
        BoardCarveLeftSource->Stop();
        BoardCarveRightSource->Stop();
    }
    const bool localPlayer = IsPlayerLocal(aPawn);
    UpdateBoostSound(aPawn, localPlayer, aDeltaTime);
    if (aPawn.PawnMode() == Mode::OnGround && !aPawn.RecoveringFromBail())
    {
        UpdateGroundSounds(aPawn, localPlayer, aSpeed, aDeltaTime);
    }
    // Runs in every mode, after the ground sounds, so a loop started above gets its volume in the
    // same frame.
    UpdateAmbientSounds(aPawn, aSpeed, aDeltaTime);
    UpdateRotateSound(aPawn);
}

void SnowboardPawnAudioComponent::UpdateBoostSound(const SnowboardPawn& aPawn, bool aLocalPlayer, float aDeltaTime)
{
    if (!aLocalPlayer)
    {
        return;
    }
    // A local player implies a controller.
    const Tq_GameplayFramework::TqController& controller = *aPawn.Controller();
    const std::optional<SnowboardSpeedBoostReading> boost = SnowboardSpeedBoostReader::Read(controller);
    const Tq_GameplayFramework::TqPlayerState* playerState = controller.PlayerState();
    if (!playerState || !boost)
    {
        return;
    }
    AudioSource* source = BoardBoostSource.Get();
    // Crossing the finish fades the boost out even if the boost itself is still running.
    const bool boosting = boost->isBoosting &&
                          playerState->PlayerFinishState() == Tq_GameplayFramework::TqPlayerState::eFinishState::NONE;
    if (boosting)
    {
        // Clamping 1 to the air limits yields the maximum whenever that is below 1: limits of 0.2
        // and 0.8 give a target of 0.8.
        const float target = Mathf::Clamp(1.0f, airVolumeMinimum, airVolumeMaximum);
        // The level is kept without the profile factor, which is applied only on the way to the
        // source. The fade-out branch changes the source and not this field, so the next boost
        // continues from the level reached before.
        boostAmbientVolumeLerp = Mathf::Lerp(boostAmbientVolumeLerp, target, BOOST_FADE_RATE * aDeltaTime);
        source->volume = boostAmbientVolumeLerp * profileVolume;
        StartWhenSilent(source);
    }
    else
    {
        // The loop keeps running at zero volume, so a new boost comes back at once.
        FadeVolume(source, 0.0f, BOOST_FADE_RATE * aDeltaTime);
    }
}

void SnowboardPawnAudioComponent::UpdateGroundSounds(const SnowboardPawn& aPawn, bool aLocalPlayer, float aSpeed,
                                                     float aDeltaTime)
{
    const float brake = aPawn.GetBrakeInput();
    if (brake <= 0.0f && aSpeed > MIN_SOUNDING_SPEED)
    {
        StartWhenSilent(BoardSlideSource.Get());
    }
    // The air loop is started on the ground and, as a looping source, keeps running through a
    // jump. UpdateAmbientSounds then only has to steer its volume and pitch.
    if (aLocalPlayer)
    {
        StartWhenSilent(BoardAirSource.Get());
    }
    UpdateCarveSound(aPawn, aSpeed, aDeltaTime);

    AudioSource* brakeSource = BoardBrakeSource.Get();
    // The brake input itself serves as the pitch, held within the limits: an input of 0.6 with a
    // minimum of 0.8 plays at 0.8.
    brakeSource->pitch = Mathf::Clamp(brake, brakePitchMinimum, brakePitchMaximum);
    brakeSource->volume =
        Mathf::Clamp(aSpeed / BRAKE_FULL_SPEED, brakeVolumeMinimum, brakeVolumeMaximum) * profileVolume;
    // The brake clip does not loop, so it is started again whenever it has run out. A lighter
    // touch, such as 0.1, silences the slide but starts no brake clip.
    if (brake > BRAKE_REPEAT_INPUT)
    {
        StartWhenSilent(brakeSource);
    }
}

void SnowboardPawnAudioComponent::UpdateCarveSound(const SnowboardPawn& aPawn, float aSpeed, float aDeltaTime)
{
    const SnowboardPhysicsComponent* physics = aPawn.PhysicsComponent();
    const engine::Camera* camera = engine::Camera::Main();
    // Normalising before flattening makes steep descents count for less, since the vertical share
    // is dropped. Without physics or a camera the vector is zero, and so is the product below.
    const Vector3 along = physics ? Flattened(physics->GetVelocityVectorAlongSurface().Normalized()) : Vector3::Zero();
    const Vector3 right = camera ? Flattened(camera->GetTransform().Right().Normalized()) : Vector3::Zero();
    // Moving toward the camera's right carves on the left edge, and the other way round.
    const float carve = Vector3::Dot(along, right);
    // Zero means no sideways movement on screen or missing input, and then there is no side to
    // choose.
    if (carve == 0.0f)
    {
        return;
    }
    const bool left = carve > 0.0f;
    AudioSource* source = left ? BoardCarveLeftSource.Get() : BoardCarveRightSource.Get();
    // These are references, so the assignments at the end write to the members themselves.
    bool& carving = left ? leftCarve : rightCarve;
    bool& otherCarving = left ? rightCarve : leftCarve;
    const float amount = Mathf::Abs(carve);

    source->pitch = Mathf::Clamp(Mathf::InverseLerp(carvePitchMinimum, carvePitchMaximum, amount), carvePitchMinimum,
                                 carvePitchMaximum);
    const float target = Mathf::Clamp(amount, carveVolumeMinimum, carveVolumeMaximum) * profileVolume;
    // Faster riding makes the volume follow sooner: at 20 m/s and a 1/60 s frame the step is about
    // 0.17 of the remaining difference.
    source->volume = Mathf::Lerp(source->volume, target, aSpeed * CARVE_VOLUME_RATE * aDeltaTime);

    const float steer = aPawn.GetSteerInput();
    const bool starts = amount >= CARVE_MINIMUM_ACROSS && aSpeed > MIN_SOUNDING_SPEED && !carving &&
                        aPawn.GetBrakeInput() <= 0.0f && Mathf::Abs(steer) > STEER_DEAD_ZONE;
    // The flag is set only if the clip really started; if the source is still busy, the attempt is
    // repeated next frame. Clearing the other side lets a rider swing straight from one edge to
    // the other and hear both.
    if (starts && StartWhenSilent(source))
    {
        carving = true;
        otherCarving = false;
    }
}

void SnowboardPawnAudioComponent::UpdateAmbientSounds(const SnowboardPawn& aPawn, float aSpeed, float aDeltaTime)
{
    // At 7.5 m/s this gives 0.5, while the slide loop's ratio below is 0.25, each before its
    // limits.
    const float airTarget = Mathf::Clamp(aSpeed / AIR_FULL_SPEED * 2.0f, airVolumeMinimum, airVolumeMaximum);
    // The smoothed values live in fields and not in the source, so the profile factor is applied
    // once per frame and does not build up.
    airAmbientVolumeLerp = Mathf::Lerp(airAmbientVolumeLerp, airTarget, aDeltaTime);
    const float pitchTarget = Mathf::Clamp(aSpeed / AIR_FULL_SPEED, airPitchMinimum, airPitchMaximum);
    airAmbientPitchLerp = Mathf::Lerp(airAmbientPitchLerp, pitchTarget, aDeltaTime);
    BoardAirSource->volume = profileVolume * airAmbientVolumeLerp;
    BoardAirSource->pitch = airAmbientPitchLerp;

    const float boardTarget = Mathf::Clamp(aSpeed / AIR_FULL_SPEED, boardVolumeMinimum, boardVolumeMaximum);
    boardAmbientVolumeLerp = Mathf::Lerp(boardAmbientVolumeLerp, boardTarget, aDeltaTime);
    BoardSlideSource->volume = boardAmbientVolumeLerp * profileVolume;
    // The grinding counterpart of the start in UpdateGroundSounds, which is not reached on a rail.
    if (aPawn.PawnMode() == Mode::Grinding && aPawn.GetBrakeInput() <= 0.0f && aSpeed > MIN_SOUNDING_SPEED)
    {
        StartWhenSilent(BoardSlideSource.Get());
    }
}

void SnowboardPawnAudioComponent::UpdateRotateSound(const SnowboardPawn& aPawn)
{
    AudioSource* rotate = BoardRotateSource.Get();
    switch (aPawn.PawnMode())
    {
        case Mode::InAir: {
            const engine::Rigidbody* body = aPawn.Body();
            // A spin of 2 rad/s gives a pitch ratio of 0.5 and a volume ratio of 0.25, before the
            // limits.
            const float spin = body ? body->GetAngularVelocity().Magnitude() : 0.0f;
            rotate->clip = SnowboardInAirRotate;
            rotate->pitch = Mathf::Clamp(spin / ROTATE_FULL_PITCH_SPIN, rotatePitchMinimum, rotatePitchMaximum);
            rotate->volume =
                Mathf::Clamp(spin / ROTATE_FULL_VOLUME_SPIN, rotateVolumeMinimum, rotateVolumeMaximum) * profileVolume;
            StartWhenSilent(rotate);
            break;
        }
        case Mode::OnGround:
        case Mode::Bailed:
        case Mode::Idle:
        case Mode::Grinding:
            rotate->Stop();
            break;
        // These modes neither start nor stop the source, so a clip already playing simply runs
        // out.
        case Mode::None:
        case Mode::Noclip:
            break;
    }
}

void SnowboardPawnAudioComponent::UpdateJacketSound(const SnowboardPawn& aPawn, float aDeltaTime)
{
    const float steer = aPawn.GetSteerInput();
    // Doubling makes half a stick's travel a full turn: 0.4 becomes 0.8 and 0.5 or more becomes 1.
    // The dead zone is tested on this doubled value, so here it ends at a steer of 0.05.
    const float turn = Mathf::Clamp(2.0f * steer, -1.0f, 1.0f);
    // A centred stick or a turn to the other side starts the rustle over.
    const bool reset = (turn > -STEER_DEAD_ZONE && turn < STEER_DEAD_ZONE) ||
                       (turn <= -STEER_DEAD_ZONE && jacketTurnLerp > STEER_DEAD_ZONE) ||
                       (turn >= STEER_DEAD_ZONE && jacketTurnLerp < -STEER_DEAD_ZONE);
    if (reset)
    {
        isHoldingTurn = false;
        jacketTurnLerp = 0.0f;
    }
    else
    {
        // Creeps toward the turn while it is held, so its size grows with how long and how far the
        // rider has been turning.
        jacketTurnLerp = Mathf::Lerp(jacketTurnLerp, turn, aDeltaTime);
    }

    AudioSource* jacket = BoardJacketSource.Get();
    const Mode mode = aPawn.PawnMode();
    // Crouching for a jump is a two-state cycle: entering it plays the hold clip once, and while
    // it lasts a turn may add a rustle. Leaving it is silent here, since OnPawnDoJump plays the
    // release.
    if (isHoldingJump)
    {
        if (!aPawn.PreparingToJump())
        {
            isHoldingJump = false;
        }
        else if (jacket && !jacket->IsPlaying() && Mathf::Abs(steer) > JACKET_TURN_STEER && !isHoldingTurn)
        {
            // Allows one rustle per turn; the next has to wait for the reset above.
            isHoldingTurn = true;
            // The longer the turn has been held, the quieter the rustle: a jacketTurnLerp of 0.25
            // leaves 0.75 of the profile volume.
            jacket->volume = (1.0f - Mathf::Abs(jacketTurnLerp)) * profileVolume;
            jacket->clip = SnowboardJacketJumpTurn;
            jacket->Play();
        }
    }
    else if (aPawn.PreparingToJump() && mode != Mode::InAir && mode != Mode::Bailed && mode != Mode::Grinding)
    {
        // Set even without a jacket source, so the state follows the pawn either way.
        isHoldingJump = true;
        if (jacket)
        {
            jacket->volume = profileVolume;
            jacket->clip = SnowboardJacketJumpHold;
            jacket->Play();
        }
    }
}

// Covers the sources that have no shaping of their own. They are used unchecked, so this may run
// only after CanShapeSounds has returned true, as in Update.
void SnowboardPawnAudioComponent::ApplyFixedVolumes()
{
    for (AudioSource* source : {BoardBailSource.Get(), BoardGrindSource.Get(), BoardCollisionSource.Get(),
                                BoardGroundSource.Get(), BoardVoiceSource.Get()})
    {
        source->volume = profileVolume;
    }
}

// Replaces the source's clip instead of mixing over it, so a sound still playing on the same
// source is cut off: a landing ends the jump sound, as both use BoardGroundSource.
void SnowboardPawnAudioComponent::PlayOneShot(AudioSource* aSource, engine::AudioClip* aClip)
{
    if (profileVolume <= 0.0f || !aSource)
    {
        return;
    }
    aSource->clip = aClip;
    aSource->Play();
}

engine::Routine SnowboardPawnAudioComponent::ReenableCollisionSound()
{
    // OnPawnBumpedWall ignores bumps while the flag is down, so it does not start a second wait
    // during this one.
    co_await engine::WaitForSeconds{COLLISION_SOUND_REARM_TIME};
    playCollisionSound = true;
}
