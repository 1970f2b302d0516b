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
//
// The service's collection and the profile's credit live in two stores committed one
// after the other, so the reward is taken in three steps: offered (nothing changes),
// marked as credited in the encrypted store beside the profile that holds it (one commit
// with the credit), and only then collected from the service. A process killed before
// the profile's commit keeps the reward due; one killed after it finds the mark and
// collects the reward without crediting it again.
class SnowboardDailyReward
{
public:
    // Encrypted-store entry, under the profile's key: the day whose reward the profile holds.
    static constexpr const char* CREDITED_DAY = "SnowboardDailyReward.Credited";

    // Starts the day count on first use and shows the announcement when a reward is due;
    // true when it showed the popup.
    static bool TryShowDailyRewardPopup(engine::Component* targetMono, const std::string& targetDone);
    static bool CanShowRewardAvailablePopup();
    static void ShowDailyRewardAvailablePopup(engine::Component* targetMono, const std::string& targetDone);
    // The day's reward in experience points, announced in the consumed popup but not yet
    // taken; 0 when there is none. The caller credits it, then calls the two steps below.
    // oAnnounced tells whether a popup shows, whose close calls targetDone.
    static std::int64_t TryOfferReward(engine::Component* targetMono, const std::string& targetDone, bool& oAnnounced);
    // Before the profile's save that holds the credit: marks today's reward as credited.
    static void MarkRewardCredited();
    // After that save: collects the reward from the service; stored settings are saved by the caller.
    static void ConsumeCreditedReward();
    // The reward due now and the consecutive days it counts; 0 when none is due. A reward the
    // profile already holds is collected here, without a second credit.
    static std::int64_t DueReward(int& oConsecutiveDays);
    // The day whose reward the profile holds, as the service's calendar writes it; empty for none.
    static std::string CreditedDay();
    // False when there is no popup screen to show it.
    static bool ShowRewardConsumedPopup(std::int64_t consumedEXP, engine::Component* targetMono,
                                        const std::string& targetDone);
};
