#include "tools/ThrowMeAnException.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "platform/TqPlugins.h"

#include <stdexcept>

ENGINE_REGISTER_CLASS(ThrowMeAnException);

const engine::ClassInfo& ThrowMeAnException::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ThrowMeAnException, engine::Component>("ThrowMeAnException").Build();
    return info;
}

void ThrowMeAnException::Awake()
{
    // No release or stage names: the reports of a test object belong to no build.
    TqPlugin::TqPlugins::EnableEngineCrashReporting(PLACEHOLDER_PROJECT_ID, "", "");
}

void ThrowMeAnException::CrashForMe()
{
    throw std::runtime_error("Button press exception");
}
