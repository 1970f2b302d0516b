#pragma once

#include "engine/input/KeyCode.h"

#include "input/TqControllerBase.h"

#include <array>

namespace Tq_SnowboardGame::LegacyInput
{

// A hardware keyboard with a rebindable key map. Navigation reacts to presses (arrows,
// or W/A/S/D unless a text entry has asked for arrows only); Return is ok, Backspace
// cancel and Escape start. The device choice never makes one.
class TqControllerKeyboard final : public TqControllerBase
{
public:
    TqControllerKeyboard();

    std::string Name() const override { return "Keyboard"; }
    eControllerType Type() const override { return eControllerType::Keyboard; }
    bool IsAvailable() const override { return true; }
    void Update() override;

    bool GetKey(eKey aKey) const override;
    bool GetKeyUp(eKey aKey) const override;
    bool HasKeyActivity() const override;
    bool HasAxisActivity() const override { return false; }

    void BindAction(eKey aAction, engine::KeyCode aKey);
    engine::KeyCode BoundKey(eKey aAction) const { return m_arKeyCodeMap[static_cast<std::size_t>(aAction)]; }
    void SetOnlyNavWithArrows(bool aOnlyArrows) { m_onlyNavWithArrows = aOnlyArrows; }
    bool OnlyNavWithArrows() const { return m_onlyNavWithArrows; }

private:
    void Navigate();
    bool Pressed(engine::KeyCode aArrow, engine::KeyCode aLetter) const;

    std::array<engine::KeyCode, KEY_COUNT> m_arKeyCodeMap{};
    bool m_onlyNavWithArrows = false;
    eInputEvent m_navigationEvent;
};

} // namespace Tq_SnowboardGame::LegacyInput
