#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/text/DateText.h"

#include "platform/TqPluginBase.h"

#include <cstdint>
#include <functional>
#include <optional>

// The daily-reward service of the plugin registry: the first-start date, the date of the
// last consumed reward and the count of consecutive days, in plain stored settings. Only
// the day bookkeeping the game's reward layer calls is here.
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

    bool HasInitialDate() const;
    bool IsRewardAvailable() const;
    eConsumeResult ConsumeReward(int& oConsumedConsecutiveDays);
    void Reset();

    // Where today's date comes from; the device clock unless a test sets another. An
    // empty answer is a clock the service does not trust.
    using DateSource = std::function<std::optional<engine::LocalDate>()>;
    static void SetDateSource(DateSource aSource) { dateSource = std::move(aSource); }

private:
    static std::optional<engine::LocalDate> Today();

    static inline DateSource dateSource;
};
