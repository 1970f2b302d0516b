/*
 * Keeps the one on-screen keyboard in a function-local static: opening overwrites that object in
 * place, and finishing an entry only sets flags and text for the caller to read.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <utility>

namespace engine
{

TouchScreenKeyboard* TouchScreenKeyboard::Open(std::string aText, TouchScreenKeyboardType aType, bool aAutocorrection,
                                               bool aMultiline, bool aSecure, bool aAlert, std::string aPlaceholder)
{
    TouchScreenKeyboard& keyboard = Instance();
    // Wipes the previous entry's done and canceled flags, without which the new entry would look
    // finished at once.
    keyboard = TouchScreenKeyboard();
    keyboard.m_text = std::move(aText);
    keyboard.m_placeholder = std::move(aPlaceholder);
    keyboard.m_type = aType;
    keyboard.m_autocorrection = aAutocorrection;
    keyboard.m_multiline = aMultiline;
    keyboard.m_secure = aSecure;
    keyboard.m_alert = aAlert;
    keyboard.m_active = true;
    keyboard.m_opened = true;
    return &keyboard;
}

TouchScreenKeyboard* TouchScreenKeyboard::Current()
{
    // Submit and Cancel leave m_opened set, so a finished entry can still be read here until
    // Reset.
    return Instance().m_opened ? &Instance() : nullptr;
}

void TouchScreenKeyboard::Reset()
{
    Instance() = TouchScreenKeyboard();
}

void TouchScreenKeyboard::Submit(std::string aText)
{
    m_text = std::move(aText);
    m_done = true;
    m_active = false;
}

void TouchScreenKeyboard::Cancel()
{
    m_done = true;
    m_canceled = true;
    m_active = false;
}

TouchScreenKeyboard& TouchScreenKeyboard::Instance()
{
    static TouchScreenKeyboard keyboard;
    return keyboard;
}

} // namespace engine
