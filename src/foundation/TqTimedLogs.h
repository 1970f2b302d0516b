#pragma once

#include "foundation/TqSingleton.h"

#include <map>
#include <string>

// A rate limiter for log lines: one information line per tag per interval (1 s unless the
// tag's first use gives another), on unscaled time.
class TqTimedLogs : public TqPlugin::TqPattern::TqSingleton<TqTimedLogs>
{
    ENGINE_CLASS(TqTimedLogs)

public:
    static constexpr float DEFAULT_DELTA_TIME = 1.0f;

    struct TqTimedLog
    {
        float LAST_LOG_TIME = 0.0f;
        float DELTA_TIME = DEFAULT_DELTA_TIME;

        void TryLog(const std::string& aMessage);
    };

    static void Log(const std::string& aTag, const std::string& aMessage, float aDeltaTime = DEFAULT_DELTA_TIME);

private:
    std::map<std::string, TqTimedLog> m_timedLogs;
};
