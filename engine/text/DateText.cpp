/*
 * Reads the local calendar date and writes dates in the order, separator and padding that a table
 * lists for the culture's code. The table is searched by code alone, so a culture with an unlisted
 * code gets the invariant form.
 */
#include "engine/text/DateText.h"

#include <cstdio>
#include <ctime>
#include <string_view>

namespace engine
{

namespace
{

enum class Order
{
    MonthDayYear,
    DayMonthYear,
    YearMonthDay,
};

struct Pattern
{
    std::string_view code;
    Order order;
    char separator;
    bool padded;
};

// The first entry doubles as the fallback, so it must stay first. For 5 March 2024, KO gives
// 2024-03-05 and ZH gives 2024/3/5.
constexpr Pattern PATTERNS[] = {
    {"", Order::MonthDayYear, '/', true},   {"EN", Order::MonthDayYear, '/', false},
    {"FR", Order::DayMonthYear, '/', true}, {"DE", Order::DayMonthYear, '.', true},
    {"ES", Order::DayMonthYear, '/', true}, {"IT", Order::DayMonthYear, '/', true},
    {"RU", Order::DayMonthYear, '.', true}, {"PT", Order::DayMonthYear, '/', true},
    {"KO", Order::YearMonthDay, '-', true}, {"ZH", Order::YearMonthDay, '/', false},
    {"JA", Order::YearMonthDay, '/', true},
};

std::string Field(int aValue, bool aPadded)
{
    // Room enough for a 32-bit int with its sign and terminator, 12 characters at most.
    char text[16];
    std::snprintf(text, sizeof(text), aPadded ? "%02d" : "%d", aValue);
    return text;
}

} // namespace

LocalDate DateText::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DateText::ShortDate(const Culture& aCulture, const LocalDate& aDate)
{
    Pattern pattern = PATTERNS[0];
    for (const Pattern& candidate : PATTERNS)
    {
        if (candidate.code == aCulture.Code())
        {
            pattern = candidate;
        }
    }
    // The year is never padded, whatever the pattern says.
    const std::string year = std::to_string(aDate.year);
    const std::string month = Field(aDate.month, pattern.padded);
    const std::string day = Field(aDate.day, pattern.padded);
    const std::string separator(1, pattern.separator);
    switch (pattern.order)
    {
        case Order::MonthDayYear:
            return month + separator + day + separator + year;
        case Order::DayMonthYear:
            return day + separator + month + separator + year;
        default:
            return year + separator + month + separator + day;
    }
}

} // namespace engine
