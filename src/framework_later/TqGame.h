#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqGameBase.h"
#include "foundation/TqTimer.h"
#include "framework_later/TqController.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqSpawnInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

namespace TqGameplay
{

class TqGameState;
class TqSpawnPoint;

using TqGameTypes = TqPattern::TqGameTypes<TqGameState, TqControllerTypes>;

// The rules object of one run, the base of every game mode. The world object makes it
// from a template when the run's scene has loaded. It sets up a controller and a player
// state per player (and a camera manager and HUD per local human), spawns pawns at spawn
// points, keeps the time limit, pauses, ends the run, stores its results and starts the
// replay. What it instantiates becomes its child and dies with it.
class TqGame : public TqPattern::TqGameBase<TqFrameworkBehaviour, TqGameTypes>
{
    ENGINE_CLASS(TqGame)

public:
    void Start() override;
    void ExitGame() override;
    TqPawn* SpawnPawn(TqController* aController) override;
    // The kept timer's time, or the whole limit before there is one.
    void UpdateTimeRemaining() override;

    virtual void SetupPlayers();
    virtual void SetupPlayer(const std::shared_ptr<TqPlayerInfo>& aPlayerInfo);
    virtual void StartReplay();
    virtual void EndReplay();
    // False while no match is in progress or the game is exiting; one spawn is queued.
    virtual bool RequestPawn(TqController* aController);
    virtual void QueuePawnSpawn(TqController* aController);
    // A copy of the template at the place, made a child of this object; none for none.
    virtual engine::Component* GameInstantiate(const engine::Component* aOriginal, const engine::Vector3& aPosition,
                                               const engine::Quaternion& aRotation);
    virtual TqSpawnInfo FindSpawnLocation(TqController* aController);
    virtual void SpawnAtLocation(TqController* aController, TqSpawnPoint* aLocation);

    const std::string& GameModeName() const { return gameModeName; }
    const Tq_Timers::TqTimerHandle& GameTimeLimitTimer() const { return gameTimeLimit; }
    bool IsBlackDiamondMode() const { return isBlackDiamondMode; }
    void SetIsBlackDiamondMode(bool aValue) { isBlackDiamondMode = aValue; }

    bool isBlackDiamondMode = false;

protected:
    template <class T>
    T* GameInstantiate(const engine::Ref<T>& aOriginal, const engine::Vector3& aPosition = {},
                       const engine::Quaternion& aRotation = {})
    {
        return dynamic_cast<T*>(GameInstantiate(aOriginal.Get(), aPosition, aRotation));
    }

    // Any authority but the owner.
    bool FollowsClock(const TqGameState& aState) const override;
    // Exactly unset, or zero before the start unlock.
    bool IsClockUnset(const TqGameState& aState) const override;
    // The pawn itself.
    void DestroyLeavingPawn(TqPawn& aPawn) override;
    std::string NoPlayerText() const override { return std::string(); }

    // Kept after it finished or was stopped, so the game state goes on reading its time.
    std::shared_ptr<Tq_Timers::TqTimer> m_keptTimeLimit;

private:
    void DoSpawnPawn(TqController* aController);
    void SetupLocalHuman(TqController& aController, const TqPlayerInfo& aPlayerInfo);
    TqPlayerState* FindPlayerStateOf(const TqPlayerInfo* aPlayerInfo) const;
    void LogWithReplayFlag(const std::string& aMessage) const;
};

} // namespace TqGameplay

extern template class TqPattern::TqGameBase<TqGameplay::TqFrameworkBehaviour, TqGameplay::TqGameTypes>;
