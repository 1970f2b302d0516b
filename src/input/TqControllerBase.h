#pragma once

#include "engine/input/Input.h"

#include "input/TqInput_Old.h"
#include "input/eControllerType.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tq_SnowboardGame::LegacyInput
{

// Base of an input device controller, owned by the input singleton. It answers abstract
// actions and axes through the engine's default joystick names, holds the ten static
// menu events and raises them with a consumable record, and tracks axes pushed like
// buttons so that a stick push navigates once.
class TqControllerBase
{
public:
    using eKey = TqInput_Old::eKey;
    using eAxis = TqInput_Old::eAxis;
    using eInputNavigation = TqInput_Old::eInputNavigation;
    using TqControllerEvent = TqInput_Old::ControllerEvent;
    using TqControllerNavEvent = TqInput_Old::NavEvent;
    using TqControllerBoolEvent = TqInput_Old::BoolEvent;
    using TqControllerInputEvent = TqInput_Old::InputEvent;
    using TqControllerBasicEvent = TqInput_Old::BasicEvent;

    enum class eJoyStickAxisState : std::int32_t
    {
        AXIS_UP = 0,
        AXIS_HOLD = 1,
        AXIS_DOWN = 2,
        AXIS_UNDEFINE = 3,
    };

    static constexpr int JOYSTICK_SLOT_ALL = 0;
    static constexpr float TqINPUT_MIN_AXIS_FOR_ACTIVITY = 0.25f;
    static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(eKey::Qty);
    static constexpr std::size_t AXIS_COUNT = static_cast<std::size_t>(eAxis::Qty);
    static const std::array<std::string, KEY_COUNT> arDefaultActionNames;
    static const std::array<std::string, AXIS_COUNT> arDefaultAxisNames;

    static TqControllerEvent onOk;
    static TqControllerEvent onCancel;
    static TqControllerEvent onStart;
    static TqControllerEvent onSelect;
    static TqControllerEvent onActive;
    static TqControllerEvent onInactive;
    static TqControllerEvent onDeviceMenu;
    static TqControllerEvent onDeviceBack;
    static TqControllerNavEvent onNavigation;
    static TqControllerBoolEvent onFocusChange;
    // Drops every menu-event listener (a fresh game or test starts with none).
    static void ClearMenuEvents();

    virtual ~TqControllerBase() = default;

    virtual std::string Name() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsUIDependant() const { return false; }
    virtual eControllerType Type() const = 0;
    // Whether the device steers by tilting, delivering its tilt as the stick axes.
    virtual bool UsesTiltControls() const { return false; }
    // The per-frame poll: devices connect and disconnect and raise menu events here.
    virtual void Update() {}
    virtual void OnGameInputModeChanged(TqInput_Old::eGameInputMode /*aFrom*/, TqInput_Old::eGameInputMode /*aTo*/) {}

    virtual bool GetKey(eKey aKey) const;
    virtual bool GetKeyUp(eKey aKey) const;
    virtual bool GetKeyDown(eKey aKey) const;
    virtual float GetAxis(eAxis aAxis) const;
    virtual bool HasActivity() const { return HasKeyActivity() || HasAxisActivity(); }
    virtual bool HasAxisActivity() const;
    virtual bool HasKeyActivity() const;
    // Used since the screen was last touched.
    virtual bool HadActivity() const { return m_hadActivity; }
    virtual void SetActivityState(bool aHadActivity) { m_hadActivity = aHadActivity; }

    // 0 reads every joystick.
    int JoystickSlot() const { return m_joystickSlot; }
    void SetJoystickSlot(int aSlot) { m_joystickSlot = aSlot; }
    const std::string& JoystickEngineName() const { return m_joystickEngineName; }
    void SetJoystickEngineName(std::string aName) { m_joystickEngineName = std::move(aName); }

    void OnOk(eControllerType aType) { Raise(onOk, aType); }
    void OnCancel(eControllerType aType) { Raise(onCancel, aType); }
    void OnStart(eControllerType aType) { Raise(onStart, aType); }
    void OnSelect(eControllerType aType) { Raise(onSelect, aType); }
    void OnActive(eControllerType aType) { Raise(onActive, aType); }
    void OnInactive(eControllerType aType) { Raise(onInactive, aType); }
    void OnDeviceMenu(eControllerType aType) { Raise(onDeviceMenu, aType); }
    void OnDeviceBack(eControllerType aType) { Raise(onDeviceBack, aType); }
    static void OnNavigationChange(eInputNavigation aDirection, eInputEvent& aEvent);
    static void OnFocusChange(bool aFocused);
    // The engine key name of a joystick button on this controller's slot.
    std::string GetButtonName(int aButtonId) const;

protected:
    // The engine axis a default name stands for; an empty name reads 0.
    static float EngineAxis(std::string_view aName);
    static float EngineAxis(const engine::InputAxisId& aAxis);
    // The resolved id of an axis's default name ("Horizontal" for Axis0, ...).
    const engine::InputAxisId& DefaultAxis(eAxis aAxis) const { return m_defaultAxes[static_cast<std::size_t>(aAxis)]; }
    float AxisButtonDeadZone() const { return m_axisButtonDeadZone; }
    eInputEvent& Evt() { return m_evt; }

private:
    void Raise(TqControllerEvent& aEvent, eControllerType aType);

    bool m_hadActivity = false;
    int m_joystickSlot = JOYSTICK_SLOT_ALL;
    std::string m_joystickEngineName;
    float m_axisButtonDeadZone = 0.5f;
    eInputEvent m_evt;
    // Shared by the activity check, navigation and the reads, so each axis is read once a frame.
    std::array<engine::InputAxisId, AXIS_COUNT> m_defaultAxes = DefaultAxisIds();

    static std::array<engine::InputAxisId, AXIS_COUNT> DefaultAxisIds();
};

ENGINE_ENUM(TqControllerBase::eJoyStickAxisState, "Tq_SnowboardGame.LegacyInput.TqControllerBase.eJoyStickAxisState",
            AXIS_UP, AXIS_HOLD, AXIS_DOWN, AXIS_UNDEFINE)

// Axes pushed like buttons: one tracker state per abstract axis, stepped once a frame.
// A push is "down" for exactly one frame; a release to exactly 0 makes the next push go
// down on its second frame beyond the dead zone, a release into the dead zone on its first.
class AxisButtonTracker
{
public:
    using eAxis = TqInput_Old::eAxis;
    using eState = TqControllerBase::eJoyStickAxisState;

    // Tracked axes start undefined, the others up.
    explicit AxisButtonTracker(const std::vector<eAxis>& aTracked);

    static eState Step(eState aState, float aValue, float aDeadZone);
    void Step(eAxis aAxis, float aValue, float aDeadZone);
    eState State(eAxis aAxis) const { return m_states[static_cast<std::size_t>(aAxis)]; }
    bool GetAxisKeyDown(eAxis aAxis) const { return State(aAxis) == eState::AXIS_DOWN; }
    bool GetAxisKey(eAxis aAxis) const { return State(aAxis) == eState::AXIS_HOLD; }
    bool GetAxisKeyUp(eAxis aAxis) const { return State(aAxis) == eState::AXIS_UP; }

private:
    std::array<eState, TqControllerBase::AXIS_COUNT> m_states{};
};

} // namespace Tq_SnowboardGame::LegacyInput
