#include "UiCommand.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "CommandLine.h"
#include "MusicReporter.h"
#include "content/ServerManager.h"
#include "content/SnowboardGlobalInit.h"
#include "ui/PopUpController.h"
#include "ui/UILanguage.h"
#include "ui/UISoundController.h"
#include "ui/UiPlan.h"

#include <iostream>

namespace
{
constexpr const char* SHOWCASE_SCENE = "ui_showcase";
constexpr const char* DEFAULT_PLAN = "UiPlans/popups.json";
} // namespace

int RunUiCommand(engine::Engine& aEngine, const std::string& aPlan, std::optional<engine::LanguageCode> aLanguage,
                 std::ostream& aOut)
{
    std::string error;
    const std::optional<UiPlan> plan = UiPlan::Load(aPlan.empty() ? DEFAULT_PLAN : aPlan, error);
    if (!plan)
    {
        // A plan the user named and that cannot be used is a usage error, like a bad script.
        std::cerr << "snowboard ui: " << error << '\n';
        return CommandLine::USAGE_ERROR;
    }
    SnowboardGlobalInit::InitGlobal();
    if (aLanguage)
    {
        Pk::UI::UILanguage::SetLanguage(*aLanguage);
    }
    aOut << MusicReporter::LanguageLine() << '\n';
    // The global objects the intro scene would make: the sound player and its listener.
    engine::SceneObject* sounds = engine::SceneObject::Create(UISoundController::OBJECT_NAME);
    sounds->AddComponent<UISoundController>();
    sounds->AddComponent<MusicReporter>()->SetOutput(&aOut);
    const std::string scene = plan->scene.empty() ? SHOWCASE_SCENE : plan->scene;
    if (!plan->scene.empty())
    {
        // What the intro scene leaves for every menu scene: the popup screen and the
        // leaderboard server's client.
        engine::SceneObject::Create("PopUpController")->AddComponent<PopUpController>();
        engine::SceneObject::Create("ServerManager")->AddComponent<ServerManager>();
    }
    if (!engine::SceneManager::LoadSceneNow(scene))
    {
        std::cerr << "snowboard ui: the scene " << scene << " does not load\n";
        return CommandLine::RUN_FAILED;
    }
    aEngine.RunFrame();
    return plan->Run(aEngine, aOut) ? CommandLine::SUCCESS : CommandLine::RUN_FAILED;
}
