/*
 * Works the service test screens as a tester would: a test puts a screen on a scene object,
 * presses buttons by their label and reads the buttons, labels and log lines that follow. Presses
 * are queued in ImmediateGui and taken by the next world step, so Press steps once by itself.
 * Several tests step once more before they read the buttons, to see a pass drawn wholly after the
 * press. PlatformWorld supplies the plugin registry, the log and the waiting for delayed answers.
 */
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/ImmediateGui.h"

#include "PlatformWorld.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "tools/TestGrid.h"
#include "tools/TestManager.h"
#include "tools/TestManagerAds.h"
#include "tools/TestManagerBase.h"
#include "tools/TestManagerCloud.h"
#include "tools/TestManagerGridScreens.h"
#include "tools/TestManagerServiceScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::ImmediateGui;
using CloudState = TestManagerCloud::eTqCloudDebugState;

namespace
{

// Long enough for a cloud transfer to end: the simulated upload error below has not arrived after
// 2.5 s but has after 3.5 s.
constexpr float TRANSFER_WAIT = 3.5f;

class ServiceTestHarnessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneManager::LoadBuildList();
        // The rectangles and heights expected below are worked out for this size and change with
        // it.
        engine::Screen::SetResolution(1280, 720, true);
        registry = &platform.Registry();
        ImmediateGui::ClearButtons();
    }

    void TearDown() override { ImmediateGui::ClearButtons(); }

    // The tester's tap on the label, taken by the next pass.
    void Press(const std::string& aLabel)
    {
        ImmediateGui::PressButton(aLabel);
        platform.World().Step();
        // A label that is not on the screen ends up among the missed presses, so a wrong label
        // fails here and not in some later check.
        EXPECT_TRUE(ImmediateGui::MissedPresses().empty()) << "no button \"" << aLabel << "\"";
    }

    static const std::vector<std::string>& Buttons() { return ImmediateGui::Buttons(); }

    // Puts a screen on an object named after its class and steps once, so that its first gui pass
    // is drawn on return. Only the cloud screen uses aDevelopment; if constexpr keeps the access
    // to developmentBuild out of the other instantiations.
    template <class T>
    T* Screen(bool aDevelopment = true)
    {
        engine::SceneObject* object = engine::SceneObject::Create(T::StaticClass().Name());
        if constexpr (std::is_same_v<T, TestManagerCloud>)
        {
            // The object is switched off while the component is added, which holds back its
            // start-up until SetActive(true). The flag is therefore in place before the screen
            // first looks at it.
            object->SetActive(false);
            T* screen = object->AddComponent<T>();
            screen->developmentBuild = aDevelopment;
            object->SetActive(true);
            platform.World().Step();
            return screen;
        }
        T* screen = object->AddComponent<T>();
        platform.World().Step();
        return screen;
    }

    test::PlatformWorld platform;
    TqPlugins* registry = nullptr;
};

TEST_F(ServiceTestHarnessTest, TheListMarksUnsupportedAndMissingPluginsUntilTheDebugSwitch)
{
    // Takes away a plugin that was registered, so its row has to change to the null mark while the
    // other rows stay as they are.
    engine::DestroyImmediate(&registry->Recorder()->GetSceneObject());
    TestManager* list = Screen<TestManager>();
    std::vector<std::string> scenes;
    for (const TestManager::TestManagerInfo& entry : list->Entries())
    {
        scenes.push_back(entry.sceneName);
    }
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"AdTestScene", "AnalyticsTestScene", "TwitterTestScene", "MailTestScene",
                                        "GameNetworkTestScene", "IAPTestScene", "DolbyTestScene",
                                        "LocalNotificationTestScene", "PushNotificationTestScene",
                                        "DailyRewardTestScene", "CloudTestScene", "RecordingScene", "ShadersScene"}));
    EXPECT_EQ(Buttons(),
              (std::vector<std::string>{"DEBUG NOT SUPPORTED PLUGINS", "Ads", "Analytics", "Twitter", "Mail",
                                        "Game Network", "IAP", "Dolby\n(Not Supported)",
                                        "Local Notification\n(Not Supported)", "Null Plugin:Push Notification",
                                        "Daily Reward", "Cloud", "Null Plugin:Recorder", "Null Plugin:Shaders"}));

    Press("Dolby\n(Not Supported)");
    platform.World().Step(2);
    EXPECT_TRUE(platform.Logs().Contains("Not supported on this platform."));
    // Finding the same list after two more steps shows that the press led to a log line and to no
    // scene change.
    EXPECT_EQ(engine::FindObjectOfType<TestManager>(), list);

    Press(TestManager::DEBUG_BUTTON);
    platform.World().Step();
    EXPECT_EQ(std::count(Buttons().begin(), Buttons().end(), TestManager::DEBUG_BUTTON), 0);
    // The debug button has left the front of the list, so the rows move up by one: Dolby goes from
    // index 7 to 6 and loses its mark.
    EXPECT_EQ(Buttons()[6], "Dolby");
    Press("Dolby");
    platform.World().Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "DolbyTestScene");
    EXPECT_NE(engine::FindObjectOfType<TestManagerDolby>(), nullptr);
}

TEST_F(ServiceTestHarnessTest, TheTextSizeIsClampedOnReadAndStoredAsGiven)
{
    struct Case
    {
        float stored;
        float read;
    };
    // Reading limits the value to 0.01 up to 1: a stored 5 reads as 1, and -2 reads as 0.01.
    for (const Case& row : {Case{5.0f, 1.0f}, Case{0.0f, 0.01f}, Case{0.3f, 0.3f}, Case{-2.0f, 0.01f}})
    {
        engine::StoredSettings::SetFloat(TestManagerBase::TEXT_SIZE_KEY, row.stored);
        EXPECT_FLOAT_EQ(TestManagerBase::TextSize(), row.read) << "stored " << row.stored;
    }
    engine::StoredSettings::DeleteKey(TestManagerBase::TEXT_SIZE_KEY);
    EXPECT_FLOAT_EQ(TestManagerBase::TextSize(), 0.05f);

    Screen<TestManagerAnalytics>();
    TestManagerBase::SetTextSize(0.01f);
    Press("SMALLER TEXT");
    // One press takes 0.01 off, so the stored value really is 0 although it reads as 0.01. The
    // default of -1 tells a stored zero from a missing key.
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat(TestManagerBase::TEXT_SIZE_KEY, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(TestManagerBase::TextSize(), 0.01f);
    Press("RESET TEXT SIZE");
    EXPECT_FLOAT_EQ(TestManagerBase::TextSize(), 0.05f);
}

TEST_F(ServiceTestHarnessTest, LayoutButtonsAreAScreenShareHighAndGridButtonsSitAtFixedRectangles)
{
    Screen<TestManagerDolby>();
    const std::vector<ImmediateGui::Item>& items = ImmediateGui::Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Dolby Available: False");
    // The column is 200 wide and sits at the right edge, 1280 - 200 = 1080. The Back button below
    // is at the bottom, 720 - 150 = 570.
    EXPECT_EQ(items[0].rect, engine::Rect(1080.0f, 0.0f, 200.0f, 150.0f));
    EXPECT_EQ(items[1].text, "Back");
    EXPECT_TRUE(items[1].fixed);
    EXPECT_EQ(items[1].rect, engine::Rect(1080.0f, 570.0f, 200.0f, 150.0f));
    // Column first, then row: x is 1 * 200 and y is 2 * 100.
    EXPECT_EQ(TestGrid::Cell(1, 2), engine::Rect(200.0f, 200.0f, 200.0f, 100.0f));

    ImmediateGui::ClearButtons();
    TestManagerBase::Button("A test");
    // The height is the text size times the screen height, 0.05 * 720 = 36.
    EXPECT_FLOAT_EQ(ImmediateGui::Items().back().height, 36.0f);
}

TEST_F(ServiceTestHarnessTest, TheAdsScreenOffersTheStartForTheNetworksAdded)
{
    Screen<TestManagerAds>();
    EXPECT_EQ(Buttons(),
              (std::vector<std::string>{"LARGER TEXT", "SMALLER TEXT", "RESET TEXT SIZE", "Add mediator:MoPub",
                                        "Add mediator:IronSource", "Back to MainTestScene", "QUIT"}));
    Press("Add mediator:MoPub");
    platform.World().Step();
    // The added network's button is gone, so the other one moves from index 4 to 3 and the start
    // button takes its place.
    EXPECT_EQ(Buttons()[3], "Add mediator:IronSource");
    EXPECT_EQ(Buttons()[4], "Start Mediation <color=red>without</color> mediation URL for MoPub");
    // Passed as a copy, because Buttons() returns a reference into a list that the step inside
    // Press draws anew.
    Press(std::string(Buttons()[4]));
    platform.World().Step();
    EXPECT_EQ(Buttons()[3], "ShowBannerAd");
    EXPECT_EQ(ImmediateGui::Labels(), std::vector<std::string>{"HasRewardSupport:True"});
}

TEST_F(ServiceTestHarnessTest, TwitterTextPostsCountOnEvenWhenThePostFails)
{
    // The counter and the record of requests are both static, so they are reset here to make the
    // numbering start at 0.
    TestManagerTwitter::count = 0;
    TqPlugin::TqHeadlessServices::Clear();
    Screen<TestManagerTwitter>();
    for (int press = 0; press < 3; ++press)
    {
        Press("Text Post");
    }
    EXPECT_EQ(TqPlugin::TqHeadlessServices::Requests(),
              (std::vector<std::string>{"Twitter status update: \"Test Message 0\"",
                                        "Twitter status update: \"Test Message 1\"",
                                        "Twitter status update: \"Test Message 2\""}));
    // The failures arrive some time after the requests, so they are counted only after a wait.
    platform.Wait(1.0f);
    EXPECT_EQ(platform.Logs().Count("On request did fail - Error: Not signed in."), 3);
    EXPECT_EQ(ImmediateGui::Labels().back(), "Twitter Logged In: False");
}

TEST_F(ServiceTestHarnessTest, AReleaseBuildRefusesTheCloudScreen)
{
    Screen<TestManagerCloud>(false);
    EXPECT_TRUE(platform.Logs().Contains(TestManagerCloud::RELEASE_REFUSAL));
    EXPECT_EQ(ImmediateGui::Labels(), std::vector<std::string>{"isDebug==false!!!"});
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"LARGER TEXT", "SMALLER TEXT", "RESET TEXT SIZE", "QUIT"}));
}

TEST_F(ServiceTestHarnessTest, CloudTransfersEndAfterTheirDelayWithTheInjectedErrorOrTheStoredCopy)
{
    TestManagerCloud* cloud = Screen<TestManagerCloud>();
    Press("Create new local save");
    Press("Yes");
    platform.World().Step();
    // One step after the confirmation the transfer is still under way; its result shows only once
    // the delay has passed.
    EXPECT_EQ(registry->Cloud()->Mode(), TqPlugin::TqCloud::eTqCloudMode::synchronizing);
    platform.Wait(TRANSFER_WAIT);
    // A local save alone gives NoCloudSave. The upload then stores a copy under the debug key, and
    // the download finds both alike.
    EXPECT_EQ(cloud->DebugState(), CloudState::NoCloudSave);

    Press("Upload local save to cloud");
    platform.Wait(TRANSFER_WAIT);
    EXPECT_TRUE(platform.Logs().Contains("OnCloudSaveUploaded"));
    EXPECT_FALSE(engine::StoredSettings::GetString(TestManagerCloud::DEBUG_CLOUD_SAVE_KEY).empty());
    Press("Download save");
    platform.Wait(TRANSFER_WAIT);
    EXPECT_EQ(cloud->DebugState(), CloudState::CloudMatchesLocal);
    Press("BACK");

    Press("Simulate upload error:serialization");
    platform.Wait(2.5f);
    EXPECT_EQ(cloud->DebugState(), CloudState::Normal);
    platform.Wait(1.0f);
    EXPECT_EQ(cloud->DebugState(), CloudState::Error);
    EXPECT_TRUE(platform.Logs().Contains("OnCloudSaveUploadError!\nError:serialization\nMessage:SIMULATED ERROR"));
    platform.World().Step();
    EXPECT_NE(std::find(ImmediateGui::Labels().begin(), ImmediateGui::Labels().end(), "!!!ERROR IN CLOUD, SEE LOGS!!!"),
              ImmediateGui::Labels().end());
    Press("BACK");

    // Cleared so that lines from the transfers above cannot satisfy or spoil the checks on this
    // one.
    platform.Logs().Clear();
    Press("Simulate download timeout");
    platform.Wait(10.2f);
    EXPECT_TRUE(platform.Logs().Contains("OnCloudSaveDownloadError!\nError:timeout"));
    // The timeout has been reported by now. The extra wait shows that no late success follows it.
    platform.Wait(1.5f);
    EXPECT_FALSE(platform.Logs().Contains("OnCloudSaveDownloaded:"));
}

} // namespace
