#include "platform/TqAnalytics.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(TqAnalytics);

const engine::ClassInfo& TqAnalytics::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqAnalytics, engine::Component>("TqAnalytics").Build();
    return info;
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/)
{
    LogNotSupported();
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/, const std::string& /*aParamName*/,
                           std::int32_t /*aParamValue*/)
{
    LogNotSupported();
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/, const std::string& /*aParamName*/,
                           std::int64_t /*aParamValue*/)
{
    LogNotSupported();
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/, const std::string& /*aParamName*/, double /*aParamValue*/)
{
    LogNotSupported();
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/, const std::string& /*aParamName*/,
                           const std::string& /*aParamValue*/)
{
    LogNotSupported();
}

void TqAnalytics::LogEventWithParameters(const std::string& /*aEventName*/,
                                         const std::map<std::string, std::string>& /*aParameters*/)
{
    LogNotSupported();
}

void TqAnalytics::LogNotSupported()
{
    engine::Log::Info("This functionality is not supported by this platform.");
}
