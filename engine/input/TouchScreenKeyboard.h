#pragma once

#include <string>

namespace engine
{

enum class TouchScreenKeyboardType
{
    Default,
    ASCIICapable,
    NumberPad,
    EmailAddress,
};

// The on-screen keyboard as a state holder. There is one keyboard: Open re-arms it and
// returns the same object, so a caller's pointer stays valid. A backend (or a test)
// finishes the entry with Submit.
class TouchScreenKeyboard
{
public:
    static TouchScreenKeyboard* Open(std::string aText,
                                     TouchScreenKeyboardType aType = TouchScreenKeyboardType::Default,
                                     bool aAutocorrection = true, bool aMultiline = false, bool aSecure = false,
                                     bool aAlert = false, std::string aPlaceholder = {});
    // The keyboard once opened this engine, else null.
    static TouchScreenKeyboard* Current();
    static void Reset();

    const std::string& Text() const { return m_text; }
    // Done once the user confirms or cancels; WasCanceled tells which.
    bool IsDone() const { return m_done; }
    bool WasCanceled() const { return m_canceled; }
    bool IsActive() const { return m_active; }
    TouchScreenKeyboardType Type() const { return m_type; }
    bool HasAutocorrection() const { return m_autocorrection; }
    bool IsMultiline() const { return m_multiline; }
    bool IsSecure() const { return m_secure; }
    bool IsAlert() const { return m_alert; }
    const std::string& Placeholder() const { return m_placeholder; }

    void SetText(std::string aText) { m_text = std::move(aText); }
    // Closing by hand does not mark the entry done.
    void SetActive(bool aActive) { m_active = aActive; }
    // The user confirms: the text is taken, the entry is done and the keyboard closes.
    void Submit(std::string aText);
    // The user backs out: the text stays as it was, the entry is done and the keyboard closes.
    void Cancel();

private:
    static TouchScreenKeyboard& Instance();

    std::string m_text;
    std::string m_placeholder;
    TouchScreenKeyboardType m_type = TouchScreenKeyboardType::Default;
    bool m_autocorrection = true;
    bool m_multiline = false;
    bool m_secure = false;
    bool m_alert = false;
    bool m_done = false;
    bool m_canceled = false;
    bool m_active = false;
    bool m_opened = false;
};

} // namespace engine
