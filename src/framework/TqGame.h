#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include "foundation/TqGameBase.h"
#include "framework/TqController.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqSpawnInfo.h"

#include <string>
#include <vector>

namespace Tq_GameplayFramework
{

class TqGameState;

using TqGameTypes = TqPattern::TqGameTypes<TqGameState, TqControllerTypes>;

// The rules object of one run: instantiated by the world object from a template after a
// track scene has loaded, it sets up every player's controller, player state, camera
// manager and HUD, spawns pawns, keeps the time limit, pauses and resumes, ends the run,
// stores its results, starts the replay and finally leaves for the exit scene. Nearly
// every step is virtual: the game's rules class extends them. Everything it creates
// hangs below its transform and goes with it.
class TqGame : public TqPattern::TqGameBase<TqFrameworkBehaviour, TqGameTypes>
{
    ENGINE_CLASS(TqGame)

public:
    // Also forgets the queued spawns.
    void ClearRespawnTimers() override;
    void Start() override;
    void ExitGame() override;
    TqPawn* SpawnPawn(TqController* aController) override;
    // Without a timer (none made, run out or stopped) the whole limit shows until the run is over.
    void UpdateTimeRemaining() override;

    virtual void SetupPlayers();
    virtual void SetupPlayer(TqPlayerInfo* aPlayerInfo);
    virtual void StartReplay();
    virtual void EndReplay();
    virtual bool RequestPawn(TqController* aController);
    virtual void QueuePawnSpawn(TqController* aController);
    virtual engine::Component* GameInstantiate(const engine::Component& aOriginal,
                                               const engine::Vector3& aPosition = engine::Vector3::Zero(),
                                               const engine::Quaternion& aRotation = engine::Quaternion());
    virtual TqSpawnInfo FindSpawnLocation(TqController* aController);
    virtual void SpawnAtLocation(TqController* aController, const TqSpawnInfo& aLocation);

    const std::string& SceneToLoadOnQuit() const { return sceneToLoadOnQuit; }
    void SetSceneToLoadOnExit(const std::string& aSceneName) { sceneToLoadOnExit = aSceneName; }
    const std::string& GetSceneToLoadOnExit() const { return sceneToLoadOnExit; }
    void SetSceneToLoadOnQuit(const std::string& aSceneName) { sceneToLoadOnQuit = aSceneName; }
    const std::string& GetSceneToLoadOnQuit() const { return sceneToLoadOnQuit; }

    void DoSpawnPawn(TqController* aController);

protected:
    // Set in the template, not by other code.
    using TqGameBase::aiControllerTemplate;
    using TqGameBase::automaticRespawn;
    using TqGameBase::cameraManagerTemplate;
    using TqGameBase::destroyPawnOnPlayerLeave;
    using TqGameBase::exitGameDelay;
    using TqGameBase::gameModeName;
    using TqGameBase::hudTemplate;
    using TqGameBase::maxPlayers;
    using TqGameBase::pausable;
    using TqGameBase::pawnTemplate;
    using TqGameBase::playerControllerTemplate;
    using TqGameBase::playerStateTemplate;
    using TqGameBase::replayHudTemplate;
    using TqGameBase::replicationControllerTemplate;
    using TqGameBase::respawnDelay;
    using TqGameBase::startGameDelay;
    using TqGameBase::timeLimit;

    // A simulated proxy.
    bool FollowsClock(const TqGameState& aState) const override;
    // Unset, or zero before the start unlock, at single precision.
    bool IsClockUnset(const TqGameState& aState) const override;
    // The pawn's whole scene object.
    void DestroyLeavingPawn(TqPawn& aPawn) override;
    std::string NoPlayerText() const override { return "null"; }

    std::string sceneToLoadOnExit;
    std::string sceneToLoadOnQuit;

private:
    TqController* InstantiateController(const TqPlayerInfo& aPlayerInfo);
    void SetupLocalViews(TqController& aController, const TqPlayerInfo& aPlayerInfo);
    bool IsQueued(const TqController* aController) const;
    void QuitApplication();

    std::vector<engine::Ref<TqController>> m_queuedControllers;
};

} // namespace Tq_GameplayFramework

extern template class TqPattern::TqGameBase<Tq_GameplayFramework::TqFrameworkBehaviour,
                                            Tq_GameplayFramework::TqGameTypes>;
