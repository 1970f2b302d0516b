#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "platform/OvPatterns.h"

#include <cstdint>

// The publisher SDK's debug overlay: one button per trigger event of the loaded
// configuration, each making the SDK emit it. It starts idle; nothing in the game opens it.
class OvDebugGUI : public Ostrel::Patterns::OvSingleton<OvDebugGUI>
{
    ENGINE_CLASS(OvDebugGUI)

public:
    enum class eState : std::int32_t
    {
        idle = 0,
        events_gui = 1,
    };
    static constexpr const char* HIDE_BUTTON = "HIDE GUI";

    void SetState(eState aState) { m_stateMachine.SetState(aState); }
    eState State() const { return m_stateMachine.CurrentKey(); }
    void OnGUI() override;

protected:
    void OnSingletonAwake() override;

private:
    void InitEventsGUI();
    void UpdateEventsGUI();

    Ostrel::Patterns::OvStateMachine<eState> m_stateMachine;
    engine::Vector2 m_scrollPosition;
};

ENGINE_ENUM(OvDebugGUI::eState, "Ostrel.Utilities.OvDebugGUI+eState", idle, events_gui)
