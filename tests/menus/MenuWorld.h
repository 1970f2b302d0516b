/*
 * Runs the whole game in a test as if it were a process of its own, with real scenes and assets
 * but a temporary data folder. The constructor sets the folders and the language, then Start()
 * opens the stores, builds the world and attaches the scripted player. A test usually goes on with
 * BootToMainMenu() and may call Start() again to act as a second launch. Much of the game's state
 * is static, so ResetProcess() clears it on each start and at the end.
 */
#pragma once

#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitPlayer.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/OstrelBridge.h"
#include "platform/OstrelEvents.h"
#include "platform/OstrelHeadlessSdk.h"
#include "platform/TqAnalyticsSink.h"
#include "platform/TqAppPermission.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"
#include "platform/TqServicePlugins.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/LoadingScreenHandler.h"
#include "ui/PopUpController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace test
{

// The game started from its first scene in a data folder of its own, as a new process
// would start it; the scripted player presses what the tests name.
class MenuWorld : public ::testing::Test
{
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    MenuWorld()
    {
        // The folders come before Start(), which already loads the list of scenes.
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        engine::Localization::Instance().SetTablesFolder(std::filesystem::path(SNOWBOARD_TEST_ASSETS) / "Localization");
        engine::Localization::Instance().SetSystemLanguage(engine::LanguageCode::EN);
        engine::DataPaths::SetDataFolder(m_folder.Path());
        engine::Screen::SetResolution(1280, 720, false);
        Start();
    }

    ~MenuWorld() override
    {
        // The player was built on the world's engine, so it goes first. The stores close before
        // the data folder is unset, and the temporary folder itself outlasts this body.
        m_player.reset();
        m_world.reset();
        ResetProcess();
        engine::EncryptedStore::Close();
        engine::StoredSettings::Close();
        engine::DataPaths::SetDataFolder({});
        engine::Localization::Instance().SetTablesFolder(engine::Localization::DefaultTablesFolder());
    }

    // A new process on the same data folder.
    void Start()
    {
        // On a second call the old player and world must be gone before the static state is
        // cleared; otherwise their teardown could write into the state of the new process.
        m_player.reset();
        m_world.reset();
        ResetProcess();
        engine::StoredSettings::Open(m_folder.Path());
        engine::EncryptedStore::Open(m_folder.Path());
        m_world = std::make_unique<TestWorld>(FRAME_SECONDS);
        engine::SceneManager::LoadBuildList();
        m_player = std::make_unique<engine::KitPlayer>(m_world->Engine());
    }

    // Process-wide state that a test can change belongs in this list; what is left out carries
    // over into the next start and the next test.
    static void ResetProcess()
    {
        SnowboardGlobalInit::ResetProcessState();
        LoadingScreenHandler::ResetProcessState();
        PopUpController::onPopupOpen.Clear();
        PopUpController::onPopupDone.Clear();
        TqSystemInfo::CUSTOM_UUID.clear();
        // The platform's process-wide state, as a new process has it.
        TqEtcetera::SetFacts({});
        TqPlugin::TqAndroidAppPermission::Reset();
        TqPlugin::TqAnalyticsSink::Reset();
        TqPlugin::TqHeadlessServices::Clear();
        OstrelBridge::Reset();
        OstrelEvents::Reset();
        OstrelNative::Reset();
    }

    static std::string Scene() { return engine::SceneManager::GetActiveScene().GetName(); }

    bool WaitScene(const std::string& aScene, float aSeconds = 60.0f)
    {
        return m_player->WaitUntil([&] { return Scene() == aScene; }, aSeconds, aScene);
    }

    // From the intro scene to the main menu, its entrance over.
    void BootToMainMenu()
    {
        // A failed ASSERT leaves only this method, not the test that called it, so that test runs
        // on with the failure noted.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::INTRO_SCENE));
        ASSERT_TRUE(WaitScene(SnowboardConst::MAIN_MENU));
        Seconds(1.2f);
    }

    // The division is cut to whole frames and one is added, so at least the asked time passes: 1.2
    // s is 72 frames and becomes 73.
    void Seconds(float aSeconds) { m_world->Step(static_cast<int>(aSeconds / FRAME_SECONDS) + 1); }

    static bool PopupShown()
    {
        const PopUpController* popup = PopUpController::Existing();
        return popup != nullptr && popup->IsPopupActive();
    }

    // Null when there is no world info, no main player or a profile of another type. The pointer
    // belongs to the player, so fetch it again after a restart.
    static SnowboardPlayerProfile* Profile()
    {
        const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
        const Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
        return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
    }

    // The profile writes into the stores first and the stores are saved after it; the other way
    // round, the files would miss the latest values. Needs a main player, as the profile isn't
    // tested for null.
    void SaveProfile()
    {
        Profile()->Save(TqSystemInfo::deviceUniqueIdentifier());
        engine::StoredSettings::Save();
        engine::EncryptedStore::Save();
    }

    // Declared first and so destroyed last, once the world and the player no longer use the
    // folder.
    TempDir m_folder;
    std::unique_ptr<TestWorld> m_world;
    std::unique_ptr<engine::KitPlayer> m_player;
};

} // namespace test
