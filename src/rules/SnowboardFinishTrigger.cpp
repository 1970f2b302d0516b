/*
 * Passes finish-line contacts on to the active SnowboardGame and drives the volume of the line's
 * audio source. OnTriggerEnter finds the pawn behind a collider and hands it to PawnReachedFinish,
 * which sets the finish state that OnTriggerEnter tests on the next contact. Awake caches the
 * audio source, OnEnable takes the sound level from the main player's profile, and Update applies
 * that level once the game state is unlocked.
 */
#include "rules/SnowboardFinishTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardRunTutorial.h"

using namespace Tq_GameplayFramework;

namespace
{
constexpr const char* IGNORE_RAYCAST_LAYER = "Ignore Raycast";
} // namespace

ENGINE_REGISTER_CLASS(SnowboardFinishTrigger);

const engine::ClassInfo& SnowboardFinishTrigger::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardFinishTrigger, TqFrameworkBehaviour>("SnowboardFinishTrigger")
            .Field("profileVolume", &SnowboardFinishTrigger::profileVolume)
            .Method("OnGamePause", &SnowboardFinishTrigger::OnGamePause)
            .Method("OnGameResume", &SnowboardFinishTrigger::OnGameResume)
            .Build();
    return info;
}

void SnowboardFinishTrigger::Awake()
{
    TqFrameworkBehaviour::Awake();
    endAudioSource = GetSceneObject().GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = endAudioSource.Get())
    {
        // Mutes the source before the first Update has decided its volume.
        source->volume = 0.0f;
    }
}

void SnowboardFinishTrigger::OnEnable()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    sProfile = main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
    // Without a profile profileVolume keeps the value it had, which is 1 unless it was set
    // otherwise.
    if (sProfile)
    {
        profileVolume = SnowboardConst::SoundFxFactor(sProfile->GetSfxLevel());
    }
    TqFrameworkBehaviour::OnEnable();
    GetSceneObject().SetLayer(engine::SceneObject::NameToLayer(IGNORE_RAYCAST_LAYER));
    if (engine::Collider* collider = GetSceneObject().GetComponent<engine::Collider>())
    {
        // A solid collider would stop the riders at the line instead of letting them pass through
        // it.
        collider->SetIsTrigger(true);
    }
    else
    {
        engine::Log::Error("Error: No collider on finish trigger!", &GetSceneObject());
    }
    // Only an empty reference is filled, so a second trigger enabled later does not take over.
    if (!instance.Get())
    {
        instance = this;
    }
}

SnowboardFinishTrigger* SnowboardFinishTrigger::GetInstance()
{
    if (!instance.Get())
    {
        engine::Log::Warning("instance is null! Try using Tq_intro");
    }
    return instance.Get();
}

void SnowboardFinishTrigger::OnTriggerEnter(engine::Collider& aOther)
{
    // The collider may sit on a child object of the rider, so the pawn is searched for up the
    // hierarchy.
    auto* pawn = aOther.GetSceneObject().GetComponentInParent<SnowboardPawn>();
    const TqWorldInfo* world = TqWorldInfo::Instance();
    auto* game = world ? dynamic_cast<SnowboardGame*>(world->ActiveGame()) : nullptr;
    if (!pawn || !game)
    {
        return;
    }
    if (game->gameMode == eSnowboardGameMode::Tutorial)
    {
        if (SnowboardRunTutorial* tutorial = SnowboardRunTutorial::Instance())
        {
            tutorial->TaskFailed();
        }
        // Returns even when no tutorial object exists, so the tutorial mode does not report a
        // finish from here.
        return;
    }
    const TqController* controller = pawn->Controller();
    const TqPlayerState* state = controller ? controller->PlayerState() : nullptr;
    // A rider can touch the line with several colliders or cross it again. The first report sets
    // LEVEL_COMPLETE, so later contacts fail this test, as do those of a rider who has timed out.
    if (state && state->PlayerFinishState() == TqPlayerState::eFinishState::NONE)
    {
        game->PawnReachedFinish(pawn);
    }
}

void SnowboardFinishTrigger::Update()
{
    TqFrameworkBehaviour::Update();
    // The active game may not be there yet in the first frames, so the lookup repeats until it
    // succeeds and is then kept.
    if (!sGame.Get())
    {
        const TqWorldInfo* world = TqWorldInfo::Instance();
        if (auto* game = world ? dynamic_cast<SnowboardGame*>(world->ActiveGame()) : nullptr)
        {
            sGame = game;
        }
    }
    engine::AudioSource* source = endAudioSource.Get();
    const SnowboardGame* game = sGame.Get();
    const TqGameState* state = game ? game->GameState() : nullptr;
    if (source)
    {
        // SnowboardGame::OnCountdownEnd sets GameStartUnlock. Without a game or a state the line
        // stays silent.
        source->volume = state && state->GameStartUnlock ? profileVolume : 0.0f;
    }
}

void SnowboardFinishTrigger::OnGamePause()
{
    if (engine::AudioSource* source = endAudioSource.Get())
    {
        source->Stop();
    }
}

void SnowboardFinishTrigger::OnGameResume()
{
    if (engine::AudioSource* source = endAudioSource.Get())
    {
        // Stopping first makes the sound start again from its beginning.
        source->Stop();
        source->Play();
    }
}
