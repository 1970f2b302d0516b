/*
 * Serves actions from a rebindable key map and raises menu events from fixed keys. The two paths
 * are separate: rebinding an action changes what GetKey and GetKeyUp report, but not which keys
 * confirm, cancel, start or navigate. Update raises menu events only while the input singleton's
 * current controller is a keyboard, and the arrows-only flag narrows both navigation and the
 * activity check.
 */
#include "input/TqControllerKeyboard.h"

#include "engine/input/Input.h"

#include <span>

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{

using engine::KeyCode;

constexpr std::array ACTIVITY_KEYS = {KeyCode::LeftArrow, KeyCode::A,      KeyCode::RightArrow, KeyCode::D,
                                      KeyCode::UpArrow,   KeyCode::W,      KeyCode::DownArrow,  KeyCode::S,
                                      KeyCode::Escape,    KeyCode::Return, KeyCode::Backspace};
constexpr std::array ARROW_KEYS = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};

} // namespace

TqControllerKeyboard::TqControllerKeyboard()
{
    // Filling with None first leaves any action without a binding below unbound, and the reads
    // report such an action as not pressed.
    m_arKeyCodeMap.fill(KeyCode::None);
    BindAction(eKey::Action0, KeyCode::A);
    BindAction(eKey::Action1, KeyCode::W);
    BindAction(eKey::Action2, KeyCode::D);
    BindAction(eKey::Action3, KeyCode::S);
    BindAction(eKey::Action4, KeyCode::DownArrow);
    BindAction(eKey::Action5, KeyCode::LeftArrow);
    BindAction(eKey::Action6, KeyCode::UpArrow);
    BindAction(eKey::Action7, KeyCode::RightArrow);
    BindAction(eKey::Action8, KeyCode::Escape);
}

void TqControllerKeyboard::BindAction(eKey aAction, KeyCode aKey)
{
    // The index is not checked, so aAction must be a real action below eKey::Qty. Binding None
    // switches the action off.
    m_arKeyCodeMap[static_cast<std::size_t>(aAction)] = aKey;
}

bool TqControllerKeyboard::GetKey(eKey aKey) const
{
    const KeyCode code = BoundKey(aKey);
    return code != KeyCode::None && engine::Input::GetKey(code);
}

bool TqControllerKeyboard::GetKeyUp(eKey aKey) const
{
    const KeyCode code = BoundKey(aKey);
    return code != KeyCode::None && engine::Input::GetKeyUp(code);
}

bool TqControllerKeyboard::HasKeyActivity() const
{
    // The two key arrays differ in length, so both become spans of one type. Arrows-only mode
    // drops Escape, Return and Backspace from the check as well as the letters.
    const auto& keys =
        m_onlyNavWithArrows ? std::span<const KeyCode>(ARROW_KEYS) : std::span<const KeyCode>(ACTIVITY_KEYS);
    for (KeyCode key : keys)
    {
        if (engine::Input::GetKeyDown(key))
        {
            return true;
        }
    }
    return false;
}

void TqControllerKeyboard::Update()
{
    const TqInput_Old* input = TqInput_Old::Instance();
    const TqControllerBase* current = input ? input->CurrentController() : nullptr;
    if (!current || current->Type() != eControllerType::Keyboard || !IsAvailable())
    {
        return;
    }
    if (engine::Input::GetKeyUp(KeyCode::Escape))
    {
        OnStart(Type());
    }
    // Return wins when both keys are released in the same frame, so one frame never raises ok and
    // cancel together. Escape is tested on its own and can raise start alongside either.
    if (engine::Input::GetKeyUp(KeyCode::Return))
    {
        OnOk(Type());
    }
    else if (engine::Input::GetKeyUp(KeyCode::Backspace))
    {
        OnCancel(Type());
    }
    Navigate();
}

void TqControllerKeyboard::Navigate()
{
    const auto raise = [this](eInputNavigation aDirection) {
        // The event record is a member reused for each raise, so the mark left by an earlier
        // consumer must be cleared or the new event would arrive already consumed.
        m_navigationEvent.isDirty = false;
        m_navigationEvent.controllerType = Type();
        OnNavigationChange(aDirection, m_navigationEvent);
    };
    if (Pressed(KeyCode::LeftArrow, KeyCode::A))
    {
        raise(eInputNavigation::Left);
    }
    else if (Pressed(KeyCode::RightArrow, KeyCode::D))
    {
        raise(eInputNavigation::Right);
    }
    // The vertical test is independent of the horizontal one: A and W pressed in the same frame
    // raise Left and then Up, while A and D raise only Left.
    if (Pressed(KeyCode::UpArrow, KeyCode::W))
    {
        raise(eInputNavigation::Up);
    }
    else if (Pressed(KeyCode::DownArrow, KeyCode::S))
    {
        raise(eInputNavigation::Down);
    }
}

bool TqControllerKeyboard::Pressed(KeyCode aArrow, KeyCode aLetter) const
{
    return engine::Input::GetKeyDown(aArrow) || (!m_onlyNavWithArrows && engine::Input::GetKeyDown(aLetter));
}

} // namespace Tq_SnowboardGame::LegacyInput
