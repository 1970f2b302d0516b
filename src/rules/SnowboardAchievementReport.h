#pragma once

#include "framework/TqAchievement.h"

#include <functional>
#include <optional>
#include <string>

class SnowboardPlayerProfile;

// What every career achievement does when it unlocks or is found unlocked: the report to
// the platform game service, the analytics event, the record in the profile and the
// popup queue.
struct SnowboardAchievementReport
{
    static constexpr const char* ANALYTICS_EVENT = "Game_AchievementsCompleted";
    static constexpr const char* ANALYTICS_PARAMETER = "AchievementComplete";
    static constexpr const char* NO_CASE = "No case for this enum state.";

    // Reports the id to the game service plugin, unless reports wait for the end of the
    // run and a run is on.
    static void ReportToService(const std::string& aGooglePlayID);
    static void SendAnalytics(const std::string& aTag);
    // Records the name in the profile and queues the achievement for its popup.
    static void RecordAndQueue(Tq_GameplayFramework::TqAchievement& aAchievement, SnowboardPlayerProfile& aProfile);
    // The in-run achievements' unlock: the first time the test passes, the unlock event,
    // the analytics, the record and the queue; the report to the service whenever it holds.
    static bool UnlockInRun(Tq_GameplayFramework::TqAchievement& aAchievement, SnowboardPlayerProfile& aProfile,
                            const std::function<bool()>& aTest,
                            Tq_GameplayFramework::TqAchievement::AchievementEventHandler& aUnlocked,
                            const std::string& aTag, const std::string& aGooglePlayID);
    static bool IsRecorded(const Tq_GameplayFramework::TqAchievement& aAchievement,
                           const SnowboardPlayerProfile& aProfile);
    // An in-run achievement's IsUnlocked: UnlockInRun during a run; outside one (the menus
    // count achievements) the profile's record answers.
    static bool UnlockInRunOrRecorded(Tq_GameplayFramework::TqAchievement& aAchievement,
                                      Tq_GameplayFramework::TqPlayerProfile* aProfile,
                                      const std::function<bool()>& aTest,
                                      Tq_GameplayFramework::TqAchievement::AchievementEventHandler& aUnlocked,
                                      const std::string& aTag, const std::string& aGooglePlayID);

    // The test of the career totals: the counter (none for an unknown kind) against the
    // cap; the tag names the achievement in analytics.
    static bool CareerTotalStep(Tq_GameplayFramework::TqAchievement& aAchievement,
                                Tq_GameplayFramework::TqPlayerProfile* aProfile, bool& aDidAchievementCheck,
                                const std::string& aGooglePlayID, std::optional<double> aCounter, int aCap,
                                const std::string& aTag);
    // " (n/cap)".
    static std::string Fraction(long long aCount, long long aCap);
};
