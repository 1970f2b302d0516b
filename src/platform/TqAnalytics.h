#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>

// The analytics plugin. This base only notes that the platform has no analytics; a
// platform plugin derives from it and passes each event with its one named parameter
// to its service.
class TqAnalytics : public engine::Component
{
    ENGINE_CLASS(TqAnalytics)

public:
    virtual void LogEvent(const std::string& aEventName);
    virtual void LogEvent(const std::string& aEventName, const std::string& aParamName, std::int32_t aParamValue);
    virtual void LogEvent(const std::string& aEventName, const std::string& aParamName, std::int64_t aParamValue);
    virtual void LogEvent(const std::string& aEventName, const std::string& aParamName, double aParamValue);
    virtual void LogEvent(const std::string& aEventName, const std::string& aParamName, const std::string& aParamValue);
    virtual void LogEventWithParameters(const std::string& aEventName,
                                        const std::map<std::string, std::string>& aParameters);

protected:
    static void LogNotSupported();
};
