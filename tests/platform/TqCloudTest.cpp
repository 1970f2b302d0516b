/*
 * Checks the cloud save plugin from the game's side, first on the base class with simulated
 * transfers and then on Google Play with the headless service. The fixture plays the game: its
 * hooks supply the local history and take the local save, and its event handlers store each
 * outcome in a member that the tests read. A transfer starts with LoadData or SaveData and ends
 * with an event, which the tests trigger themselves or reach by stepping frames. Two plain tests
 * at the end cover the saved games store and a leaderboard entry.
 */
#include "platform/TqCloud.h"

#include "engine/math/Guid.h"
#include "engine/scene/SceneObject.h"

#include "PlatformWorld.h"
#include "platform/PluginDatabase.h"
#include "platform/TqApplication.h"
#include "platform/TqBackendLeaderboardBase.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace TqPlugin;
using SaveState = TqCloudSave::eTqCloudSaveState;
using Mode = TqCloud::eTqCloudMode;

namespace
{

// Three readable GUIDs from which the tests build short histories; a save's last entry is its
// current GUID.
constexpr const char* GUID_1 = "11111111-1111-4111-8111-111111111111";
constexpr const char* GUID_2 = "22222222-2222-4222-8222-222222222222";
constexpr const char* GUID_3 = "33333333-3333-4333-8333-333333333333";
// One second, or 50 frames, for the headless service to deliver an answer.
constexpr float ANSWER_WAIT = 1.0f;

// The game's side of the protocol: a local save with its GUID history, and every
// outcome the cloud plugin raises.
class TqCloudTest : public ::testing::Test
{
protected:
    // Connects the static hooks and events to this fixture. All of them capture this, so each
    // needs its counterpart in TearDown.
    void SetUp() override
    {
        // Adding the GUID at the end makes it the current one, as a real local save would. The
        // counter lets a test tell one save from two.
        TqCloud::PerformLocalSaveWithGUID = [this](const std::string& aGuid) {
            localHistory.push_back(aGuid);
            ++localSaves;
        };
        // An empty history answers with the marker for no save, which leads to NoLocalSave and not
        // to a conflict.
        TqCloud::GetLocalSaveGUID = [this] {
            return localHistory.empty() ? std::string(TqCloud::NO_SAVE_GUID) : localHistory.back();
        };
        TqCloud::GetLocalSaveHasUserProgress = [this] { return localHasProgress; };
        TqCloud::DoesLocalSaveHistoryContainGuid = [this](const std::string& aGuid) {
            return std::find(localHistory.begin(), localHistory.end(), aGuid) != localHistory.end();
        };
        m_tokens.push_back(TqCloud::OnCloudSaveDownloaded.Add([this](SaveState aState, TqCloudSave* aRecord) {
            downloaded = aState;
            // Copies the name, so a test does not need the record after the handler has returned.
            // An empty optional stands for a null record.
            downloadedPlayer = aRecord != nullptr ? std::optional<std::string>(aRecord->PlayerName) : std::nullopt;
        }));
        m_downloadError = TqCloud::OnCloudSaveDownloadError.Add(
            [this](TqCloud::eTqCloudSaveDownloadError aKind, const std::string& aMessage) {
                downloadError = aKind;
                errorMessage = aMessage;
            });
        // Both error handlers write the same message member, so it holds the text of whichever
        // error came last.
        m_uploadError = TqCloud::OnCloudSaveUploadError.Add(
            [this](TqCloud::eTqCloudSaveUploadError aKind, const std::string& aMessage) {
                uploadError = aKind;
                errorMessage = aMessage;
            });
        m_uploaded = TqCloud::OnCloudSaveUploaded.Add([this] { ++uploads; });
    }
    // The hooks and events are static and outlive the fixture, which gtest makes anew for each
    // test. A handler left behind would write into a destroyed object. The simulation callbacks
    // are cleared for the same reason, and all of this happens before the platform member is
    // destroyed.
    void TearDown() override
    {
        for (engine::EventToken token : m_tokens)
        {
            TqCloud::OnCloudSaveDownloaded.Remove(token);
        }
        TqCloud::OnCloudSaveDownloadError.Remove(m_downloadError);
        TqCloud::OnCloudSaveUploadError.Remove(m_uploadError);
        TqCloud::OnCloudSaveUploaded.Remove(m_uploaded);
        TqCloud::PerformLocalSaveWithGUID = nullptr;
        TqCloud::GetLocalSaveGUID = nullptr;
        TqCloud::GetLocalSaveHasUserProgress = nullptr;
        TqCloud::DoesLocalSaveHistoryContainGuid = nullptr;
        TqCloud::s_debugSimulation = {};
    }

    // The base plugin in debug simulation, counting the simulated reads.
    TqCloud& DebugCloud()
    {
        TqCloud* cloud = engine::SceneObject::Create("Cloud")->AddComponent<TqCloud>();
        // In debug mode the transfers go to the simulation callbacks. The tests then play the
        // answer with DEBUG_OnSyncComplete or DEBUG_OnUploadComplete, so the result does not
        // depend on a service. No upload callback is set here; a test that uploads adds its own.
        cloud->isDebug = true;
        TqCloud::s_debugSimulation.download = [this](const std::string&) { ++reads; };
        TqCloud::s_debugSimulation.cancel = [this] { ++cancels; };
        return *cloud;
    }
    static std::string Record(const std::vector<std::string>& aHistory, const std::string& aPlayer = "Cloudy")
    {
        // The history is what the classification looks at, so play time and progress are fixed
        // values and the player name serves to recognise a record.
        return TqCloudSave(aPlayer, "<Profile/>", 60.0f, 1.0f, aHistory).ToXML();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test::PlatformWorld platform;
    std::vector<std::string> localHistory;
    bool localHasProgress = true;
    int localSaves = 0;
    int reads = 0;
    int cancels = 0;
    int uploads = 0;
    // An empty optional means that the event has not been raised. The tests reset it before a step
    // whose outcome they want to see by itself.
    std::optional<SaveState> downloaded;
    std::optional<std::string> downloadedPlayer;
    std::optional<TqCloud::eTqCloudSaveDownloadError> downloadError;
    std::optional<TqCloud::eTqCloudSaveUploadError> uploadError;
    std::string errorMessage;

private:
    std::vector<engine::EventToken> m_tokens;
    engine::EventToken m_downloadError{};
    engine::EventToken m_uploadError{};
    engine::EventToken m_uploaded{};
};

} // namespace

TEST_F(TqCloudTest, ADownloadIsClassifiedByTheGuidLineagesOfBothSaves)
{
    TqCloud& cloud = DebugCloud();
    // One row gives the local history, whether the player has progress, the text in the cloud and
    // the state to expect.
    struct Case
    {
        const char* name;
        std::vector<std::string> local;
        bool progress;
        std::string cloudText;
        std::optional<SaveState> expected;
    };
    // A save is ahead when its history contains the current GUID of the other. With local {1} and
    // cloud {1, 2} the cloud history holds 1, so the cloud contains the local save. In the split
    // row the current GUIDs are 2 and 3 and neither history holds the other's, although both share
    // 1. Missing progress wins over matching GUIDs.
    const std::vector<Case> cases = {
        {"nothing stored", {GUID_1}, true, "", SaveState::NoCloudSave},
        {"no progress", {GUID_1}, false, Record({GUID_1}), SaveState::NoLocalSave},
        {"no local save", {}, true, Record({GUID_1}), SaveState::NoLocalSave},
        {"same save", {GUID_1, GUID_2}, true, Record({GUID_1, GUID_2}), SaveState::Synchronized},
        {"cloud ahead", {GUID_1}, true, Record({GUID_1, GUID_2}), SaveState::CloudSaveContainsLocalSave},
        {"local ahead", {GUID_1, GUID_2}, true, Record({GUID_1}), SaveState::LocalSaveContainsCloudSave},
        {"split", {GUID_1, GUID_2}, true, Record({GUID_1, GUID_3}), SaveState::Conflicted},
    };
    for (const Case& row : cases)
    {
        localHistory = row.local;
        localHasProgress = row.progress;
        downloaded.reset();
        // Zero sets no time limit, and the answer is given within the same frame, so no steps are
        // needed.
        ASSERT_TRUE(cloud.LoadData(0.0f)) << row.name;
        EXPECT_EQ(cloud.State(), TqCloud::eTqCloudState::downloading);
        cloud.DEBUG_OnSyncComplete(row.cloudText);
        EXPECT_EQ(downloaded, row.expected) << row.name;
        EXPECT_EQ(cloud.State(), TqCloud::eTqCloudState::idle) << row.name;
        // The handler gets the record whenever the cloud held one, also when there is no local
        // save; it gets null when nothing was stored.
        EXPECT_EQ(downloadedPlayer.has_value(), !row.cloudText.empty()) << row.name;
    }

    // A split found in game waits for the game; with no mode it is a fault of the caller.
    downloaded.reset();
    // The local history is still {1, 2} from the last row, so the answer {1, 3} is a split again.
    // In this mode it raises no download event: the mode changes and the record is kept for the
    // game to decide.
    cloud.SetMode(Mode::ingame_synched);
    cloud.DEBUG_OnSyncComplete(Record({GUID_1, GUID_3}, "Other"));
    EXPECT_FALSE(downloaded.has_value());
    EXPECT_EQ(cloud.Mode(), Mode::ingame_conflicted);
    ASSERT_NE(cloud.LastCloudSaveConflict(), nullptr);
    EXPECT_EQ(cloud.LastCloudSaveConflict()->PlayerName, "Other");
    // Reset leaves the mode at none. The answer {3} conflicts with {1, 2} as well, but with no
    // mode to handle it the plugin logs an error and raises nothing.
    cloud.Reset();
    cloud.DEBUG_OnSyncComplete(Record({GUID_3}));
    EXPECT_FALSE(downloaded.has_value());
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Invalid TqCloud mode!none"), 1);
    EXPECT_EQ(localSaves, 0) << "a download never saves locally";
}

TEST_F(TqCloudTest, ADamagedDownloadIsAnErrorAndTheLocalSaveStays)
{
    TqCloud& cloud = DebugCloud();
    localHistory = {GUID_1};
    // A document cut off in the middle, bytes that are no XML, and well-formed XML with another
    // root. All three must end as a deserialization error, not as an empty cloud, which the game
    // could take as leave to overwrite the save.
    for (const std::string& text :
         {std::string("<TqCloudSave><PlayerName>cut off"), std::string("\x01\x02garbage"), std::string("<Profile/>")})
    {
        downloadError.reset();
        ASSERT_TRUE(cloud.LoadData(5.0f));
        cloud.DEBUG_OnSyncComplete(text);
        EXPECT_EQ(downloadError, TqCloud::eTqCloudSaveDownloadError::deserialization);
        EXPECT_EQ(cloud.State(), TqCloud::eTqCloudState::idle);
    }
    EXPECT_FALSE(downloaded.has_value());
    EXPECT_EQ(localHistory, std::vector<std::string>{GUID_1});
    EXPECT_EQ(localSaves, 0);
    // One error per text. The idle check inside the loop also shows that a failed read frees the
    // plugin for the next LoadData.
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "the local save is kept"), 3);
    EXPECT_FALSE(platform.Logs().Contains("cut off")) << "the save's text is not logged";
}

TEST_F(TqCloudTest, ReadsRepeatEachSecondUntilTheTimeOutAndOneTransferRunsAtATime)
{
    TqCloud& cloud = DebugCloud();
    // The first read is sent at once. The next follow after about one and two seconds, which makes
    // three by 2.5 seconds.
    ASSERT_TRUE(cloud.LoadData(3.0f));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(cloud.Mode(), Mode::synchronizing);
    // The refused call leaves the running download alone: the read count and the time limit below
    // are still those of the first call.
    EXPECT_FALSE(cloud.LoadData(3.0f)) << "a download is running";
    EXPECT_TRUE(platform.Logs().Contains("!!!TqCloud::LoadData cannot run!!!"));
    platform.Wait(2.5f);
    EXPECT_EQ(reads, 3) << "again once a second";
    EXPECT_FALSE(downloadError.has_value());
    // Brings the total to 3.5 seconds, past the limit of 3. The time-out also cancels the pending
    // read, once.
    platform.Wait(1.0f);
    EXPECT_EQ(downloadError, TqCloud::eTqCloudSaveDownloadError::timeout);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(cloud.State(), TqCloud::eTqCloudState::idle);
    EXPECT_EQ(cloud.Mode(), Mode::synchronizing) << "a failure keeps the mode";

    downloadError.reset();
    // A new download may start right after a time-out. With a limit of zero it is still running
    // after five seconds.
    ASSERT_TRUE(cloud.LoadData(0.0f));
    platform.Wait(5.0f);
    EXPECT_FALSE(downloadError.has_value()) << "no time-out waits for ever";
    EXPECT_EQ(cloud.State(), TqCloud::eTqCloudState::downloading);
}

TEST_F(TqCloudTest, AnUploadAlwaysEndsWithOneLocalSaveOfTheNewGuidUnlessRefused)
{
    TqCloud& cloud = DebugCloud();
    localHistory = {GUID_1};
    // SaveData returns nothing, so a refusal shows in the log and in the missing local save.
    cloud.SetMode(Mode::ingame_unsynched);
    cloud.SaveData("P", "<Profile/>", 10.0f, 1.0f, localHistory, 5.0f);
    EXPECT_EQ(localSaves, 0) << "refused in this mode";
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "m_mode=ingame_unsynched"), 1);

    std::string sent;
    TqCloud::s_debugSimulation.upload = [&sent](const std::string&, const std::string& aText) { sent = aText; };
    cloud.SetMode(Mode::ingame_synched);
    cloud.SaveData("P", "<Profile/>", 10.0f, 1.0f, localHistory, 5.0f);
    EXPECT_EQ(cloud.State(), TqCloud::eTqCloudState::uploading);
    // The local save is made while the upload is still running. The game therefore has its
    // progress on disk whatever the cloud answers.
    ASSERT_EQ(localSaves, 1);
    // Reads back what was sent: its history is {1, new} and equals the local one. If the two
    // differed, the next download would not be seen as the same save.
    const std::unique_ptr<TqCloudSave> record = TqCloudSave::Read(sent);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->History(), localHistory) << "the local save took the record's new GUID";
    cloud.DEBUG_OnUploadComplete();
    EXPECT_EQ(uploads, 1);

    // Outside the simulation the base has no storage: a native error, and still the save.
    cloud.isDebug = false;
    // The same call with the simulation off fails inside SaveData, without a frame in between. The
    // local save count still rises by one and the state returns to idle.
    cloud.SaveData("P", "<Profile/>", 10.0f, 1.0f, localHistory, 5.0f);
    EXPECT_EQ(uploadError, TqCloud::eTqCloudSaveUploadError::native);
    EXPECT_EQ(localSaves, 2);
    EXPECT_EQ(cloud.State(), TqCloud::eTqCloudState::idle);
}

// The registry's cloud on the headless game service's saved games.
class TqCloudGooglePlayTest : public TqCloudTest
{
protected:
    // The base class connects the hooks first. The switches are set before the registry is made,
    // because it chooses its plugins from them. A failed assertion here keeps the test body from
    // running, so the tests can use both pointers without checking them.
    void SetUp() override
    {
        TqCloudTest::SetUp();
        PluginDatabase::Instance()->GooglePlay.gameNetworkEnabled = true;
        PluginDatabase::Instance()->GooglePlay.cloudEnabled = true;
        TqPlugins& registry = platform.Registry();
        // The casts give null when the registry made another class than the Android one, which the
        // assertions below report.
        network = dynamic_cast<TqGameNetworkAndroid*>(registry.GameNetwork());
        cloud = dynamic_cast<TqCloudGooglePlayAndroid*>(registry.Cloud());
        ASSERT_NE(network, nullptr);
        ASSERT_NE(cloud, nullptr);
        platform.World().Step(1);
    }
    // The sign-in opens the saved game.
    void SignIn()
    {
        network->Login();
        // Two answers follow each other, the sign-in and then the opening of the saved game, so
        // the wait is twice as long.
        platform.Wait(2 * ANSWER_WAIT);
    }

    TqGameNetworkAndroid* network = nullptr;
    TqCloudGooglePlayAndroid* cloud = nullptr;
};

TEST_F(TqCloudGooglePlayTest, ASavedRecordComesBackSynchronizedWithItsText)
{
    EXPECT_FALSE(cloud->IsAvailable()) << "not signed in";
    EXPECT_FALSE(cloud->LoadData(5.0f));
    SignIn();
    ASSERT_TRUE(cloud->IsCloudReady());

    ASSERT_TRUE(cloud->LoadData(5.0f));
    platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(downloaded, SaveState::NoCloudSave) << "an empty description is no save, without a read";

    // The upload adds a GUID to this history, so the later download finds the same current GUID on
    // both sides.
    localHistory = {GUID_1};
    cloud->SaveData("Ünï 雪", "<Profile exp=\"12\"/>", 120.4f, 3.0f, localHistory, 5.0f);
    platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(uploads, 1);
    // The play time is kept in whole seconds: 120.4 becomes 120.
    EXPECT_EQ(cloud->OpenedSavedGame()->totalTimePlayedSeconds, 120.0);
    // A date such as 2024-07-01 13:05:09 has 10 characters for the day, a space and 8 for the
    // time.
    EXPECT_EQ(cloud->OpenedSavedGame()->description.size(), 19u) << "the record's date";

    downloaded.reset();
    ASSERT_TRUE(cloud->LoadData(5.0f));
    platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(downloaded, SaveState::Synchronized);
    EXPECT_EQ(downloadedPlayer, "Ünï 雪") << "the text is kept whole, not reduced to ASCII";

    // The service answers the next commit with a time-out.
    network->Service().Script().savedGames = {"TimeoutError"};
    cloud->SetMode(Mode::ingame_synched);
    cloud->SaveData("P", "<Profile/>", 130.0f, 3.0f, localHistory, 5.0f);
    platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(uploadError, TqCloud::eTqCloudSaveUploadError::timeout);
    EXPECT_EQ(errorMessage, "TimeoutError");
    EXPECT_EQ(cloud->State(), TqCloud::eTqCloudState::idle);
}

TEST_F(TqCloudGooglePlayTest, OpensAtMostOnceInFiveSecondsAndUploadsFailUntilOpen)
{
    // The answers are used up in order: the first open fails and the second succeeds.
    network->Service().Script().savedGames = {"InternalError", "Success"};
    SignIn();
    EXPECT_FALSE(cloud->IsCloudReady()) << "the first open failed";
    localHistory = {GUID_1};
    cloud->SetMode(Mode::ingame_synched);
    // With no opened game there is nothing to write to, so the error is there at once, without a
    // wait. The local save is made all the same.
    cloud->SaveData("P", "<Profile/>", 1.0f, 1.0f, localHistory, 5.0f);
    EXPECT_EQ(uploadError, TqCloud::eTqCloudSaveUploadError::native);
    EXPECT_EQ(errorMessage, "Google Play save is null!");
    EXPECT_EQ(localSaves, 1);
    platform.Wait(ANSWER_WAIT);
    EXPECT_FALSE(cloud->IsCloudReady()) << "the retry waits for five seconds";
    // The waits add up from the start of the sign-in: 2 and 1 make 3 seconds, too early for
    // another try, and 3 more make 6. Synchronize then opens the game, which takes one more
    // answer.
    platform.Wait(3.0f);
    cloud->Synchronize();
    platform.Wait(ANSWER_WAIT);
    EXPECT_TRUE(cloud->IsCloudReady());

    // Signing out through the cloud plugin also signs out of the game network, and the opened game
    // is given up.
    cloud->SignOut();
    EXPECT_FALSE(cloud->IsCloudReady());
    EXPECT_FALSE(network->IsAuthenticated());
}

TEST_F(TqCloudGooglePlayTest, OfflineNothingGoesUpOrComesDownAndTheLocalSaveGoesOn)
{
    SignIn();
    ASSERT_TRUE(cloud->IsCloudReady());
    localHistory = {GUID_1};
    cloud->SetMode(Mode::ingame_synched);
    cloud->SaveData("P", "<Profile exp=\"1\"/>", 10.0f, 1.0f, localHistory, 5.0f);
    platform.Wait(ANSWER_WAIT);
    ASSERT_EQ(uploads, 1);
    // Kept for the comparison at the end, which shows that the offline save did not change the
    // stored game.
    const double playedOnline = cloud->OpenedSavedGame()->totalTimePlayedSeconds;

    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::NotReachable);
    cloud->SaveData("P", "<Profile exp=\"2\"/>", 20.0f, 2.0f, localHistory, 5.0f);
    platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(uploads, 1) << "nothing went up";
    // The time-out arrives within the one second waited here, although the limit passed to
    // SaveData was five. The failure comes from the answer, not from the plugin's own clock.
    EXPECT_EQ(uploadError, TqCloud::eTqCloudSaveUploadError::timeout);
    EXPECT_EQ(localSaves, 2) << "the local save still took the new GUID";
    // Being offline does not stop a download from starting, so the result of LoadData alone does
    // not promise an answer from the cloud.
    EXPECT_TRUE(cloud->LoadData(5.0f));
    platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(downloadError, TqCloud::eTqCloudSaveDownloadError::timeout);
    EXPECT_EQ(cloud->State(), TqCloud::eTqCloudState::idle);

    // Back online, the cloud still holds the last upload, and the local save is ahead of it.
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork);
    downloaded.reset();
    ASSERT_TRUE(cloud->LoadData(5.0f));
    platform.Wait(ANSWER_WAIT);
    // The local history has gained one GUID per save and the cloud holds the history of the first,
    // so the cloud's current GUID is found in the local one.
    EXPECT_EQ(downloaded, SaveState::LocalSaveContainsCloudSave);
    EXPECT_EQ(cloud->OpenedSavedGame()->totalTimePlayedSeconds, playedOnline);

    // A sign-in offline fails, and the player's choice to be signed in stays.
    network->Logout();
    // Set after Logout, so that the check below reads this choice and not whatever signing out
    // left behind.
    TqGameNetwork::SetGameNetworkLoginState(TqGameNetwork::eGameNetworkLoginState::userLogin);
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::NotReachable);
    SignIn();
    EXPECT_FALSE(network->IsAuthenticated());
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), TqGameNetwork::eGameNetworkLoginState::userLogin);
    // Reachability is set through a static call, so it is put back before the test ends.
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(TqHeadlessSavedGamesTest, CommitsWholeGamesKeepsTheLongestPlayTimeAndRefusesBadInput)
{
    test::PlatformWorld platform;
    // The second argument limits the data of one game to 64 bytes, which is why 65 are refused
    // below.
    const TqHeadlessSavedGames store("PowderHound", 64);
    std::shared_ptr<TqSavedGameMetadata> first;
    std::shared_ptr<TqSavedGameMetadata> second;
    // Both handles are opened before anything is committed, like two devices that start from the
    // same empty game.
    ASSERT_EQ(store.Open("CLOUD_KEY_LITE.txt", first), TqSavedGameStatus::Success);
    ASSERT_EQ(store.Open("CLOUD_KEY_LITE.txt", second), TqSavedGameStatus::Success);
    EXPECT_TRUE(first->description.empty());
    EXPECT_EQ(store.Commit(*first, 100.0, "day one", "long"), TqSavedGameStatus::Success);
    // A commit with less play time than the stored game still returns Success, but the stored game
    // wins: 50 is below 100, so the handle takes over "day one". A caller has to look at the
    // metadata to learn which save was kept.
    EXPECT_EQ(store.Commit(*second, 50.0, "day two", "short"), TqSavedGameStatus::Success);
    EXPECT_EQ(second->description, "day one") << "another device played longer";
    std::string data;
    EXPECT_EQ(store.Read(*second, data), TqSavedGameStatus::Success);
    EXPECT_EQ(data, "long");
    EXPECT_EQ(store.Commit(*first, 150.0, "day three", "longer"), TqSavedGameStatus::Success);

    // An empty name, a path to the parent folder, a name with a separator and one with a leading
    // dot. Names become file names in the store's folder, so none of these may be opened.
    for (const char* name : {"", "../settings.db", "a/b", ".hidden"})
    {
        std::shared_ptr<TqSavedGameMetadata> bad;
        EXPECT_EQ(store.Open(name, bad), TqSavedGameStatus::BadInputError) << name;
    }
    // One fault each: data over the limit, a line break in the description and a negative play
    // time. The status matters here, because a play time below the stored 150 would by itself
    // return Success and leave the data unchanged too.
    EXPECT_EQ(store.Commit(*first, 1.0, "x", std::string(65, 'x')), TqSavedGameStatus::BadInputError);
    EXPECT_EQ(store.Commit(*first, 1.0, "line\nbreak", "x"), TqSavedGameStatus::BadInputError);
    EXPECT_EQ(store.Commit(*first, -1.0, "x", "x"), TqSavedGameStatus::BadInputError);
    EXPECT_EQ(store.Read(*first, data), TqSavedGameStatus::Success);
    EXPECT_EQ(data, "longer") << "refused commits changed nothing";

    // The temporary stream is closed at the end of this statement, so the damaged metadata is on
    // disk before Open reads it. Open then reports an error and leaves the pointer null; it does
    // not start an empty game over the old one.
    std::ofstream(store.Folder() / "CLOUD_KEY_LITE.txt.meta", std::ios::trunc) << "garbage";
    std::shared_ptr<TqSavedGameMetadata> damaged;
    EXPECT_EQ(store.Open("CLOUD_KEY_LITE.txt", damaged), TqSavedGameStatus::InternalError);
    EXPECT_EQ(damaged, nullptr);
    // Each player name has a folder of its own under one shared parent. A name made of dots and
    // separators must not turn into a path that leads out of it.
    EXPECT_EQ(TqHeadlessSavedGames("Someone else", 64).Folder().parent_path(), store.Folder().parent_path());
    EXPECT_NE(TqHeadlessSavedGames("../..", 64).Folder().filename(), "..");
}

TEST(TqBackendLeaderboardBaseTest, AnEntryReadsAsNamePositionAndScore)
{
    using Base = TqBackend::TqBackendLeaderboardBase;
    // The seven play counts add up to 28. The text has the name, the position and the score, but
    // not the id.
    Base::LeaderboardEntry entry{"id-1", "PowderHound", 3, 18250, {1, 2, 3, 4, 5, 6, 7}};
    EXPECT_EQ(entry.ToString(), "PowderHound:pos:3:score:18250");
    EXPECT_EQ(entry.data.GetTotalPlayCount(), 28);
    EXPECT_TRUE(Base::StaticClass().IsAbstract());
}
