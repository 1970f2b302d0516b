/*
 * Runs a text entry through the platform keyboard as a request that is polled. ShowKeyBoard just
 * records the request, the next FixedUpdate opens the keyboard, and later ones wait for it to
 * finish before they cut the text, show it and message the target. The text helpers are static,
 * and KeyboardController uses ToUpper for its own label.
 */
#include "input/MobileKeyboardController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "input/KeyboardController.h"

#include <any>

namespace Tq_SnowboardGame
{

ENGINE_REGISTER_CLASS(MobileKeyboardController);
ENGINE_REGISTER_CLASS(DisableMultitouch);

const engine::ClassInfo& MobileKeyboardController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<MobileKeyboardController, engine::Component>("Tq_SnowboardGame.MobileKeyboardController")
            .Field("textInput", &MobileKeyboardController::textInput)
            .Field("textTitle", &MobileKeyboardController::textTitle)
            .Field("methodToCall", &MobileKeyboardController::methodToCall)
            .Field("textLimit", &MobileKeyboardController::textLimit)
            .Build();
    return info;
}

const engine::ClassInfo& DisableMultitouch::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<DisableMultitouch, engine::Component>("Tq_SnowboardGame.DisableMultitouch").Build();
    return info;
}

void MobileKeyboardController::ShowKeyBoard(engine::SpriteText* aLabel, engine::Component* aTarget,
                                            const std::string& aMethodName, int aLimit, const std::string& aText,
                                            const std::string& aTitle)
{
    KeyboardController::SetKeyboardArrowsOnly();
    spText = aLabel;
    textInput = aText;
    textTitle = aTitle;
    scriptToCall = aTarget;
    methodToCall = aMethodName;
    textLimit = aLimit;
    // Two requests made before the next FixedUpdate open one keyboard, with the later request's
    // values.
    openKeyBoard = true;
}

void MobileKeyboardController::FixedUpdate()
{
    if (openKeyBoard)
    {
        openKeyBoard = false;
        keyboard = engine::TouchScreenKeyboard::Open(textInput, engine::TouchScreenKeyboardType::ASCIICapable, false,
                                                     false, false, false, textInput);
    }
    if (keyboard == nullptr || !keyboard->IsDone())
    {
        return;
    }
    textInput = keyboard->Text();
    engine::Log::Info("Keyboard Text: " + textInput);
    // Dropping the pointer ends the polling, so a finished entry is delivered once.
    keyboard = nullptr;
    // Cut before it is shown or sent, so label and target get the same characters; the target's
    // copy keeps the typed case.
    textInput = CutToCharacters(textInput, textLimit);
    if (engine::SpriteText* label = spText.Get())
    {
        label->SetText(ToUpper(textInput));
    }
    if (const engine::Component* target = scriptToCall.Get())
    {
        target->SendMessage(methodToCall, std::any(textInput), true);
    }
}

std::string MobileKeyboardController::ToUpper(std::string_view aText)
{
    std::string upper(aText);
    for (char& c : upper)
    {
        // The bytes of multi-byte UTF-8 characters are 0x80 or above, outside a to z, so they pass
        // through unchanged.
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

std::string MobileKeyboardController::CutToCharacters(const std::string& aText, int aLimit)
{
    int characters = 0;
    for (std::size_t i = 0; i < aText.size(); ++i)
    {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. With a limit of 2,
        // "aéb" (bytes 61 C3 A9 62) is cut at index 3, where the third character starts, which
        // leaves "aé".
        const bool continuation = (static_cast<unsigned char>(aText[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == aLimit)
        {
            return aText.substr(0, i);
        }
    }
    return aText;
}

void DisableMultitouch::Start()
{
    // This is a setting of the engine's input as a whole, not of this object, and the class does
    // not turn it back on.
    engine::Input::SetMultiTouchEnabled(false);
}

} // namespace Tq_SnowboardGame
