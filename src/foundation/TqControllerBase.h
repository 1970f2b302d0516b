#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Objects.h"

#include "foundation/TqDelegateCall.h"

#include <memory>
#include <type_traits>

namespace TqPattern
{

// The types a framework's controller works with.
template <class ControllerT, class PawnT, class PlayerStateT, class PlayerInfoT, class HUDT, class CameraManagerT,
          class TableT, class PawnDelegateT>
struct TqControllerTypes
{
    using Controller = ControllerT;
    using Pawn = PawnT;
    using PlayerState = PlayerStateT;
    using PlayerInfo = PlayerInfoT;
    using HUD = HUDT;
    using CameraManager = CameraManagerT;
    using Table = TableT;
    // The possession delegate: a multicast event or one callback.
    using PawnDelegate = PawnDelegateT;
};

// One player in a run, as both gameplay frameworks' controllers share it: possesses one
// pawn at a time, hands the pawn's viewpoints to the player's camera manager and follows
// the pawn's replication updates, owns the HUD, holds the player state and the input-lock
// and spawn flags. Base is the framework's behaviour, Types its TqControllerTypes. A
// framework instantiates it once, in its controller's source, with every type complete.
template <class Base, class Types>
class TqControllerBase : public Base
{
public:
    using PawnType = typename Types::Pawn;
    using PlayerStateType = typename Types::PlayerState;
    using HUDType = typename Types::HUD;
    using CameraManagerType = typename Types::CameraManager;
    using Table = typename Types::Table;
    using PawnDelegate = typename Types::PawnDelegate;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    virtual void UpdateInput() {}
    virtual void BindInput() {}
    virtual void UnbindInput() {}
    // Takes the pawn, hands its viewpoints to the camera manager and follows its
    // replication updates; a new possession replaces the pawn without releasing it.
    virtual void Posess(PawnType* aPawn);
    virtual void OnPawnReplicationUpdate(float /*aTravelTime*/, const Table& /*aUpdatedVars*/) {}
    virtual void UnPosess();
    virtual void LockInput() { isInputLocked = true; }
    virtual void UnlockInput() { isInputLocked = false; }

    // Releases the pawn, then destroys the camera manager and the HUD.
    void OnLeaveGame();
    void SetCameraManager(CameraManagerType* aCameraManager);
    void SetPlayerState(PlayerStateType* aPlayer);
    // Also tells a HUD (not a null one) that this is its controller.
    void SetHud(HUDType* aHud);
    void OnQueuePawn() { isPawnQueued = true; }

    PlayerStateType* PlayerState() const;
    // The player state's player, or none without a player state.
    typename Types::PlayerInfo* PlayerInfo() const;
    PawnType* Pawn() const;
    bool IsPawnQueued() const { return isPawnQueued; }
    HUDType* HUD() const;
    CameraManagerType* CameraManager() const;
    bool IsInputLocked() const { return isInputLocked; }

    bool HadInitialSpawn = false;
    bool RequiresPawnRespawn = false;
    bool isSpawningInTutorial = true;
    bool isInTutorial = false;

protected:
    // The spawn and tutorial flags.
    template <class Builder>
    static auto& DescribeSpawnFlags(Builder&& aBuilder)
    {
        using Derived = typename Types::Controller;
        return aBuilder.template Field<bool>("HadInitialSpawn", &Derived::HadInitialSpawn)
            .template Field<bool>("RequiresPawnRespawn", &Derived::RequiresPawnRespawn)
            .template Field<bool>("isSpawningInTutorial", &Derived::isSpawningInTutorial)
            .template Field<bool>("isInTutorial", &Derived::isInTutorial);
    }

    PawnDelegate onPawnPosess;
    PawnDelegate onPawnUnposess;
    engine::Ref<PlayerStateType> playerState;
    engine::Ref<PawnType> pawn;
    bool isPawnQueued = false;
    engine::Ref<HUDType> hud;
    engine::Ref<CameraManagerType> cameraManager;
    bool isInputLocked = false;
};

template <class Base, class Types>
void TqControllerBase<Base, Types>::OnEnable()
{
    Base::OnEnable();
    BindInput();
}

template <class Base, class Types>
void TqControllerBase<Base, Types>::Update()
{
    this->TickTimers();
    UpdateInput();
}

template <class Base, class Types>
void TqControllerBase<Base, Types>::OnDisable()
{
    Base::OnDisable();
    UnbindInput();
}

template <class Base, class Types>
void TqControllerBase<Base, Types>::Posess(PawnType* aPawn)
{
    isPawnQueued = false;
    pawn = aPawn;
    if (aPawn == nullptr)
    {
        return;
    }
    aPawn->OnPosess(static_cast<typename Types::Controller*>(this));
    if (CameraManagerType* cameras = cameraManager.Get())
    {
        for (auto* viewpoint : aPawn->Viewpoints())
        {
            cameras->AddViewpoint(viewpoint);
        }
    }
    aPawn->OnReplicationDataUpdated.Add(this, &TqControllerBase::OnPawnReplicationUpdate);
    CallIfSet(onPawnPosess, aPawn);
}

template <class Base, class Types>
void TqControllerBase<Base, Types>::UnPosess()
{
    PawnType* current = pawn.Get();
    if (current == nullptr)
    {
        return;
    }
    CallIfSet(onPawnUnposess, current);
    if (CameraManagerType* cameras = cameraManager.Get())
    {
        for (auto* viewpoint : current->Viewpoints())
        {
            cameras->RemoveViewpoint(viewpoint);
        }
    }
    current->OnReplicationDataUpdated.Remove(this, &TqControllerBase::OnPawnReplicationUpdate);
    current->OnUnposess();
    pawn.Reset();
}

template <class Base, class Types>
void TqControllerBase<Base, Types>::OnLeaveGame()
{
    UnPosess();
    if (CameraManagerType* cameras = cameraManager.Get())
    {
        engine::Destroy(cameras);
    }
    if (HUDType* display = hud.Get())
    {
        engine::Destroy(display);
    }
}

template <class Base, class Types>
void TqControllerBase<Base, Types>::SetCameraManager(CameraManagerType* aCameraManager)
{
    cameraManager = aCameraManager;
}

template <class Base, class Types>
void TqControllerBase<Base, Types>::SetPlayerState(PlayerStateType* aPlayer)
{
    playerState = aPlayer;
}

template <class Base, class Types>
void TqControllerBase<Base, Types>::SetHud(HUDType* aHud)
{
    hud = aHud;
    if (aHud)
    {
        aHud->SetController(static_cast<typename Types::Controller*>(this));
    }
}

template <class Base, class Types>
typename Types::PlayerState* TqControllerBase<Base, Types>::PlayerState() const
{
    return playerState.Get();
}

template <class Base, class Types>
typename Types::PlayerInfo* TqControllerBase<Base, Types>::PlayerInfo() const
{
    const PlayerStateType* state = playerState.Get();
    return state ? std::to_address(state->PlayerInfo) : nullptr;
}

template <class Base, class Types>
typename Types::Pawn* TqControllerBase<Base, Types>::Pawn() const
{
    return pawn.Get();
}

template <class Base, class Types>
typename Types::HUD* TqControllerBase<Base, Types>::HUD() const
{
    return hud.Get();
}

template <class Base, class Types>
typename Types::CameraManager* TqControllerBase<Base, Types>::CameraManager() const
{
    return cameraManager.Get();
}

} // namespace TqPattern
