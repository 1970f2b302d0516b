#pragma once

#include <cstdint>
#include <string>

namespace engine
{
class Component;
} // namespace engine

// The game's layer over the daily-reward service: when the main menu announces a reward,
// and how many experience points the results screen hands out for it (the points table
// of the content database, doubled or quadrupled by the experience generators).
class SnowboardDailyReward
{
public:
    // Starts the day count on first use and shows the announcement when a reward is due;
    // true when it showed the popup.
    static bool TryShowDailyRewardPopup(engine::Component* targetMono, const std::string& targetDone);
    static bool CanShowRewardAvailablePopup();
    static void ShowDailyRewardAvailablePopup(engine::Component* targetMono, const std::string& targetDone);
    // The day's reward in experience points; 0 when there is none. The caller adds them.
    static std::int64_t TryConsumeReward(engine::Component* targetMono, const std::string& targetDone);
    static void ShowRewardConsumedPopup(std::int64_t consumedEXP, engine::Component* targetMono,
                                        const std::string& targetDone);
};
