#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include "platform/TqDelayedAnswers.h"
#include "platform/TqHeadlessSavedGames.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TqPlugin
{

// The answer a game-service screen gives when it closes.
enum class TqGameServiceUIStatus : std::int32_t
{
    Valid = 1,
    InternalError = -2,
    NotAuthorized = -3,
    VersionUpdateRequired = -4,
    Timeout = -5,
    UserClosedUI = -6,
    UiBusy = -12,
};

// How the headless game service answers (Resources/Platform/HeadlessGameService.json).
class TqGameServiceScript : public engine::Asset
{
    ENGINE_CLASS(TqGameServiceScript)

public:
    static constexpr std::string_view RESOURCE_PATH = "Platform/HeadlessGameService";

    // Seconds of unscaled time before each answer.
    float answerDelay = 0.5f;
    // The outcome of each sign-in attempt in turn, "success", "fail" or "never"; the last
    // one serves every later attempt; empty: every attempt succeeds.
    std::vector<std::string> signIn;
    std::string playerName;
    // "success" or "fail".
    std::string reportScore = "success";
    std::string reportAchievement = "success";
    // The status name a screen closes with.
    std::string uiStatus = "UserClosedUI";
    // The status of each saved-game request in turn ("Success", "TimeoutError",
    // "InternalError", "AuthenticationError", "BadInputError" or "never"); the last one
    // serves every later request; empty: the store answers for itself.
    std::vector<std::string> savedGames;
    // The largest saved game the service keeps.
    std::int64_t savedGameMaxBytes = 3 * 1024 * 1024;
};

// The headless platform game service: sign-in as its script says, leaderboards that keep
// each board's best score and achievements that stay unlocked, both in stored settings
// and saved at once, as the real service keeps them on its side. Answers arrive on the main thread after
// the script's delay, from Update.
class TqHeadlessGameService
{
public:
    static constexpr const char* ACHIEVEMENTS_KEY = "HeadlessGameService.Achievements";
    static constexpr const char* SCORE_KEY_PREFIX = "HeadlessGameService.Score.";
    static constexpr const char* STEPS_KEY_PREFIX = "HeadlessGameService.Steps.";
    static constexpr const char* SUCCESS = "success";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* NEVER = "never";
    static constexpr double UNLOCKED_PERCENT = 100.0;

    // Reads the project's script; a missing one leaves the defaults with one log line.
    TqHeadlessGameService();

    void Initialize(bool aSavedGames);
    void Activate() { m_active = true; }
    void EnableDebugLog() { m_debugLog = true; }
    bool SavedGamesEnabled() const { return m_savedGames; }

    void Authenticate(std::function<void(bool)> aDone);
    void SignOut() { m_signedIn = false; }
    bool IsAuthenticated() const { return m_signedIn; }
    std::string UserDisplayName() const { return m_signedIn ? m_script.playerName : std::string(); }

    void ShowLeaderboardUI(const std::string& aLeaderboardId, std::function<void(TqGameServiceUIStatus)> aDone);
    void ShowAchievementsUI(std::function<void(TqGameServiceUIStatus)> aDone);
    void ReportScore(std::int64_t aScore, const std::string& aLeaderboardId, std::function<void(bool)> aDone);
    void ReportProgress(const std::string& aAchievementId, double aPercent, std::function<void(bool)> aDone);
    void IncrementAchievement(const std::string& aAchievementId, std::int32_t aSteps, std::function<void(bool)> aDone);

    using SavedGameDone = std::function<void(TqSavedGameStatus, std::shared_ptr<TqSavedGameMetadata>)>;
    using SavedGameReadDone = std::function<void(TqSavedGameStatus, const std::string&)>;
    // The saved-game client exists only when the service was started with saved games.
    bool HasSavedGameClient() const { return m_initialized && m_savedGames; }
    // Opens (or creates) the signed-in player's saved game of that name.
    void OpenSavedGame(const std::string& aName, SavedGameDone aDone);
    void CommitSavedGame(std::shared_ptr<TqSavedGameMetadata> aMetadata, double aPlayedSeconds,
                         const std::string& aDescription, std::string aData, SavedGameDone aDone);
    void ReadSavedGame(std::shared_ptr<TqSavedGameMetadata> aMetadata, SavedGameReadDone aDone);
    // The signed-in player's store; empty before sign-in.
    std::optional<TqHeadlessSavedGames> SavedGames() const;

    // Delivers the answers that are due.
    void Update();

    TqGameServiceScript& Script() { return m_script; }
    static std::vector<std::string> UnlockedAchievements();
    static std::optional<std::int64_t> BestScore(const std::string& aLeaderboardId);
    static std::int64_t AchievementSteps(const std::string& aAchievementId);

private:
    void Later(std::function<void()> aAnswer);
    bool Succeeds(const std::string& aOutcome, const char* aWhat) const;
    std::string NextSignInOutcome();
    TqGameServiceUIStatus ScriptedUIStatus() const;
    void Unlock(const std::string& aAchievementId);
    // The scripted status of the next saved-game request; empty for "never".
    std::optional<TqSavedGameStatus> NextSavedGameOutcome();

    TqGameServiceScript m_script;
    TqDelayedAnswers m_pending;
    std::size_t m_signInAttempts = 0;
    std::size_t m_savedGameRequests = 0;
    bool m_initialized = false;
    bool m_savedGames = false;
    bool m_active = false;
    bool m_debugLog = false;
    bool m_signedIn = false;
};

ENGINE_ENUM(TqPlugin::TqGameServiceUIStatus, "TqPlugin.TqGameServiceUIStatus", Valid, InternalError, NotAuthorized,
            VersionUpdateRequired, Timeout, UserClosedUI, UiBusy)

} // namespace TqPlugin
