// The headless game service's script (Resources/Platform/HeadlessGameService.json): how the
// service answers. The game signs in, takes the player's alias as the default name, reports
// scores and achievements and opens the screens.
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredSettings.h"

#include "platform/PluginDatabase.h"
#include "platform/TqCloud.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"
#include "support/FuzzSupport.h"
#include "ui/UIController.h"

#include <filesystem>

namespace
{
// Run twice per attempt, after signing in and after the reports. With 3 attempts and the single
// start-up frame that makes 241 frames.
constexpr int FRAMES = 40;
constexpr int ATTEMPTS = 3;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path root = fuzz::StagePlatformScript("HeadlessGameService.json", fuzz::Text(aData, aSize));
    // Points stored data at the staged folder before the engine starts, so that what this run
    // saves does not land in the usual data folder.
    engine::DataPaths::SetDataFolder(root);
    {
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        // The switches are set before TqPlugins is added, so the component finds them on when it
        // starts. Without a database the run goes on with whatever is the default.
        if (PluginDatabase* database = PluginDatabase::Instance())
        {
            database->GooglePlay.gameNetworkEnabled = true;
            database->GooglePlay.cloudEnabled = true;
        }
        TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
        // One frame passes before GameNetwork() is dereferenced, giving the new component its
        // chance to start.
        engine->RunFrames(1);
        TqPlugin::TqGameNetwork& network = *registry->GameNetwork();
        for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
        {
            // Puts the static login state back to the same value for each attempt, so the second
            // and third sign-in do not depend on how the previous one ended.
            TqPlugin::TqGameNetwork::SetGameNetworkLoginState(
                TqPlugin::TqGameNetwork::eGameNetworkLoginState::userLogin);
            network.Login();
            engine->RunFrames(FRAMES);
            // The alias is the menus' default player name, cleaned and checked as a typed one.
            (void)UIController::GetDefaultPlayerName();
            // The attempt number varies the reports: scores of 0, 1000 and 2000 here, and 0, 1 and
            // 2 of 3 steps for the incremental achievement below.
            network.ReportLeaderboardScore(attempt * 1000, "lb_total");
            network.ReportAchievements("ach_first_run");
            network.ReportIncrementalAchievements("ach_steps", attempt, ATTEMPTS);
            network.ShowLeaderboard("lb_total");
            network.ShowAchievements();
            // Only the Android network exposes the scripted service; with any other kind the cast
            // gives null and the saved-game calls are skipped.
            if (auto* android = dynamic_cast<TqPlugin::TqGameNetworkAndroid*>(&network))
            {
                TqPlugin::TqHeadlessGameService& service = android->Service();
                // The callback ignores the status, so the commit and the read are tried with
                // whatever metadata came back, even from a failed opening. It holds the service by
                // reference, so the service must outlive any pending answer.
                service.OpenSavedGame(
                    TqPlugin::TqCloud::CLOUD_KEY, [&service](TqPlugin::TqSavedGameStatus, auto aMetadata) {
                        service.CommitSavedGame(aMetadata, 1.0, "2024-07-01 13:05:09", "<TqCloudSave/>",
                                                [](TqPlugin::TqSavedGameStatus, auto) {});
                        service.ReadSavedGame(aMetadata, [](TqPlugin::TqSavedGameStatus, const std::string&) {});
                    });
            }
            // Lets answers still waiting from this attempt arrive while the engine and the service
            // exist.
            engine->RunFrames(FRAMES);
        }
    }
    // The settings are closed while the data folder still points at the staged one, and only then
    // is the folder put back.
    engine::StoredSettings::Close();
    engine::DataPaths::SetDataFolder({});
    engine::Resources::Clear();
    fuzz::UseProjectAssets();
    return 0;
}
