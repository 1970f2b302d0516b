#include "tools/ReportTimestamp.h"

#include "engine/scene/Time.h"

#include <cstdio>

std::string ReportTimestamp()
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%8.2f s", static_cast<double>(engine::Time::GameTime()));
    return stamp;
}
