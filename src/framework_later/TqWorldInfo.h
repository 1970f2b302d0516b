#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqWorldInfoBase.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqGameStartInfo.h"
#include "framework_later/TqMultiplayerInterface.h"
#include "framework_later/TqPlayerInfo.h"
#include "framework_later/TqReplayDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine
{
class Scene;
} // namespace engine

namespace TqGameplay
{

class TqGame;
class TqGameResults;
class TqNetworkHash;

// What this copy's world object works with.
using TqWorldTypes = TqPattern::TqWorldInfoTypes<TqPlayerInfo, TqGameStartInfo, TqGame, TqMultiplayerInterface,
                                                 eNetworkMode, TqNetworkHash, TqReplayDispatcher>;

// The one persistent object of the later framework, on the object "WorldInfo" that
// survives scene loads. It holds the players, the start description of the next run, the
// current rules object and its template, the last run's results, the replay channel and
// an optional network interface; after each scene load it makes the rules object. It
// counts the physics steps of the whole process.
class TqWorldInfo : public TqPattern::TqWorldInfoBase<TqFrameworkBehaviour, TqWorldTypes>
{
    ENGINE_CLASS(TqWorldInfo)

public:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    // Made on first use while playing and not quitting; otherwise what there is, or none.
    static TqWorldInfo* Instance();

    // Queued for the first player, or run at once (dropping the queued ones) when one exists.
    static void AddPlayersInitListener(std::function<void()> aListener);

    static const std::type_info& DefaultPlayerInfoType() { return *defaultPlayerInfoType; }
    // Takes only a strict subclass of TqPlayerInfo; anything else is logged and refused.
    template <class T>
    static bool SetDetfaultPlayerType()
    {
        return SetDetfaultPlayerType(typeid(T), std::is_base_of_v<TqPlayerInfo, T> && !std::is_same_v<TqPlayerInfo, T>);
    }

    // Makes the loaded scene's rules object, once per scene that has a level info.
    void InstantiateGame();
    // Reloads the scene (or hands it to CustomStartReplay) as the replay of the last run.
    void StartReplay();
    void InstantiateReplay() { StartReplay(); }
    void RestartGame();
    void StopReplay();
    void QuitGame(bool /*forceClose*/) {}

    // An existing interface becomes a server, whatever the mode given.
    void SetNetMode(eNetworkMode aMode);

    static inline engine::Event<const TqGameStartInfo*> OnSceneChangeEvent;
    static inline engine::Event<const std::string&> CustomStartReplay;
    static inline engine::Event<const std::string&> CustomRestartLevel;
    static inline engine::Event<> OnPlayersInit;
    static inline std::function<void(TqGame*)> OnGameInstantiate;

    std::shared_ptr<TqGameResults> previousGameResults;

private:
    // Calls the queued first-player listeners once.
    void OnPlayerAdded() override;
    static bool SetDetfaultPlayerType(const std::type_info& aType, bool aIsStrictSubclass);
    void OnSceneLoaded(engine::Scene& aScene);
    TqGame* MakeGame(TqGame& aTemplate);
    void ApplyGameParams(TqGame& aGame, const std::vector<GameParam>& aGameParams) const;
    // A record naming the active template's object, for a replay or a restart.
    TqGameStartInfo RerunInfo(bool aIsReplay) const;

    static inline engine::Ref<TqWorldInfo> sInstance;
    static inline const std::type_info* defaultPlayerInfoType = &typeid(TqPlayerInfo);

    engine::EventToken m_sceneLoadedToken;
};

} // namespace TqGameplay

extern template class TqPattern::TqWorldInfoBase<
    TqGameplay::TqFrameworkBehaviour,
    TqPattern::TqWorldInfoTypes<TqGameplay::TqPlayerInfo, TqGameplay::TqGameStartInfo, TqGameplay::TqGame,
                                TqGameplay::TqMultiplayerInterface, TqGameplay::eNetworkMode, TqGameplay::TqNetworkHash,
                                TqGameplay::TqReplayDispatcher>>;
