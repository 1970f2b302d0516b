/*
 * Gives each scene that has a level info its rules object, copied from the template named in the
 * pending start record or, without a record, from the level's default. Start and the scene-loaded
 * event both lead to InstantiateGame, which does nothing while activeGame is alive. StartReplay
 * and RestartGame close the loop: they write a new pendingGame from activeGameTemplate before the
 * scene is loaded again, and the next successful InstantiateGame uses it up. The world object has
 * to outlive scene loads, because it carries that record from one scene to the next.
 */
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

template class TqPattern::TqWorldInfoBase<
    TqGameplay::TqFrameworkBehaviour,
    TqPattern::TqWorldInfoTypes<TqGameplay::TqPlayerInfo, TqGameplay::TqGameStartInfo, TqGameplay::TqGame,
                                TqGameplay::TqMultiplayerInterface, TqGameplay::eNetworkMode, TqGameplay::TqNetworkHash,
                                TqGameplay::TqReplayDispatcher>>;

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
    // The quitting test keeps a late call during shutdown from making a new persistent object;
    // such a caller gets null, so the result has to be checked.
    if (sInstance.Get() == nullptr && engine::Application::IsPlaying() && !applicationQuitting)
    {
        engine::SceneObject* object = engine::SceneObject::Create("WorldInfo");
        sInstance = object->AddComponent<TqWorldInfo>();
        // Without this the next scene load would destroy the object together with the pendingGame
        // it carries.
        engine::DontDestroyOnLoad(object);
    }
    return sInstance.Get();
}

void TqWorldInfo::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    // The lambda captures this, so the token is kept for OnDisable to remove it; a listener left
    // behind could be called on a destroyed object.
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
    // Raised first, so the dispatcher gets the number of the step now running and not that of the
    // one before.
    ++globalFixedFrameCount;
    replayDispatcher.FixedUpdate(globalFixedFrameCount);
    StepNetwork();
}

void TqWorldInfo::OnSceneLoaded(engine::Scene& /*aScene*/)
{
    // Comes before InstantiateGame because a successful start resets pendingGame, and listeners
    // are to see the record of the run about to begin.
    if (OnSceneChangeEvent.HasListeners())
    {
        OnSceneChangeEvent.Raise(GetPendingGame());
    }
    InstantiateGame();
}

void TqWorldInfo::OnPlayerAdded()
{
    if (OnPlayersInit.HasListeners())
    {
        OnPlayersInit.Raise();
        // Emptied after the raise, so a second player does not run the same listeners again.
        OnPlayersInit.Clear();
    }
}

void TqWorldInfo::AddPlayersInitListener(std::function<void()> aListener)
{
    // Reads sInstance directly and not through Instance(), so adding a listener never creates the
    // world object.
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
    // A type_info object lasts until the program ends, so keeping its bare address is enough.
    defaultPlayerInfoType = &aType;
    return true;
}

void TqWorldInfo::InstantiateGame()
{
    const TqLevelInfo* level = TqLevelInfo::Instance();
    // Start and OnSceneLoaded can both arrive here for one scene; the live activeGame turns the
    // second call into a no-op. A scene without a level info leaves pendingGame in place for a
    // later one.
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
        // The flags are copied before the params, so a param that names the same field has the
        // last word.
        game->isReplay = pendingGame->IsReplay;
        game->isMultiplayerGame = pendingGame->IsMultiplayer;
        game->isBlackDiamondMode = pendingGame->isBlackDiamondMode;
        if (pendingGame->GameParams)
        {
            ApplyGameParams(*game, *pendingGame->GameParams);
        }
        // Reset only after the params have been read from it. One record starts one game; a later
        // load without a new record falls back to the level's default.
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
    // A replay leaves the recorder as it is, while any other run, one from the default template
    // included, begins with it cleared.
    if (!game->isReplay)
    {
        replayDispatcher.ClearReplayRecorder();
    }
    // Calling an empty std::function throws, hence the test. The game already has its flags and
    // params when the callback gets it.
    if (OnGameInstantiate)
    {
        OnGameInstantiate(game);
    }
}

TqGame* TqWorldInfo::MakeGame(TqGame& aTemplate)
{
    TqGame* game = engine::Instantiate(aTemplate);
    activeGame = game;
    // The template is remembered beside the copy because RerunInfo takes the name for the next
    // record from the template's object.
    activeGameTemplate = &aTemplate;
    return game;
}

// Public fields of the copy's own class, by exact name; other names are passed over.
void TqWorldInfo::ApplyGameParams(TqGame& aGame, const std::vector<GameParam>& aGameParams) const
{
    const engine::ClassInfo& gameClass = aGame.GetClass();
    void* object = gameClass.FromObject(&aGame);
    // Params are applied in list order, so a name given twice ends with its later value. One that
    // fails to convert is logged and the rest still go in.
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
        // This name is what GetGameModeTemplateByName looks up after the reload. The fields not
        // set in this method keep the record's defaults.
        info.GameModeTemplate = gameTemplate->GetSceneObject().GetName();
    }
    info.IsReplay = aIsReplay;
    return info;
}

void TqWorldInfo::StartReplay()
{
    // Written before the event or the load, so that the record is there when the new scene calls
    // InstantiateGame.
    pendingGame = RerunInfo(true);
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    // A listener takes over the loading completely: this method returns without loading, and the
    // record waits until a scene load happens.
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

void TqWorldInfo::SetNetMode(eNetworkMode /*aMode*/)
{
    if (networkInterface)
    {
        networkInterface->SetNetMode(eNetworkMode::Server);
    }
}

} // namespace TqGameplay
