/*
 * Works out whether a daily reward is due and how much experience it is worth, and tells the
 * player through the popup screen. Both the menu's announcement and the results screen's offer
 * rest on DueReward, which is more than a query: it also collects a reward that the profile
 * already holds. The class keeps no state of its own. The streak lives in the service, the
 * announcement flag in the profile and the credited day in the encrypted store.
 */
#include "ui/SnowboardDailyReward.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/TextFormat.h"

#include "content/KEYS.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqAnalytics.h"
#include "platform/TqDailyReward.h"
#include "platform/TqPlugins.h"
#include "platform/TqTime.h"
#include "ui/PopUpController.h"

#include <algorithm>

namespace
{

constexpr int DOUBLE_GENERATOR = 2;
constexpr int QUADRUPLE_GENERATOR = 4;

TqDailyReward* Service()
{
    TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->m_dailyReward.Get() : nullptr;
}

// Null when there is no main player or when the saved profile is of another type, since the
// dynamic_cast then fails. The callers test for it.
SnowboardPlayerProfile* Profile()
{
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// The device's key, which the profile's entries are enciphered under, as the store's ledger is.
std::string ProfileKey()
{
    return TqSystemInfo::deviceUniqueIdentifier();
}

// The service's calendar day, as the credited mark keeps it.
std::string Today()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    const TqPlugin::TqTime* time = plugins != nullptr ? plugins->Time() : nullptr;
    return time != nullptr ? TqPlugin::TqTime::Text(time->GetCurrentDate()) : std::string();
}

std::string Text(const char* aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

} // namespace

bool SnowboardDailyReward::TryShowDailyRewardPopup(engine::Component* targetMono, const std::string& targetDone)
{
    // This call is made to give the service its first date, so neither its result nor the day
    // count is used. It has to run before the check below, which asks the same service whether a
    // reward is available.
    if (TqDailyReward* service = Service(); service != nullptr && !service->HasInitialDate())
    {
        int days = 0;
        service->ConsumeReward(days);
    }
    if (CanShowRewardAvailablePopup())
    {
        ShowDailyRewardAvailablePopup(targetMono, targetDone);
        return true;
    }
    return false;
}

bool SnowboardDailyReward::CanShowRewardAvailablePopup()
{
    TqDailyReward* service = Service();
    const SnowboardPlayerProfile* profile = Profile();
    const PopUpController* popup = PopUpController::GetInstance();
    int days = 0;
    // DueReward is evaluated before the profile's flag and the popup's state, so a reward that was
    // credited but not collected is cleared up here even if no announcement can follow. The flag
    // stops repeated announcements until MarkRewardCredited resets it.
    return service != nullptr && DueReward(days) >= 1 && profile != nullptr &&
           !profile->GetHasShownRewardAvailablePopup() && (popup == nullptr || !popup->isActive);
}

void SnowboardDailyReward::ShowDailyRewardAvailablePopup(engine::Component* targetMono, const std::string& targetDone)
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(Text("daily_reward_available_body"), Text("daily_reward_available_title"), targetMono,
                                  targetDone, true);
    }
    if (SnowboardPlayerProfile* profile = Profile())
    {
        profile->SetHasShownRewardAvailablePopup(true);
    }
}

std::string SnowboardDailyReward::CreditedDay()
{
    // The store works with one current key, so the key is set right before the read rather than
    // relying on what earlier code left there.
    engine::EncryptedStore::SetKey(ProfileKey());
    return engine::EncryptedStore::GetString(CREDITED_DAY, "");
}

std::int64_t SnowboardDailyReward::DueReward(int& oConsecutiveDays)
{
    // Cleared first, so the early returns below leave the caller with a defined count.
    oConsecutiveDays = 0;
    TqDailyReward* service = Service();
    if (service == nullptr || !service->IsRewardAvailable())
    {
        return 0;
    }
    // Equal days mean that the profile's save went through but the collection did not. Returning
    // an amount here would pay the same day twice.
    if (CreditedDay() == Today())
    {
        engine::Log::Warning("SnowboardDailyReward: today's reward is in the profile already but was not collected; "
                             "collecting it without a second credit");
        int days = 0;
        service->ConsumeReward(days);
        // No caller is expected to save after a return of 0, so the collection is stored at once.
        // ConsumeCreditedReward leaves that save to its caller.
        engine::StoredSettings::Save();
        return 0;
    }
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const std::vector<int>* points = database != nullptr ? &database->ScoringDefinition.DailyRewardsPoints : nullptr;
    if (points == nullptr || points->empty())
    {
        engine::Log::Error("You cannot consume rewards if there are no rewards points configured in the "
                           "SnowboardGameDatabase asset!");
        return 0;
    }
    oConsecutiveDays = service->GetConsecutiveConsumeDays();
    // A streak longer than the table stays on the last row. With points 10, 20, 30, a count of 0
    // gives row 0 and 10 points, while a count of 5 gives min(5, 2), row 2 and 30 points. The
    // table must not be empty, because size() - 1 would wrap around; the check above ensures that.
    const std::size_t row = std::min<std::size_t>(static_cast<std::size_t>(oConsecutiveDays), points->size() - 1);
    const std::int64_t reward = (*points)[row];
    const SnowboardPlayerProfile* profile = Profile();
    // The larger factor is tested first and the two never multiply together: with both generators
    // owned, 30 points become 120, not 240.
    if (profile != nullptr && profile->_bool_prof_p2())
    {
        return reward * QUADRUPLE_GENERATOR;
    }
    if (profile != nullptr && profile->_bool_prof_p1())
    {
        return reward * DOUBLE_GENERATOR;
    }
    return reward;
}

std::int64_t SnowboardDailyReward::TryOfferReward(engine::Component* targetMono, const std::string& targetDone,
                                                  bool& oAnnounced)
{
    int days = 0;
    const std::int64_t experience = DueReward(days);
    // An amount below 1 opens no popup. When oAnnounced is false, targetDone will not be called,
    // so the caller has to continue by itself, yet the returned amount is still due.
    oAnnounced = experience >= 1 && ShowRewardConsumedPopup(experience, targetMono, targetDone);
    return experience;
}

void SnowboardDailyReward::MarkRewardCredited()
{
    if (SnowboardPlayerProfile* profile = Profile())
    {
        // Undoes the flag set by ShowDailyRewardAvailablePopup, so the next reward can be
        // announced again.
        profile->SetHasShownRewardAvailablePopup(false);
    }
    // Committed by the profile's save that follows.
    engine::EncryptedStore::SetKey(ProfileKey());
    engine::EncryptedStore::SetString(CREDITED_DAY, Today());
}

void SnowboardDailyReward::ConsumeCreditedReward()
{
    TqDailyReward* service = Service();
    int days = 0;
    // Any result other than Consumed ends here, so the analytics event is logged for real
    // collections only. On success days holds the streak that the event reports.
    if (service == nullptr || service->ConsumeReward(days) != TqDailyReward::eConsumeResult::Consumed)
    {
        return;
    }
    if (TqPlugins* plugins = TqPlugins::Instance(); plugins != nullptr && plugins->m_analytics.Get() != nullptr)
    {
        plugins->m_analytics->LogEvent(KEYS::EventName(KEYS::LocalyticsEventTags::DailyReward),
                                       "DailyRewardConsecutiveDays", static_cast<std::int32_t>(days));
    }
    engine::Log::Info("Daily reward collected, " + std::to_string(days) + " consecutive days before it");
}

bool SnowboardDailyReward::ShowRewardConsumedPopup(std::int64_t consumedEXP, engine::Component* targetMono,
                                                   const std::string& targetDone)
{
    PopUpController* popup = PopUpController::Existing() != nullptr ? PopUpController::GetInstance() : nullptr;
    if (popup != nullptr)
    {
        const std::string body =
            engine::TextFormat::Format(engine::Culture::Invariant(), Text("daily_reward_consume_body"),
                                       {engine::FormatArg(std::to_string(consumedEXP))});
        popup->ShowSmallInfoPopup(body, Text("daily_reward_consume_title"), targetMono, targetDone, true);
    }
    return popup != nullptr;
}
