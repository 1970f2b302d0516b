/*
 * Carries a run from start description to live rules object and on to replay, restart or quit. A
 * scene load, or the component's own start, leads to InstantiateGame, which picks a template,
 * clones it and applies the pending description to the clone. Replay and restart work backwards:
 * they build a new description from the active game and its template, store it as pendingGame and
 * reload the scene, so the next load picks it up. pendingGame must therefore be set before the
 * reload, and it is cleared once a game has taken it over.
 */
#include "framework/TqWorldInfo.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqGame.h"
#include "framework/TqGameDatabase.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqNetworkHashPlayer.h"
#include "framework/TqParsePerformance.h"
#include "framework/TqPlayerInfo.h"

#include <algorithm>

// The header declares this instantiation extern, so the base's member code is emitted here; both
// type lists must stay identical.
template class TqPattern::TqWorldInfoBase<
    Tq_GameplayFramework::TqFrameworkBehaviour,
    TqPattern::TqWorldInfoTypes<Tq_GameplayFramework::TqPlayerInfo, Tq_GameplayFramework::TqGameStartInfo,
                                Tq_GameplayFramework::TqGame, Tq_GameplayFramework::TqMultiplayerInterface,
                                Tq_GameplayFramework::eNetworkMode, Tq_GameplayFramework::TqNetworkHash,
                                Tq_GameplayFramework::TqReplayDispatcher>>;

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqWorldInfo);

namespace
{
constexpr const char* WORLD_OBJECT_NAME = "WorldInfo";
} // namespace

const engine::ClassInfo& TqWorldInfo::StaticClass()
{
    // These fields are in the field table but marked as not serialized. The table spells
    // ActiveGameTemplate with a capital, unlike the member, so a lookup by name needs that
    // spelling.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqWorldInfo, TqFrameworkBehaviour>("Tq_GameplayFramework.TqWorldInfo")
            .NonSerialized<engine::Ref<TqGame>>("activeGame", &TqWorldInfo::activeGame, engine::Visibility::Protected)
            .NonSerialized<engine::Ref<TqGame>>("ActiveGameTemplate", &TqWorldInfo::activeGameTemplate,
                                                engine::Visibility::Protected)
            .NonSerialized<std::string>("guiLogMessage", &TqWorldInfo::guiLogMessage, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqWorldInfo::Awake()
{
    // Later scene loads reach this object through the event, since it survives them and Start does
    // not run again.
    engine::SceneManager::SceneLoaded().Add(this, &TqWorldInfo::OnSceneLoaded);
}

void TqWorldInfo::Start()
{
    // Covers the scene in which this object starts. If the scene-loaded event has already made a
    // game, the activeGame check turns this call into a no-op.
    InstantiateGame();
}

void TqWorldInfo::FixedUpdate()
{
    // Counted before the dispatcher and network step, so both work with the new number: after step
    // 41, they see 42.
    ++globalFixedFrameCount;
    replayDispatcher.FixedStep();
    StepNetwork();
}

TqWorldInfo* TqWorldInfo::Instance()
{
    if (TqWorldInfo* live = sInstance.Get())
    {
        return live;
    }
    // The engine's own quit flag, raised at the same moment as applicationQuitting, belongs
    // to the running engine, so a fresh engine may make its world object again.
    const bool mayCreate =
        engine::Engine::HasInstance() && engine::Application::IsPlaying() && !engine::Application::IsQuitting();
    if (mayCreate)
    {
        engine::SceneObject* object = engine::SceneObject::Create(WORLD_OBJECT_NAME);
        // Stored at once so that later calls return this component instead of creating a second
        // world object.
        sInstance = object->AddComponent<TqWorldInfo>();
        engine::DontDestroyOnLoad(object);
    }
    // Null when nothing lives and creation is not allowed, so callers must check the result during
    // shutdown or outside play.
    return sInstance.Get();
}

const engine::ClassInfo& TqWorldInfo::DefaultPlayerInfoType()
{
    return defaultPlayerInfoType ? *defaultPlayerInfoType : TqPlayerInfo::StaticClass();
}

void TqWorldInfo::SetDetfaultPlayerType(const engine::ClassInfo& aNewDefaultPlayerType)
{
    const engine::ClassInfo& playerInfoClass = TqPlayerInfo::StaticClass();
    // IsA alone would also accept TqPlayerInfo itself, hence the separate identity test. On
    // refusal the earlier default stays in force.
    if (&aNewDefaultPlayerType == &playerInfoClass || !aNewDefaultPlayerType.IsA(playerInfoClass))
    {
        engine::Log::Error("Error: Attempt to set default player type failed. Specified type is not a subclass of " +
                           playerInfoClass.FullName());
        return;
    }
    // Only the address is kept, so the class description must outlive every later use; the static
    // ones returned by StaticClass do.
    defaultPlayerInfoType = &aNewDefaultPlayerType;
}

void TqWorldInfo::InstantiateGame()
{
    // Needs a level info, no game already running and no inspection scope. Returning here leaves
    // pendingGame untouched, so a scene without level info passes the description on to the next
    // one.
    if (TqLevelInfo::Instance() == nullptr || activeGame || Inspecting())
    {
        return;
    }
    engine::Log::Info("INSTANTIATING GAME. IS PENDING GAME NULL: " + (pendingGame ? pendingGame->ToString() : ""));
    if (TqGame* gameTemplate = ChooseTemplate())
    {
        StartGameFrom(*gameTemplate);
    }
}

// Relies on InstantiateGame having checked that a level info exists, because the default branch
// dereferences it unchecked.
TqGame* TqWorldInfo::ChooseTemplate()
{
    if (pendingGame)
    {
        TqGame* gameTemplate = TqGameDatabase::GetGameModeTemplateByName(pendingGame->GameModeTemplate);
        if (gameTemplate == nullptr)
        {
            engine::Log::Error("Error: No game mode template named \"" + pendingGame->GameModeTemplate +
                               "\" in the game database; no game started.");
            // An unknown name does not fall back to the level's default in this call. Dropping the
            // description means the next scene load will use that default instead of failing on
            // the same name again.
            pendingGame.reset();
        }
        return gameTemplate;
    }
    engine::Log::Info("No pending game");
    TqGame* gameTemplate = TqLevelInfo::Instance()->GetDefaultGameModeTemplate();
    if (gameTemplate == nullptr)
    {
        engine::Log::Error("Error: No pending game, or LevelInfo default game specified.");
    }
    return gameTemplate;
}

void TqWorldInfo::StartGameFrom(TqGame& aTemplate)
{
    TqGame* game = engine::Instantiate(aTemplate);
    if (game == nullptr)
    {
        // Nothing has been changed yet: pendingGame is kept and activeGame stays empty, so a later
        // scene load can try again.
        return;
    }
    if (pendingGame)
    {
        game->SetSceneToLoadOnExit(pendingGame->GameOverScene);
        game->SetSceneToLoadOnQuit(pendingGame->GameQuitScene);
        game->SetIsReplay(pendingGame->IsReplay);
        game->SetIsMultiplayerGame(pendingGame->IsMultiplayer);
    }
    activeGame = game;
    // MakeRerunInfo needs the template as well as the clone, because a rerun is described by the
    // template's object name.
    activeGameTemplate = &aTemplate;
    if (pendingGame)
    {
        // The parameters are passed by reference from pendingGame, so the reset must come after
        // this call.
        ApplyGameParams(*game, pendingGame->GameParams);
        pendingGame.reset();
    }
    if (!game->IsReplay())
    {
        // A replay run keeps what the recorder holds; any other run starts with it emptied.
        replayDispatcher.ClearReplayRecorder();
    }
}

// Entries are applied in list order and independently: with an unknown name first and a valid one
// second, the first is logged and the second still takes effect. For a repeated name, the last
// value that converts wins.
void TqWorldInfo::ApplyGameParams(TqGame& aGame, const std::vector<GameParam>& aGameParams) const
{
    const engine::ClassInfo& gameClass = aGame.GetClass();
    const std::vector<const engine::FieldInfo*> overridable = gameClass.OverridableFields();
    void* object = gameClass.FromObject(&aGame);
    for (const GameParam& param : aGameParams)
    {
        const auto field =
            std::find_if(overridable.begin(), overridable.end(),
                         [&param](const engine::FieldInfo* aField) { return aField->name == param.varName; });
        if (field == overridable.end())
        {
            engine::Log::Warning("GameParam \"" + param.varName + "\" names no overridable setting of " +
                                 gameClass.FullName() + "; ignored");
            continue;
        }
        if (!gameClass.SetValue(object, **field, param.value))
        {
            engine::Log::Error("GameParam \"" + param.varName + "\": the value does not convert to " +
                               (*field)->type->name + "; setting unchanged");
        }
    }
}

void TqWorldInfo::StartReplay()
{
    std::optional<TqGameStartInfo> replay = MakeRerunInfo(true);
    if (!replay)
    {
        return;
    }
    // Set before the reload because OnSceneLoaded and ChooseTemplate read it. When no rerun can be
    // described, the early return leaves any earlier pendingGame as it was.
    pendingGame = std::move(replay);
    ReloadScene(CustomStartReplay);
}

void TqWorldInfo::RestartGame()
{
    StopProfiling();
    std::optional<TqGameStartInfo> restart = MakeRerunInfo(false);
    if (!restart)
    {
        return;
    }
    pendingGame = std::move(restart);
    ReloadScene(CustomRestartLevel);
}

void TqWorldInfo::QuitGame(bool forceClose)
{
    StopProfiling();
    const TqGame* game = activeGame.Get();
    if (game == nullptr)
    {
        engine::Log::Error("Error: QuitGame without an active game; no scene loaded.");
        return;
    }
    engine::SceneManager::LoadScene(forceClose ? game->GetSceneToLoadOnQuit() : game->GetSceneToLoadOnExit());
}

void TqWorldInfo::StopReplay()
{
    if (TqNetworkHashPlayer* player = replayDispatcher.NetworkHashPlayer())
    {
        player->Stop();
    }
}

std::optional<TqGameStartInfo> TqWorldInfo::MakeRerunInfo(bool aIsReplay) const
{
    const TqGame* game = activeGame.Get();
    const TqGame* gameTemplate = activeGameTemplate.Get();
    if (game == nullptr || gameTemplate == nullptr)
    {
        engine::Log::Error("Error: No active game to run again.");
        return std::nullopt;
    }
    TqGameStartInfo info;
    // ChooseTemplate later looks this name up in the game database, so the template must be
    // registered there under its scene object's name.
    info.GameModeTemplate = gameTemplate->GetSceneObject().GetName();
    // Taken from the running game, not the template, so scenes set by the previous description
    // carry over to the rerun.
    info.GameOverScene = game->GetSceneToLoadOnExit();
    info.GameQuitScene = game->GetSceneToLoadOnQuit();
    info.IsReplay = aIsReplay;
    return info;
}

void TqWorldInfo::ReloadScene(engine::Event<const std::string&>& aCustomLoader)
{
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    if (aCustomLoader.HasListeners())
    {
        // Listeners take over the loading entirely; pendingGame then waits until a scene load
        // reaches InstantiateGame.
        aCustomLoader.Raise(scene.GetName());
        return;
    }
    engine::SceneManager::LoadScene(scene.GetBuildIndex());
}

void TqWorldInfo::StopProfiling()
{
    if (TqParsePerformance* profiling = TqParsePerformance::Instance())
    {
        profiling->StopProfiling();
    }
}

void TqWorldInfo::SetNetMode(eNetworkMode aMode)
{
    if (networkInterface)
    {
        networkInterface->SetNetMode(aMode);
    }
}

void TqWorldInfo::OnSceneLoaded(engine::Scene& /*aScene*/)
{
    // Raised before InstantiateGame, which clears pendingGame once a game starts; afterwards
    // listeners would no longer see the description.
    if (OnSceneChangeEvent.HasListeners())
    {
        OnSceneChangeEvent.Raise(GetPendingGame());
    }
    InstantiateGame();
}

} // namespace Tq_GameplayFramework
