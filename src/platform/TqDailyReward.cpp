/*
 * Grants at most one reward per calendar day and counts the consecutive days. The dates are kept
 * as YEAR, MONTH and DAY keys under a prefix, and today comes from the time plugin. The first
 * ConsumeReward call only records the start date, so rewards begin on a later day. From then on
 * the whole-day gap since the last collection decides: one day extends the streak, a longer gap
 * restarts it at zero, and zero or less grants nothing.
 */
#include "platform/TqDailyReward.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/storage/StoredSettings.h"

#include "platform/TqPlugins.h"

ENGINE_REGISTER_CLASS(TqDailyReward);

namespace
{

using engine::StoredSettings;
using TqPlugin::TqDateTime;
using TqPlugin::TqTime;

constexpr const char* PARTS[] = {"YEAR", "MONTH", "DAY"};

std::string Key(const char* aPrefix, const char* aPart)
{
    return std::string(aPrefix) + aPart;
}

// The tracker's own date-only storage: a date counts only when all three keys exist.
TqDateTime LoadDate(const char* aPrefix)
{
    int values[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        // The sentinel default marks a missing key, so a stored part equal to it makes the date
        // invalid too.
        values[i] = StoredSettings::GetInt(Key(aPrefix, PARTS[i]), TqTime::c_invalidPlayerPref);
        if (values[i] == TqTime::c_invalidPlayerPref)
        {
            return TqTime::INVALID_TIME;
        }
    }
    return TqTime::MakeDate(values[0], values[1], values[2]);
}

void SaveDate(const char* aPrefix, TqDateTime aDate)
{
    TqTime::SaveDateTime(aPrefix, aDate, false);
}

void DeleteDate(const char* aPrefix)
{
    for (const char* part : PARTS)
    {
        StoredSettings::DeleteKey(Key(aPrefix, part));
    }
}

const TqTime* TimePlugin()
{
    const TqPlugin::TqPlugins* plugins = TqPlugin::TqPlugins::Instance();
    return plugins != nullptr ? plugins->Time() : nullptr;
}

} // namespace

const engine::ClassInfo& TqDailyReward::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDailyReward, TqPlugin::TqPluginBase>("TqPlugin.TqDailyReward").Build();
    return info;
}

bool TqDailyReward::IsImplemented() const
{
    const TqTime* time = TimePlugin();
    return time != nullptr && time->IsImplemented();
}

TqDateTime TqDailyReward::CurrentDate()
{
    const TqTime* time = TimePlugin();
    return time != nullptr ? time->GetCurrentDate() : TqTime::INVALID_TIME;
}

bool TqDailyReward::IsValidCurrentDate()
{
    return CurrentDate() != TqTime::INVALID_TIME;
}

std::int64_t TqDailyReward::DaysSinceLastConsume()
{
    const TqDateTime last = LoadDate(LAST_CONSUME_DATE);
    const TqDateTime today = CurrentDate();
    if (last == TqTime::INVALID_TIME || today == TqTime::INVALID_TIME)
    {
        return 0;
    }
    // Rounds towards minus infinity, so a clock set back gives a negative count: from the 10th to
    // the 8th is -2, which ConsumeReward tells apart from 0 for the same day.
    return std::chrono::floor<std::chrono::days>(today - last).count();
}

// With the initial date gone, the next ConsumeReward only stores a new start date and grants
// nothing.
void TqDailyReward::Reset()
{
    DeleteDate(LAST_CONSUME_DATE);
    DeleteDate(INITIAL_DATE);
    StoredSettings::DeleteKey(CONSECUTIVE_CONSUME_COUNT);
}

// The dates stay, so a collection on the day after the last one counts 1, the value for a missing
// key.
void TqDailyReward::ClearConsecutiveConsumeCount()
{
    StoredSettings::DeleteKey(CONSECUTIVE_CONSUME_COUNT);
}

bool TqDailyReward::HasInitialDate() const
{
    return GetInitialDate() != TqTime::INVALID_TIME;
}

bool TqDailyReward::HasPreviousConsumeDate() const
{
    return GetLastConsumeDate() != TqTime::INVALID_TIME;
}

TqDateTime TqDailyReward::GetInitialDate() const
{
    return LoadDate(INITIAL_DATE);
}

TqDateTime TqDailyReward::GetLastConsumeDate() const
{
    return LoadDate(LAST_CONSUME_DATE);
}

bool TqDailyReward::IsRewardAvailable() const
{
    const TqDateTime today = CurrentDate();
    const TqDateTime initial = GetInitialDate();
    if (!IsImplemented() || today == TqTime::INVALID_TIME || initial == TqTime::INVALID_TIME || today <= initial)
    {
        return false;
    }
    return !HasPreviousConsumeDate() || DaysSinceLastConsume() >= 1;
}

// The streak that collecting today would give; nothing is stored. It is 0 unless the last
// collection was exactly yesterday.
int TqDailyReward::GetConsecutiveConsumeDays() const
{
    if (DaysSinceLastConsume() != 1)
    {
        return 0;
    }
    return StoredSettings::HasKey(CONSECUTIVE_CONSUME_COUNT) ? StoredSettings::GetInt(CONSECUTIVE_CONSUME_COUNT) + 1
                                                             : 1;
}

TqDailyReward::eConsumeResult TqDailyReward::ConsumeReward(int& oConsumedConsecutiveDays)
{
    oConsumedConsecutiveDays = 0;
    const TqDateTime today = CurrentDate();
    if (!IsImplemented() || today == TqTime::INVALID_TIME)
    {
        return eConsumeResult::NotConsumed;
    }
    const TqDateTime initial = GetInitialDate();
    if (initial == TqTime::INVALID_TIME)
    {
        SaveDate(INITIAL_DATE, today);
        return eConsumeResult::NotConsumed;
    }
    const TqDateTime last = GetLastConsumeDate();
    // Only warns; the checks below choose the result: NotConsumed for a day before the start,
    // BackFromTheFuture for one after the start but before the last collection.
    if (today < initial || (last != TqTime::INVALID_TIME && today < last))
    {
        engine::Log::Warning("TqDailyReward: today is before the last collected reward; nothing is granted");
    }
    if (today <= initial)
    {
        return eConsumeResult::NotConsumed;
    }
    if (!HasPreviousConsumeDate())
    {
        SaveDate(LAST_CONSUME_DATE, today);
        // The first collection stores 0, so the next day's gives 1 and the one after that 2.
        StoredSettings::SetInt(CONSECUTIVE_CONSUME_COUNT, 0);
        return eConsumeResult::Consumed;
    }
    const std::int64_t gap = DaysSinceLastConsume();
    if (gap < 1)
    {
        return gap < 0 ? eConsumeResult::BackFromTheFuture : eConsumeResult::NotConsumed;
    }
    // Must be read before SaveDate below: once today is the last date, the gap is 0 and the streak
    // would read as 0.
    const int count = gap == 1 ? GetConsecutiveConsumeDays() : 0;
    StoredSettings::SetInt(CONSECUTIVE_CONSUME_COUNT, count);
    SaveDate(LAST_CONSUME_DATE, today);
    oConsumedConsecutiveDays = StoredSettings::GetInt(CONSECUTIVE_CONSUME_COUNT, 0);
    return eConsumeResult::Consumed;
}
