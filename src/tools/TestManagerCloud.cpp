/*
 * Simulates a cloud-save service in the stored settings to exercise the TqCloud plugin. Upload and
 * Download first store a delay and an error to simulate, then call the plugin, whose requests come
 * back through the simulation hooks. After the delay a named invoke writes or reads the stored
 * cloud text and reports to the plugin. The plugin's events set m_debugState, which chooses the
 * buttons of the next GUI pass. Both saves carry a GUID history, by which they are compared, and
 * InitDebug has to bind the plugin before any transfer starts.
 */
#include "tools/TestManagerCloud.h"

#include "engine/core/Log.h"
#include "engine/math/Guid.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/InvariantNumber.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/ImmediateGui.h"

#include "foundation/TqUtils.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"
#include "platform/TqPlugins.h"
#include "tools/TestManager.h"

#include <algorithm>
#include <stdexcept>

ENGINE_REGISTER_CLASS(TestManagerCloud);
ENGINE_REGISTER_CLASS(TestManagerCloud::TestCloudData);

namespace
{

using TqPlugin::TqCloud;
using TqPlugin::TqCloudSave;
using Data = TestManagerCloud::TestCloudData;
using engine::ImmediateGui;

constexpr float BOX_HEIGHT = 0.5f;
constexpr float GROUP_GAP = 10.0f;
constexpr float DATA_GAP = 5.0f;
constexpr float UNLOCKS_PER_PROGRESS = 10.0f;
constexpr float BASE_PROGRESS = 0.12f;

// The one live screen, which the plugin's static callbacks reach.
engine::Ref<TestManagerCloud>& LiveScreen()
{
    static engine::Ref<TestManagerCloud> screen;
    return screen;
}

TestManagerCloud* FindScreen()
{
    // The registered screen comes first; the scene is searched only when there is none, so that a
    // simulated transfer can still find a component to run its delay.
    if (TestManagerCloud* screen = LiveScreen().Get())
    {
        return screen;
    }
    return engine::FindObjectOfType<TestManagerCloud>();
}

// Setting or deleting a key does not write the settings out by itself, so each change of a debug
// save is followed by this.
void Flush()
{
    engine::StoredSettings::Save();
}

} // namespace

const engine::ClassInfo& TestManagerCloud::TestCloudData::StaticClass()
{
    // Registers by name the members that make up the saved record. SomeDate goes through its text
    // getter and setter instead of as a field, and the progress is left out because
    // GetGameProgress computes it from BoringUnlocks.
    static const engine::ClassInfo info = engine::ClassBuilder<Data, TqSerializable>("TestCloudData")
                                              .Field("BoringData", &Data::BoringData)
                                              .Field("BoringFloat", &Data::BoringFloat)
                                              .Field("BoringUnlocks", &Data::BoringUnlocks)
                                              .Field("UserSyncedWithCloud", &Data::UserSyncedWithCloud)
                                              .Field("SaveGUIDHistory", &Data::SaveGUIDHistory)
                                              .Field("TotalSecondsPlayed", &Data::TotalSecondsPlayed)
                                              .Property("SomeDate", &Data::SomeDateString, &Data::SetSomeDateString)
                                              .Build();
    return info;
}

// Turns the unlock count into a share from 0 to 1: no unlocks give 0.12, 5 give 0.62, and 9 give
// 1.02, which is clamped to 1.
float TestManagerCloud::TestCloudData::GetGameProgress() const
{
    return std::clamp(static_cast<float>(BoringUnlocks) / UNLOCKS_PER_PROGRESS + BASE_PROGRESS, 0.0f, 1.0f);
}

// Appends the GUID as the newest entry and keeps the history within MAX_GUID_HISTORY. At the limit
// the oldest entry goes; in a history two over it, three go, which leaves room for exactly one.
// Duplicates are not filtered out.
void TestManagerCloud::TestCloudData::AddGUIDToHistory(const std::string& aGUID)
{
    if (SaveGUIDHistory.size() >= MAX_GUID_HISTORY)
    {
        SaveGUIDHistory.erase(SaveGUIDHistory.begin(),
                              SaveGUIDHistory.begin() +
                                  static_cast<std::ptrdiff_t>(SaveGUIDHistory.size() - MAX_GUID_HISTORY + 1));
    }
    SaveGUIDHistory.emplace_back(aGUID);
}

// The last history entry is the current GUID. An empty history is given a new one, so that
// repeated calls return the same GUID; that entry stays in memory only until the record is next
// saved.
std::string TestManagerCloud::TestCloudData::GetCurrentGUID()
{
    if (SaveGUIDHistory.empty())
    {
        SaveGUIDHistory.emplace_back(engine::Guid::NewGuid());
    }
    return SaveGUIDHistory.back().value;
}

bool TestManagerCloud::TestCloudData::HistoryContainsGUID(const std::string& aGUID) const
{
    return std::any_of(SaveGUIDHistory.begin(), SaveGUIDHistory.end(),
                       [&aGUID](const TqPlugin::TqCloudGuid& aEntry) { return aEntry.value == aGUID; });
}

std::string TestManagerCloud::TestCloudData::SomeDateString() const
{
    return TqPlugin::TqTime::Text(SomeDate);
}

// A text that cannot be parsed leaves the previous date in place, and the log is the only sign of
// it, as the setter returns nothing.
void TestManagerCloud::TestCloudData::SetSomeDateString(const std::string& aText)
{
    std::string reason;
    if (const std::optional<TqPlugin::TqDateTime> date = TqCloudSave::ParseDate(aText, reason))
    {
        SomeDate = *date;
        return;
    }
    engine::Log::Error(std::string(TqCloudSave::DATE_PARSE_ERROR) + reason);
}

void TestManagerCloud::TestCloudData::DrawDebugGUI() const
{
    using engine::InvariantNumber;
    ImmediateGui::Label("BoringData={" + BoringData + "}");
    ImmediateGui::Label("BoringFloat={" + InvariantNumber::Format(BoringFloat) + "}");
    ImmediateGui::Label("BoringUnlocks={" + std::to_string(BoringUnlocks) + "}");
    for (std::size_t index = 0; index < SaveGUIDHistory.size(); ++index)
    {
        ImmediateGui::Label("SaveGUIDHistory[" + std::to_string(index) + "]={" + SaveGUIDHistory[index].value + "}");
    }
    ImmediateGui::Label("TotalSecondsPlayed={" + InvariantNumber::Format(TotalSecondsPlayed) + "}");
    ImmediateGui::Label("GameProgress={" + InvariantNumber::Format(GetGameProgress()) + "}");
    ImmediateGui::Label("SomeDateString={" + SomeDateString() + "}");
    ImmediateGui::Label("DeviceName={" + TqEtcetera::Facts().deviceModel + "}");
    ImmediateGui::Label("UserSyncedWithCloud={" + engine::EnumName(UserSyncedWithCloud) + "}");
}

const engine::ClassInfo& TestManagerCloud::StaticClass()
{
    // The two method names are the strings given to Invoke and CancelInvoke, so a rename has to
    // change the registration and those calls together.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerCloud, TestManagerBase>("TestManagerCloud")
            .Field("developmentBuild", &TestManagerCloud::developmentBuild)
            .Method("DebugSaveStringToCloud", &TestManagerCloud::DebugSaveStringToCloud)
            .Method("DebugDownloadCompleteInvoke", &TestManagerCloud::DebugDownloadCompleteInvoke)
            .Build();
    return info;
}

TqCloud* TestManagerCloud::Cloud()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->Cloud() : nullptr;
}

void TestManagerCloud::Awake()
{
    // The base adds the log console, which has to exist before EnableDebug can log anything.
    TestManagerBase::Awake();
    // A refusal is logged instead of leaving Awake as an exception; the screen then stays unbound,
    // and OnDestroy has nothing to remove.
    try
    {
        EnableDebug();
    }
    catch (const std::logic_error& error)
    {
        engine::Log::Error(error.what());
    }
}

// Guards the whole simulation: with developmentBuild off it throws before the plugin is touched,
// so no hook is installed from here.
void TestManagerCloud::EnableDebug()
{
    if (!developmentBuild)
    {
        throw std::logic_error(RELEASE_REFUSAL);
    }
    InitDebug();
}

// Connects this screen to the plugin, loads the local save and resumes from its stored answer:
// "no" goes straight to the game, "yes" starts a download, and "none" or a missing save leaves the
// choice to DrawCloudNone.
void TestManagerCloud::InitDebug()
{
    TqCloud* cloud = Cloud();
    if (cloud == nullptr)
    {
        engine::Log::Error("TestManagerCloud: no cloud plugin in the registry");
        return;
    }
    // This and the binding come before the first download, because the plugin's callbacks and the
    // delayed answer find the screen through LiveScreen.
    LiveScreen() = this;
    BindPlugin(*cloud);
    LoadDebugLocalSave();
    if (m_debugLocalData == nullptr)
    {
        return;
    }
    if (m_debugLocalData->UserSyncedWithCloud == Data::eUserCloudSaveChoice::no)
    {
        m_gameState = eFakeGameState::game;
    }
    else if (m_debugLocalData->UserSyncedWithCloud == Data::eUserCloudSaveChoice::yes)
    {
        LoadDebugCloudSave(eDownloadError::none);
    }
}

// The callbacks reach the live screen, not this one: a later visit makes a new screen,
// and the plugin outlives both.
void TestManagerCloud::BindPlugin(TqCloud& aCloud)
{
    aCloud.isDebug = true;
    // The static callbacks are assigned, so a later screen replaces them instead of adding a
    // second set. They stay in place after this screen is gone, which is why each one checks for a
    // live screen.
    TqCloud::PerformLocalSaveWithGUID = [](const std::string& aGUID) {
        engine::Log::Info("PerformLocalSaveWithGUID:" + aGUID);
        if (TestManagerCloud* screen = LiveScreen().Get())
        {
            screen->SaveDebugLocalSave(aGUID);
        }
    };
    TqCloud::GetLocalSaveGUID = [] {
        TestManagerCloud* screen = LiveScreen().Get();
        return screen != nullptr && screen->m_debugLocalData ? screen->m_debugLocalData->GetCurrentGUID()
                                                             : std::string(TqCloud::NO_SAVE_GUID);
    };
    TqCloud::DoesLocalSaveHistoryContainGuid = [](const std::string& aGUID) {
        const TestManagerCloud* screen = LiveScreen().Get();
        return screen != nullptr && screen->m_debugLocalData && screen->m_debugLocalData->HistoryContainsGUID(aGUID);
    };
    // A test record is the tester's progress; without one there is none to keep.
    TqCloud::GetLocalSaveHasUserProgress = [] {
        const TestManagerCloud* screen = LiveScreen().Get();
        return screen != nullptr && screen->m_debugLocalData != nullptr;
    };
    // The plugin's upload, download and cancel requests arrive here. The first argument of the
    // transfer hooks is ignored, since there is one debug cloud save under one key.
    TqCloud::s_debugSimulation = {[](const std::string&, const std::string& aText) { SimulateUpload(aText); },
                                  [](const std::string&) { SimulateDownload(); }, [] { CancelInvokes(); }};
    // These handlers are added, not assigned, and all but the first capture this screen, so their
    // tokens are kept and OnDestroy must remove them before the screen goes.
    m_uploadedToken = TqCloud::OnCloudSaveUploaded.Add([] { engine::Log::Info("OnCloudSaveUploaded"); });
    m_downloadedToken = TqCloud::OnCloudSaveDownloaded.Add(
        [this](TqCloud::eTqCloudSaveState aState, TqCloudSave* aRecord) { OnDownloaded(aState, aRecord); });
    m_downloadErrorToken =
        TqCloud::OnCloudSaveDownloadError.Add([this](eDownloadError aKind, const std::string& aText) {
            CancelInvoke("DebugDownloadCompleteInvoke");
            engine::Log::Error("OnCloudSaveDownloadError!\nError:" + engine::EnumName(aKind) + "\nMessage:" + aText);
            m_debugState = eTqCloudDebugState::Error;
        });
    m_uploadErrorToken = TqCloud::OnCloudSaveUploadError.Add([this](eUploadError aKind, const std::string& aText) {
        engine::Log::Error("OnCloudSaveUploadError!\nError:" + engine::EnumName(aKind) + "\nMessage:" + aText);
        m_debugState = eTqCloudDebugState::Error;
    });
    m_bound = true;
}

void TestManagerCloud::OnDestroy()
{
    if (!m_bound)
    {
        return;
    }
    TqCloud::OnCloudSaveUploaded.Remove(m_uploadedToken);
    TqCloud::OnCloudSaveDownloaded.Remove(m_downloadedToken);
    TqCloud::OnCloudSaveDownloadError.Remove(m_downloadErrorToken);
    TqCloud::OnCloudSaveUploadError.Remove(m_uploadErrorToken);
    // A newer screen may have registered itself before this one is destroyed, and its entry has to
    // stay.
    if (LiveScreen().Get() == this)
    {
        LiveScreen() = nullptr;
    }
}

void TestManagerCloud::OnDownloaded(TqCloud::eTqCloudSaveState aState, TqCloudSave* aRecord)
{
    using eState = TqCloud::eTqCloudSaveState;
    // The plugin repeats its read request each second while it waits; once one answer
    // ended the transfer, the others would end a later transfer that they do not belong to.
    CancelInvoke("DebugDownloadCompleteInvoke");
    engine::Log::Info("OnCloudSaveDownloaded:" + engine::EnumName(aState));
    // The copy lets the screen keep and edit the record independently of the plugin's. A null
    // record clears it, and the right-hand box then shows the cloud data as empty.
    m_debugCloudData = aRecord != nullptr ? std::make_unique<TqCloudSave>(*aRecord) : nullptr;
    // Translates the plugin's result into the state that DrawDebugBlock draws. Each known value
    // returns, so the line after the switch is reached only by a value outside the enumeration,
    // which leaves m_debugState unchanged.
    switch (aState)
    {
        case eState::NoLocalSave:
            m_debugState = eTqCloudDebugState::NoLocalSave;
            return;
        case eState::NoCloudSave:
            m_debugState = eTqCloudDebugState::NoCloudSave;
            return;
        case eState::Synchronized:
            m_debugState = eTqCloudDebugState::CloudMatchesLocal;
            return;
        case eState::LocalSaveContainsCloudSave:
            m_debugState = eTqCloudDebugState::LocalSaveContainsCloudSave;
            return;
        case eState::CloudSaveContainsLocalSave:
            m_debugState = eTqCloudDebugState::CloudSaveContainsLocalSave;
            return;
        case eState::Conflicted:
            m_debugState = eTqCloudDebugState::Conflict;
            return;
        case eState::Error:
            engine::Log::Error("ERROR DOWNLOADING CLOUD SAVE!");
            m_debugState = eTqCloudDebugState::Error;
            return;
    }
    engine::Log::Error("OnCloudSaveDownloaded: unknown save state " + engine::EnumName(aState));
}

// Schedules the answer after UploadDelay and keeps the text for it. DebugSaveStringToCloud later
// takes both the text and the simulated error from m_debugUploadInfo, so Upload has to create that
// object first.
void TestManagerCloud::SimulateUpload(const std::string& aString)
{
    if (m_debugUploadInfo == nullptr)
    {
        engine::Log::Error("Cannot debug upload because the upload info is null!");
        return;
    }
    if (TestManagerCloud* screen = FindScreen())
    {
        screen->Invoke("DebugSaveStringToCloud", m_debugUploadInfo->UploadDelay);
    }
    m_debugUploadInfo->UploadString = aString;
}

// Schedules the answer after DownloadDelay. Without a screen there is no component to run the
// delay, so the answer is given at once.
void TestManagerCloud::SimulateDownload()
{
    if (m_debugDownloadInfo == nullptr)
    {
        engine::Log::Error("Cannot debug download because the download info is null!");
        return;
    }
    if (TestManagerCloud* screen = FindScreen())
    {
        screen->Invoke("DebugDownloadCompleteInvoke", m_debugDownloadInfo->DownloadDelay);
        return;
    }
    DebugDownloadComplete();
}

void TestManagerCloud::CancelInvokes()
{
    if (TestManagerCloud* screen = FindScreen())
    {
        screen->CancelInvoke("DebugSaveStringToCloud");
        screen->CancelInvoke("DebugDownloadCompleteInvoke");
    }
}

// Plays the server's end of an upload. A simulated error is reported without touching the stored
// cloud save. Otherwise the text is stored and flushed first and the plugin told last, so that a
// download started from that report reads the new text.
void TestManagerCloud::DebugSaveStringToCloud()
{
    TqCloud* cloud = Cloud();
    if (cloud == nullptr || m_debugUploadInfo == nullptr)
    {
        return;
    }
    if (m_debugUploadInfo->SimulateError != eUploadError::none)
    {
        cloud->DEBUG_OnCloudSaveUploadError(m_debugUploadInfo->SimulateError, SIMULATED_ERROR);
        return;
    }
    // Refers into m_debugUploadInfo, so it must not be used after a call that may start another
    // upload, which replaces that object.
    const std::string& text = m_debugUploadInfo->UploadString;
    if (std::unique_ptr<TqCloudSave> record = TqCloudSave::Read(text))
    {
        m_debugCloudData = std::move(record);
    }
    else
    {
        engine::Log::Error("Serialized cloud data is null?!?!");
    }
    engine::StoredSettings::SetString(DEBUG_CLOUD_SAVE_KEY, text);
    Flush();
    cloud->DEBUG_OnUploadComplete();
}

void TestManagerCloud::DebugDownloadCompleteInvoke()
{
    DebugDownloadComplete();
}

// Plays the server's end of a download and needs no screen. An answer that comes when the plugin
// is no longer downloading, for instance after it gave up waiting, is dropped. Otherwise the
// plugin gets the simulated error or the stored text, which is empty when nothing has been saved.
void TestManagerCloud::DebugDownloadComplete()
{
    TqCloud* cloud = Cloud();
    if (cloud == nullptr || m_debugDownloadInfo == nullptr || cloud->State() != TqCloud::eTqCloudState::downloading)
    {
        return;
    }
    if (m_debugDownloadInfo->SimulateError != eDownloadError::none)
    {
        cloud->DEBUG_OnCloudSaveDownloadError(m_debugDownloadInfo->SimulateError, SIMULATED_ERROR);
        return;
    }
    cloud->DEBUG_OnSyncComplete(engine::StoredSettings::GetString(DEBUG_CLOUD_SAVE_KEY, ""));
}

// Saves the local record under the given GUID. The play time, history and date are changed before
// ToXML, because the text is taken from the record as it stands. If the XML comes out empty, the
// stored save stays as it was while the record in memory keeps the changes. Without a record
// nothing happens.
void TestManagerCloud::SaveDebugLocalSave(const std::string& aSaveGUID)
{
    if (m_debugLocalData == nullptr)
    {
        return;
    }
    const float now = engine::Time::RealtimeSinceStartup();
    // Adds only the time since the last save: with that at 30 s and now at 42.5 s, 12.5 s. Moving
    // the mark keeps the next save from counting them again.
    m_debugLocalData->TotalSecondsPlayed += now - debugTimeSinceLastSave;
    debugTimeSinceLastSave = now;
    m_debugLocalData->AddGUIDToHistory(aSaveGUID);
    m_debugLocalData->SomeDate = TqPlugin::TqTime::DeviceNow();
    if (const std::string text = m_debugLocalData->ToXML(); !text.empty())
    {
        engine::StoredSettings::SetString(DEBUG_LOCAL_SAVE_KEY, text);
        Flush();
    }
}

void TestManagerCloud::SaveWithNewGuid()
{
    SaveDebugLocalSave(engine::Guid::NewGuid());
}

void TestManagerCloud::NewLocalSave()
{
    m_debugLocalData = std::make_unique<Data>();
    SaveWithNewGuid();
}

// Clears both the stored text and the record in memory, so m_debugLocalData is null afterwards and
// callers must create a new one before using it.
void TestManagerCloud::DeleteDebugLocalSave()
{
    engine::StoredSettings::DeleteKey(DEBUG_LOCAL_SAVE_KEY);
    Flush();
    m_debugLocalData.reset();
    engine::Log::Info("Debug local save deleted!");
}

void TestManagerCloud::DeleteDebugCloudSave()
{
    engine::StoredSettings::DeleteKey(DEBUG_CLOUD_SAVE_KEY);
    Flush();
    m_debugCloudData.reset();
    engine::Log::Info("Debug cloud save deleted!");
}

void TestManagerCloud::LoadDebugLocalSave()
{
    const std::string text = engine::StoredSettings::GetString(DEBUG_LOCAL_SAVE_KEY, "");
    if (!text.empty())
    {
        m_debugLocalData = TqSerializable::FromXML<Data>(text);
    }
}

void TestManagerCloud::LoadDebugCloudSave(eDownloadError aError)
{
    Download(m_debugInternetDelay, aError);
}

// The delay and the error must be in place before LoadData, because the plugin's request ends in
// SimulateDownload, which reads them. They stay there for repeated requests of the same transfer.
void TestManagerCloud::Download(float aDelay, eDownloadError aError)
{
    m_debugDownloadInfo = std::make_unique<TqCloudDebugDownload>(aDelay, aError);
    if (TqCloud* cloud = Cloud())
    {
        cloud->LoadData(m_debugTimeout);
    }
}

// Replaces the upload info before the plugin is asked, as Download does; the text to store is
// supplied later by SimulateUpload.
void TestManagerCloud::Upload(float aDelay, eUploadError aError)
{
    m_debugUploadInfo = std::make_unique<TqCloudDebugUpload>(aDelay, aError);
    UploadLocalSave();
}

void TestManagerCloud::UploadLocalSave()
{
    engine::Log::Info("UPLOADING LOCAL SAVE");
    TqCloud* cloud = Cloud();
    if (cloud == nullptr || m_debugLocalData == nullptr)
    {
        return;
    }
    std::vector<std::string> history;
    for (const TqPlugin::TqCloudGuid& guid : m_debugLocalData->SaveGUIDHistory)
    {
        history.push_back(guid.value);
    }
    cloud->SaveData(TqCloudSave::DEFAULT_PLAYER_NAME, m_debugLocalData->ToXML(), m_debugLocalData->TotalSecondsPlayed,
                    m_debugLocalData->GetGameProgress(), history, m_debugTimeout);
}

void TestManagerCloud::OverrideCloudSaveWithLocalSave()
{
    Upload(m_debugInternetDelay, eUploadError::none);
}

// Rebuilds the local record from the game data inside the cloud record, then saves it under the
// cloud's current GUID instead of a new one, so that both sides end on the same GUID.
void TestManagerCloud::OverrideLocalSaveWithCloudSave()
{
    if (m_debugCloudData == nullptr)
    {
        engine::Log::Error("No cloud save to take the local save from.");
        return;
    }
    m_debugLocalData = TqSerializable::FromXML<Data>(m_debugCloudData->GameDataXML);
    SaveDebugLocalSave(m_debugCloudData->GetCurrentGUID());
}

// Acts as a second device: takes the game data out of the cloud record, adds one unlock, packs it
// back and stores the record under a new GUID that the local history does not contain. The plugin
// is not told, so it meets the change only at a later download.
void TestManagerCloud::IncreaseCloudProgress()
{
    if (m_debugCloudData == nullptr)
    {
        engine::Log::Error("No cloud save to progress.");
        return;
    }
    std::unique_ptr<Data> cloudGame = TqSerializable::FromXML<Data>(m_debugCloudData->GameDataXML);
    if (cloudGame == nullptr)
    {
        return;
    }
    cloudGame->BoringUnlocks += 1;
    m_debugCloudData->GameDataXML = cloudGame->ToXML();
    m_debugCloudData->AddGUIDToHistory(engine::Guid::NewGuid());
    engine::StoredSettings::SetString(DEBUG_CLOUD_SAVE_KEY, m_debugCloudData->ToXML());
    Flush();
}

// The left box shows one page, chosen by the plugin's mode first and by m_gameState only when the
// plugin is neither in game nor synchronizing; the right box shows both records. The early return
// comes before a box is begun, so it leaves none open.
void TestManagerCloud::DrawGUI()
{
    const TqCloud* cloud = Cloud();
    if (cloud == nullptr || !cloud->isDebug)
    {
        ImmediateGui::Label("isDebug==false!!!");
        return;
    }
    using eMode = TqCloud::eTqCloudMode;
    TqUtils::BeginLayoutBox("CLOUDLEFT", TqUtils::eLayoutBoxPosition::left_of_screen, BOX_HEIGHT);
    const eMode mode = cloud->Mode();
    ImmediateGui::Label("TqCLOUD MODE:" + engine::EnumName(mode));
    ImmediateGui::Label("m_gameState:" + engine::EnumName(m_gameState));
    if (mode == eMode::ingame_synched || mode == eMode::ingame_unsynched || mode == eMode::ingame_conflicted)
    {
        ImmediateGui::Label("You are ingame with TqCloudMode:" + engine::EnumName(mode));
        DrawGameGUI();
    }
    else if (mode == eMode::synchronizing)
    {
        DrawCloudSynchronizing();
    }
    else if (m_gameState == eFakeGameState::reset)
    {
        if (ImmediateGui::Button("RESET GAME TO RESYNC WITH CLOUD"))
        {
            // No test here matches init, so while the plugin's mode stays the same the next pass
            // goes to DrawCloudNone, which starts a download if the answer is "yes".
            m_gameState = eFakeGameState::init;
        }
    }
    else if (m_gameState == eFakeGameState::game)
    {
        ImmediateGui::Label("GAME STARTED WITH NO CLOUD");
        DrawGameGUI();
    }
    else
    {
        DrawCloudNone();
    }
    TqUtils::EndLayoutBox();
    DrawSaveDataGUI();
}

// Leads to a sync choice one step per pass: create a save, answer the question, then follow the
// answer. An answer is saved at once, and the switch acts on it in the next pass.
void TestManagerCloud::DrawCloudNone()
{
    if (m_debugLocalData == nullptr)
    {
        if (ImmediateGui::Button("Create new local save"))
        {
            NewLocalSave();
            if (TqCloud* cloud = Cloud())
            {
                cloud->SetMode(TqCloud::eTqCloudMode::none);
            }
        }
        return;
    }
    switch (m_debugLocalData->UserSyncedWithCloud)
    {
        case Data::eUserCloudSaveChoice::none:
            ImmediateGui::Label("Do you want to sync your data to the cloud?");
            if (ImmediateGui::Button("Yes"))
            {
                m_debugLocalData->UserSyncedWithCloud = Data::eUserCloudSaveChoice::yes;
                SaveWithNewGuid();
            }
            if (ImmediateGui::Button("No"))
            {
                m_debugLocalData->UserSyncedWithCloud = Data::eUserCloudSaveChoice::no;
                SaveWithNewGuid();
            }
            return;
        case Data::eUserCloudSaveChoice::no:
            m_gameState = eFakeGameState::game;
            return;
        case Data::eUserCloudSaveChoice::yes:
            // Asked on every pass until the plugin takes the download.
            LoadDebugCloudSave(eDownloadError::none);
            return;
    }
}

void TestManagerCloud::DrawGameGUI()
{
    if (ImmediateGui::Button("GAMEPLAY: Increase game progress") && m_debugLocalData)
    {
        m_debugLocalData->BoringUnlocks += 1;
        SaveWithNewGuid();
    }
    if (ImmediateGui::Button("OPTION MENU: Delete all progress"))
    {
        // Read before DeleteDebugLocalSave resets the record that holds it.
        const Data::eUserCloudSaveChoice answer =
            m_debugLocalData ? m_debugLocalData->UserSyncedWithCloud : Data::eUserCloudSaveChoice::none;
        DeleteDebugLocalSave();
        NewLocalSave();
        m_debugLocalData->UserSyncedWithCloud = answer;
        if (answer == Data::eUserCloudSaveChoice::yes)
        {
            UploadLocalSave();
        }
    }
    if (ImmediateGui::Button("OPTION MENU: Enable cloud sync"))
    {
        // SaveWithNewGuid does nothing without a record, so one is created first.
        if (m_debugLocalData == nullptr)
        {
            m_debugLocalData = std::make_unique<Data>();
        }
        m_debugLocalData->UserSyncedWithCloud = Data::eUserCloudSaveChoice::yes;
        SaveWithNewGuid();
        m_gameState = eFakeGameState::reset;
        if (TqCloud* cloud = Cloud())
        {
            cloud->Reset();
        }
    }
}

void TestManagerCloud::DrawCloudSynchronizing()
{
    // DrawGUI has already checked that the plugin exists; this method and DrawNormalGUI rely on
    // that.
    const TqCloud* cloud = Cloud();
    ImmediateGui::Label("===TqCloud DEBUG===");
    ImmediateGui::Label("TqCLOUD STATE:" + engine::EnumName(cloud->State()));
    ImmediateGui::Label("DEBUG STATE:" + engine::EnumName(m_debugState));
    DrawDebugBlock();
    ImmediateGui::Space(GROUP_GAP);
    if (ImmediateGui::Button("Back to MainTestScene"))
    {
        TqApplication::LoadScene(TestManager::MAIN_TEST_SCENE);
    }
}

// Draws the page for m_debugState and moves it on. NoCloudSave and NoLocalSave lead to each other:
// with neither save, "Continue" goes to NoLocalSave, a local save is created there, and "Continue"
// then returns to NoCloudSave, where it can be uploaded.
void TestManagerCloud::DrawDebugBlock()
{
    const auto back = [this](const char* aLabel) {
        if (ImmediateGui::Button(aLabel))
        {
            m_debugState = eTqCloudDebugState::Normal;
        }
    };
    switch (m_debugState)
    {
        case eTqCloudDebugState::Normal:
            DrawNormalGUI();
            return;
        case eTqCloudDebugState::Conflict:
            ImmediateGui::Label("!!!GAME SAVE CONFLICT!!!");
            if (ImmediateGui::Button("USE LOCAL SAVE"))
            {
                OverrideCloudSaveWithLocalSave();
                m_debugState = eTqCloudDebugState::Normal;
            }
            if (ImmediateGui::Button("USE CLOUD SAVE"))
            {
                OverrideLocalSaveWithCloudSave();
                m_debugState = eTqCloudDebugState::Normal;
            }
            return;
        case eTqCloudDebugState::NoCloudSave:
            ImmediateGui::Label("!!!NO CLOUD SAVE!!!");
            if (m_debugLocalData == nullptr)
            {
                if (ImmediateGui::Button("NO LOCAL SAVE: Continue ..."))
                {
                    m_debugState = eTqCloudDebugState::NoLocalSave;
                }
                return;
            }
            if (ImmediateGui::Button("Upload local save to cloud"))
            {
                Upload(m_debugInternetDelay, eUploadError::none);
                m_debugState = eTqCloudDebugState::Normal;
            }
            back("BACK");
            return;
        case eTqCloudDebugState::NoLocalSave:
            if (m_debugLocalData != nullptr)
            {
                if (m_debugCloudData != nullptr)
                {
                    back("LOCAL AND CLOUD SAVES CREATED ... BACK");
                }
                else if (ImmediateGui::Button("NO CLOUD SAVE: Continue ..."))
                {
                    m_debugState = eTqCloudDebugState::NoCloudSave;
                }
                return;
            }
            ImmediateGui::Label("!!!NO LOCAL SAVE!!!");
            // Neither button here changes the state; once a local record exists, the next pass
            // takes the branch above.
            if (m_debugCloudData != nullptr && ImmediateGui::Button("Use cloud save"))
            {
                OverrideLocalSaveWithCloudSave();
            }
            if (ImmediateGui::Button("Create new local save"))
            {
                NewLocalSave();
            }
            return;
        case eTqCloudDebugState::LocalSaveContainsCloudSave:
            ImmediateGui::Label("!!!LOCAL SAVE CONTAINS CLOUD SAVE!!!");
            if (ImmediateGui::Button("Upload local save"))
            {
                OverrideCloudSaveWithLocalSave();
                m_debugState = eTqCloudDebugState::Normal;
            }
            return;
        case eTqCloudDebugState::CloudSaveContainsLocalSave:
            ImmediateGui::Label("!!!CLOUD SAVE CONTAINS LOCAL SAVE!!!");
            if (ImmediateGui::Button("Override local save with cloud save"))
            {
                OverrideLocalSaveWithCloudSave();
                m_debugState = eTqCloudDebugState::Normal;
            }
            return;
        case eTqCloudDebugState::CloudMatchesLocal:
            ImmediateGui::Label("!!!CLOUD MATCHES LOCAL!!!");
            back("BACK");
            return;
        case eTqCloudDebugState::Error:
            ImmediateGui::Label("!!!ERROR IN CLOUD, SEE LOGS!!!");
            back("BACK");
            return;
    }
    throw std::logic_error("TestManagerCloud: unknown debug state");
}

// Shows only a countdown while a transfer runs, so these buttons cannot start a second one; the
// tests appear when the plugin is idle.
void TestManagerCloud::DrawNormalGUI()
{
    TqCloud* cloud = Cloud();
    // The limit less the time already spent in the state: a limit of 10 s, entered at 100 s,
    // leaves 7 s at 103 s.
    const float left = cloud->StateTimeoutTime() - (engine::Time::UnscaledTime() - cloud->StateTime());
    switch (cloud->State())
    {
        case TqCloud::eTqCloudState::uploading:
            ImmediateGui::Label("uploading... timeout=" + engine::InvariantNumber::Format(left));
            return;
        case TqCloud::eTqCloudState::downloading:
            ImmediateGui::Label("downloading... timeout=" + engine::InvariantNumber::Format(left));
            return;
        case TqCloud::eTqCloudState::idle:
            break;
    }
    if (ImmediateGui::Button("Delete debug cloud save"))
    {
        DeleteDebugCloudSave();
    }
    if (ImmediateGui::Button("Delete debug local save"))
    {
        // The deletion comes first, so that the read that follows finds no local save to compare
        // with.
        DeleteDebugLocalSave();
        m_gameState = eFakeGameState::reset;
        cloud->LoadData(m_debugTimeout);
    }
    ImmediateGui::Space(GROUP_GAP);
    ImmediateGui::Label("--PROGRESS TEST--");
    if (m_debugLocalData != nullptr)
    {
        if (ImmediateGui::Button("Increase local progress"))
        {
            m_debugLocalData->BoringUnlocks += 1;
            SaveWithNewGuid();
        }
        if (ImmediateGui::Button("Increase cloud progress (like if playing on other device)"))
        {
            IncreaseCloudProgress();
        }
    }
    DrawUploadTests();
    DrawDownloadTests();
}

// Every test is the same upload with other settings: a simulated error is reported after
// m_debugInternetDelay in place of storing the text. Without a local record there is nothing to
// upload, so only the heading is drawn.
void TestManagerCloud::DrawUploadTests()
{
    ImmediateGui::Space(GROUP_GAP);
    ImmediateGui::Label("--UPLOAD TESTS--");
    if (m_debugLocalData == nullptr)
    {
        return;
    }
    if (ImmediateGui::Button("Upload save"))
    {
        Upload(m_debugInternetDelay, eUploadError::none);
    }
    for (const eUploadError kind : {eUploadError::serialization, eUploadError::native, eUploadError::nointernet})
    {
        if (ImmediateGui::Button("Simulate upload error:" + engine::EnumName(kind)))
        {
            Upload(m_debugInternetDelay, kind);
        }
    }
    if (ImmediateGui::Button("Simulate upload timeout"))
    {
        // The late answer carries no error; the test depends on m_debugLateDelay being longer than
        // m_debugTimeout, so that the plugin gives up first.
        Upload(m_debugLateDelay, eUploadError::none);
    }
}

// Unlike the upload tests, these are drawn without a local record too, since a download can supply
// one.
void TestManagerCloud::DrawDownloadTests()
{
    ImmediateGui::Space(GROUP_GAP);
    ImmediateGui::Label("--DOWNLOAD TESTS--");
    if (ImmediateGui::Button("Download save"))
    {
        Download(m_debugInternetDelay, eDownloadError::none);
    }
    for (const eDownloadError kind :
         {eDownloadError::deserialization, eDownloadError::native, eDownloadError::nointernet})
    {
        if (ImmediateGui::Button("Simulate download error:" + engine::EnumName(kind)))
        {
            Download(m_debugInternetDelay, kind);
        }
    }
    if (ImmediateGui::Button("Simulate download timeout"))
    {
        Download(m_debugLateDelay, eDownloadError::none);
    }
}

// Shows the records as held in memory, which can be ahead of the stored texts until the next save.
void TestManagerCloud::DrawSaveDataGUI() const
{
    TqUtils::BeginLayoutBox("CLOUDRIGHT", TqUtils::eLayoutBoxPosition::right_of_screen, BOX_HEIGHT);
    if (m_debugLocalData != nullptr)
    {
        ImmediateGui::Label("---LOCAL DATA---");
        m_debugLocalData->DrawDebugGUI();
    }
    else
    {
        ImmediateGui::Label("---LOCAL DATA EMPTY---");
    }
    ImmediateGui::Space(DATA_GAP);
    if (m_debugCloudData != nullptr)
    {
        ImmediateGui::Label("---CLOUD DATA---");
        m_debugCloudData->DrawDebugGUI();
    }
    else
    {
        ImmediateGui::Label("---CLOUD DATA EMPTY---");
    }
    TqUtils::EndLayoutBox();
}
