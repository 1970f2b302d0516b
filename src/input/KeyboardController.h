#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitText.h"

#include <functional>
#include <string>

namespace Tq_SnowboardGame
{

// Types into a label from a hardware keyboard, with a caret that blinks 75 frames on and
// 75 off. ASCII only; backspace removes the last character; the entry never grows past
// its limit. The owner finishes it by setting done.
class KeyboardController : public engine::Component
{
    ENGINE_CLASS(KeyboardController)

public:
    using TextChangedDelegate = std::function<void(const std::string&)>;

    static constexpr int BLINK_ON = 75;
    static constexpr int BLINK_OFF = 150;
    static constexpr char CARET = '|';

    void Open(const std::string& aInitText, engine::SpriteText* aLabel, int aLimit, TextChangedDelegate aOnTextChanged);
    void Update() override;

    // With the caret while it is shown.
    const std::string& text() const { return inputText; }
    bool done() const { return hasDone; }
    // Takes the label's text (upper case, caret included while shown) as the entry.
    void SetDone(bool aDone);

    // Letter keys stop navigating while a text entry is open.
    static void SetKeyboardArrowsOnly();

private:
    bool CaretShown() const;
    void RemoveCaret();
    void Type(const std::string& aTyped);

    TextChangedDelegate m_onTextChanged;
    int blinkCount = 1;
    int maxChar = 0;
    std::string inputText;
    engine::Ref<engine::SpriteText> spInputText;
    bool hasDone = false;
};

} // namespace Tq_SnowboardGame
