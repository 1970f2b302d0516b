/*
 * Builds the world that run tests start from: a rules template wired to its controller, pawn, HUD
 * and camera templates, a registered game database and two scene builders. The constructor does
 * the wiring, writing template references through reflection with SetField as instance ids. During
 * a run, RunListener adds event names to the single list behind Events, which tests can then
 * compare in order.
 */
#include "LaterRun.h"

#include "engine/math/Vector3.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework_later/TqCameraManager.h"
#include "framework_later/TqController.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqGame.h"
#include "framework_later/TqGameDatabase.h"
#include "framework_later/TqGameState.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqLevelInfo.h"
#include "framework_later/TqPawn.h"
#include "framework_later/TqPlayerInfo.h"
#include "framework_later/TqPlayerResults.h"
#include "framework_later/TqSpawnPoint.h"

#include <gtest/gtest.h>

namespace laterrun
{

namespace
{

// Sits on the rules template and notes the framework events of the run.
class RunListener : public TqGameplay::TqFrameworkBehaviour
{
    ENGINE_CLASS(RunListener)

public:
    void OnGameInitialize() { Events().push_back("OnGameInitialize"); }
    void OnGameEnd() { Events().push_back("OnGameEnd"); }
    void OnGameExit() { Events().push_back("OnGameExit"); }
    void OnReplayEnd() { Events().push_back("OnReplayEnd"); }
    void OnGamePause() { Events().push_back("OnGamePause"); }
};

} // namespace

const engine::ClassInfo& RunListener::StaticClass()
{
    // The handlers are not marked override, so the names given here are what makes them findable
    // through reflection.
    static const engine::ClassInfo info =
        engine::ClassBuilder<RunListener, TqGameplay::TqFrameworkBehaviour>("Tests.Later.RunListener")
            .Method("OnGameInitialize", &RunListener::OnGameInitialize)
            .Method("OnGameEnd", &RunListener::OnGameEnd)
            .Method("OnGameExit", &RunListener::OnGameExit)
            .Method("OnReplayEnd", &RunListener::OnReplayEnd)
            .Method("OnGamePause", &RunListener::OnGamePause)
            .Build();
    return info;
}

ENGINE_REGISTER_CLASS(RunListener);

const engine::ClassInfo& RunPlayerState::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<RunPlayerState, TqGameplay::TqPlayerState>("Tests.Later.RunPlayerState").Build();
    return info;
}

ENGINE_REGISTER_CLASS(RunPlayerState);

std::unique_ptr<TqGameplay::TqPlayerResults> RunPlayerState::CreatePlayerResults() const
{
    return std::make_unique<TqGameplay::TqPlayerResults>(ToString(), false, Score);
}

// Starting with a record means Data returns non-null until SetData is given null. SetData destroys
// the old record, so pointers taken from Data before it dangle afterwards.
RunProfile::RunProfile()
    : m_data(std::make_unique<TqGameplay::TqPlayerProfileData>())
{
}

std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

void SetField(engine::Component& aComponent, const std::string& aName, const engine::Value& aValue)
{
    // The object's own class is asked, so fields of a derived class are found although the
    // parameter is a plain Component.
    const engine::ClassInfo& info = aComponent.GetClass();
    const engine::FieldInfo* field = info.FindField(aName);
    // ASSERT leaves only this function: after a wrong name the test is marked failed, but the
    // caller carries on with the field unset.
    ASSERT_NE(field, nullptr) << aName;
    ASSERT_TRUE(info.SetValue(info.FromObject(&aComponent), *field, aValue)) << aName;
}

LaterRun::LaterRun()
{
    // The list outlives each LaterRun, so entries from an earlier one must go first. The world
    // member is already constructed here, which MakeTemplate relies on.
    Events().clear();
    rulesTemplate = MakeTemplate<TqGameplay::TqGame>(TEMPLATE_NAME);
    rulesTemplate->GetSceneObject().AddComponent<TqGameplay::TqGameState>();
    rulesTemplate->GetSceneObject().AddComponent<RunListener>();
    SetField(*rulesTemplate, "playerControllerTemplate", Id(MakeTemplate<TqGameplay::TqController>("Controller")));
    SetField(*rulesTemplate, "replicationControllerTemplate",
             Id(MakeTemplate<TqGameplay::TqController>("Replication")));
    // RunPlayerState is used rather than its base so that player results come from its
    // CreatePlayerResults.
    SetField(*rulesTemplate, "playerStateTemplate", Id(MakeTemplate<RunPlayerState>("PlayerState")));
    SetField(*rulesTemplate, "pawnTemplate", Id(MakeTemplate<TqGameplay::TqPawn>("Pawn")));
    SetField(*rulesTemplate, "hudTemplate", Id(MakeTemplate<TqGameplay::TqHUD>("Hud")));
    SetField(*rulesTemplate, "replayHudTemplate", Id(MakeTemplate<TqGameplay::TqHUD>("ReplayHud")));
    SetField(*rulesTemplate, "cameraManagerTemplate", Id(MakeTemplate<TqGameplay::TqCameraManager>("Cameras")));

    auto database = std::make_unique<TqGameplay::TqGameDatabase>();
    database->GameModeTemplates.emplace_back(rulesTemplate);
    // The move empties the local pointer, so the template list has to be filled before this line.
    // The key is the class's full name.
    engine::Resources::Register(TqGameplay::TqGameDatabase::StaticClass().FullName(), std::move(database));

    engine::SceneManager::SetBuildList({"Menu", TRACK_SCENE});
    engine::SceneManager::RegisterBuilder("Menu", [](engine::Scene&) {});
    // The builders capture nothing, so they hold no pointer to this LaterRun and can run after the
    // constructor returns.
    engine::SceneManager::RegisterBuilder(TRACK_SCENE, [](engine::Scene&) {
        engine::SceneObject::Create("Level")->AddComponent<TqGameplay::TqLevelInfo>();
        engine::SceneObject* start = engine::SceneObject::Create("start_A");
        start->GetTransform().SetPosition(engine::Vector3(5, 2, 1));
        start->AddComponent<TqGameplay::TqSpawnPoint>();
    });
}

} // namespace laterrun
