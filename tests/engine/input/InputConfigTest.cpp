/*
 * Checks that InputConfig::Parse turns JSON text into axes and buttons that can be found by name,
 * and that it answers malformed text with an empty optional and a reason in the error string.
 */
#include "engine/input/InputConfig.h"

#include <gtest/gtest.h>

#include <string>

using engine::InputConfig;
using engine::KeyCode;

TEST(InputConfig, ReadsAxesWithTheirKeysAndButtons)
{
    std::string error;
    const std::optional<InputConfig> config = InputConfig::Parse(R"({
        "axes": [{"name": "Horizontal", "positive": ["right"], "negative": ["left", "a"]}, {"name": "5th_Axis"}],
        "buttons": [{"name": "Jump", "keys": ["space", "joystick button 3"]}]})",
                                                                 error);
    ASSERT_TRUE(config) << error;
    ASSERT_NE(config->FindAxis("Horizontal"), nullptr);
    // Keys keep the order of the JSON list, and "left" names the arrow key while "a" names the
    // letter.
    EXPECT_EQ(config->FindAxis("Horizontal")->negative, (std::vector<KeyCode>{KeyCode::LeftArrow, KeyCode::A}));
    // An axis without key lists is still defined; an undeclared one gives a null pointer.
    EXPECT_NE(config->FindAxis("5th_Axis"), nullptr);
    EXPECT_EQ(config->FindAxis("Throttle"), nullptr);
    EXPECT_EQ(config->FindButton("Jump")->keys, (std::vector<KeyCode>{KeyCode::Space, KeyCode::JoystickButton3}));
}

TEST(InputConfig, RefusesAMalformedConfigurationWithItsReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"axes": {}})", "\"axes\" must be a list"},
        {R"({"axes": [{"positive": ["up"]}]})", "needs a \"name\""},
        {R"({"axes": [{"name": "X"}, {"name": "X"}]})", "defined twice"},
        {R"({"buttons": [{"name": "Jump", "keys": ["hyperspace"]}]})", "unknown key \"hyperspace\""},
        {R"({"axes": [{"name": "X", "negative": "left"}]})", "must be a list of key names"},
    };
    for (const auto& [text, reason] : cases)
    {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(InputConfig::Parse(text, error));
        // Looks for a fragment, so the message may say more around it, such as where the mistake
        // is.
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}
