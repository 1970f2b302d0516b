/*
 * Draws a menu of service entries and loads the chosen entry's scene. Awake builds the entries
 * from the plugin registry, OnEnable and OnDisable add and remove the component as a GUI drawer,
 * and each OnGUI pass works out the labels again from the plugins. LabelOf and DrawEntry share the
 * switch m_debugButtons, which removes the unsupported mark and lets such an entry open.
 */
#include "tools/TestManager.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/ui/ImmediateGui.h"

#include "foundation/TqUtils.h"
#include "platform/TqApplication.h"
#include "platform/TqPlugins.h"
#include "tools/TestManagerBase.h"

ENGINE_REGISTER_CLASS(TestManager);

namespace
{

constexpr float LIST_BOX_HEIGHT = 0.5f;

} // namespace

const engine::ClassInfo& TestManager::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TestManager, engine::Component>("TestManager")
                                              .Field("m_debugButtons", &TestManager::m_debugButtons)
                                              .Build();
    return info;
}

void TestManager::Awake()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    // Calls a registry getter through its member pointer, or gives null when there is no registry;
    // the list then keeps all its entries, each with a null plugin.
    auto from = [plugins](auto aGetter) -> TqPlugin::TqPluginBase* {
        return plugins != nullptr ? (plugins->*aGetter)() : nullptr;
    };
    m_testManagers = {
        {"Ads", "AdTestScene", from(&TqPlugins::MediationController)},
        {"Analytics", "AnalyticsTestScene", from(&TqPlugins::Analytics)},
        {"Twitter", "TwitterTestScene", from(&TqPlugins::Twitter)},
        {"Mail", "MailTestScene", from(&TqPlugins::Mail)},
        {"Game Network", "GameNetworkTestScene", from(&TqPlugins::GameNetwork)},
        {"IAP", "IAPTestScene", from(&TqPlugins::IAP)},
        {"Dolby", "DolbyTestScene", from(&TqPlugins::Dolby)},
        {"Local Notification", "LocalNotificationTestScene", from(&TqPlugins::LocalNotification)},
        {"Push Notification", "PushNotificationTestScene", from(&TqPlugins::PushNotification)},
        {"Daily Reward", "DailyRewardTestScene", from(&TqPlugins::DailyReward)},
        {"Cloud", "CloudTestScene", from(&TqPlugins::Cloud)},
        {"Recorder", "RecordingScene", from(&TqPlugins::Recorder)},
        {"Shaders", "ShadersScene", nullptr},
    };
}

void TestManager::OnEnable()
{
    engine::ImmediateGui::AddDrawer(*this);
}

void TestManager::OnDisable()
{
    engine::ImmediateGui::RemoveDrawer(*this);
}

std::string TestManager::LabelOf(const TestManagerInfo& aEntry) const
{
    // Null is tested before IsImplemented is called. The Shaders entry is built with null, so its
    // label is "Null Plugin:Shaders".
    const TqPlugin::TqPluginBase* plugin = aEntry.plugin.Get();
    if (plugin == nullptr)
    {
        return NULL_PLUGIN + aEntry.name;
    }
    return !m_debugButtons && !plugin->IsImplemented() ? aEntry.name + NOT_SUPPORTED_MARK : aEntry.name;
}

void TestManager::OnGUI()
{
    TqUtils::BeginLayoutBox("TestManager", TqUtils::eLayoutBoxPosition::left_of_screen, LIST_BOX_HEIGHT);
    if (!m_debugButtons && engine::ImmediateGui::Button(DEBUG_BUTTON))
    {
        // Nothing here turns it off again. The entries below are drawn unmarked in this same pass,
        // and the button is gone from the next.
        m_debugButtons = true;
    }
    for (const TestManagerInfo& entry : m_testManagers)
    {
        DrawEntry(entry);
    }
    TqUtils::EndLayoutBox();
}

void TestManager::DrawEntry(const TestManagerInfo& aEntry) const
{
    if (!TestManagerBase::Button(LabelOf(aEntry)))
    {
        return;
    }
    const TqPlugin::TqPluginBase* plugin = aEntry.plugin.Get();
    // A null plugin does not block the scene; only a plugin without an implementation is refused,
    // and only while m_debugButtons is off.
    if (plugin == nullptr || plugin->IsImplemented() || m_debugButtons)
    {
        TqApplication::LoadScene(aEntry.sceneName);
        return;
    }
    engine::Log::Info(NOT_SUPPORTED_LINE);
}
