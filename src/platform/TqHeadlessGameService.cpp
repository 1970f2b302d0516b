/*
 * Plays a platform game service in process: sign-in, leaderboards, achievements and saved games
 * answer as a script asset says. A request picks its outcome when it is called and hands its
 * callback to Later; Update then delivers the answers that are due. Changes such as the signed-in
 * flag, a stored score or a saved-game write happen at delivery, not at the call. Scores, steps
 * and unlocked ids live in stored settings, where static methods read them back. Score and
 * achievement requests check sign-in at the call, saved-game requests at delivery.
 */
#include "platform/TqHeadlessGameService.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoredSettings.h"

#include "platform/TqHeadlessDevice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

ENGINE_REGISTER_CLASS(TqPlugin::TqGameServiceScript);

namespace TqPlugin
{

namespace
{

// Joins the unlocked ids in one stored string. A different character here would make a list that
// is already stored read back as a single id.
constexpr char ID_SEPARATOR = '\n';

// Accepts text only when the whole of it is a decimal number that fits 64 bits: "120" gives 120,
// while an empty string, "12a", "+5" or a number out of range gives nothing.
std::optional<std::int64_t> ParseScore(const std::string& aText)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    // from_chars stops without an error at the first character it can't use, so the end check is
    // what refuses "12a".
    if (error != std::errc() || end != aText.data() + aText.size())
    {
        return std::nullopt;
    }
    return value;
}

// An id is stored as one line of a list; one with a line break could forge another.
bool IsStorableId(const std::string& aId)
{
    // An empty id is refused too, because UnlockedAchievements skips empty lines and could not
    // read it back.
    return !aId.empty() && aId.find(ID_SEPARATOR) == std::string::npos;
}

} // namespace

// The record is built on the first call and the same object is returned from then on. A member
// added to the script class needs its own Field line to be part of it.
const engine::ClassInfo& TqGameServiceScript::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGameServiceScript, engine::Asset>("TqPlugin.TqGameServiceScript")
            .Field("answerDelay", &TqGameServiceScript::answerDelay)
            .Field("signIn", &TqGameServiceScript::signIn)
            .Field("playerName", &TqGameServiceScript::playerName)
            .Field("reportScore", &TqGameServiceScript::reportScore)
            .Field("reportAchievement", &TqGameServiceScript::reportAchievement)
            .Field("uiStatus", &TqGameServiceScript::uiStatus)
            .Field("savedGames", &TqGameServiceScript::savedGames)
            .Field("savedGameMaxBytes", &TqGameServiceScript::savedGameMaxBytes)
            .Build();
    return info;
}

TqHeadlessGameService::TqHeadlessGameService()
{
    // The values are copied into the service's own script, so a change made through Script() does
    // not touch the loaded asset.
    if (const TqGameServiceScript* script =
            engine::Resources::Load<TqGameServiceScript>(TqGameServiceScript::RESOURCE_PATH))
    {
        // A NaN or infinite delay becomes 0, and so does a negative one such as -2. An infinite
        // delay would give a due time that the clock cannot reach.
        m_script.answerDelay = std::isfinite(script->answerDelay) ? std::max(0.0f, script->answerDelay) : 0.0f;
        m_script.signIn = script->signIn;
        m_script.playerName = script->playerName;
        m_script.reportScore = script->reportScore;
        m_script.reportAchievement = script->reportAchievement;
        m_script.uiStatus = script->uiStatus;
        m_script.savedGames = script->savedGames;
        // SavedGames casts this limit to an unsigned size, where -1 would turn into the largest
        // possible value and lift the limit.
        m_script.savedGameMaxBytes = std::max<std::int64_t>(0, script->savedGameMaxBytes);
    }
    else
    {
        // The member initializers then stand: half a second of delay, empty outcome lists, an
        // empty player name and screens that close with UserClosedUI.
        engine::Log::Error("Game service script missing: Resources/" + std::string(TqGameServiceScript::RESOURCE_PATH) +
                           ".json; every request succeeds");
    }
}

// Sets the two flags that HasSavedGameClient combines. Sign-in depends on Activate instead.
void TqHeadlessGameService::Initialize(bool aSavedGames)
{
    m_initialized = true;
    m_savedGames = aSavedGames;
}

void TqHeadlessGameService::Update()
{
    // This must be the clock that Later used for the due times. No queued answer arrives while
    // Update is not called.
    m_pending.RunDue(engine::Time::UnscaledTime());
}

void TqHeadlessGameService::Later(std::function<void()> aAnswer)
{
    // A request made at 10.0 with a delay of 0.5 is due at 10.5. Requests that fail take this path
    // as well, so callers get success and failure the same way.
    m_pending.Add(engine::Time::UnscaledTime() + m_script.answerDelay, std::move(aAnswer));
}

// The comparison is case-sensitive: "Success" is an unknown outcome, which warns and fails. So
// does "never", which only sign-in and saved-game requests handle, before they get here. Callers
// test this last, so the warning appears only when the other conditions hold.
bool TqHeadlessGameService::Succeeds(const std::string& aOutcome, const char* aWhat) const
{
    if (aOutcome == SUCCESS || aOutcome.empty())
    {
        return true;
    }
    if (aOutcome != FAIL)
    {
        engine::Log::Warning(std::string("Game service script: unknown ") + aWhat + " outcome \"" + aOutcome +
                             "\"; it fails");
    }
    return false;
}

std::string TqHeadlessGameService::NextSignInOutcome()
{
    // An empty list must return here, since size() - 1 below would wrap around.
    if (m_script.signIn.empty())
    {
        return SUCCESS;
    }
    // With "fail", "success" in the script, the first attempt fails and the second and all later
    // ones succeed, as the index stays on the last entry.
    const std::size_t index = std::min(m_signInAttempts, m_script.signIn.size() - 1);
    ++m_signInAttempts;
    return m_script.signIn[index];
}

TqGameServiceUIStatus TqHeadlessGameService::ScriptedUIStatus() const
{
    // Looks the name up among the enumerators registered with ENGINE_ENUM. A name that is not
    // there closes the screen with InternalError.
    const std::optional<std::int64_t> value = engine::EnumOf<TqGameServiceUIStatus>().ValueOf(m_script.uiStatus);
    if (!value)
    {
        engine::Log::Warning("Game service script: unknown screen status \"" + m_script.uiStatus + "\"");
        return TqGameServiceUIStatus::InternalError;
    }
    return static_cast<TqGameServiceUIStatus>(*value);
}

void TqHeadlessGameService::Authenticate(std::function<void(bool)> aDone)
{
    // Taken before the active and offline checks, so an attempt made offline still uses up one
    // scripted outcome.
    const std::string outcome = NextSignInOutcome();
    if (m_debugLog)
    {
        engine::Log::Info("HeadlessGameService: sign-in attempt, scripted " + outcome);
    }
    // Nothing is queued, so the callback is never called and the signed-in state stays as it was.
    if (outcome == NEVER)
    {
        return;
    }
    // Fixed at the call: losing the network during the delay does not change the answer.
    const bool success = m_active && !TqHeadlessDevice::IsOffline() && Succeeds(outcome, "sign-in");
    Later([this, success, done = std::move(aDone)] {
        // Set before the callback runs, so IsAuthenticated already agrees with the answer inside
        // it. A failed attempt also ends an earlier sign-in.
        m_signedIn = success;
        done(success);
    });
}

void TqHeadlessGameService::ShowLeaderboardUI(const std::string& /*aLeaderboardId*/,
                                              std::function<void(TqGameServiceUIStatus)> aDone)
{
    // A missing sign-in outranks a missing network, and the script is asked only when neither
    // applies.
    const TqGameServiceUIStatus status = !m_signedIn                     ? TqGameServiceUIStatus::NotAuthorized
                                         : TqHeadlessDevice::IsOffline() ? TqGameServiceUIStatus::InternalError
                                                                         : ScriptedUIStatus();
    Later([this, status, done = std::move(aDone)] {
        // Also reached when the script itself says NotAuthorized while the player is signed in:
        // the session ends and the player has to authenticate again.
        if (status == TqGameServiceUIStatus::NotAuthorized)
        {
            m_signedIn = false;
        }
        done(status);
    });
}

void TqHeadlessGameService::ShowAchievementsUI(std::function<void(TqGameServiceUIStatus)> aDone)
{
    // The leaderboard id is ignored there, so an empty one does, and both screens share one
    // scripted status.
    ShowLeaderboardUI({}, std::move(aDone));
}

void TqHeadlessGameService::ReportScore(std::int64_t aScore, const std::string& aLeaderboardId,
                                        std::function<void(bool)> aDone)
{
    // Settled at the call, so signing out while the answer waits does not cancel the score.
    const bool success = m_signedIn && !TqHeadlessDevice::IsOffline() && IsStorableId(aLeaderboardId) &&
                         Succeeds(m_script.reportScore, "score");
    Later([success, aScore, aLeaderboardId, done = std::move(aDone)] {
        if (success)
        {
            const std::optional<std::int64_t> best = BestScore(aLeaderboardId);
            // With a best of 120, a report of 90 leaves 120 in place and still answers success.
            // The first score is stored whatever its value, and a stored text that does not parse
            // counts as no score and is replaced.
            if (!best || aScore > *best)
            {
                engine::StoredSettings::SetString(SCORE_KEY_PREFIX + aLeaderboardId, std::to_string(aScore));
                engine::StoredSettings::Save();
            }
        }
        done(success);
    });
}

void TqHeadlessGameService::ReportProgress(const std::string& aAchievementId, double aPercent,
                                           std::function<void(bool)> aDone)
{
    const bool success = m_signedIn && !TqHeadlessDevice::IsOffline() && IsStorableId(aAchievementId) &&
                         Succeeds(m_script.reportAchievement, "achievement");
    Later([this, success, aPercent, aAchievementId, done = std::move(aDone)] {
        // Progress below 100 is answered but not stored: 50 succeeds and leaves no trace.
        if (success && aPercent >= UNLOCKED_PERCENT)
        {
            Unlock(aAchievementId);
        }
        done(success);
    });
}

void TqHeadlessGameService::IncrementAchievement(const std::string& aAchievementId, std::int32_t aSteps,
                                                 std::function<void(bool)> aDone)
{
    // Zero or negative steps fail, so a stored total can't be lowered by a request.
    const bool success = m_signedIn && !TqHeadlessDevice::IsOffline() && IsStorableId(aAchievementId) && aSteps > 0 &&
                         Succeeds(m_script.reportAchievement, "achievement");
    Later([success, aSteps, aAchievementId, done = std::move(aDone)] {
        if (success)
        {
            // The total is read at delivery, so increments that wait together all count: with 3
            // stored, waiting steps of 2 and 4 give 5 and then 9. Reaching a total does not unlock
            // the achievement here.
            const std::int64_t steps = AchievementSteps(aAchievementId) + aSteps;
            engine::StoredSettings::SetString(STEPS_KEY_PREFIX + aAchievementId, std::to_string(steps));
            engine::StoredSettings::Save();
        }
        done(success);
    });
}

// Empty means that the caller must drop the request without an answer. An offline request returns
// before the counter moves, so unlike sign-in it uses up no scripted entry.
std::optional<TqSavedGameStatus> TqHeadlessGameService::NextSavedGameOutcome()
{
    if (TqHeadlessDevice::IsOffline())
    {
        // The service cannot reach its servers: the request runs out of time.
        return TqSavedGameStatus::TimeoutError;
    }
    if (m_script.savedGames.empty())
    {
        return TqSavedGameStatus::Success;
    }
    // The index stops at the last entry, as for sign-in, but open, commit and read requests all
    // draw from this one sequence.
    const std::string& outcome = m_script.savedGames[std::min(m_savedGameRequests, m_script.savedGames.size() - 1)];
    ++m_savedGameRequests;
    if (outcome == NEVER)
    {
        return std::nullopt;
    }
    // These are enumerator names, so "Success" is written with a capital here, unlike the sign-in
    // outcomes.
    const std::optional<std::int64_t> status = engine::EnumOf<TqSavedGameStatus>().ValueOf(outcome);
    if (!status)
    {
        engine::Log::Warning("Game service script: unknown saved-game status \"" + outcome + "\"; it fails");
        return TqSavedGameStatus::InternalError;
    }
    return static_cast<TqSavedGameStatus>(*status);
}

// Builds a fresh store for each call from the current player name and limit. What a game remembers
// is in its files and its metadata object, not in the store.
std::optional<TqHeadlessSavedGames> TqHeadlessGameService::SavedGames() const
{
    if (!m_signedIn)
    {
        return std::nullopt;
    }
    return TqHeadlessSavedGames(m_script.playerName, static_cast<std::size_t>(m_script.savedGameMaxBytes));
}

void TqHeadlessGameService::OpenSavedGame(const std::string& aName, SavedGameDone aDone)
{
    const std::optional<TqSavedGameStatus> outcome = NextSavedGameOutcome();
    if (!outcome)
    {
        return;
    }
    Later([this, status = *outcome, aName, done = std::move(aDone)] {
        std::shared_ptr<TqSavedGameMetadata> metadata;
        const std::optional<TqHeadlessSavedGames> store = SavedGames();
        TqSavedGameStatus answer = status;
        // The store is touched only when the script lets the request through, and sign-in is
        // checked now, at delivery.
        if (answer == TqSavedGameStatus::Success)
        {
            answer = store ? store->Open(aName, metadata) : TqSavedGameStatus::AuthenticationError;
        }
        // Open can fill in metadata and still return an error, so it is withheld unless the answer
        // is success.
        done(answer, answer == TqSavedGameStatus::Success ? metadata : nullptr);
    });
}

void TqHeadlessGameService::CommitSavedGame(std::shared_ptr<TqSavedGameMetadata> aMetadata, double aPlayedSeconds,
                                            const std::string& aDescription, std::string aData, SavedGameDone aDone)
{
    const std::optional<TqSavedGameStatus> outcome = NextSavedGameOutcome();
    if (!outcome)
    {
        return;
    }
    Later([this, status = *outcome, metadata = std::move(aMetadata), aPlayedSeconds, aDescription,
           data = std::move(aData), done = std::move(aDone)] {
        const std::optional<TqHeadlessSavedGames> store = SavedGames();
        TqSavedGameStatus answer = status;
        if (answer == TqSavedGameStatus::Success)
        {
            // Sign-in is checked before the metadata pointer, and the pointer before it is
            // dereferenced.
            answer = !store      ? TqSavedGameStatus::AuthenticationError
                     : !metadata ? TqSavedGameStatus::BadInputError
                                 : store->Commit(*metadata, aPlayedSeconds, aDescription, data);
        }
        // Metadata goes back whatever the status. Commit updates the caller's own shared object,
        // so every holder of it sees the new times.
        done(answer, metadata);
    });
}

void TqHeadlessGameService::ReadSavedGame(std::shared_ptr<TqSavedGameMetadata> aMetadata, SavedGameReadDone aDone)
{
    const std::optional<TqSavedGameStatus> outcome = NextSavedGameOutcome();
    if (!outcome)
    {
        return;
    }
    Later([this, status = *outcome, metadata = std::move(aMetadata), done = std::move(aDone)] {
        const std::optional<TqHeadlessSavedGames> store = SavedGames();
        std::string data;
        TqSavedGameStatus answer = status;
        if (answer == TqSavedGameStatus::Success)
        {
            answer = !store      ? TqSavedGameStatus::AuthenticationError
                     : !metadata ? TqSavedGameStatus::BadInputError
                                 : store->Read(*metadata, data);
        }
        // The reader gets an empty string with any status other than success.
        done(answer, answer == TqSavedGameStatus::Success ? data : std::string());
    });
}

void TqHeadlessGameService::Unlock(const std::string& aAchievementId)
{
    std::vector<std::string> unlocked = UnlockedAchievements();
    // Each id is kept once, so unlocking it again writes nothing.
    if (std::find(unlocked.begin(), unlocked.end(), aAchievementId) != unlocked.end())
    {
        return;
    }
    std::string stored = engine::StoredSettings::GetString(ACHIEVEMENTS_KEY);
    // The separator goes only between ids: "a" followed by "b" is stored as "a", a line break,
    // "b".
    if (!stored.empty())
    {
        stored += ID_SEPARATOR;
    }
    engine::StoredSettings::SetString(ACHIEVEMENTS_KEY, stored + aAchievementId);
    engine::StoredSettings::Save();
}

std::vector<std::string> TqHeadlessGameService::UnlockedAchievements()
{
    std::vector<std::string> unlocked;
    std::istringstream stored(engine::StoredSettings::GetString(ACHIEVEMENTS_KEY));
    for (std::string id; std::getline(stored, id, ID_SEPARATOR);)
    {
        if (!id.empty())
        {
            unlocked.push_back(id);
        }
    }
    return unlocked;
}

std::optional<std::int64_t> TqHeadlessGameService::BestScore(const std::string& aLeaderboardId)
{
    const std::string key = SCORE_KEY_PREFIX + aLeaderboardId;
    // Empty both when no score is stored and when the stored text is not a whole number.
    return engine::StoredSettings::HasKey(key) ? ParseScore(engine::StoredSettings::GetString(key)) : std::nullopt;
}

std::int64_t TqHeadlessGameService::AchievementSteps(const std::string& aAchievementId)
{
    // An empty or unreadable value counts as zero steps, so counting can start without a setup
    // step.
    return ParseScore(engine::StoredSettings::GetString(STEPS_KEY_PREFIX + aAchievementId)).value_or(0);
}

} // namespace TqPlugin
