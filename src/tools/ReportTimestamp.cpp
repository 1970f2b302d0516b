/*
 * Formats game time through a fixed local buffer and zeroes values too small for one decimal, such
 * as -0.04.
 */
#include "tools/ReportTimestamp.h"

#include "engine/scene/Time.h"

#include <cmath>
#include <cstdio>

std::string ReportTimestamp()
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%8.2f s", static_cast<double>(engine::Time::GameTime()));
    return stamp;
}

double Tidy(double aValue)
{
    constexpr double HALF_A_TENTH = 0.05;
    return std::fabs(aValue) < HALF_A_TENTH ? 0.0 : aValue;
}
