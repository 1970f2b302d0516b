#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqWorldInfoBase.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqMultiplayerInterface.h"
#include "framework/TqNetworkHashDispatcherInterface.h"
#include "framework/TqReplayDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class ClassInfo;
class Scene;
} // namespace engine

namespace Tq_GameplayFramework
{

class TqGame;
class TqGameResults;
class TqNetworkHash;
class TqPlayerInfo;

// The one persistent framework component, on the object "WorldInfo" that survives scene
// loads. It owns the players, holds the start description of the next run, the current
// rules object and its template, the last run's results and the replay dispatcher, and
// counts the fixed steps that time replays. After every scene load it makes the rules
// object. It runs first in every phase so that replicated components stamp their
// messages with this step's count.
class TqWorldInfo : public TqPattern::TqWorldInfoBase<
                        TqFrameworkBehaviour,
                        TqPattern::TqWorldInfoTypes<TqPlayerInfo, TqGameStartInfo, TqGame, TqMultiplayerInterface,
                                                    eNetworkMode, TqNetworkHash, TqReplayDispatcher>>
{
    ENGINE_CLASS(TqWorldInfo)

public:
    static constexpr int EXECUTION_ORDER = -1000;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    int ExecutionOrder() const override { return EXECUTION_ORDER; }

    // The world object, created on first use; none while the application quits.
    static TqWorldInfo* Instance();
    static const engine::ClassInfo& DefaultPlayerInfoType();
    // Takes only proper subclasses of TqPlayerInfo; anything else is logged and refused.
    static void SetDetfaultPlayerType(const engine::ClassInfo& aNewDefaultPlayerType);

    TqGameResults* PreviousGameResults() const { return previousGameResults.get(); }
    void SetPreviousGameResults(std::shared_ptr<TqGameResults> aResults) { previousGameResults = std::move(aResults); }

    // Makes the rules object for the loaded scene, once per scene that has a level info.
    void InstantiateGame();

    // While one lives, loaded scenes start no rules object and look for no template:
    // tools that only inspect a track (its summary, a test body's drop) have no run.
    class InspectionScope
    {
    public:
        InspectionScope() { ++inspectionScopes; }
        ~InspectionScope() { --inspectionScopes; }
        InspectionScope(const InspectionScope&) = delete;
        InspectionScope& operator=(const InspectionScope&) = delete;
    };
    static bool Inspecting() { return inspectionScopes > 0; }
    void InstantiateReplay() { StartReplay(); }
    // Reloads the scene as the replay of the run just played.
    void StartReplay();
    void RestartGame();
    // Loads the rules object's quit scene (forceClose) or its exit scene.
    void QuitGame(bool forceClose = false);
    void StopReplay();

    void SetNetMode(eNetworkMode aMode);

    // Raised after each scene load with the pending start description (none outside a run).
    static inline engine::Event<const TqGameStartInfo*> OnSceneChangeEvent;
    // With listeners, starting a replay or restarting hands them the loaded scene's name
    // instead of reloading it.
    static inline engine::Event<const std::string&> CustomStartReplay;
    static inline engine::Event<const std::string&> CustomRestartLevel;

    using TqWorldInfoBase::pendingGame;

protected:
    std::shared_ptr<TqGameResults> previousGameResults;

private:
    void OnSceneLoaded(engine::Scene& aScene);
    // The template to make a rules object from: the pending description's, else the
    // level's default one; none (logged) when there is neither.
    TqGame* ChooseTemplate();
    void StartGameFrom(TqGame& aTemplate);
    void ApplyGameParams(TqGame& aGame, const std::vector<GameParam>& aGameParams) const;
    // A start description for rerunning the current run, or none (logged) without one.
    std::optional<TqGameStartInfo> MakeRerunInfo(bool aIsReplay) const;
    static void ReloadScene(engine::Event<const std::string&>& aCustomLoader);
    static void StopProfiling();

    static inline engine::Ref<TqWorldInfo> sInstance;
    static inline int inspectionScopes = 0;
    static inline const engine::ClassInfo* defaultPlayerInfoType = nullptr;
};

} // namespace Tq_GameplayFramework

extern template class TqPattern::TqWorldInfoBase<
    Tq_GameplayFramework::TqFrameworkBehaviour,
    TqPattern::TqWorldInfoTypes<Tq_GameplayFramework::TqPlayerInfo, Tq_GameplayFramework::TqGameStartInfo,
                                Tq_GameplayFramework::TqGame, Tq_GameplayFramework::TqMultiplayerInterface,
                                Tq_GameplayFramework::eNetworkMode, Tq_GameplayFramework::TqNetworkHash,
                                Tq_GameplayFramework::TqReplayDispatcher>>;
