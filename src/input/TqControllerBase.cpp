/*
 * Gives game pads a common way to read keys and axes, name buttons and announce menu actions.
 * Reads turn a key or axis number into an engine name, or an id resolved beforehand, through
 * shared tables; an empty name reads as not pressed or 0. The first two axes and the button names
 * also depend on m_joystickSlot. The events are static, so a subscriber hears them whichever
 * controller raises them. AxisButtonTracker stands apart and turns axis values, fed step by step,
 * into down, hold and up states.
 */
#include "input/TqControllerBase.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"

#include "input/TqControllerConst.h"

#include <cmath>
#include <optional>

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{

// The array index is the numeric eKey value, so key 3 reads "joystick button 3"; renumbering the
// enum changes the default mapping.
std::array<std::string, TqControllerBase::KEY_COUNT> DefaultActionNames()
{
    std::array<std::string, TqControllerBase::KEY_COUNT> names;
    for (std::size_t k = 0; k < names.size(); ++k)
    {
        names[k] = "joystick button " + std::to_string(k);
    }
    return names;
}

using DefaultCodes = std::array<std::optional<engine::KeyCode>, TqControllerBase::KEY_COUNT>;

// The default action names parsed once; a name the engine does not know stays unparsed
// and is asked by name, so the read still reports it.
const DefaultCodes& DefaultActionCodes()
{
    // Built on the first call, and it needs arDefaultActionNames, itself filled during static
    // initialisation, to be ready by then.
    static const DefaultCodes codes = [] {
        DefaultCodes parsed{};
        for (std::size_t k = 0; k < parsed.size(); ++k)
        {
            const std::string& name = TqControllerBase::arDefaultActionNames[k];
            parsed[k] = name.empty() ? std::nullopt : engine::ParseKeyCode(name);
        }
        return parsed;
    }();
    return codes;
}

template <std::size_t N>
std::array<engine::InputAxisId, N> Resolved(const std::array<std::string, N>& aNames)
{
    std::array<engine::InputAxisId, N> ids;
    for (std::size_t i = 0; i < N; ++i)
    {
        ids[i] = engine::InputAxisId(aNames[i]);
    }
    return ids;
}

// The joysticks' own stick axes, resolved once.
const engine::InputAxisId& JoystickAxisId(int aSlot, int aAxis)
{
    using PerJoystick =
        std::array<std::array<engine::InputAxisId, TqControllerConst::MAX_AXIS>, TqControllerConst::MAX_JOYSTICK>;
    static const PerJoystick ids = [] {
        PerJoystick resolved;
        for (std::size_t j = 0; j < resolved.size(); ++j)
        {
            resolved[j] = Resolved(TqControllerConst::FormattedJoystickAllAxisNames[j]);
        }
        return resolved;
    }();
    // Slots count from 1 and rows from 0, so slot 1 is row 0. The range is not checked here;
    // GetAxis tests the slot before it calls.
    return ids[static_cast<std::size_t>(aSlot - 1)][static_cast<std::size_t>(aAxis)];
}

std::string JoystickAxisName(int aSlot, int aAxis)
{
    return "joystick " + std::to_string(aSlot) + " axis " + std::to_string(aAxis);
}

} // namespace

const std::array<std::string, TqControllerBase::KEY_COUNT> TqControllerBase::arDefaultActionNames =
    DefaultActionNames();
// Indexed by eAxis. The empty entries hold the places of axes without a default, for which
// EngineAxis answers 0.
const std::array<std::string, TqControllerBase::AXIS_COUNT> TqControllerBase::arDefaultAxisNames = {
    "Horizontal", "Vertical", "Horizontal2", "Vertical2", "Horizontal3", "Vertical3", "", "", "", ""};

TqControllerBase::TqControllerEvent TqControllerBase::onOk;
TqControllerBase::TqControllerEvent TqControllerBase::onCancel;
TqControllerBase::TqControllerEvent TqControllerBase::onStart;
TqControllerBase::TqControllerEvent TqControllerBase::onSelect;
TqControllerBase::TqControllerEvent TqControllerBase::onActive;
TqControllerBase::TqControllerEvent TqControllerBase::onInactive;
TqControllerBase::TqControllerEvent TqControllerBase::onDeviceMenu;
TqControllerBase::TqControllerEvent TqControllerBase::onDeviceBack;
TqControllerBase::TqControllerNavEvent TqControllerBase::onNavigation;
TqControllerBase::TqControllerBoolEvent TqControllerBase::onFocusChange;

// Drops the listeners for all controllers at once, since the events are static. The last two
// events have types of their own and cannot join the pointer list; an event added to the class has
// to be cleared here as well.
void TqControllerBase::ClearMenuEvents()
{
    for (TqControllerEvent* event :
         {&onOk, &onCancel, &onStart, &onSelect, &onActive, &onInactive, &onDeviceMenu, &onDeviceBack})
    {
        event->Clear();
    }
    onNavigation.Clear();
    onFocusChange.Clear();
}

// Uses the parsed code when there is one and otherwise asks by name. m_joystickSlot plays no part
// here, unlike in GetAxis.
bool TqControllerBase::GetKey(eKey aKey) const
{
    const auto index = static_cast<std::size_t>(aKey);
    if (const std::optional<engine::KeyCode>& code = DefaultActionCodes()[index])
    {
        return engine::Input::GetKey(*code);
    }
    const std::string& name = arDefaultActionNames[index];
    return !name.empty() && engine::Input::GetKey(name);
}

bool TqControllerBase::GetKeyUp(eKey aKey) const
{
    const auto index = static_cast<std::size_t>(aKey);
    if (const std::optional<engine::KeyCode>& code = DefaultActionCodes()[index])
    {
        return engine::Input::GetKeyUp(*code);
    }
    const std::string& name = arDefaultActionNames[index];
    return !name.empty() && engine::Input::GetKeyUp(name);
}

bool TqControllerBase::GetKeyDown(eKey aKey) const
{
    const auto index = static_cast<std::size_t>(aKey);
    if (const std::optional<engine::KeyCode>& code = DefaultActionCodes()[index])
    {
        return engine::Input::GetKeyDown(*code);
    }
    const std::string& name = arDefaultActionNames[index];
    return !name.empty() && engine::Input::GetKeyDown(name);
}

float TqControllerBase::GetAxis(eAxis aAxis) const
{
    const int slot = m_joystickSlot;
    const bool stickAxis = aAxis == eAxis::Axis0 || aAxis == eAxis::Axis1;
    // Only the first two axes follow the slot; the others keep reading the default axes whatever
    // the slot is.
    if (stickAxis && slot != JOYSTICK_SLOT_ALL)
    {
        const int axis = static_cast<int>(aAxis);
        if (slot >= 1 && slot <= TqControllerConst::MAX_JOYSTICK)
        {
            return EngineAxis(JoystickAxisId(slot, axis));
        }
        // A slot outside the table has no resolved id, so its name is built again on each read.
        return EngineAxis(JoystickAxisName(slot, axis));
    }
    return EngineAxis(DefaultAxis(aAxis));
}

bool TqControllerBase::HasAxisActivity() const
{
    for (std::size_t a = 0; a < AXIS_COUNT; ++a)
    {
        // GetAxis can be overridden, so a derived pad's own mapping is what gets tested. Both
        // directions count, and a value equal to the threshold does not.
        if (std::abs(GetAxis(static_cast<eAxis>(a))) > TqINPUT_MIN_AXIS_FOR_ACTIVITY)
        {
            return true;
        }
    }
    return false;
}

bool TqControllerBase::HasKeyActivity() const
{
    for (std::size_t k = 0; k < KEY_COUNT; ++k)
    {
        // Tests for presses that began this frame, so a key held down from earlier is no activity.
        if (GetKeyDown(static_cast<eKey>(k)))
        {
            return true;
        }
    }
    return false;
}

void TqControllerBase::OnNavigationChange(eInputNavigation aDirection, eInputEvent& aEvent)
{
    if (onNavigation.HasListeners())
    {
        onNavigation.Raise(aDirection, aEvent);
    }
}

void TqControllerBase::OnFocusChange(bool aFocused)
{
    if (onFocusChange.HasListeners())
    {
        onFocusChange.Raise(aFocused);
    }
}

// Ids outside the tables still get a name of the usual pattern: id 3 is built as "joystick button
// 3" for all slots, or as "joystick 2 button 3" for slot 2.
std::string TqControllerBase::GetButtonName(int aButtonId) const
{
    const int slot = m_joystickSlot;
    const bool inTable = aButtonId >= 0 && aButtonId < TqControllerConst::MAX_BUTTON;
    if (slot == JOYSTICK_SLOT_ALL)
    {
        return inTable ? TqControllerConst::FormattedAnyJoystickAllButtonNames[static_cast<std::size_t>(aButtonId)]
                       : "joystick button " + std::to_string(aButtonId);
    }
    if (slot >= 1 && slot <= TqControllerConst::MAX_JOYSTICK && inTable)
    {
        return TqControllerConst::FormattedJoystickAllButtonNames[static_cast<std::size_t>(slot - 1)]
                                                                 [static_cast<std::size_t>(aButtonId)];
    }
    return "joystick " + std::to_string(slot) + " button " + std::to_string(aButtonId);
}

float TqControllerBase::EngineAxis(std::string_view aName)
{
    return aName.empty() ? 0.0f : engine::Input::GetAxis(aName);
}

float TqControllerBase::EngineAxis(const engine::InputAxisId& aAxis)
{
    return aAxis.Name().empty() ? 0.0f : engine::Input::GetAxis(aAxis);
}

// Resolves the names anew on each call and returns a fresh array, so a caller that reads every
// frame does better to keep the result.
std::array<engine::InputAxisId, TqControllerBase::AXIS_COUNT> TqControllerBase::DefaultAxisIds()
{
    return Resolved(arDefaultAxisNames);
}

void TqControllerBase::Raise(TqControllerEvent& aEvent, eControllerType aType)
{
    // One record per controller, so a listener's consumption is seen by those after it.
    m_evt.controllerType = aType;
    // The record is reused, so a mark left by a listener of the previous event would otherwise
    // make this one arrive already consumed.
    m_evt.isDirty = false;
    if (aEvent.HasListeners())
    {
        aEvent.Raise(m_evt);
    }
}

// Tracked axes start in AXIS_UNDEFINE, ready to give AXIS_DOWN on the first push. The others start
// in AXIS_UP, where a push first leads to AXIS_UNDEFINE and AXIS_DOWN comes one step later.
AxisButtonTracker::AxisButtonTracker(const std::vector<eAxis>& aTracked)
{
    m_states.fill(eState::AXIS_UP);
    for (eAxis axis : aTracked)
    {
        m_states[static_cast<std::size_t>(axis)] = eState::AXIS_UNDEFINE;
    }
}

// With a dead zone of 0.5, the values 0.8, 0.8, 0, 0 lead from AXIS_UNDEFINE through AXIS_DOWN,
// AXIS_HOLD and AXIS_UP back to AXIS_UNDEFINE. AXIS_DOWN and AXIS_UP last a single step, so a
// second step in the same frame would replace them before they are read.
AxisButtonTracker::eState AxisButtonTracker::Step(eState aState, float aValue, float aDeadZone)
{
    if (std::abs(aValue) > aDeadZone)
    {
        switch (aState)
        {
            case eState::AXIS_UNDEFINE:
                return eState::AXIS_DOWN;
            case eState::AXIS_DOWN:
            case eState::AXIS_HOLD:
                return eState::AXIS_HOLD;
            case eState::AXIS_UP:
                return eState::AXIS_UNDEFINE;
        }
    }
    // Reached with the value inside the dead zone. AXIS_UP needs AXIS_HOLD followed directly by a
    // value of about 0; 0.3 under a dead zone of 0.5 leads to AXIS_UNDEFINE instead.
    const bool zero = engine::Mathf::Approximately(aValue, 0.0f);
    return aState == eState::AXIS_HOLD && zero ? eState::AXIS_UP : eState::AXIS_UNDEFINE;
}

void AxisButtonTracker::Step(eAxis aAxis, float aValue, float aDeadZone)
{
    eState& state = m_states[static_cast<std::size_t>(aAxis)];
    state = Step(state, aValue, aDeadZone);
}

} // namespace Tq_SnowboardGame::LegacyInput
