#pragma once

#include "engine/input/KeyCode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// The named virtual axes and buttons, from one configuration asset
// (assets/ProjectSettings/InputManager.json):
//   {"axes": [{"name": "Horizontal", "positive": ["right", "d"], "negative": ["left", "a"]}, ...],
//    "buttons": [{"name": "Fire1", "keys": ["left ctrl", "mouse 0", "joystick button 0"]}, ...]}
// An axis reads its set value plus +1 per held positive key and -1 per held negative key;
// a button is held while any of its keys is. Keys are named as ParseKeyCode takes them.
class InputConfig
{
public:
    static constexpr std::string_view ASSET_PATH = "ProjectSettings/InputManager.json";

    struct Axis
    {
        std::string name;
        std::vector<KeyCode> positive;
        std::vector<KeyCode> negative;
    };
    struct Button
    {
        std::string name;
        std::vector<KeyCode> keys;
    };

    // The asset under the assets root, read on first use. A missing or malformed asset
    // gives one log line and no names, so every named axis reads 0.
    static const InputConfig& Current();
    // Replaces the configuration in use (tests; a fresh asset).
    static void SetCurrent(InputConfig aConfig);
    // Moves each time the configuration in use is loaded or replaced, so names resolved
    // against an older one are found again.
    static std::uint64_t Generation();
    // Nothing, with the reason in aError, when the text is not a valid configuration.
    static std::optional<InputConfig> Parse(std::string_view aJson, std::string& aError);
    static std::optional<InputConfig> Load(const std::filesystem::path& aPath);

    const Axis* FindAxis(std::string_view aName) const;
    const Button* FindButton(std::string_view aName) const;
    const std::vector<Axis>& Axes() const { return m_axes; }
    const std::vector<Button>& Buttons() const { return m_buttons; }

private:
    std::vector<Axis> m_axes;
    std::vector<Button> m_buttons;
};

} // namespace engine
