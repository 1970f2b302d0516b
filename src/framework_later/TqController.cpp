#include "framework_later/TqController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"

#include "framework_later/TqCameraManager.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqPawn.h"
#include "framework_later/TqPawnViewpoint.h"
#include "framework_later/TqPlayerState.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqController);

const engine::ClassInfo& TqController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqController, TqFrameworkBehaviour>("TqGameplay.TqController")
            .FullNameOnly()
            .Field("HadInitialSpawn", &TqController::HadInitialSpawn)
            .Field("RequiresPawnRespawn", &TqController::RequiresPawnRespawn)
            .Field("isSpawningInTutorial", &TqController::isSpawningInTutorial)
            .Field("isInTutorial", &TqController::isInTutorial)
            .Field("isInputLocked", &TqController::isInputLocked)
            .Build();
    return info;
}

void TqController::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    BindInput();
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

void TqController::Posess(TqPawn* aPawn)
{
    isPawnQueued = false;
    pawn = aPawn;
    if (aPawn == nullptr)
    {
        return;
    }
    aPawn->OnPosess(this);
    if (TqCameraManager* cameras = cameraManager.Get())
    {
        for (TqPawnViewpoint* viewpoint : aPawn->Viewpoints())
        {
            cameras->AddViewpoint(viewpoint);
        }
    }
    m_replicationToken = aPawn->OnReplicationDataUpdated.Add(
        [this](float aTravelTime, const TqHashtable& aUpdatedVars) {
            OnPawnReplicationUpdate(aTravelTime, aUpdatedVars);
        },
        this);
    if (onPawnPosess)
    {
        onPawnPosess(aPawn);
    }
}

void TqController::OnPawnReplicationUpdate(float /*aTravelTime*/, const TqHashtable& /*aUpdatedVars*/) {}

void TqController::UnPosess()
{
    TqPawn* current = pawn.Get();
    if (current == nullptr)
    {
        pawn = nullptr;
        return;
    }
    if (onPawnUnposess)
    {
        onPawnUnposess(current);
    }
    if (TqCameraManager* cameras = cameraManager.Get())
    {
        for (TqPawnViewpoint* viewpoint : current->Viewpoints())
        {
            cameras->RemoveViewpoint(viewpoint);
        }
    }
    current->OnReplicationDataUpdated.Remove(m_replicationToken);
    current->OnUnposess();
    pawn = nullptr;
}

void TqController::OnLeaveGame()
{
    UnPosess();
    if (TqCameraManager* cameras = cameraManager.Get())
    {
        engine::Destroy(cameras);
    }
    if (TqHUD* display = hud.Get())
    {
        engine::Destroy(display);
    }
}

void TqController::SetCameraManager(TqCameraManager* aCameraManager)
{
    cameraManager = aCameraManager;
}

void TqController::SetPlayerState(TqPlayerState* aPlayer)
{
    playerState = aPlayer;
}

void TqController::SetHud(TqHUD* aHud)
{
    hud = aHud;
    if (aHud)
    {
        aHud->SetController(this);
    }
}

TqPlayerInfo* TqController::PlayerInfo() const
{
    const TqPlayerState* state = playerState.Get();
    return state ? state->PlayerInfo.get() : nullptr;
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

} // namespace TqGameplay
