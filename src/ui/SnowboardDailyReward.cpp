#include "ui/SnowboardDailyReward.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/text/TextFormat.h"

#include "content/KEYS.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqAnalytics.h"
#include "platform/TqDailyReward.h"
#include "platform/TqPlugins.h"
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

SnowboardPlayerProfile* Profile()
{
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

std::string Text(const char* aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

} // namespace

bool SnowboardDailyReward::TryShowDailyRewardPopup(engine::Component* targetMono, const std::string& targetDone)
{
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
    return service != nullptr && service->IsRewardAvailable() && profile != nullptr &&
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

std::int64_t SnowboardDailyReward::TryConsumeReward(engine::Component* targetMono, const std::string& targetDone)
{
    TqDailyReward* service = Service();
    int days = 0;
    if (service == nullptr || !service->IsRewardAvailable() ||
        service->ConsumeReward(days) != TqDailyReward::eConsumeResult::Consumed)
    {
        return 0;
    }
    SnowboardPlayerProfile* profile = Profile();
    if (profile != nullptr)
    {
        profile->SetHasShownRewardAvailablePopup(false);
    }
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const std::vector<int>* points = database != nullptr ? &database->ScoringDefinition.DailyRewardsPoints : nullptr;
    if (points == nullptr || points->empty())
    {
        engine::Log::Error("You cannot consume rewards if there are no rewards points configured in the "
                           "SnowboardGameDatabase asset!");
        return 0;
    }
    const std::int64_t reward = (*points)[std::min<std::size_t>(static_cast<std::size_t>(days), points->size() - 1)];
    if (TqPlugins* plugins = TqPlugins::Instance(); plugins != nullptr && plugins->m_analytics.Get() != nullptr)
    {
        plugins->m_analytics->LogEvent(KEYS::EventName(KEYS::LocalyticsEventTags::DailyReward),
                                       "DailyRewardConsecutiveDays", static_cast<std::int32_t>(days));
    }
    std::int64_t experience = reward;
    if (profile != nullptr && profile->_bool_prof_p2())
    {
        experience = reward * QUADRUPLE_GENERATOR;
    }
    else if (profile != nullptr && profile->_bool_prof_p1())
    {
        experience = reward * DOUBLE_GENERATOR;
    }
    ShowRewardConsumedPopup(experience, targetMono, targetDone);
    engine::Log::Info("Consuming reward [" + std::to_string(experience) + "]EXP");
    return experience;
}

void SnowboardDailyReward::ShowRewardConsumedPopup(std::int64_t consumedEXP, engine::Component* targetMono,
                                                   const std::string& targetDone)
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        const std::string body =
            engine::TextFormat::Format(engine::Culture::Invariant(), Text("daily_reward_consume_body"),
                                       {engine::FormatArg(std::to_string(consumedEXP))});
        popup->ShowSmallInfoPopup(body, Text("daily_reward_consume_title"), targetMono, targetDone, true);
    }
}
