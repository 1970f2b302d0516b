/*
 * Edits a text in place from the characters typed each frame and mirrors it in a label. After Open
 * has stored the text, label, limit and callback, Update feeds typed characters to Type, reports
 * the text, advances the blink and redraws the label until SetDone(true) stops it. The caret is a
 * real trailing '|' inside the entry, so code that edits or measures the text has to allow for it.
 */
#include "input/KeyboardController.h"

#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "foundation/GameUtil.h"
#include "input/MobileKeyboardController.h"
#include "input/TqControllerKeyboard.h"
#include "input/TqInput_Old.h"

namespace Tq_SnowboardGame
{

ENGINE_REGISTER_CLASS(KeyboardController);

const engine::ClassInfo& KeyboardController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<KeyboardController, engine::Component>("Tq_SnowboardGame.KeyboardController")
            .NonSerialized("maxChar", &KeyboardController::maxChar)
            .NonSerialized("inputText", &KeyboardController::inputText)
            .NonSerialized("hasDone", &KeyboardController::hasDone)
            .Build();
    return info;
}

void KeyboardController::SetKeyboardArrowsOnly()
{
    using LegacyInput::TqInput_Old;
    TqInput_Old* input = TqInput_Old::Instance();
    auto* keyboard =
        input ? dynamic_cast<LegacyInput::TqControllerKeyboard*>(input->GetController("Keyboard")) : nullptr;
    if (keyboard)
    {
        keyboard->SetOnlyNavWithArrows(true);
    }
}

void KeyboardController::Open(const std::string& aInitText, engine::SpriteText* aLabel, int aLimit,
                              TextChangedDelegate aOnTextChanged)
{
    m_onTextChanged = std::move(aOnTextChanged);
    SetKeyboardArrowsOnly();
    hasDone = false;
    maxChar = aLimit;
    inputText = aInitText;
    spInputText = aLabel;
    if (aLabel)
    {
        aLabel->SetText(aInitText);
    }
}

void KeyboardController::SetDone(bool aDone)
{
    hasDone = aDone;
    // The label is read for either value of aDone, so the entry changes from its typed case to the
    // upper case that Update drew.
    if (const engine::SpriteText* label = spInputText.Get())
    {
        inputText = label->Text();
    }
}

void KeyboardController::Update()
{
    if (hasDone)
    {
        return;
    }
    if (engine::Input::AnyKey())
    {
        Type(engine::Input::InputString());
        if (m_onTextChanged)
        {
            // Sent on each frame AnyKey is true, even if Type rejected the input, and before the
            // blink step; the text keeps its typed case and may end in the caret.
            m_onTextChanged(inputText);
        }
    }
    // The count runs from 1 to 150: the caret is added at 75 and removed at 150, where the reset
    // to 0 and the increment below restart it at 1.
    if (blinkCount == BLINK_OFF)
    {
        RemoveCaret();
        blinkCount = 0;
    }
    else if (blinkCount == BLINK_ON && !CaretShown())
    {
        inputText += CARET;
    }
    if (engine::SpriteText* label = spInputText.Get())
    {
        label->SetText(MobileKeyboardController::ToUpper(inputText));
    }
    blinkCount += 1;
}

void KeyboardController::Type(const std::string& aTyped)
{
    if (aTyped.empty() || !GameUtil::ContainsOnlyASCIICharacter(aTyped))
    {
        return;
    }
    if (aTyped.find('\b') != std::string::npos)
    {
        if (!inputText.empty())
        {
            RemoveCaret();
            if (!inputText.empty())
            {
                inputText.pop_back();
            }
            // Makes the blink step of this same Update begin a new cycle, so the caret stays away
            // for a full off phase after a deletion.
            blinkCount = BLINK_OFF;
        }
        return;
    }
    const bool endsLine = aTyped.find_first_of("\n\r") != std::string::npos;
    // The size still includes the caret here: with a limit of 3, "ab|" has size 3 and may take one
    // more character, while "abc|" has size 4 and is refused.
    if (endsLine || static_cast<int>(inputText.size()) > maxChar)
    {
        return;
    }
    if (CaretShown())
    {
        RemoveCaret();
        inputText += aTyped;
        inputText += CARET;
    }
    else if (static_cast<int>(inputText.size()) < maxChar)
    {
        inputText += aTyped;
    }
}

bool KeyboardController::CaretShown() const
{
    return !inputText.empty() && inputText.back() == CARET;
}

void KeyboardController::RemoveCaret()
{
    if (CaretShown())
    {
        inputText.pop_back();
    }
}

} // namespace Tq_SnowboardGame
