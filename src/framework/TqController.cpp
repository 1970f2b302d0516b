#include "framework/TqController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"

#include "framework/TqCameraManager.h"
#include "framework/TqHUD.h"
#include "framework/TqPawn.h"
#include "framework/TqPawnViewpoint.h"
#include "framework/TqPlayerState.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqController);

const engine::ClassInfo& TqController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqController, TqFrameworkBehaviour>("Tq_GameplayFramework.TqController")
            .NonSerialized("playerState", &TqController::playerState, engine::Visibility::Protected)
            .NonSerialized("pawn", &TqController::pawn, engine::Visibility::Protected)
            .Field("isPawnQueued", &TqController::isPawnQueued)
            .Field("HadInitialSpawn", &TqController::HadInitialSpawn)
            .Field("RequiresPawnRespawn", &TqController::RequiresPawnRespawn)
            .Field("isSpawningInTutorial", &TqController::isSpawningInTutorial)
            .Field("isInTutorial", &TqController::isInTutorial)
            .NonSerialized("hud", &TqController::hud, engine::Visibility::Protected)
            .NonSerialized("cameraManager", &TqController::cameraManager, engine::Visibility::Protected)
            .NonSerialized("isInputLocked", &TqController::isInputLocked, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqController::Update()
{
    TickTimers();
    UpdateInput();
}

void TqController::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    UnbindInput();
}

void TqController::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    BindInput();
}

void TqController::UpdateInput() {}

void TqController::BindInput() {}

void TqController::UnbindInput() {}

void TqController::Posess(TqPawn* aPawn)
{
    isPawnQueued = false;
    pawn = aPawn;
    if (!aPawn)
    {
        return;
    }
    aPawn->OnPosess(this);
    AddPawnViewpoints(*aPawn);
    aPawn->OnReplicationDataUpdated.Add(this, &TqController::OnPawnReplicationUpdate);
    if (onPawnPosess.HasListeners())
    {
        onPawnPosess.Raise(aPawn);
    }
}

void TqController::OnPawnReplicationUpdate(float /*aTravelTime*/, const TqNetworkTable& /*aUpdatedVars*/) {}

void TqController::UnPosess()
{
    TqPawn* possessed = pawn.Get();
    if (!possessed)
    {
        return;
    }
    if (onPawnUnposess.HasListeners())
    {
        onPawnUnposess.Raise(possessed);
    }
    RemovePawnViewpoints(*possessed);
    possessed->OnReplicationDataUpdated.Remove(this, &TqController::OnPawnReplicationUpdate);
    possessed->OnUnposess();
    pawn.Reset();
}

void TqController::LockInput()
{
    isInputLocked = true;
}

void TqController::UnlockInput()
{
    isInputLocked = false;
}

TqPlayerState* TqController::PlayerState() const
{
    return playerState.Get();
}

TqPawn* TqController::Pawn() const
{
    return pawn.Get();
}

TqHUD* TqController::HUD() const
{
    return hud.Get();
}

TqCameraManager* TqController::CameraManager() const
{
    return cameraManager.Get();
}

void TqController::SetPlayerState(TqPlayerState* aPlayer)
{
    playerState = aPlayer;
}

void TqController::SetCameraManager(TqCameraManager* aCameraManager)
{
    cameraManager = aCameraManager;
}

TqPlayerInfo* TqController::PlayerInfo() const
{
    const TqPlayerState* state = playerState.Get();
    return state ? state->PlayerInfo : nullptr;
}

void TqController::SetHud(TqHUD* aHud)
{
    hud = aHud;
    if (aHud)
    {
        aHud->SetController(this);
    }
}

void TqController::OnLeaveGame()
{
    UnPosess();
    if (TqCameraManager* manager = cameraManager.Get())
    {
        engine::Destroy(manager);
    }
    if (TqHUD* ownHud = hud.Get())
    {
        engine::Destroy(ownHud);
    }
}

void TqController::AddPawnViewpoints(TqPawn& aPawn) const
{
    TqCameraManager* manager = cameraManager.Get();
    if (!manager)
    {
        return;
    }
    for (TqPawnViewpoint* viewpoint : aPawn.Viewpoints())
    {
        manager->AddViewpoint(viewpoint);
    }
}

void TqController::RemovePawnViewpoints(TqPawn& aPawn) const
{
    TqCameraManager* manager = cameraManager.Get();
    if (!manager)
    {
        return;
    }
    for (TqPawnViewpoint* viewpoint : aPawn.Viewpoints())
    {
        manager->RemoveViewpoint(viewpoint);
    }
}

} // namespace Tq_GameplayFramework
