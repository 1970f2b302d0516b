/*
 * Limits repeated log lines by tag: Log finds or creates the tag's entry in the singleton's map,
 * and the entry's TryLog writes the message or drops it.
 */
#include "foundation/TqTimedLogs.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"

ENGINE_REGISTER_CLASS(TqTimedLogs);

const engine::ClassInfo& TqTimedLogs::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqTimedLogs, TqPlugin::TqPattern::TqSingleton<TqTimedLogs>>("TqTimedLogs").Build();
    return info;
}

void TqTimedLogs::TqTimedLog::TryLog(const std::string& aMessage)
{
    const float now = engine::Time::UnscaledTime();
    if (now > LAST_LOG_TIME + DELTA_TIME)
    {
        engine::Log::Info(aMessage);
        // Only a written message restarts the interval, so steady calls cannot silence a tag.
        LAST_LOG_TIME = now;
    }
}

void TqTimedLogs::Log(const std::string& aTag, const std::string& aMessage, float aDeltaTime)
{
    TqTimedLogs* self = Instance();
    if (self == nullptr)
    {
        return;
    }
    const auto [entry, isNew] = self->m_timedLogs.try_emplace(aTag);
    if (isNew)
    {
        // Only a tag's first call sets its interval; later values are ignored.
        entry->second.DELTA_TIME = aDeltaTime;
    }
    entry->second.TryLog(aMessage);
}
