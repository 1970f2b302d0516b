/*
 * Plays a scripted UI plan in a scene and prints what happens. The plan's text is read once and
 * parsed twice, by UiPlan for the steps and by ReadSetting for the scene, the starting experience
 * and the store's answers. All of that is checked before anything is started, so a bad plan ends
 * as a usage error with no scene loaded. A plan for a game scene then gets the platform services
 * and the global objects first, while the showcase scene gets a shorter start. Only after that is
 * the scene loaded and the plan run.
 */
#include "UiCommand.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "CommandLine.h"
#include "MusicReporter.h"
#include "ShopReporter.h"
#include "content/ServerManager.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/PluginDatabase.h"
#include "platform/TqHeadlessStore.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "ui/PopUpController.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/UILanguage.h"
#include "ui/UISoundController.h"
#include "ui/UiPlan.h"
#include "ui/Utils.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
constexpr const char* SHOWCASE_SCENE = "ui_showcase";
constexpr const char* DEFAULT_PLAN = "UiPlans/popups.json";
// Counted in steps of 1/60 s, which makes about 300 frames.
constexpr float STORE_WAIT_SECONDS = 5.0f;
constexpr int SERVICE_START_FRAMES = 10;

// What a plan may set up besides its steps: the scene it plays in, the experience the
// profile starts with, and how the headless store answers each product.
struct PlanSetting
{
    // Also decides the kind of start: any other name brings up the platform services first.
    std::string scene = SHOWCASE_SCENE;
    // Empty leaves the profile's own total alone, which differs from a given 0.
    std::optional<std::int64_t> experience;
    std::vector<std::pair<std::string, std::string>> storeOutcomes;
};

// A file the user names, else the asset of that path: its whole text, or nothing.
std::optional<std::string> ReadPlanText(const std::string& aPlan)
{
    // A path that exists as given, relative to the working folder or absolute, wins over an asset
    // of the same name.
    const std::filesystem::path file =
        std::filesystem::exists(aPlan) ? std::filesystem::path(aPlan) : engine::Resources::AssetsRoot() / aPlan;
    std::ifstream input(file);
    if (!input)
    {
        return std::nullopt;
    }
    std::stringstream content;
    content << input.rdbuf();
    return content.str();
}

// Gives the defaults when the text is not a JSON object, and nothing, with aError set, when a
// setting is present but wrong. aPlan serves only to name the plan in messages.
std::optional<PlanSetting> ReadSetting(const std::string& aPlan, const std::string& aText, std::string& aError)
{
    PlanSetting setting;
    // With exceptions turned off, text that is not JSON yields a discarded value, which fails the
    // object test below instead of throwing.
    const nlohmann::json document = nlohmann::json::parse(aText, nullptr, false);
    if (!document.is_object())
    {
        return setting;
    }
    if (document.contains("scene"))
    {
        if (!document.at("scene").is_string() || document.at("scene").get<std::string>().empty())
        {
            aError = aPlan + ": \"scene\" takes a scene name";
            return std::nullopt;
        }
        setting.scene = document.at("scene").get<std::string>();
    }
    if (document.contains("experience"))
    {
        const nlohmann::json& value = document.at("experience");
        // The type is tested first because get would throw on text. 0 and 999999999 pass, while
        // -1, 5.0 and "5" are refused.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 999999999)
        {
            aError = aPlan + ": \"experience\" takes a count from 0 to 999,999,999";
            return std::nullopt;
        }
        setting.experience = value.get<std::int64_t>();
    }
    if (document.contains("store"))
    {
        const nlohmann::json& store = document.at("store");
        if (!store.is_object())
        {
            aError = aPlan + ": \"store\" maps product keys to complete, cancel, fail or never";
            return std::nullopt;
        }
        for (const auto& [key, outcome] : store.items())
        {
            // A value that is not text becomes an empty string, so it fails the same test and gets
            // the same message as an unknown word.
            const std::string text = outcome.is_string() ? outcome.get<std::string>() : std::string();
            if (text != "complete" && text != "cancel" && text != "fail" && text != "never")
            {
                aError = aPlan + ": the store outcome of " + key + " is not complete, cancel, fail or never";
                return std::nullopt;
            }
            // The key is not looked up here; StartServices does that once the catalogue can be
            // asked.
            setting.storeOutcomes.emplace_back(key, text);
        }
    }
    return setting;
}

// Null when there is no main player, no saved profile, or a profile of another type, so callers
// test the result.
SnowboardPlayerProfile* MainProfile()
{
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// The services a menu scene of the game expects: the plugin registry, the glue's start
// and the store's product list, as the loading screen leaves them.
bool StartServices(engine::Engine& aEngine, const PlanSetting& aSetting, std::ostream& aOut)
{
    // The steps build on each other: the registry exists before the global start, and the plugin
    // handler is initialized after it. Frames are run in between so that the engine can update the
    // new objects before the next step uses them.
    TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
    aEngine.RunFrames(2);
    SnowboardGlobalInit::InitGlobal();
    SnowboardPluginHandler& glue = *SnowboardPluginHandler::GetInstance();
    aEngine.RunFrames(1);
    glue.Initialize();
    aEngine.RunFrames(SERVICE_START_FRAMES);
    // The outcomes are set before the product list is requested. A plan names products by
    // catalogue key, while the store is told the record's AndroidKey().
    for (const auto& [key, outcome] : aSetting.storeOutcomes)
    {
        const IAPDefinition* record =
            PluginDatabase::Instance() != nullptr ? PluginDatabase::Instance()->GetProductDefinition(key) : nullptr;
        // An unknown key, a missing database and a missing headless store all end here. The
        // outcome is skipped with a line in the output, and the start goes on.
        if (record == nullptr || TqPlugin::TqHeadlessStore::Instance() == nullptr)
        {
            aOut << "store: no product " << key << " in the catalogue; its outcome is not set\n";
            continue;
        }
        TqPlugin::TqHeadlessStore::Instance()->SetOutcome(record->AndroidKey(), outcome);
        aOut << "store: " << key << " will " << outcome << "\n";
    }
    TqPlugin::TqIAP* iap = registry->IAP();
    // The only case that fails the start; a product list that does not arrive is merely reported.
    if (iap == nullptr)
    {
        return false;
    }
    iap->RefreshProductIdentifiers();
    iap->SendProductListRequest();
    // Ends as soon as the list is in. The wait adds a fixed 1/60 s per frame and does not look at
    // the engine's clock, so the limit is really a number of frames.
    for (float waited = 0.0f; !iap->HasInitialized() && waited < STORE_WAIT_SECONDS; waited += 1.0f / 60.0f)
    {
        aEngine.RunFrame();
    }
    aOut << (iap->HasInitialized() ? "store: product list received\n" : "store: no product list\n");
    // Set after the start-up and before RunUiCommand prints the total and adds the ShopReporter,
    // so both meet the plan's value as the starting one.
    if (SnowboardPlayerProfile* profile = MainProfile(); profile != nullptr && aSetting.experience)
    {
        profile->profileEXP = *aSetting.experience;
    }
    return true;
}
} // namespace

int RunUiCommand(engine::Engine& aEngine, const std::string& aPlan, std::optional<engine::LanguageCode> aLanguage,
                 std::ostream& aOut)
{
    // A plan the user named and that cannot be used is a usage error, like a bad script.
    const std::string planPath = aPlan.empty() ? DEFAULT_PLAN : aPlan;
    const std::optional<std::string> text = ReadPlanText(planPath);
    if (!text)
    {
        std::cerr << "snowboard ui: cannot read the plan " << planPath << '\n';
        return CommandLine::USAGE_ERROR;
    }
    std::string error;
    // UiPlan reads the text first, so its complaint about the steps comes before any about the
    // settings.
    const std::optional<UiPlan> plan = UiPlan::Parse(*text, error);
    if (!plan)
    {
        std::cerr << "snowboard ui: " << planPath << ": " << error << '\n';
        return CommandLine::USAGE_ERROR;
    }
    const std::optional<PlanSetting> setting = ReadSetting(planPath, *text, error);
    if (!setting)
    {
        std::cerr << "snowboard ui: " << error << '\n';
        return CommandLine::USAGE_ERROR;
    }
    // The plan's experience and store answers are checked for every plan but take effect only in a
    // game scene, since StartServices applies them. Naming the showcase scene outright is the same
    // as naming none.
    const bool gameScene = setting->scene != SHOWCASE_SCENE;
    if (!gameScene)
    {
        // StartServices makes this call itself, so either branch runs the global start once.
        SnowboardGlobalInit::InitGlobal();
    }
    else if (!StartServices(aEngine, *setting, aOut))
    {
        std::cerr << "snowboard ui: the platform services did not start\n";
        return CommandLine::RUN_FAILED;
    }
    if (aLanguage)
    {
        // Comes after the start-up, which brings in the profile's language; set earlier, the
        // requested one could be replaced.
        Pk::UI::UILanguage::SetLanguage(*aLanguage);
    }
    aOut << MusicReporter::LanguageLine() << '\n';
    // The global objects the intro scene would make: the sound player and its listener.
    engine::SceneObject* sounds = engine::SceneObject::Create(UISoundController::OBJECT_NAME);
    sounds->AddComponent<UISoundController>();
    sounds->AddComponent<MusicReporter>()->SetOutput(&aOut);
    if (gameScene)
    {
        // Keeps the sound player through the scene load below, together with the reporters that
        // sit on the same object.
        engine::DontDestroyOnLoad(sounds);
        // What the intro scene leaves for every menu scene: the popup screen and the
        // leaderboard server's client.
        engine::SceneObject::Create("PopUpController")->AddComponent<PopUpController>();
        engine::SceneObject::Create("ServerManager")->AddComponent<ServerManager>();
        if (const SnowboardPlayerProfile* profile = MainProfile())
        {
            aOut << "profile experience: " << Utils::FormatN0(profile->profileEXP) << '\n';
        }
        sounds->AddComponent<ShopReporter>()->SetOutput(&aOut);
    }
    if (!engine::SceneManager::LoadSceneNow(setting->scene))
    {
        std::cerr << "snowboard ui: the scene " << setting->scene << " does not load\n";
        return CommandLine::RUN_FAILED;
    }
    // Gives the new scene one frame before the plan's first step looks for its objects.
    aEngine.RunFrame();
    return plan->Run(aEngine, aOut) ? CommandLine::SUCCESS : CommandLine::RUN_FAILED;
}
