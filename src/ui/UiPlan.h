#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Engine;
}

// A scripted player's plan for the menus, read from JSON:
//   {"steps": [
//     {"show": "SmallYesNo", "title": KEY, "text": KEY, "price": 300, "points": 1500},
//     {"press": "BTN_YES"},            a real touch on the control of that name
//     {"pad": "Right"},                game-pad navigation: Up, Down, Left, Right, Ok, Back, Start
//     {"type": "rider one"},           into the on-screen keyboard
//     {"waitText": "Warning"},         {"waitControl": NAME}, {"waitScreen": NAME}
//     {"frames": 10},
//     {"look": "what for"}             prints every shown label of the screen
//   ]}
// An optional "scene" names the menu scene the plan opens (default: the UI showcase).
// "show" names one of the popup screen's Show operations: Info, SmallInfo, SmallConfirm,
// SmallYesNo, LargeInfo, Splash, Update, Reward, TutorialWin, TutorialFail,
// LargeConfirm, LargeYesNo, GetReward, Purchase, Name, Email; texts are localisation keys.
// Waits take an optional "timeout" in seconds.
struct UiPlanStep
{
    std::string action;
    std::string value;
    std::string title;
    std::string text;
    int number = 0;
    float timeout = 5.0f;
};

class UiPlan
{
public:
    static const std::vector<std::string_view>& ShowKinds();

    // Null and a message naming the step when the text is not a valid plan.
    static std::optional<UiPlan> Parse(std::string_view aJson, std::string& aError);
    static std::optional<UiPlan> Load(std::string_view aAssetPath, std::string& aError);

    // Plays the plan in the running engine's loaded scene (which holds the popup screen and
    // the UI camera), printing what a player sees and does. False at the first step that
    // fails, after its one line.
    bool Run(engine::Engine& aEngine, std::ostream& aOut) const;

    // Sends a game-pad input (a navigation direction, "Ok", "Back" or "Start") as the current
    // controller's menu event, so every listening screen sees it as from a real pad.
    // False for an unknown input or when no controller exists.
    static bool Pad(const std::string& aDirection);
    // Frames after a pad is plugged in by which the game has seen it.
    static int PadNoticeFrames();

    // Shared with the player plans, which print and parse as these do.
    // A wrapped text read as one line: breaks and runs of spaces become one space.
    static std::string OneLine(const std::string& aText);
    // A wait's optional "timeout": seconds above 0, at most an hour; aTimeout is left alone
    // when the entry has none.
    static bool ParseTimeout(const nlohmann::json& aEntry, float& aTimeout, std::string& aError);

    std::vector<UiPlanStep> steps;
    std::string scene;

private:
    static bool ParseStep(const nlohmann::json& aEntry, UiPlanStep& aStep, std::string& aError);
};
