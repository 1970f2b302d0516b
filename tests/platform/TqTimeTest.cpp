/*
 * Tests the game's clock and the daily reward that depends on it. The fixture replaces both the
 * trusted clock and the device clock with values a test can move, so days pass by assignment. The
 * reward tracker reads the date through the registry and keeps its record in stored settings, in
 * which a date is split into one key per part. The clocks and debug controls are static, so they
 * are put back after each test.
 */
#include "platform/TqTime.h"

#include "engine/storage/StoredSettings.h"

#include "PlatformWorld.h"
#include "platform/TqDailyReward.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace TqPlugin;
using std::chrono::hours;

namespace
{

// The registry over a trusted clock the test sets; the device's own clock is another.
class TqTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both clocks read fixture members at the moment of the call, so a test changes the time
        // just by assigning to them. They are installed before the registry is fetched, so that
        // nothing obtained from it starts on real time.
        TqTimeAndroid::SetSafeClock([this] { return m_trusted; });
        TqTime::SetDeviceClock([this] { return m_device; });
        m_registry = &m_platform.Registry();
    }
    void TearDown() override
    {
        // The installed clocks point into this fixture and would dangle once it is destroyed. The
        // debug values are cleared as well, or they would shift the dates of the next test.
        TqTimeAndroid::SetSafeClock(nullptr);
        TqTime::SetDeviceClock(nullptr);
        TqTime::SetDebugTimeDeltaHours(0.0f);
        TqTime::SetDebugTimeMultiplier(0.0f);
    }

    // Ten in the morning of that day of July 2024 on the trusted clock.
    void Day(int aDay) { m_trusted = TqTime::MakeDate(2024, 7, aDay) + hours(10); }
    TqDailyReward& Tracker() { return *m_registry->DailyReward(); }
    TqDailyReward::eConsumeResult Consume(int& oDays) { return Tracker().ConsumeReward(oDays); }

    test::PlatformWorld m_platform;
    // An empty value stands for a trusted clock that could not be read, which differs from one
    // that gives a wrong date.
    std::optional<TqDateTime> m_trusted = TqTime::MakeDate(2024, 7, 1) + hours(10);
    TqDateTime m_device = TqTime::MakeDate(2024, 7, 1) + hours(10);
    TqPlugins* m_registry = nullptr;
};

} // namespace

TEST_F(TqTimeTest, ConsecutiveDaysBuildAStreakAndAMissedDayResetsIt)
{
    using R = TqDailyReward::eConsumeResult;
    // No streak is ever -1, so a count that was not written shows up in the checks.
    int days = -1;
    EXPECT_FALSE(Tracker().IsRewardAvailable()) << "fresh install";
    // The first attempt grants nothing but records the initial date, and rewards start from the
    // following day. The date is kept as midnight although the clock says ten.
    EXPECT_EQ(Consume(days), R::NotConsumed);
    EXPECT_TRUE(Tracker().HasInitialDate());
    EXPECT_EQ(Tracker().GetInitialDate(), TqTime::MakeDate(2024, 7, 1));
    EXPECT_FALSE(Tracker().IsRewardAvailable()) << "not on the first day";

    Day(2);
    EXPECT_TRUE(Tracker().IsRewardAvailable());
    EXPECT_EQ(Consume(days), R::Consumed);
    EXPECT_EQ(days, 0) << "the first collection";
    // The default of -1 tells a stored streak of 0 apart from a missing key.
    EXPECT_EQ(engine::StoredSettings::GetInt(TqDailyReward::CONSECUTIVE_CONSUME_COUNT, -1), 0);
    EXPECT_EQ(Consume(days), R::NotConsumed) << "once a day";
    EXPECT_EQ(Tracker().GetConsecutiveConsumeDays(), 0) << "on the day of a collection";

    // The streak counts follow-on days, so the first collection is 0. Collected on the 2nd with 0,
    // the 3rd gives 1, the 4th 2 and the 5th 3. The 6th is skipped, so the 7th starts again at 0
    // and the 8th gives 1.
    const struct
    {
        int day;
        int streak;
    } visits[] = {{3, 1}, {4, 2}, {5, 3}, {7, 0}, {8, 1}};
    for (const auto& visit : visits)
    {
        Day(visit.day);
        // Asked before collecting, this is the streak that collecting then hands out. Afterwards
        // it would read 0, as it does on the day of a collection.
        EXPECT_EQ(Tracker().GetConsecutiveConsumeDays(), visit.day == 7 ? 0 : visit.streak) << visit.day;
        EXPECT_EQ(Consume(days), R::Consumed) << visit.day;
        EXPECT_EQ(days, visit.streak) << visit.day;
    }
    EXPECT_EQ(Tracker().GetLastConsumeDate(), TqTime::MakeDate(2024, 7, 8));

    Tracker().Reset();
    EXPECT_FALSE(Tracker().HasInitialDate());
    EXPECT_FALSE(Tracker().HasPreviousConsumeDate());
    EXPECT_FALSE(engine::StoredSettings::HasKey(TqDailyReward::CONSECUTIVE_CONSUME_COUNT));
}

TEST_F(TqTimeTest, AClockThatWentBackOrFailedGrantsNothingAndKeepsTheRecord)
{
    using R = TqDailyReward::eConsumeResult;
    int days = -1;
    // This call only sets the initial date; without it, the attempt on the 5th would be the first
    // one and grant nothing.
    Consume(days);
    Day(5);
    ASSERT_EQ(Consume(days), R::Consumed);

    // The 4th lies before the last collection on the 5th, which has its own result, distinct from
    // a plain refusal. Keeping the stored date means that turning the clock back cannot open a
    // second collection.
    Day(4);
    EXPECT_FALSE(Tracker().IsRewardAvailable());
    EXPECT_EQ(Consume(days), R::BackFromTheFuture);
    EXPECT_EQ(days, 0);
    EXPECT_EQ(Tracker().GetLastConsumeDate(), TqTime::MakeDate(2024, 7, 5)) << "nothing is reset";

    m_trusted.reset();
    EXPECT_FALSE(Tracker().IsRewardAvailable());
    EXPECT_EQ(Consume(days), R::NotConsumed);
    EXPECT_TRUE(m_platform.Logs().Contains("TqTimeAndroid::SafeNow"));
    EXPECT_EQ(Tracker().GetLastConsumeDate(), TqTime::MakeDate(2024, 7, 5));

    // A date is stored as a prefix plus the part's name. Removing the month alone is enough to
    // make the whole date count as absent.
    engine::StoredSettings::DeleteKey(std::string(TqDailyReward::LAST_CONSUME_DATE) + "MONTH");
    EXPECT_FALSE(Tracker().HasPreviousConsumeDate()) << "a partly stored date is not stored";
}

TEST_F(TqTimeTest, WindingTheDeviceClockForwardDoesNotGrant)
{
    int days = -1;
    Consume(days);
    m_device += hours(24 * 3);
    EXPECT_FALSE(Tracker().IsRewardAvailable());
    EXPECT_EQ(Consume(days), TqDailyReward::eConsumeResult::NotConsumed);

    // The real trusted clock: the device clock is read once, then only the counter moves it.
    TqTimeAndroid::SetSafeClock(nullptr);
    const TqDateTime before = m_registry->Time()->GetCurrentDateWithTime();
    // The device clock jumps by 30 days, and then the test's clock is removed altogether. A
    // difference of under an hour shows that neither change reached the trusted time.
    m_device += hours(24 * 30);
    TqTime::SetDeviceClock(nullptr);
    const TqDateTime after = m_registry->Time()->GetCurrentDateWithTime();
    EXPECT_GE(after, before);
    EXPECT_LT(after - before, hours(1));
}

TEST_F(TqTimeTest, DebugControlsShiftAndSpeedUpTheClock)
{
    const TqTime& time = *m_registry->Time();
    EXPECT_EQ(time.GetCurrentDate(), TqTime::MakeDate(2024, 7, 1));
    TqTime::SetDebugTimeDeltaHours(24.0f);
    EXPECT_EQ(time.GetCurrentDate(), TqTime::MakeDate(2024, 7, 2)) << "tomorrow";
    EXPECT_EQ(TqTime::UnsafeCurrentDate(), TqTime::MakeDate(2024, 7, 2));
    // The shift is taken out first so that the multiplier alone moves the time measured next.
    TqTime::SetDebugTimeDeltaHours(0.0f);

    TqTime::SetDebugTimeMultiplier(3600.0f);
    const TqDateTime start = time.GetCurrentDateWithTime();
    m_platform.Wait(2.0f);
    const auto advanced = time.GetCurrentDateWithTime() - start;
    // The trusted clock stands still here, so the whole advance comes from the multiplier: 2
    // seconds times 3600 is 7200. The tolerance of 60 equals about 0.017 seconds of game time.
    EXPECT_NEAR(static_cast<double>(advanced.count()), 2.0 * 3600.0, 60.0) << "an hour per game second";
    TqTime::SetDebugTimeMultiplier(std::numeric_limits<float>::infinity());
    EXPECT_EQ(time.GetCurrentDate(), TqTime::MakeDate(2024, 7, 1)) << "a value past any calendar adds nothing";
}

TEST_F(TqTimeTest, TheTrustedClockBefore2000FallsBackToTheDeviceClock)
{
    m_trusted = TqTime::MakeDate(1970, 1, 1) + hours(23);
    // The shift is there to be ignored: if the fallback included it, the result would be 3 July at
    // ten instead of the device's 1 July.
    TqTime::SetDebugTimeDeltaHours(48.0f);
    const TqTimeAndroid& time = *static_cast<const TqTimeAndroid*>(m_registry->Time());
    EXPECT_EQ(time.SafeNow(), m_device) << "the ordinary clock, without the debug additions";
}

TEST_F(TqTimeTest, DatesRoundTripThroughStoredSettings)
{
    const TqDateTime value =
        TqTime::MakeDate(2025, 2, 28) + hours(23) + std::chrono::minutes(59) + std::chrono::seconds(58);
    TqTime::SaveDateTime("SAVED_", value, true);
    EXPECT_EQ(TqTime::LoadDateTime("SAVED_", true), value);
    // Loading without the time of day gives midnight of the same date, even though the hours were
    // saved.
    EXPECT_EQ(TqTime::LoadDateTime("SAVED_", false), TqTime::MakeDate(2025, 2, 28));
    EXPECT_EQ(engine::StoredSettings::GetInt("SAVED_YEAR"), 2025);
    // Loading with the time needs every part, so one missing second makes the result invalid
    // rather than rounding it to zero.
    engine::StoredSettings::DeleteKey("SAVED_SECOND");
    EXPECT_EQ(TqTime::LoadDateTime("SAVED_", true), TqTime::INVALID_TIME);
    TqTime::DeleteDateTime("SAVED_");
    for (const char* part : {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND"})
    {
        EXPECT_FALSE(engine::StoredSettings::HasKey(std::string("SAVED_") + part)) << part;
    }
    EXPECT_EQ(TqTime::LoadDateTime("SAVED_", false), TqTime::INVALID_TIME);
    EXPECT_EQ(TqTime::Text(value), "2025-02-28 23:59:58");
}
