#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqSerializable.h"
#include "platform/TqCloud.h"
#include "platform/TqTime.h"
#include "tools/TestManagerBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The cloud save test screen. While it runs, the cloud plugin hands its transfers to this
// screen's simulation: an upload is kept as the stored "cloud" copy after a delay, a
// download answers with that copy after a delay, either with an injected error if the
// test asked for one. A small test record stands in for the game's local save. Only a
// development build runs it; a release build refuses at creation.
class TestManagerCloud : public TestManagerBase
{
    ENGINE_CLASS(TestManagerCloud)

public:
    class TestCloudData : public TqSerializable
    {
        ENGINE_CLASS(TestCloudData)

    public:
        enum class eUserCloudSaveChoice : std::int32_t
        {
            none = 0,
            yes = 1,
            no = 2,
        };

        static constexpr std::size_t MAX_GUID_HISTORY = 1000;

        float GetGameProgress() const;
        void AddGUIDToHistory(const std::string& aGUID);
        std::string GetCurrentGUID();
        bool HistoryContainsGUID(const std::string& aGUID) const;
        void DrawDebugGUI() const;
        std::string SomeDateString() const;
        // Text that is not a date leaves the date as it was, with one error line.
        void SetSomeDateString(const std::string& aText);

        std::string BoringData = "A boring string.";
        float BoringFloat = 12.0f;
        int BoringUnlocks = 0;
        eUserCloudSaveChoice UserSyncedWithCloud = eUserCloudSaveChoice::none;
        std::vector<TqPlugin::TqCloudGuid> SaveGUIDHistory;
        float TotalSecondsPlayed = 0.0f;
        // The minimum date until the first local save.
        TqPlugin::TqDateTime SomeDate{};
    };

    using eUploadError = TqPlugin::TqCloud::eTqCloudSaveUploadError;
    using eDownloadError = TqPlugin::TqCloud::eTqCloudSaveDownloadError;

    struct TqCloudDebugUpload
    {
        TqCloudDebugUpload(float aDelay, eUploadError aError)
            : UploadDelay(aDelay)
            , SimulateError(aError)
        {
        }
        float UploadDelay = 1.0f;
        std::string UploadString;
        std::string UploadGuid = TqPlugin::TqCloud::NO_SAVE_GUID;
        eUploadError SimulateError = eUploadError::none;
    };

    struct TqCloudDebugDownload
    {
        TqCloudDebugDownload(float aDelay, eDownloadError aError)
            : DownloadDelay(aDelay)
            , SimulateError(aError)
        {
        }
        float DownloadDelay = 1.0f;
        eDownloadError SimulateError = eDownloadError::none;
    };

    enum class eTqCloudDebugState : std::int32_t
    {
        Normal = 0,
        Conflict = 1,
        NoCloudSave = 2,
        NoLocalSave = 3,
        LocalSaveContainsCloudSave = 4,
        CloudSaveContainsLocalSave = 5,
        CloudMatchesLocal = 6,
        Error = 7,
    };

    enum class eFakeGameState : std::int32_t
    {
        init = 0,
        game = 1,
        reset = 2,
    };

    static constexpr float m_debugTimeout = 10.0f;
    static constexpr float m_debugInternetDelay = 3.0f;
    // Past the plugin's time-out, so the plugin gives up first.
    static constexpr float m_debugLateDelay = 11.0f;
    static constexpr const char* DEBUG_LOCAL_SAVE_KEY = "DEBUG_LOCAL_SAVE";
    static constexpr const char* DEBUG_CLOUD_SAVE_KEY = "DEBUG_CLOUD_SAVE";
    static constexpr const char* RELEASE_REFUSAL = "Cannot run debug code in release application!";
    static constexpr const char* SIMULATED_ERROR = "SIMULATED ERROR";

    // Replaced by each test action; nothing clears them.
    static inline std::unique_ptr<TqCloudDebugUpload> m_debugUploadInfo;
    static inline std::unique_ptr<TqCloudDebugDownload> m_debugDownloadInfo;

    // The plugin's simulated transfers while its debug flag is on.
    static void SimulateUpload(const std::string& aString);
    static void SimulateDownload();
    static void CancelInvokes();
    static void DebugDownloadComplete();

    // Log console first, then the debug set-up (or the release refusal).
    void Awake() override;
    void OnDestroy() override;

    // The delayed completions, called by name.
    void DebugSaveStringToCloud();
    void DebugDownloadCompleteInvoke();

    eTqCloudDebugState DebugState() const { return m_debugState; }
    eFakeGameState GameState() const { return m_gameState; }
    const TestCloudData* LocalData() const { return m_debugLocalData.get(); }
    const TqPlugin::TqCloudSave* CloudData() const { return m_debugCloudData.get(); }

    // Set by the scene: which form of the debug set-up this build runs.
    bool developmentBuild = false;

protected:
    void DrawGUI() override;

private:
    void EnableDebug();
    void InitDebug();
    void BindPlugin(TqPlugin::TqCloud& aCloud);
    void OnDownloaded(TqPlugin::TqCloud::eTqCloudSaveState aState, TqPlugin::TqCloudSave* aRecord);

    void SaveDebugLocalSave(const std::string& aSaveGUID);
    void SaveWithNewGuid();
    void NewLocalSave();
    void DeleteDebugLocalSave();
    void DeleteDebugCloudSave();
    void LoadDebugLocalSave();
    void LoadDebugCloudSave(eDownloadError aError);
    void UploadLocalSave();
    void OverrideCloudSaveWithLocalSave();
    void OverrideLocalSaveWithCloudSave();
    void IncreaseCloudProgress();
    void Download(float aDelay, eDownloadError aError);
    void Upload(float aDelay, eUploadError aError);

    void DrawCloudNone();
    void DrawGameGUI();
    void DrawCloudSynchronizing();
    void DrawSaveDataGUI() const;
    void DrawNormalGUI();
    void DrawUploadTests();
    void DrawDownloadTests();
    void DrawDebugBlock();

    static TqPlugin::TqCloud* Cloud();

    eTqCloudDebugState m_debugState = eTqCloudDebugState::Normal;
    std::unique_ptr<TestCloudData> m_debugLocalData;
    std::unique_ptr<TqPlugin::TqCloudSave> m_debugCloudData;
    eFakeGameState m_gameState = eFakeGameState::init;
    float debugTimeSinceLastSave = 0.0f;
    engine::EventToken m_uploadedToken{};
    engine::EventToken m_downloadedToken{};
    engine::EventToken m_downloadErrorToken{};
    engine::EventToken m_uploadErrorToken{};
    bool m_bound = false;
};

ENGINE_ENUM(TestManagerCloud::TestCloudData::eUserCloudSaveChoice,
            "TestManagerCloud+TestCloudData+eUserCloudSaveChoice", none, yes, no)
ENGINE_ENUM(TestManagerCloud::eTqCloudDebugState, "TestManagerCloud+eTqCloudDebugState", Normal, Conflict, NoCloudSave,
            NoLocalSave, LocalSaveContainsCloudSave, CloudSaveContainsLocalSave, CloudMatchesLocal, Error)
ENGINE_ENUM(TestManagerCloud::eFakeGameState, "TestManagerCloud+eFakeGameState", init, game, reset)
