#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "platform/TqCloudSave.h"
#include "platform/TqHeadlessSavedGames.h"
#include "platform/TqPluginBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TqPlugin
{

// The cloud save protocol: one transfer at a time with its time-out, the events and
// callbacks through which the game takes part, and the comparison of a downloaded copy
// with the local save by GUID lineage. A storage back end supplies the storage
// operations and reports each transfer's end through the completion hooks.
class TqCloud : public TqPluginBase
{
    ENGINE_CLASS(TqCloud)

public:
    enum class eTqCloudMode : std::int32_t
    {
        none = 0,
        synchronizing = 1,
        ingame_synched = 2,
        ingame_unsynched = 3,
        ingame_conflicted = 4,
    };
    enum class eTqCloudState : std::int32_t
    {
        idle = 0,
        downloading = 1,
        uploading = 2,
    };
    enum class eTqCloudSaveDownloadError : std::int32_t
    {
        none = -1,
        deserialization = 0,
        native = 1,
        nointernet = 2,
        timeout = 3,
    };
    enum class eTqCloudSaveUploadError : std::int32_t
    {
        none = -1,
        serialization = 0,
        native = 1,
        nointernet = 2,
        timeout = 3,
    };
    using eTqCloudSaveState = TqCloudSave::eTqCloudSaveState;

    static constexpr const char* CLOUD_KEY = "CLOUD_KEY_LITE.txt";
    static constexpr float CLOUD_STRING_DOWNLOAD_DELTA = 1.0f;
    static constexpr const char* NO_SAVE_GUID = "00000000-0000-0000-0000-000000000000";
    // A downloaded text longer than this is not a record of ours.
    static constexpr std::size_t MAX_RECORD_BYTES = 8 * 1024 * 1024;
    static inline bool CHECK_NETWORK = false;
    static inline bool s_doLogs = false;

    static inline engine::Event<eTqCloudSaveState, TqCloudSave*> OnCloudSaveDownloaded;
    static inline engine::Event<eTqCloudSaveDownloadError, const std::string&> OnCloudSaveDownloadError;
    static inline engine::Event<> OnCloudSaveUploaded;
    static inline engine::Event<eTqCloudSaveUploadError, const std::string&> OnCloudSaveUploadError;
    static inline engine::Event<> OnCloudLoginStart;
    static inline engine::Event<bool> OnCloudLoginEnd;
    static inline engine::Event<> OnCloudSignOut;
    // The game's side of the protocol; each holds one function.
    static inline std::function<void(const std::string&)> PerformLocalSaveWithGUID;
    static inline std::function<std::string()> GetLocalSaveGUID;
    static inline std::function<bool()> GetLocalSaveHasUserProgress;
    static inline std::function<bool(const std::string&)> DoesLocalSaveHistoryContainGuid;

    // The cloud test screen's simulated transfers, used while isDebug is set.
    struct DebugSimulation
    {
        std::function<void(const std::string& aKey, const std::string& aText)> upload;
        std::function<void(const std::string& aKey)> download;
        std::function<void()> cancel;
    };
    static inline DebugSimulation s_debugSimulation;

    bool IsImplemented() const override { return isDebug; }
    void Update() override;
    virtual bool IsAvailable() const { return true; }
    virtual void Synchronize() {}
    virtual void SignOut() {}
    virtual void OnSaveDataFail() {}
    virtual void OnLoadDataFail() {}
    // Throw std::logic_error when no storage answers (outside debug simulation).
    virtual void SetCloudString(const std::string& aKey, const std::string& aText, const TqCloudSave& aRecord);
    virtual void GetCloudString(const std::string& aKey);
    // Compares a downloaded text (empty: storage holds no save) with the local save.
    virtual void OnGetCloudStringComplete(const std::string& aText);

    bool LoadData(float aTimeout);
    void SaveData(const std::string& aPlayerName, const std::string& aGameDataXML, float aTotalSecondsPlayed,
                  float aGameProgress, const std::vector<std::string>& aLocalGuidHistory, float aTimeout);
    void Reset();
    bool HasValidEvents() const;

    eTqCloudMode Mode() const { return m_mode; }
    void SetMode(eTqCloudMode aMode) { m_mode = aMode; }
    eTqCloudState State() const { return m_state; }
    float StateTime() const { return m_setStateTime; }
    float StateTimeoutTime() const { return m_stateTimeoutTime; }
    const TqCloudSave* LastCloudSaveConflict() const { return m_lastCloudSaveConflict.get(); }

    void OnUploadComplete();
    void OnUploadError(eTqCloudSaveUploadError aKind, const std::string& aMessage);
    void OnDownloadError(eTqCloudSaveDownloadError aKind, const std::string& aMessage);
    void OnGetCloudStringDownloading() { m_isCloudStringDownloading = true; }
    void ResetStateTime();
    void CloudLoginStart();
    void CloudLoginEnd(bool aLoggedIn);
    void CloudSignOut();
    void OnLevelLoad(int aLevelIndex) const;

    static std::string DEBUG_GetLocalSaveGUID();
    void DEBUG_OnCloudSaveUploadError(eTqCloudSaveUploadError aKind, const std::string& aMessage);
    void DEBUG_OnCloudSaveDownloadError(eTqCloudSaveDownloadError aKind, const std::string& aMessage);
    void DEBUG_OnSyncComplete(const std::string& aText) { OnGetCloudStringComplete(aText); }
    void DEBUG_OnUploadComplete() { OnUploadComplete(); }

    bool isDebug = false;

protected:
    void SetState(eTqCloudState aState, float aTimeout);
    void GoIdle() { SetState(eTqCloudState::idle, 0.0f); }

    eTqCloudMode m_mode = eTqCloudMode::none;
    eTqCloudState m_state = eTqCloudState::idle;
    float m_setStateTime = 0.0f;
    float m_stateTimeoutTime = 0.0f;
    bool m_isCloudStringDownloading = false;
    float m_lastCloudStringDownloadTime = 0.0f;
    std::unique_ptr<TqCloudSave> m_lastCloudSaveConflict;

private:
    static void CancelSimulations();
    void StepTransfer();
    // The comparison's result for a present local save; empty for the in-game conflict.
    std::optional<eTqCloudSaveState> Compare(TqCloudSave& aCloud, const std::string& aLocalGuid);
};

// Cloud saves in the saved games of the platform game service: one saved game,
// "CLOUD_KEY_LITE.txt", per signed-in player, opened once the player signs in and kept
// open. Its data is the record's text as UTF-8, its description the record's date and its
// played time the record's.
class TqCloudGooglePlayAndroid : public TqCloud
{
    ENGINE_CLASS(TqCloudGooglePlayAndroid)

public:
    static constexpr float MIN_OPEN_DELTA_TIME = 5.0f;

    void Awake() override;
    bool IsImplemented() const override { return true; }
    bool IsAvailable() const override;
    void Synchronize() override;
    void SignOut() override;
    void OnSaveDataFail() override;
    void OnLoadDataFail() override;
    void SetCloudString(const std::string& aKey, const std::string& aText, const TqCloudSave& aRecord) override;
    void GetCloudString(const std::string& aKey) override;

    bool IsCloudReady() const;
    void OpenSavedGame();
    const TqSavedGameMetadata* OpenedSavedGame() const { return m_openedSavedGame.get(); }

private:
    void OnGameNetworkLogin();
    void OnSavedGameWritten(TqSavedGameStatus aStatus);
    void OnSavedGameDataRead(TqSavedGameStatus aStatus, const std::string& aData);

    std::shared_ptr<TqSavedGameMetadata> m_openedSavedGame;
    float m_lastOpenTime = 0.0f;
    bool m_hasOpenAttempt = false;
};

ENGINE_ENUM(TqPlugin::TqCloud::eTqCloudMode, "TqPlugin.TqCloud+eTqCloudMode", none, synchronizing, ingame_synched,
            ingame_unsynched, ingame_conflicted)
ENGINE_ENUM(TqPlugin::TqCloud::eTqCloudState, "TqPlugin.TqCloud+eTqCloudState", idle, downloading, uploading)
ENGINE_ENUM(TqPlugin::TqCloud::eTqCloudSaveDownloadError, "TqPlugin.TqCloud+eTqCloudSaveDownloadError", none,
            deserialization, native, nointernet, timeout)
ENGINE_ENUM(TqPlugin::TqCloud::eTqCloudSaveUploadError, "TqPlugin.TqCloud+eTqCloudSaveUploadError", none, serialization,
            native, nointernet, timeout)
ENGINE_ENUM(TqPlugin::TqCloudSave::eTqCloudSaveState, "TqPlugin.TqCloudSave+eTqCloudSaveState", NoLocalSave,
            NoCloudSave, Synchronized, LocalSaveContainsCloudSave, CloudSaveContainsLocalSave, Conflicted, Error)

} // namespace TqPlugin
