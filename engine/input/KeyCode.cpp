/*
 * Translates between KeyCode values and their text names, in both directions. BuildTable lists the
 * known keys once, some generated from runs of consecutive codes and others copied from a fixed
 * list. Table keeps that list for the life of the program, and NameIndex builds a hash map over it
 * on first use. ParseKeyCode answers from the map, while KeyName walks the table from the front.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

namespace
{

struct KeyEntry
{
    KeyCode code;
    std::string enumName;
    std::string keyName;
};

constexpr int LETTER_COUNT = 26;
constexpr int DIGIT_COUNT = 10;
constexpr int FUNCTION_KEY_COUNT = 12;
constexpr int MOUSE_BUTTON_COUNT = 3;

struct NamedKey
{
    KeyCode code;
    const char* enumName;
    const char* keyName;
};

constexpr std::array NAMED_KEYS = {
    NamedKey{KeyCode::UpArrow, "UpArrow", "up"},
    NamedKey{KeyCode::DownArrow, "DownArrow", "down"},
    NamedKey{KeyCode::LeftArrow, "LeftArrow", "left"},
    NamedKey{KeyCode::RightArrow, "RightArrow", "right"},
    NamedKey{KeyCode::Space, "Space", "space"},
    NamedKey{KeyCode::Return, "Return", "return"},
    NamedKey{KeyCode::Escape, "Escape", "escape"},
    NamedKey{KeyCode::Backspace, "Backspace", "backspace"},
    NamedKey{KeyCode::Tab, "Tab", "tab"},
    NamedKey{KeyCode::LeftShift, "LeftShift", "left shift"},
    NamedKey{KeyCode::RightShift, "RightShift", "right shift"},
    NamedKey{KeyCode::LeftControl, "LeftControl", "left ctrl"},
    NamedKey{KeyCode::RightControl, "RightControl", "right ctrl"},
    NamedKey{KeyCode::LeftAlt, "LeftAlt", "left alt"},
    NamedKey{KeyCode::RightAlt, "RightAlt", "right alt"},
    NamedKey{KeyCode::Pause, "Pause", "pause"},
    NamedKey{KeyCode::Menu, "Menu", "menu"},
};

// Relies on the enum numbering a family of keys without gaps: Offset(KeyCode::A, 2) is KeyCode::C
// only while A, B and C are consecutive.
KeyCode Offset(KeyCode aFirst, int aIndex)
{
    return static_cast<KeyCode>(static_cast<int>(aFirst) + aIndex);
}

// aFirstNumber is the number shown in the names, not an offset into the codes: F1 with first
// number 1 gives "F1" and "f1" at i = 0, then "F2" and "f2" at i = 1.
void AddNumbered(std::vector<KeyEntry>& aTable, KeyCode aFirst, int aCount, int aFirstNumber,
                 const std::string& aEnumPrefix, const std::string& aKeyPrefix)
{
    for (int i = 0; i < aCount; ++i)
    {
        const std::string number = std::to_string(aFirstNumber + i);
        aTable.push_back({Offset(aFirst, i), aEnumPrefix + number, aKeyPrefix + number});
    }
}

void AddJoystickButtons(std::vector<KeyEntry>& aTable)
{
    AddNumbered(aTable, KeyCode::JoystickButton0, JOYSTICK_BUTTONS, 0, "JoystickButton", "joystick button ");
    for (int joystick = 1; joystick <= JOYSTICK_SLOTS; ++joystick)
    {
        const std::string slot = std::to_string(joystick);
        AddNumbered(aTable, JoystickButtonCode(joystick, 0), JOYSTICK_BUTTONS, 0, "Joystick" + slot + "Button",
                    "joystick " + slot + " button ");
    }
}

std::vector<KeyEntry> BuildTable()
{
    std::vector<KeyEntry> table;
    for (int i = 0; i < LETTER_COUNT; ++i)
    {
        const char letter = static_cast<char>('A' + i);
        table.push_back({Offset(KeyCode::A, i), std::string(1, letter), std::string(1, static_cast<char>('a' + i))});
    }
    // The key prefix is empty, so the digits are found by "0" to "9" as well as by "Alpha0" to
    // "Alpha9".
    AddNumbered(table, KeyCode::Alpha0, DIGIT_COUNT, 0, "Alpha", "");
    for (const NamedKey& key : NAMED_KEYS)
    {
        table.push_back({key.code, key.enumName, key.keyName});
    }
    AddNumbered(table, KeyCode::F1, FUNCTION_KEY_COUNT, 1, "F", "f");
    AddNumbered(table, KeyCode::Mouse0, MOUSE_BUTTON_COUNT, 0, "Mouse", "mouse ");
    AddJoystickButtons(table);
    return table;
}

const std::vector<KeyEntry>& Table()
{
    static const std::vector<KeyEntry> table = BuildTable();
    return table;
}

// Both names of every key, the first entry in table order winning, since scripts and
// game code look keys up by name every frame.
const std::unordered_map<std::string_view, KeyCode>& NameIndex()
{
    // The map's keys are views into the strings of Table(), which must therefore stay unchanged
    // once built; indexing a temporary copy of the table would leave them dangling.
    static const std::unordered_map<std::string_view, KeyCode> index = [] {
        std::unordered_map<std::string_view, KeyCode> names;
        for (const KeyEntry& entry : Table())
        {
            names.try_emplace(entry.enumName, entry.code);
            names.try_emplace(entry.keyName, entry.code);
        }
        return names;
    }();
    return index;
}

} // namespace

// Matching is exact, case included: "Space" and "space" both find the key because both are stored,
// while "SPACE" gives nullopt.
std::optional<KeyCode> ParseKeyCode(std::string_view aName)
{
    const auto& index = NameIndex();
    const auto found = index.find(aName);
    return found == index.end() ? std::nullopt : std::optional<KeyCode>(found->second);
}

// A code without a table entry gives an empty string.
std::string KeyName(KeyCode aCode)
{
    for (const KeyEntry& entry : Table())
    {
        if (entry.code == aCode)
        {
            return entry.keyName;
        }
    }
    return {};
}

} // namespace engine
