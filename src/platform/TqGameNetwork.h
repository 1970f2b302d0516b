#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "platform/TqHeadlessGameService.h"
#include "platform/TqPluginBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TqPlugin
{

// The platform game service: sign-in, leaderboards and achievements. The base answers
// every call with the not-supported line; outcomes reach screens through the static
// events. The stored login choice stops automatic sign-in once the player signed out.
class TqGameNetwork : public TqPluginBase
{
    ENGINE_CLASS(TqGameNetwork)

public:
    enum class eGameNetworkLoginState : std::int32_t
    {
        none = 0,
        userLogin = 1,
        userLogout = 2,
    };

    static constexpr const char* LOGIN_STATE_KEY = "GameNetworkLoginState";
    static constexpr const char* EMPTY_PLAYER_ALIAS = "";

    static inline engine::Event<> OnLoggedInEvent;
    static inline engine::Event<> OnLoginFailedEvent;
    static inline engine::Event<> OnNotAvailableEvent;
    static inline engine::Event<> OnNotAuthenticatedEvent;
    static inline engine::Event<> OnReportScoreSuccessful;
    static inline engine::Event<> OnReportScoreFailed;
    static inline engine::Event<> OnReportAchievementSuccessful;
    static inline engine::Event<> OnReportAchievementFailed;

    // Straight from and to stored settings, so every screen sees the latest choice.
    static eGameNetworkLoginState GameNetworkLoginState();
    static void SetGameNetworkLoginState(eGameNetworkLoginState aState);

    int LoginFailedCount() const { return m_loginFailedCount; }

    // What a finished run reports, in this order: its score to the track's board, its best
    // combo and the career total (the run included) to the configuration's boards. A board
    // without an id is skipped.
    void ReportRunScores(const std::string& aTrackLeaderboardId, std::int64_t aScore, std::int64_t aBestCombo,
                         std::int64_t aCareerPoints);

    virtual void Login();
    virtual void Logout();
    virtual void ShowLeaderboard(const std::string& aLeaderboardId);
    virtual void ReportLeaderboardScore(std::int64_t aScore, const std::string& aLeaderboardId);
    virtual void ResetAchievements();
    // Unlocks the platform achievement of that id.
    virtual void ReportAchievements(const std::string& aID);
    virtual void ReportIncrementalAchievements(const std::string& aID, std::int64_t aCurrentSteps,
                                               std::int64_t aTotalSteps);
    virtual void ShowAchievements();
    virtual bool IsAuthenticated() const { return false; }
    virtual std::string GetPlayerAlias() { return EMPTY_PLAYER_ALIAS; }
    virtual void ShowCompletionBannersForAchievments(bool /*aShow*/) {}

    virtual void playerAuthenticated();
    virtual void playerFailedToAuthenticate(const std::string& aError);
    virtual void reportScoreFailed(const std::string& aError);
    virtual void reportScoreFinished(const std::string& aInformation);
    virtual void reportAchievementFinished(const std::string& aID);
    virtual void reportAchievementFailed(const std::string& aError);

protected:
    int m_loginFailedCount = 0;
};

// The game service of the platform, here the headless one.
class TqGameNetworkAndroid : public TqGameNetwork
{
    ENGINE_CLASS(TqGameNetworkAndroid)

public:
    bool IsImplemented() const override { return true; }
    void Awake() override;
    void Start() override;
    void Update() override;

    void Login() override;
    void Logout() override;
    void ShowLeaderboard(const std::string& aLeaderboardId) override;
    void ReportLeaderboardScore(std::int64_t aScore, const std::string& aLeaderboardId) override;
    void ReportAchievements(const std::string& aID) override;
    void ReportIncrementalAchievements(const std::string& aID, std::int64_t aCurrentSteps,
                                       std::int64_t aTotalSteps) override;
    void ShowAchievements() override;
    bool IsAuthenticated() const override;
    std::string GetPlayerAlias() override;

    bool IsInstanceInitialized() const { return m_isInstanceInitialized; }
    bool IsChangingLoginState() const { return m_isChangingLoginState; }
    TqHeadlessGameService& Service() { return *m_service; }

private:
    void OnAuthenticated(bool aSuccess);
    void OnUIResult(const char* aWhat, TqGameServiceUIStatus aStatus);

    std::unique_ptr<TqHeadlessGameService> m_service;
    bool m_isInstanceInitialized = false;
    bool m_isChangingLoginState = false;
};

ENGINE_ENUM(TqPlugin::TqGameNetwork::eGameNetworkLoginState, "TqPlugin.TqGameNetwork+eGameNetworkLoginState", none,
            userLogin, userLogout)

} // namespace TqPlugin
