#pragma once

#include "engine/text/Culture.h"

#include <string>

namespace engine
{

struct LocalDate
{
    int year = 1;
    int month = 1;
    int day = 1;
};

// Dates as the game shows them.
class DateText
{
public:
    // Today's date on the device's clock and time zone.
    static LocalDate Today();
    // The culture's short date form (the classic desktop tables): the invariant culture
    // and English write 12/31/2024 (the invariant with two-digit month and day).
    static std::string ShortDate(const Culture& aCulture, const LocalDate& aDate);
};

} // namespace engine
