#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "platform/TqPluginBase.h"

#include <string>
#include <vector>

// The list of the service test harness in "MainTestScene": one button per service that
// opens its test scene. A service without a platform implementation opens only once the
// tester has asked for unsupported services too.
class TestManager : public engine::Component
{
    ENGINE_CLASS(TestManager)

public:
    static constexpr const char* MAIN_TEST_SCENE = "MainTestScene";
    static constexpr const char* DEBUG_BUTTON = "DEBUG NOT SUPPORTED PLUGINS";
    static constexpr const char* NOT_SUPPORTED_MARK = "\n(Not Supported)";
    static constexpr const char* NULL_PLUGIN = "Null Plugin:";
    static constexpr const char* NOT_SUPPORTED_LINE = "Not supported on this platform.";

    struct TestManagerInfo
    {
        std::string name;
        std::string sceneName;
        // Taken from the registry when the list is built.
        engine::Ref<TqPlugin::TqPluginBase> plugin;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

    // The button text of an entry as this pass draws it.
    std::string LabelOf(const TestManagerInfo& aEntry) const;
    const std::vector<TestManagerInfo>& Entries() const { return m_testManagers; }

    bool m_debugButtons = false;

private:
    void DrawEntry(const TestManagerInfo& aEntry) const;

    std::vector<TestManagerInfo> m_testManagers;
};
