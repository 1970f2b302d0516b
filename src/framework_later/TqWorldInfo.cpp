#include "framework_later/TqWorldInfo.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "framework_later/TqGame.h"
#include "framework_later/TqGameDatabase.h"
#include "framework_later/TqGameResults.h"
#include "framework_later/TqLevelInfo.h"
#include "platform/TqApplication.h"

#include <algorithm>

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqWorldInfo);

const engine::ClassInfo& TqWorldInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqWorldInfo, TqFrameworkBehaviour>("TqGameplay.TqWorldInfo").FullNameOnly().Build();
    return info;
}

TqWorldInfo* TqWorldInfo::Instance()
{
    if (sInstance.Get() == nullptr && engine::Application::IsPlaying() && !applicationQuitting)
    {
        engine::SceneObject* object = engine::SceneObject::Create("WorldInfo");
        sInstance = object->AddComponent<TqWorldInfo>();
        engine::DontDestroyOnLoad(object);
    }
    return sInstance.Get();
}

void TqWorldInfo::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    m_sceneLoadedToken =
        engine::SceneManager::SceneLoaded().Add([this](engine::Scene& aScene) { OnSceneLoaded(aScene); }, this);
}

void TqWorldInfo::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    engine::SceneManager::SceneLoaded().Remove(m_sceneLoadedToken);
}

void TqWorldInfo::Start()
{
    InstantiateGame();
}

void TqWorldInfo::FixedUpdate()
{
    ++globalFixedFrameCount;
    replayDispatcher.FixedUpdate(globalFixedFrameCount);
    if (networkInterface)
    {
        networkInterface->NetUpdate();
    }
}

void TqWorldInfo::OnDestroy()
{
    if (networkInterface)
    {
        networkInterface->ShutDown();
    }
}

void TqWorldInfo::OnApplicationQuit()
{
    applicationQuitting = true;
}

void TqWorldInfo::OnSceneLoaded(engine::Scene& /*aScene*/)
{
    if (OnSceneChangeEvent.HasListeners())
    {
        OnSceneChangeEvent.Raise(GetPendingGame());
    }
    InstantiateGame();
}

void TqWorldInfo::AddPlayer(std::shared_ptr<TqPlayerInfo> aPlayer)
{
    players.push_back(std::move(aPlayer));
    if (OnPlayersInit.HasListeners())
    {
        OnPlayersInit.Raise();
        OnPlayersInit.Clear();
    }
}

void TqWorldInfo::RemovePlayer(const TqPlayerInfo* aPlayer)
{
    const auto found =
        std::find_if(players.begin(), players.end(),
                     [aPlayer](const std::shared_ptr<TqPlayerInfo>& aEntry) { return aEntry.get() == aPlayer; });
    if (found != players.end())
    {
        players.erase(found);
    }
}

void TqWorldInfo::RemoveRemotePlayers()
{
    std::erase_if(players, [](const std::shared_ptr<TqPlayerInfo>& aEntry) { return aEntry->IsRemote(); });
}

std::vector<std::shared_ptr<TqPlayerInfo>> TqWorldInfo::GetLocalPlayers() const
{
    std::vector<std::shared_ptr<TqPlayerInfo>> local;
    std::copy_if(players.begin(), players.end(), std::back_inserter(local),
                 [](const std::shared_ptr<TqPlayerInfo>& aEntry) { return aEntry->IsLocal(); });
    return local;
}

TqPlayerInfo* TqWorldInfo::GetMainPlayer() const
{
    return players.empty() ? nullptr : players.front().get();
}

void TqWorldInfo::AddPlayersInitListener(std::function<void()> aListener)
{
    const TqWorldInfo* world = sInstance.Get();
    if (world == nullptr || world->players.empty())
    {
        OnPlayersInit.Add(std::move(aListener));
        return;
    }
    OnPlayersInit.Clear();
    aListener();
}

bool TqWorldInfo::SetDetfaultPlayerType(const std::type_info& aType, bool aIsStrictSubclass)
{
    if (!aIsStrictSubclass)
    {
        engine::Log::Error("Error: Attempt to set default player type failed. Specified type is not a subclass of "
                           "TqGameplay.TqPlayerInfo");
        return false;
    }
    defaultPlayerInfoType = &aType;
    return true;
}

TqGame* TqWorldInfo::ActiveGame() const
{
    return activeGame.Get();
}

TqGame* TqWorldInfo::ActiveGameTemplate() const
{
    return activeGameTemplate.Get();
}

void TqWorldInfo::setActiveGame(TqGame* aActiveGame)
{
    activeGame = aActiveGame;
}

void TqWorldInfo::InstantiateGame()
{
    const TqLevelInfo* level = TqLevelInfo::Instance();
    if (level == nullptr || activeGame.Get())
    {
        return;
    }
    engine::Log::Info("INSTANTIATING GAME. IS PENDING GAME NULL: " + (pendingGame ? pendingGame->ToString() : ""));
    TqGame* game = nullptr;
    if (pendingGame)
    {
        TqGame* gameTemplate = TqGameDatabase::GetGameModeTemplateByName(pendingGame->GameModeTemplate);
        if (gameTemplate == nullptr)
        {
            // The record waits for the next scene load.
            engine::Log::Error("Cannot instantiate the rules object: no template named \"" +
                               pendingGame->GameModeTemplate + "\" in the game database");
            return;
        }
        game = MakeGame(*gameTemplate);
        game->isReplay = pendingGame->IsReplay;
        game->isMultiplayerGame = pendingGame->IsMultiplayer;
        game->isBlackDiamondMode = pendingGame->isBlackDiamondMode;
        if (pendingGame->GameParams)
        {
            ApplyGameParams(*game, *pendingGame->GameParams);
        }
        pendingGame.reset();
    }
    else
    {
        engine::Log::Info("No pending game");
        TqGame* defaultTemplate = level->DefaultGameModeTemplate();
        if (defaultTemplate == nullptr)
        {
            engine::Log::Error("Error: No pending game, or LevelInfo default game specified.");
            return;
        }
        game = MakeGame(*defaultTemplate);
    }
    if (!game->isReplay)
    {
        replayDispatcher.ClearReplayRecorder();
    }
    if (OnGameInstantiate)
    {
        OnGameInstantiate(game);
    }
}

TqGame* TqWorldInfo::MakeGame(TqGame& aTemplate)
{
    TqGame* game = engine::Instantiate(aTemplate);
    activeGame = game;
    activeGameTemplate = &aTemplate;
    return game;
}

// Public fields of the copy's own class, by exact name; other names are passed over.
void TqWorldInfo::ApplyGameParams(TqGame& aGame, const std::vector<GameParam>& aGameParams) const
{
    const engine::ClassInfo& gameClass = aGame.GetClass();
    void* object = gameClass.FromObject(&aGame);
    for (const GameParam& param : aGameParams)
    {
        const auto& fields = gameClass.AllFields();
        const auto field = std::find_if(fields.begin(), fields.end(), [&param](const engine::FieldInfo* aField) {
            return aField->name == param.varName && aField->visibility == engine::Visibility::Public &&
                   !aField->isProperty;
        });
        if (field == fields.end())
        {
            continue;
        }
        if (!gameClass.SetValue(object, **field, param.value))
        {
            engine::Log::Error("GameParam \"" + param.varName + "\": the value does not convert to the field's type");
        }
    }
}

TqGameStartInfo TqWorldInfo::RerunInfo(bool aIsReplay) const
{
    TqGameStartInfo info;
    if (const TqGame* gameTemplate = activeGameTemplate.Get())
    {
        info.GameModeTemplate = gameTemplate->GetSceneObject().GetName();
    }
    info.IsReplay = aIsReplay;
    return info;
}

void TqWorldInfo::StartReplay()
{
    pendingGame = RerunInfo(true);
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    if (CustomStartReplay.HasListeners())
    {
        CustomStartReplay.Raise(scene.GetName());
        return;
    }
    engine::SceneManager::LoadScene(scene.GetBuildIndex());
}

void TqWorldInfo::RestartGame()
{
    pendingGame = RerunInfo(false);
    const std::string sceneName = TqPlugin::TqApplication::activeSceneName();
    if (CustomRestartLevel.HasListeners())
    {
        CustomRestartLevel.Raise(sceneName);
        return;
    }
    TqPlugin::TqApplication::LoadScene(sceneName);
}

void TqWorldInfo::StopReplay()
{
    if (replayDispatcher.HasReplayPlayer())
    {
        replayDispatcher.StopReplayPlayer();
    }
}

void TqWorldInfo::SetNetworkInterface(std::shared_ptr<TqMultiplayerInterface> aNewInteface)
{
    networkInterface = std::move(aNewInteface);
}

void TqWorldInfo::ClearNetworkInterface()
{
    if (networkInterface)
    {
        networkInterface->ShutDown();
    }
    networkInterface.reset();
}

bool TqWorldInfo::HasNetworkConnected() const
{
    return networkInterface && networkInterface->HasNetworkAgent();
}

TqMultiplayerInterface* TqWorldInfo::MultiplayerInterface() const
{
    if (!networkInterface)
    {
        engine::Log::Error("Error: A network interface has not been created");
    }
    return networkInterface.get();
}

eNetworkMode TqWorldInfo::NetMode() const
{
    return networkInterface ? networkInterface->NetMode() : eNetworkMode::None;
}

void TqWorldInfo::SetNetMode(eNetworkMode /*aMode*/)
{
    if (networkInterface)
    {
        networkInterface->SetNetMode(eNetworkMode::Server);
    }
}

void TqWorldInfo::SendHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool isReliable, bool aForReplay)
{
    if (aForReplay)
    {
        replayDispatcher.DispatchHash(std::move(aNetworkHash), isReliable);
        return;
    }
    if (HasNetworkConnected())
    {
        networkInterface->DispatchHash(std::move(aNetworkHash), isReliable);
    }
}

} // namespace TqGameplay
