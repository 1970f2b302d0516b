#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "platform/TqPluginBase.h"
#include "platform/TqTime.h"

#include <cstdint>
#include <string>

// The daily-reward tracker of the plugin registry: the first-start date, the date of the
// last collected reward and the count of consecutive days, in plain stored settings, on
// the time plugin's calendar days. Every call reads the stored settings afresh.
class TqDailyReward : public TqPlugin::TqPluginBase
{
    ENGINE_CLASS(TqDailyReward)

public:
    enum class eConsumeResult : std::int32_t
    {
        NotConsumed = 0,
        Consumed = 1,
        BackFromTheFuture = 2,
    };

    static constexpr const char* INITIAL_DATE = "INITIAL_DATE";
    static constexpr const char* LAST_CONSUME_DATE = "LAST_CONSUME_DATE";
    static constexpr const char* CONSECUTIVE_CONSUME_COUNT = "CONSECUTIVE_CONSUME_COUNT";

    // As implemented as the time plugin it needs.
    bool IsImplemented() const override;
    std::vector<std::string> GetDependencies() const override { return {"TqPlugin.TqTime"}; }

    void Reset();
    void ClearConsecutiveConsumeCount();
    bool HasInitialDate() const;
    bool HasPreviousConsumeDate() const;
    TqPlugin::TqDateTime GetInitialDate() const;
    TqPlugin::TqDateTime GetLastConsumeDate() const;
    bool IsRewardAvailable() const;
    int GetConsecutiveConsumeDays() const;
    eConsumeResult ConsumeReward(int& oConsumedConsecutiveDays);

private:
    static TqPlugin::TqDateTime CurrentDate();
    static bool IsValidCurrentDate();
    // Whole days from the last collection to today; zero without either.
    static std::int64_t DaysSinceLastConsume();
};

ENGINE_ENUM(TqDailyReward::eConsumeResult, "TqDailyReward+eConsumeResult", NotConsumed, Consumed, BackFromTheFuture)
