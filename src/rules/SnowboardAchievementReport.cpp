/*
 * Carries out the unlock steps that the achievement classes share. Career totals compare a counter
 * with a cap, while in-run achievements pass in a test to call. Both paths look at the profile's
 * record first; a first pass sends the analytics, records the name, queues the popup and reports
 * to the game service, in that order. The record keeps a later call from unlocking again, though
 * such a call may still report.
 */
#include "rules/SnowboardAchievementReport.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqUtils.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "rules/SnowboardAchievementController.h"

using namespace Tq_GameplayFramework;

void SnowboardAchievementReport::ReportToService(const std::string& aGooglePlayID)
{
    TqPlugins* plugins = TqPlugins::Instance();
    TqPlugin::TqGameNetwork* network = plugins ? plugins->m_gameNetwork.Get() : nullptr;
    if (!network)
    {
        return;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    // A missing world does not count as being outside a run, so with delayed reporting nothing is
    // sent then. An id held back is not stored here; it takes a later call to send it.
    const bool outsideRun = world && !world->ActiveGame();
    if (!TqQualitySettings::DelayAchievementReporting() || outsideRun)
    {
        network->ReportAchievements(aGooglePlayID);
    }
}

void SnowboardAchievementReport::SendAnalytics(const std::string& aTag)
{
    TqUtils::TryLogAnalytics(ANALYTICS_EVENT, ANALYTICS_PARAMETER, aTag);
}

bool SnowboardAchievementReport::IsRecorded(const TqAchievement& aAchievement, const SnowboardPlayerProfile& aProfile)
{
    // The scene object's name is the key: renaming the object loses its record, and two objects
    // with one name share a record.
    return aProfile.GetIsAchievementUnlocked(aAchievement.GetSceneObject().GetName());
}

void SnowboardAchievementReport::RecordAndQueue(TqAchievement& aAchievement, SnowboardPlayerProfile& aProfile)
{
    aProfile.SetAchievementUnlocked(aAchievement.GetSceneObject().GetName());
    // The record above is written even when there is no controller; only the popup is left out.
    if (SnowboardAchievementController* queue = SnowboardAchievementController::instance.Get())
    {
        queue->AddAchievementToQueue(&aAchievement.GetSceneObject());
    }
}

bool SnowboardAchievementReport::CareerTotalStep(TqAchievement& aAchievement, TqPlayerProfile* aProfile,
                                                 bool& aDidAchievementCheck, const std::string& aGooglePlayID,
                                                 std::optional<double> aCounter, int aCap, const std::string& aTag)
{
    auto* profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    if (!profile)
    {
        return false;
    }
    // The record is read before the counter, so an earned achievement stays earned if its cap is
    // raised later.
    if (IsRecorded(aAchievement, *profile))
    {
        // The flag belongs to the caller and keeps repeated polling of a recorded achievement from
        // calling the report each time.
        if (!aDidAchievementCheck)
        {
            ReportToService(aGooglePlayID);
            aDidAchievementCheck = true;
        }
        return true;
    }
    if (!aCounter)
    {
        engine::Log::Warning(NO_CASE, &aAchievement);
        return false;
    }
    // Reaching the cap is enough: with a cap of 500, a count of 499.5 stays locked and 500
    // unlocks.
    if (*aCounter < static_cast<double>(aCap))
    {
        return false;
    }
    SendAnalytics(aTag);
    RecordAndQueue(aAchievement, *profile);
    ReportToService(aGooglePlayID);
    return true;
}

bool SnowboardAchievementReport::UnlockInRunOrRecorded(TqAchievement& aAchievement, TqPlayerProfile* aProfile,
                                                       const std::function<bool()>& aTest,
                                                       TqAchievement::AchievementEventHandler& aUnlocked,
                                                       const std::string& aTag, const std::string& aGooglePlayID)
{
    auto* player = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    // Without a controller the test is not called, so nothing new can unlock here; a null profile
    // then gives false.
    if (!SnowboardAchievementController::instance.Get())
    {
        engine::Log::Info("Must be playing from level!", &aAchievement);
        return player && IsRecorded(aAchievement, *player);
    }
    if (!player)
    {
        return false;
    }
    return UnlockInRun(aAchievement, *player, aTest, aUnlocked, aTag, aGooglePlayID);
}

bool SnowboardAchievementReport::UnlockInRun(TqAchievement& aAchievement, SnowboardPlayerProfile& aProfile,
                                             const std::function<bool()>& aTest,
                                             TqAchievement::AchievementEventHandler& aUnlocked, const std::string& aTag,
                                             const std::string& aGooglePlayID)
{
    if (!IsRecorded(aAchievement, aProfile))
    {
        if (!aTest())
        {
            return false;
        }
        // Listeners run before the record is written, so during the event IsRecorded still answers
        // false for this achievement.
        if (aUnlocked.HasListeners())
        {
            aUnlocked.Raise(&aAchievement, aAchievement.EXPValue());
        }
        SendAnalytics(aTag);
        RecordAndQueue(aAchievement, aProfile);
    }
    // Reached by new and recorded achievements alike, so each successful call goes through the
    // report step again.
    ReportToService(aGooglePlayID);
    return true;
}

std::string SnowboardAchievementReport::Fraction(long long aCount, long long aCap)
{
    return " (" + std::to_string(aCount) + "/" + std::to_string(aCap) + ")";
}
