#include "platform/TqDailyReward.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/storage/StoredSettings.h"

#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"

ENGINE_REGISTER_CLASS(TqDailyReward);

namespace
{

using engine::LocalDate;
using engine::StoredSettings;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DayNumber(const LocalDate& aDate)
{
    const std::int64_t year = aDate.month <= 2 ? aDate.year - 1 : aDate.year;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t month = aDate.month;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + aDate.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string Part(const char* aKey, const char* aPart) { return std::string(aKey) + "_" + aPart; }

bool HasDate(const char* aKey) { return StoredSettings::HasKey(Part(aKey, "YEAR")); }

std::optional<std::int64_t> StoredDay(const char* aKey)
{
    if (!HasDate(aKey))
    {
        return std::nullopt;
    }
    return DayNumber({StoredSettings::GetInt(Part(aKey, "YEAR")), StoredSettings::GetInt(Part(aKey, "MONTH")),
                      StoredSettings::GetInt(Part(aKey, "DAY"))});
}

void StoreDate(const char* aKey, const LocalDate& aDate)
{
    StoredSettings::SetInt(Part(aKey, "YEAR"), aDate.year);
    StoredSettings::SetInt(Part(aKey, "MONTH"), aDate.month);
    StoredSettings::SetInt(Part(aKey, "DAY"), aDate.day);
}

void DeleteDate(const char* aKey)
{
    for (const char* part : {"YEAR", "MONTH", "DAY"})
    {
        StoredSettings::DeleteKey(Part(aKey, part));
    }
}

} // namespace

const engine::ClassInfo& TqDailyReward::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDailyReward, TqPlugin::TqPluginBase>("TqPlugin.TqDailyReward").Build();
    return info;
}

std::optional<LocalDate> TqDailyReward::Today() { return dateSource ? dateSource() : engine::DateText::Today(); }

bool TqDailyReward::HasInitialDate() const { return HasDate(INITIAL_DATE); }

bool TqDailyReward::IsRewardAvailable() const
{
    const std::optional<LocalDate> today = Today();
    const std::optional<std::int64_t> initial = StoredDay(INITIAL_DATE);
    if (!today || !initial || DayNumber(*today) <= *initial)
    {
        return false;
    }
    const std::optional<std::int64_t> last = StoredDay(LAST_CONSUME_DATE);
    return !last || DayNumber(*today) - *last >= 1;
}

TqDailyReward::eConsumeResult TqDailyReward::ConsumeReward(int& oConsumedConsecutiveDays)
{
    oConsumedConsecutiveDays = 0;
    const std::optional<LocalDate> today = Today();
    if (!today)
    {
        return eConsumeResult::NotConsumed;
    }
    const std::optional<std::int64_t> initial = StoredDay(INITIAL_DATE);
    if (!initial)
    {
        StoreDate(INITIAL_DATE, *today);
        return eConsumeResult::NotConsumed;
    }
    const std::int64_t day = DayNumber(*today);
    if (day <= *initial)
    {
        return eConsumeResult::NotConsumed;
    }
    const std::optional<std::int64_t> last = StoredDay(LAST_CONSUME_DATE);
    int count = 0;
    if (last)
    {
        const std::int64_t gap = day - *last;
        if (gap < 1)
        {
            return gap < 0 ? eConsumeResult::BackFromTheFuture : eConsumeResult::NotConsumed;
        }
        count = gap == 1 ? StoredSettings::GetInt(CONSECUTIVE_CONSUME_COUNT, 0) + 1 : 0;
    }
    StoredSettings::SetInt(CONSECUTIVE_CONSUME_COUNT, count);
    StoreDate(LAST_CONSUME_DATE, *today);
    oConsumedConsecutiveDays = count;
    return eConsumeResult::Consumed;
}

void TqDailyReward::Reset()
{
    DeleteDate(LAST_CONSUME_DATE);
    DeleteDate(INITIAL_DATE);
    StoredSettings::DeleteKey(CONSECUTIVE_CONSUME_COUNT);
}

bool TqDailyReward::IsImplemented() const
{
    const TqPlugin::TqPlugins* plugins = TqPlugin::TqPlugins::Instance();
    const TqPlugin::TqTime* time = plugins != nullptr ? plugins->Time() : nullptr;
    return time != nullptr && time->IsImplemented();
}
