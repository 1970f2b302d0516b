/*
 * Checks the conversions between key codes and their names. ParseKeyCode takes either the
 * enumerator name or the key name, whereas KeyName gives back just the key name.
 * JoystickButtonCode builds a code from a joystick number and a button number.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{

struct NameCase
{
    std::string_view enumName;
    std::string_view keyName;
    engine::KeyCode code;
};

// Samples from each group of keys, with the last joystick button, joystick 5 button 19, as the
// upper end.
constexpr NameCase NAME_CASES[] = {
    {"A", "a", engine::KeyCode::A},
    {"Z", "z", engine::KeyCode::Z},
    {"Alpha7", "7", engine::KeyCode::Alpha7},
    {"Space", "space", engine::KeyCode::Space},
    {"LeftShift", "left shift", engine::KeyCode::LeftShift},
    {"RightControl", "right ctrl", engine::KeyCode::RightControl},
    {"UpArrow", "up", engine::KeyCode::UpArrow},
    {"Menu", "menu", engine::KeyCode::Menu},
    {"F12", "f12", engine::KeyCode::F12},
    {"Mouse2", "mouse 2", engine::KeyCode::Mouse2},
    {"JoystickButton16", "joystick button 16", engine::KeyCode::JoystickButton16},
    {"Joystick2Button3", "joystick 2 button 3", engine::KeyCode::Joystick2Button3},
    {"Joystick5Button19", "joystick 5 button 19", engine::KeyCode::Joystick5Button19},
};

} // namespace

TEST(KeyCode, ParsesEnumeratorAndKeyNamesAndNamesBack)
{
    for (const NameCase& c : NAME_CASES)
    {
        SCOPED_TRACE(c.enumName);
        EXPECT_EQ(engine::ParseKeyCode(c.enumName), c.code);
        EXPECT_EQ(engine::ParseKeyCode(c.keyName), c.code);
        EXPECT_EQ(engine::KeyName(c.code), c.keyName);
    }
}

TEST(KeyCode, JoystickButtonCodeCountsSlotsFromAnyJoystick)
{
    // Joystick 0 means any joystick; real ones count from 1, while buttons count from 0.
    EXPECT_EQ(engine::JoystickButtonCode(0, 4), engine::KeyCode::JoystickButton4);
    EXPECT_EQ(engine::JoystickButtonCode(1, 0), engine::KeyCode::Joystick1Button0);
    EXPECT_EQ(engine::JoystickButtonCode(5, 19), engine::KeyCode::Joystick5Button19);
}

TEST(KeyCode, UnknownNamesDoNotParse)
{
    // Names must match exactly, including case: "SPACE" fails although "Space" and "space" both
    // parse. The numbered names here lie one past the last valid one, such as button 20 after 19
    // and joystick 6 after 5.
    for (std::string_view name : {"", "Spacebar", "SPACE", "joystick button 20", "joystick 6 button 0", "f13"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(engine::ParseKeyCode(name).has_value());
    }
}
