/*
 * Supplies local dates and times from two clocks: the device's, which follows the user's settings,
 * and one that reads the wall time once and then advances with the steady counter. TqTimeAndroid's
 * date calls run through SafeNow to TrustedNow, and a clock that fails there comes out as
 * INVALID_TIME instead of an exception. Dates are stored as separate integers under a caller's
 * prefix. The replaceable clocks, the debug values and the anchor are static, so they are shared
 * by all instances.
 */
#include "platform/TqTime.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoredSettings.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace TqPlugin
{

ENGINE_REGISTER_CLASS(TqTime);
ENGINE_REGISTER_CLASS(TqTimeAndroid);

namespace
{

using std::chrono::days;
using std::chrono::seconds;

// Below this year SafeNow turns to the device clock, and GetCurrentDateWithTime gives up with
// INVALID_TIME.
constexpr int OLDEST_TRUSTED_YEAR = 2000;
constexpr double SECONDS_PER_HOUR = 3600.0;
constexpr std::size_t TEXT_SIZE = 32;
// About a thousand years.
constexpr double MAX_DEBUG_SECONDS = 3.2e10;

// These follow the caller's prefix with nothing between: "Last" gives "LastYEAR". Renaming one
// makes dates already stored under it unreadable.
constexpr const char* YEAR = "YEAR";
constexpr const char* MONTH = "MONTH";
constexpr const char* DAY = "DAY";
constexpr const char* HOUR = "HOUR";
constexpr const char* MINUTE = "MINUTE";
constexpr const char* SECOND = "SECOND";

TqDateTime LocalFromSystem(std::chrono::system_clock::time_point aNow)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(aNow);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
    {
        throw std::runtime_error("the local time zone could not be read");
    }
    // The offset is in seconds east of UTC with daylight saving included: at two hours, 7200 is
    // added and 11:00 UTC becomes 13:00. The floor drops the fraction of a second.
    return TqDateTime{std::chrono::floor<seconds>(aNow.time_since_epoch()) + seconds(local.tm_gmtoff)};
}

// The wall clock once, then the monotonic counter: setting the device clock later moves
// neither.
struct Anchor
{
    TqDateTime wall;
    std::chrono::steady_clock::time_point steady;
};

const Anchor& ClockAnchor()
{
    // Both clocks are read together on the first call, so steady time elapsed since then can be
    // added to the wall time. If the local time can't be read, the exception leaves the static
    // unset and the next call tries again.
    static const Anchor anchor{LocalFromSystem(std::chrono::system_clock::now()), std::chrono::steady_clock::now()};
    return anchor;
}

int Read(const std::string& aPrefix, const char* aPart)
{
    // A missing key reads as -1, which is no valid month, day, hour, minute or second.
    return engine::StoredSettings::GetInt(aPrefix + aPart, TqTime::c_invalidPlayerPref);
}

} // namespace

const engine::ClassInfo& TqTime::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqTime, TqPluginBase>("TqPlugin.TqTime").Build();
    return info;
}

const engine::ClassInfo& TqTimeAndroid::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqTimeAndroid, TqTime>("TqPlugin.TqTimeAndroid").Build();
    return info;
}

TqDateTime TqTime::DeviceNow()
{
    return deviceClock ? deviceClock() : LocalFromSystem(std::chrono::system_clock::now());
}

seconds TqTime::DebugOffset()
{
    // For example, 100 game seconds with a multiplier of 2 and a shift of -1 hour give 200 - 3600
    // = -3400 seconds.
    const double extra = static_cast<double>(engine::Time::GameTime()) * m_debugTimeMultiplier +
                         static_cast<double>(m_debugTimeDeltaHours) * SECONDS_PER_HOUR;
    // A debug value past any calendar would overflow the clock; it adds nothing.
    return std::isfinite(extra) && std::abs(extra) < MAX_DEBUG_SECONDS ? seconds(std::llround(extra)) : seconds(0);
}

TqDateTime TqTime::UnsafeCurrentDateWithTime()
{
    return DeviceNow() + DebugOffset();
}

TqDateTime TqTime::UnsafeCurrentDate()
{
    return DatePart(UnsafeCurrentDateWithTime());
}

TqDateTime TqTime::DatePart(TqDateTime aValue)
{
    // INVALID_TIME is the smallest value there is; flooring it to a day would go below the range,
    // so it is passed through.
    return aValue == INVALID_TIME ? INVALID_TIME : TqDateTime{std::chrono::floor<days>(aValue)};
}

int TqTime::Year(TqDateTime aValue)
{
    // The smallest int lies below OLDEST_TRUSTED_YEAR, so a plain year comparison rejects invalid
    // times too.
    if (aValue == INVALID_TIME)
    {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<days>(aValue)}.year());
}

TqDateTime TqTime::MakeDate(int aYear, int aMonth, int aDay)
{
    const std::chrono::year_month_day date{std::chrono::year(aYear), std::chrono::month(static_cast<unsigned>(aMonth)),
                                           std::chrono::day(static_cast<unsigned>(aDay))};
    // Impossible dates such as 2023-02-29 or a month 13 fail ok() and don't roll over into the
    // next month.
    return date.ok() ? TqDateTime{std::chrono::local_days{date}} : INVALID_TIME;
}

std::string TqTime::Text(TqDateTime aValue)
{
    if (aValue == INVALID_TIME)
    {
        return "invalid";
    }
    const auto day = std::chrono::floor<days>(aValue);
    const std::chrono::year_month_day date{day};
    // What remains after midnight is the time of day: 47109 seconds split into 13:05:09.
    const std::chrono::hh_mm_ss time{aValue - day};
    char text[TEXT_SIZE];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

void TqTime::SaveDateTime(const std::string& aPrefix, TqDateTime aDate, bool aIncludeTime)
{
    const auto day = std::chrono::floor<days>(aDate);
    const std::chrono::year_month_day date{day};
    engine::StoredSettings::SetInt(aPrefix + YEAR, static_cast<int>(date.year()));
    engine::StoredSettings::SetInt(aPrefix + MONTH, static_cast<int>(static_cast<unsigned>(date.month())));
    engine::StoredSettings::SetInt(aPrefix + DAY, static_cast<int>(static_cast<unsigned>(date.day())));
    // Without the time, hour, minute and second keys from an earlier save stay as they were.
    if (aIncludeTime)
    {
        const std::chrono::hh_mm_ss time{aDate - day};
        engine::StoredSettings::SetInt(aPrefix + HOUR, static_cast<int>(time.hours().count()));
        engine::StoredSettings::SetInt(aPrefix + MINUTE, static_cast<int>(time.minutes().count()));
        engine::StoredSettings::SetInt(aPrefix + SECOND, static_cast<int>(time.seconds().count()));
    }
}

TqDateTime TqTime::LoadDateTime(const std::string& aPrefix, bool aIncludeTime)
{
    const int year = Read(aPrefix, YEAR);
    const int month = Read(aPrefix, MONTH);
    const int day = Read(aPrefix, DAY);
    if (year == c_invalidPlayerPref || month == c_invalidPlayerPref || day == c_invalidPlayerPref)
    {
        return INVALID_TIME;
    }
    const TqDateTime date = MakeDate(year, month, day);
    // An impossible date has to leave here: adding hours to INVALID_TIME would give a value that
    // no longer compares equal to it.
    if (!aIncludeTime || date == INVALID_TIME)
    {
        return date;
    }
    const int hour = Read(aPrefix, HOUR);
    const int minute = Read(aPrefix, MINUTE);
    const int second = Read(aPrefix, SECOND);
    if (hour == c_invalidPlayerPref || minute == c_invalidPlayerPref || second == c_invalidPlayerPref)
    {
        return INVALID_TIME;
    }
    return date + std::chrono::hours(hour) + std::chrono::minutes(minute) + seconds(second);
}

void TqTime::DeleteDateTime(const std::string& aPrefix)
{
    // The time parts go as well, so a later date-only save isn't paired with old hours.
    for (const char* part : {YEAR, MONTH, DAY, HOUR, MINUTE, SECOND})
    {
        engine::StoredSettings::DeleteKey(aPrefix + part);
    }
}

// Unless a replacement clock is set, this first request fixes the anchor now, so a clock change
// between here and the first date request has no effect. The result itself isn't needed.
void TqTimeAndroid::Awake()
{
    TqTime::Awake();
    (void)SafeNow();
}

std::optional<TqDateTime> TqTimeAndroid::TrustedNow()
{
    if (safeClock)
    {
        return safeClock();
    }
    const Anchor& anchor = ClockAnchor();
    // The cast cuts to whole seconds: 90.7 seconds after the anchor adds 90.
    return anchor.wall + std::chrono::duration_cast<seconds>(std::chrono::steady_clock::now() - anchor.steady);
}

TqDateTime TqTimeAndroid::SafeNow() const
{
    try
    {
        const std::optional<TqDateTime> trusted = TrustedNow();
        if (!trusted || *trusted == INVALID_TIME)
        {
            // Caught below, so a clock without an answer and a time zone that can't be read end in
            // the same log line and INVALID_TIME.
            throw std::runtime_error("the trusted clock did not answer");
        }
        const TqDateTime now = *trusted + DebugOffset();
        // The year is tested after the debug offset is added; the device time used instead carries
        // no offset.
        return Year(now) < OLDEST_TRUSTED_YEAR ? DeviceNow() : now;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("TqTimeAndroid::SafeNow: ") + error.what());
        return INVALID_TIME;
    }
}

TqDateTime TqTimeAndroid::GetCurrentDateWithTime() const
{
    const TqDateTime now = SafeNow();
    // The device clock that SafeNow falls back on may itself be too early, hence the second test.
    // It also catches INVALID_TIME.
    return Year(now) < OLDEST_TRUSTED_YEAR ? INVALID_TIME : now;
}

TqDateTime TqTimeAndroid::GetCurrentDate() const
{
    return DatePart(GetCurrentDateWithTime());
}

} // namespace TqPlugin
