/*
 * Checks the permission once at start, logs the answer in either case and stops there when it is
 * granted.
 */
#include "tools/TestUI.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "platform/TqEtcetera.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"

ENGINE_REGISTER_CLASS(TestUI);

const engine::ClassInfo& TestUI::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TestUI, engine::Component>("TestUI").Build();
    return info;
}

void TestUI::Start()
{
    const bool granted = TqEtcetera::CheckApplicationPermission(PERMISSION);
    engine::Log::Info(std::string("Permission: ") + (granted ? "True" : "False"));
    if (granted)
    {
        return;
    }
    const TqPlugin::TqPlugins* plugins = TqPlugin::TqPlugins::Instance();
    // The alert needs both the plugins object and its alert service; when one is absent, the log
    // line above is the only sign of the missing permission.
    if (TqPlugin::TqAlert* alert = plugins ? plugins->Alert() : nullptr)
    {
        alert->showAlertWithTitleMessageAndButton("Permission", PERMISSION, "OK");
    }
}
