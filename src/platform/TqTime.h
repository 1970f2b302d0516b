#pragma once

#include "engine/reflection/Reflected.h"

#include "platform/TqPluginBase.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace TqPlugin
{

// Local wall time to the second; dates are the value at midnight.
using TqDateTime = std::chrono::local_seconds;

// The time plugin: today's date for services that must not be fooled by a player winding
// the device clock, with debug controls that speed up or shift time.
class TqTime : public TqPluginBase
{
    ENGINE_CLASS(TqTime)

public:
    // Every operation that cannot tell the date answers this.
    static constexpr TqDateTime INVALID_TIME = TqDateTime::min();
    static constexpr int c_invalidPlayerPref = -1;

    bool IsImplemented() const override { return true; }
    virtual TqDateTime GetCurrentDate() const { return UnsafeCurrentDate(); }
    virtual TqDateTime GetCurrentDateWithTime() const { return UnsafeCurrentDateWithTime(); }

    // The device's ordinary local clock with the debug additions.
    static TqDateTime UnsafeCurrentDateWithTime();
    static TqDateTime UnsafeCurrentDate();

    static float DebugTimeMultiplier() { return m_debugTimeMultiplier; }
    static void SetDebugTimeMultiplier(float aValue) { m_debugTimeMultiplier = aValue; }
    static float DebugTimeDeltaHours() { return m_debugTimeDeltaHours; }
    static void SetDebugTimeDeltaHours(float aValue) { m_debugTimeDeltaHours = aValue; }

    static void SaveDateTime(const std::string& aPrefix, TqDateTime aDate, bool aIncludeTime);
    static TqDateTime LoadDateTime(const std::string& aPrefix, bool aIncludeTime);
    static void DeleteDateTime(const std::string& aPrefix);

    static TqDateTime DatePart(TqDateTime aValue);
    static int Year(TqDateTime aValue);
    static TqDateTime MakeDate(int aYear, int aMonth, int aDay);
    // "2024-07-01 13:05:09", or "invalid".
    static std::string Text(TqDateTime aValue);

    // The device's ordinary local clock; tests and the command line may replace it.
    using Clock = std::function<TqDateTime()>;
    static void SetDeviceClock(Clock aClock) { deviceClock = std::move(aClock); }
    static TqDateTime DeviceNow();

protected:
    // Game seconds since start times the multiplier, plus the shift in hours.
    static std::chrono::seconds DebugOffset();

private:
    static inline float m_debugTimeMultiplier = 0.0f;
    static inline float m_debugTimeDeltaHours = 0.0f;
    static inline Clock deviceClock;
};

// The platform's clock that ignores user clock changes: the wall clock is read once, when
// the clock is first asked, and from then on only the monotonic counter advances it.
class TqTimeAndroid : public TqTime
{
    ENGINE_CLASS(TqTimeAndroid)

public:
    void Awake() override;
    bool IsImplemented() const override { return true; }
    TqDateTime GetCurrentDate() const override;
    TqDateTime GetCurrentDateWithTime() const override;
    TqDateTime SafeNow() const;

    // The trusted clock; an empty answer is a clock facility that failed. Tests replace it;
    // null restores the anchored monotonic clock.
    using SafeClock = std::function<std::optional<TqDateTime>()>;
    static void SetSafeClock(SafeClock aClock) { safeClock = std::move(aClock); }

private:
    static std::optional<TqDateTime> TrustedNow();

    static inline SafeClock safeClock;
};

} // namespace TqPlugin
