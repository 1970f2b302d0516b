/*
 * Draws a scrollable column of buttons, one for each configured trigger event, and emits the event
 * whose button is pressed. OnGUI drives a state machine: idle has no actions, while the events
 * state checks for a configuration on entry and draws on each update.
 */
#include "platform/OvDebugGUI.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/ImmediateGui.h"

#include "platform/OstrelBridge.h"

ENGINE_REGISTER_CLASS(OvDebugGUI);

namespace
{

constexpr float BUTTON_SCREEN_SHARE = 0.1f;
constexpr float GAP_PIXELS = 10.0f;

} // namespace

const engine::ClassInfo& OvDebugGUI::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<OvDebugGUI, Ostrel::Patterns::OvSingleton<OvDebugGUI>>("Ostrel.Utilities.OvDebugGUI")
            .Build();
    return info;
}

void OvDebugGUI::OnSingletonAwake()
{
    // Both states are added before the first SetState, which logs an error for each enumerator
    // without one.
    m_stateMachine.AddState(eState::idle, {});
    m_stateMachine.AddState(eState::events_gui,
                            Ostrel::Patterns::OvState([this] { InitEventsGUI(); }, [this] { UpdateEventsGUI(); }, {}));
    SetState(eState::idle);
}

void OvDebugGUI::OnGUI()
{
    m_stateMachine.UpdateState();
}

void OvDebugGUI::InitEventsGUI()
{
    if (OstrelBridge::LastLoadedConfig() == nullptr)
    {
        engine::Log::Error("No config has been loaded");
        // Runs inside the SetState that called this method. That call has already stored its key,
        // so idle is what remains.
        SetState(eState::idle);
    }
}

void OvDebugGUI::UpdateEventsGUI()
{
    const float height = static_cast<float>(engine::Screen::Height());
    m_scrollPosition = engine::ImmediateGui::BeginScrollView(m_scrollPosition);
    static const OstrelBridge::OnEmitDelegate emitted = [](const std::string& aEvent, const std::string& aData) {
        engine::Log::Info("Emit:[" + aEvent + "]:[" + aData + "]");
    };
    if (const OstrelConfig* config = OstrelBridge::LastLoadedConfig())
    {
        for (const OstrelConfig::Trigger& trigger : config->events.triggers)
        {
            if (engine::ImmediateGui::Button(trigger.event, height * BUTTON_SCREEN_SHARE))
            {
                OstrelBridge::Events::Emit(trigger.event, emitted);
            }
        }
    }
    engine::ImmediateGui::Space(GAP_PIXELS);
    if (engine::ImmediateGui::Button(HIDE_BUTTON, height * BUTTON_SCREEN_SHARE))
    {
        // No early return here: the scroll view opened above must still be closed.
        SetState(eState::idle);
    }
    engine::ImmediateGui::EndScrollView();
}
