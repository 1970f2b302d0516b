/*
 * Turns a JSON plan into a tree of steps and plays it on the running game as a player would,
 * printing a transcript as it goes. Parse checks the whole plan before anything runs and names the
 * place of a fault, so the runner can take the values as they are. RunSteps plays a list in order
 * through RunStep, and the steps that wait advance the game frame by frame in WaitFor until a
 * condition holds or time runs out. Engine events meanwhile set flags in Listeners, which the
 * waits read and clear. The first step that fails ends the plan.
 */
#include "menus/PlayerPlan.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/localization/Localization.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/JsonTextPlace.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitPlayer.h"
#include "engine/ui/KitText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqOverscanHelper.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "hud/SkatingInGameOption.h"
#include "hud/SnowboardHUD.h"
#include "platform/DEVICE.h"
#include "platform/PluginDatabase.h"
#include "platform/TqApplication.h"
#include "platform/TqHeadlessStore.h"
#include "ui/LoadingScreenHandler.h"
#include "ui/PopUpController.h"
#include "ui/UIController.h"
#include "ui/UIOverscan.h"
#include "ui/UiPlan.h"
#include "ui/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using Tq_GameplayFramework::TqWorldInfo;

namespace
{

// The actions whose value is a non-empty text. ParseStep walks this table in order and takes the
// first name the entry contains, so the order decides between two actions in one entry: with both
// "press" and "tap" the step is a press.
constexpr const char* TEXT_ACTIONS[] = {"press",     "pad",     "type",    "waitText", "waitControl", "waitScreen",
                                        "waitScene", "answer",  "mode",    "track",    "ride",        "scene",
                                        "ifPopup",   "look",    "network", "open",     "margin",      "screen",
                                        "gui",       "guiLook", "drag",    "input",    "tap"};
// The words a plan may use as a store outcome; ParseStoreOutcomes refuses others, so
// SetStoreOutcomes hands them on as they are.
constexpr const char* STORE_OUTCOMES[] = {TqPlugin::TqHeadlessStore::COMPLETE, TqPlugin::TqHeadlessStore::CANCEL,
                                          TqPlugin::TqHeadlessStore::FAIL, TqPlugin::TqHeadlessStore::NEVER};
constexpr const char* NEXT_TRACK_BUTTON = "BTN_RIGHT_ARROW";
constexpr const char* PAUSE_BUTTON = "TOP/PAUSE_BUTTON";
// The input step's word for the player's hands off the controls.
constexpr const char* NO_INPUT = "none";
// A drag's finger moves for a third of a second.
constexpr int DRAG_FRAMES = 20;
// Each step of the virtual clock when the plan plays on by seconds.
constexpr int MAX_FRAMES_PER_WAIT = 1000000;

// The first shown label with a text gives the caption; a button without one answers with its name,
// and Press then leaves the caption out of its line when that name is the one the plan used.
std::string Caption(const engine::KitButton& aButton)
{
    for (const engine::KitText* label : aButton.GetSceneObject().GetComponentsInChildren<engine::KitText>())
    {
        if (label->IsShown() && !label->ShownText().empty())
        {
            return UiPlan::OneLine(label->ShownText());
        }
    }
    return aButton.GetName();
}

// An engine-UI button's caption: the first text below it.
std::string Caption(const engine::SceneObject& aEngineButton)
{
    for (const engine::UIText* label : aEngineButton.GetComponentsInChildren<engine::UIText>())
    {
        if (!label->GetText().empty())
        {
            return UiPlan::OneLine(label->GetText());
        }
    }
    return aEngineButton.GetName();
}

// A kit control or an engine-UI button of that name is on the screen.
// Where a touch lands on an active object's centre: an engine-UI element's rectangle,
// else its position through the kit's UI camera; null without either.
std::optional<engine::Vector2> ScreenPointOfObject(const engine::SceneObject& aObject)
{
    if (aObject.GetComponent<engine::RectTransform>() != nullptr)
    {
        return engine::KitPlayer::ScreenPointOf(aObject);
    }
    // The manager is asked for its camera only when it exists. A null camera ends in no point,
    // which Tap's wait takes as an object that is not there yet.
    const engine::KitCamera* camera =
        engine::KitManager::Exists() ? engine::KitManager::Instance().UICamera() : nullptr;
    if (camera == nullptr)
    {
        return std::nullopt;
    }
    const engine::Vector3 world = aObject.GetTransform().GetPosition();
    return camera->WorldToScreenPoint(world);
}

// Press waits on this test, so a plan can name a control of either UI without saying which. A drag
// and "waitControl" look for kit controls alone.
bool Shown(const std::string& aControl)
{
    return engine::KitPlayer::FindControl(aControl) != nullptr ||
           engine::KitPlayer::FindEngineButton(aControl) != nullptr;
}

// What the open popup shows: its texts, then its buttons by name and caption.
std::string DescribePopup()
{
    // Works from the popup's layout rather than from IsPopupActive, so a popup that has closed
    // again before its line is printed reads as "popup: (none)".
    const PopUpController* popup = PopUpController::Existing();
    const engine::SceneObject* layout = popup != nullptr ? popup->templateGO.Get() : nullptr;
    if (layout == nullptr || !layout->IsActiveInHierarchy())
    {
        return "popup: (none)";
    }
    std::string line = "popup:";
    for (const engine::KitText* label : layout->GetComponentsInChildren<engine::KitText>())
    {
        // A label inside a button is left out here because the button's caption below already
        // carries it; without the parent test the text would be printed twice.
        if (label->IsShown() && label->GetComponentInParent<engine::KitButton>() == nullptr &&
            !label->ShownText().empty())
        {
            line += " " + UiPlan::OneLine(label->ShownText());
        }
    }
    for (const engine::KitButton* button : layout->GetComponentsInChildren<engine::KitButton>())
    {
        // Buttons without width and the one named BG_LAYER are left out. A popup with one text and
        // one button comes out as: popup: Leave the run? [BTN_YES "Yes"].
        if (button->IsShown() && button->GetWidth() > 0.0f && button->GetName() != "BG_LAYER")
        {
            line += " [" + button->GetName() + " \"" + Caption(*button) + "\"]";
        }
    }
    return line;
}

// The condition shared by Answer, IfPopup and the "waitPopup" step. It is false as long as no
// popup controller exists, so it can be asked in a scene that has none.
bool PopupShown()
{
    const PopUpController* popup = PopUpController::Existing();
    return popup != nullptr && popup->IsPopupActive();
}

// Null when there is no world, no main player, or a saved profile of another type, for which
// dynamic_cast gives null. Callers ask again instead of keeping the pointer over frames.
SnowboardPlayerProfile* MainProfile()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// Overlap test of the area's two opposite corners with the screen, so a partly visible area
// counts. The comparisons are strict: on a screen 1280 wide, an area from x 1280 to 1400 is off
// it, one from 1270 to 1400 is on it.
bool OnScreen(const engine::Camera& aCamera, const engine::Rect& aArea)
{
    const engine::Vector3 low = aCamera.WorldToScreenPoint({aArea.x, aArea.y, 0.0f});
    const engine::Vector3 high = aCamera.WorldToScreenPoint({aArea.x + aArea.width, aArea.y + aArea.height, 0.0f});
    return high.x > 0.0f && high.y > 0.0f && low.x < static_cast<float>(engine::Screen::Width()) &&
           low.y < static_cast<float>(engine::Screen::Height());
}

// The shown controls a TV's margin would crop, as the UI camera sees them; aShown counts
// the controls on the screen.
std::vector<std::string> ControlsOutsideMargin(int& aShown)
{
    using Tq_GameplayFramework::Support::TqCameraDrawOverscan;
    std::vector<std::string> outside;
    // Set before the early return, so that without a UI camera the caller gets an empty list and a
    // count of 0 instead of whatever its variable held.
    aShown = 0;
    const engine::Camera* camera = UIOverscan::CameraNamed(UIController::UI_CAMERA);
    if (camera == nullptr)
    {
        return outside;
    }
    for (const engine::KitButton* button : engine::Engine::Instance().FindObjectsOfType<engine::KitButton>())
    {
        // Hidden buttons and those without an area are passed over: they show nothing that a
        // margin could crop, and they would inflate the count.
        if (!button->IsShown() || button->GetWidth() <= 0.0f || button->GetHeight() <= 0.0f)
        {
            continue;
        }
        const engine::Rect area = button->WorldRect();
        // One parked past the screen's edge is out of sight, not cropped.
        if (!OnScreen(*camera, area))
        {
            continue;
        }
        // Counted before the margin test, so aShown includes the controls that end up in the list.
        // Ten shown with two cropped is reported as 10 and 2.
        ++aShown;
        // The bounds are a flat box: the button's width and height around its centre, no depth, at
        // the z of its own transform.
        const engine::Vector3 centre{area.Center().x, area.Center().y, button->GetTransform().GetPosition().z};
        if (TqCameraDrawOverscan::IsOutOfBounds(*camera, engine::Bounds(centre, {area.width, area.height, 0.0f})))
        {
            outside.push_back(button->GetName());
        }
    }
    // Sorted by name, so that the printed line does not depend on the order in which the engine
    // finds the buttons.
    std::sort(outside.begin(), outside.end());
    return outside;
}

// Through a game pad in the player's hands, so that its first use is seen as a pad
// taking over from touch. Pads differ in the key of their start button: it raises the
// controller's start event.
bool PressPad(engine::KitPlayer& aPlayer, const std::string& aInput)
{
    // The stick position for each direction word, as x and y with up and right positive, at full
    // deflection.
    static const std::pair<std::string_view, engine::Vector2> PUSHES[] = {
        {"Up", {0.0f, 1.0f}}, {"Down", {0.0f, -1.0f}}, {"Left", {-1.0f, 0.0f}}, {"Right", {1.0f, 0.0f}}};
    const auto push = std::find_if(std::begin(PUSHES), std::end(PUSHES),
                                   [&aInput](const auto& aPush) { return aPush.first == aInput; });
    const bool button = aInput == "Ok" || aInput == "Back";
    // An unknown word is refused before the pad is connected, so a misspelt step does not make the
    // game switch over to pad control.
    if (push == std::end(PUSHES) && !button && aInput != "Start")
    {
        return false;
    }
    // The frames are run only when ConnectPad reports true; later presses in the same player go
    // straight to the input.
    if (aPlayer.ConnectPad())
    {
        // The game looks for pads now and then, not at once.
        aPlayer.Frames(UiPlan::PadNoticeFrames());
    }
    if (push != std::end(PUSHES))
    {
        aPlayer.PushPadStick(push->second.x, push->second.y);
    }
    else if (button)
    {
        // "Ok" is the pad's button 0 and "Back" its button 1; the check above lets no other word
        // reach this branch.
        aPlayer.PressPadButton(aInput == "Ok" ? 0 : 1);
    }
    else
    {
        UiPlan::Pad(aInput);
        aPlayer.Frames(1);
    }
    return true;
}

// The layouts shown now with their width scale, which a resize rescales.
std::string LayoutScales()
{
    // Each entry starts with its own space, for example " MENU x 1.250", because the "screen" step
    // puts the result directly behind a colon. Without a layout on show the result is empty.
    std::ostringstream line;
    const auto add = [&line](const engine::SceneObject* aLayout) {
        if (aLayout != nullptr && aLayout->IsActiveInHierarchy())
        {
            char scale[32];
            std::snprintf(scale, sizeof scale, "%.3f", static_cast<double>(aLayout->GetTransform().GetLocalScale().x));
            line << " " << aLayout->GetName() << " x " << scale;
        }
    };
    // Screens come first, then the HUD, which is asked for separately as it is reached through its
    // own instance. The lambda drops null and inactive layouts of both kinds.
    for (const UIController* screen : engine::Engine::Instance().FindObjectsOfType<UIController>())
    {
        add(screen->templateGO.Get());
    }
    if (const SnowboardHUD* hud = SnowboardHUD::INSTANCE.Get())
    {
        add(hud->UI_HUD_GO.Get());
    }
    return line.str();
}

// "WIDTHxHEIGHT", each side within what a screen can be.
bool ParseScreenSize(const std::string& aText, int& aWidth, int& aHeight)
{
    constexpr int SMALLEST = 320;
    constexpr int LARGEST = 7680;
    // Catches anything that follows the height. "1280x720" fills two fields and passes, while
    // "1280x720p" fills three and is refused, which a plain "%dx%d" would let through.
    char rest = 0;
    // The count of fields is tested first, so the sizes are compared only when both were read. On
    // failure the two outputs may be partly written and must not be used.
    return std::sscanf(aText.c_str(), "%dx%d%c", &aWidth, &aHeight, &rest) == 2 && aWidth >= SMALLEST &&
           aWidth <= LARGEST && aHeight >= SMALLEST && aHeight <= LARGEST;
}

std::string LevelName(const SnowboardLevelDefinition& aLevel)
{
    return aLevel.ID() + " (" + aLevel.SceneName() + ")";
}

// Where a parse failed: the JSON pointer of the value at fault, and what is wrong with it.
struct PlanFault
{
    // For example "/steps/2/paused/0" for the first pause step of the third step. Empty means the
    // document as a whole.
    std::string pointer;
    std::string error;
};

// A track by its id or its scene.
const SnowboardLevelDefinition* FindLevel(std::string_view aTrack)
{
    // An empty name or a missing database gives null. The "mode" step relies on that: it passes
    // the command line's track without first asking whether one was given.
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr || aTrack.empty())
    {
        return nullptr;
    }
    // The id is tried first, so it wins where one track's id equals another track's scene name.
    const SnowboardLevelDefinition* level = database->GetLevelDefinition(aTrack);
    return level != nullptr ? level : database->GetLevelDefinationBySceneName(aTrack);
}

// Declared ahead because the two parsers call each other: a step may hold a list of steps, whose
// entries are steps again.
bool ParseSteps(const nlohmann::json& aList, std::vector<PlayerPlanStep>& aSteps, int aDepth,
                const std::string& aPointer, PlanFault& aFault);

// Runs for each step whatever its action. The runner reads a timeout of 0 or less as "none given"
// and puts the default of the action in its place.
bool ParseTimeout(const nlohmann::json& aEntry, PlayerPlanStep& aStep, std::string& aError)
{
    return UiPlan::ParseTimeout(aEntry, aStep.timeout, aError);
}

// {"store": {PRODUCT: OUTCOME, ...}}, the form of a UI plan's store answers.
bool ParseStoreOutcomes(const nlohmann::json& aStore, PlayerPlanStep& aStep, std::string& aError)
{
    aStep.action = "store";
    if (!aStore.is_object() || aStore.empty())
    {
        aError = "\"store\" maps product keys to complete, cancel, fail or never";
        return false;
    }
    // The library keeps an object's members sorted by key, so the outcomes are stored, and later
    // set and printed, in key order and not in the order of the plan's text.
    for (const auto& [key, outcome] : aStore.items())
    {
        // An outcome that is not a text is looked up as an empty one, so it meets the same check
        // and message as a misspelt word instead of throwing in get.
        const std::string text = outcome.is_string() ? outcome.get<std::string>() : std::string();
        if (std::find(std::begin(STORE_OUTCOMES), std::end(STORE_OUTCOMES), text) == std::end(STORE_OUTCOMES))
        {
            aError = "the store outcome of " + key + " is not complete, cancel, fail or never";
            return false;
        }
        aStep.storeOutcomes.emplace_back(key, text);
    }
    return true;
}

// A drag's "by": [X, Y] in screen pixels, within a large screen's size.
bool ParseDragDistance(const nlohmann::json& aEntry, PlayerPlanStep& aStep, std::string& aError)
{
    constexpr double LARGEST = 7680.0;
    // A missing "by" becomes a JSON null here, which the array test below turns into the error
    // message. The entry must be an object, as value throws otherwise; ParseStep has checked that.
    const nlohmann::json by = aEntry.value("by", nlohmann::json());
    const auto usable = [](const nlohmann::json& aValue) {
        // The type is tested before the conversion, which would throw on a text. The bound holds
        // for both signs: -300 passes, -8000 does not.
        return aValue.is_number() && std::abs(aValue.get<double>()) <= LARGEST;
    };
    // The order matters: the size has to be known to be 2 before the two elements are read, since
    // reading a const array past its end is undefined.
    if (!by.is_array() || by.size() != 2 || !usable(by[0]) || !usable(by[1]))
    {
        aError = "\"drag\" needs \"by\": [X, Y], screen pixels of at most 7680 each way";
        return false;
    }
    aStep.dragBy = {by[0].get<float>(), by[1].get<float>()};
    return true;
}

// Finds the step's action by the keys the entry has: first the text actions in table order, then
// store, frames or seconds, the flags and repeat. On failure it sets just aFault.error, as the
// caller has already put this step's pointer in aFault; a nested list that fails replaces both.
bool ParseStep(const nlohmann::json& aEntry, PlayerPlanStep& aStep, int aDepth, const std::string& aPointer,
               PlanFault& aFault)
{
    if (!aEntry.is_object())
    {
        aFault.error = "a step is not an object";
        return false;
    }
    if (!ParseTimeout(aEntry, aStep, aFault.error))
    {
        return false;
    }
    for (const char* action : TEXT_ACTIONS)
    {
        if (!aEntry.contains(action))
        {
            continue;
        }
        aStep.action = action;
        // Empty texts are refused here, so the runner's methods can use the value as a name
        // without testing it again.
        if (!aEntry.at(action).is_string() || aEntry.at(action).get<std::string>().empty())
        {
            aFault.error = std::string("\"") + action + "\" takes a text";
            return false;
        }
        aStep.value = aEntry.at(action).get<std::string>();
        // Checks the form alone and drops the numbers. The step keeps its text, and RunStep parses
        // it again when the step is played.
        if (int width = 0, height = 0; aStep.action == "screen" && !ParseScreenSize(aStep.value, width, height))
        {
            aFault.error = "\"screen\" is WIDTHxHEIGHT, each side 320 to 7680";
            return false;
        }
        if (aStep.action == "network" && aStep.value != "off" && aStep.value != "on")
        {
            aFault.error = "\"network\" is \"off\" or \"on\"";
            return false;
        }
        if (aStep.action == "ride")
        {
            // Without the key the replay is skipped. A value that is not a text becomes an empty
            // one and fails the comparison below.
            const nlohmann::json replay = aEntry.value("replay", nlohmann::json("skip"));
            aStep.replay = replay.is_string() ? replay.get<std::string>() : std::string();
            if (aStep.replay != "skip" && aStep.replay != "watch")
            {
                aFault.error = "\"replay\" is \"watch\" or \"skip\"";
                return false;
            }
            // One without the other is an error: a pause time without steps would leave the run
            // paused, and steps without a time would not be played.
            if (aEntry.contains("pauseAt") != aEntry.contains("paused"))
            {
                aFault.error = "\"pauseAt\" and \"paused\" go together";
                return false;
            }
            if (aEntry.contains("pauseAt"))
            {
                const nlohmann::json& at = aEntry.at("pauseAt");
                // Zero is refused because the runner reads a pauseAt above 0 as the sign that the
                // ride has a pause at all.
                if (!at.is_number() || at.get<double>() <= 0.0 || at.get<double>() > 3600.0)
                {
                    aFault.error = "\"pauseAt\" takes seconds above 0, at most 3600";
                    return false;
                }
                aStep.pauseAt = at.get<double>();
                // The nested list goes one level deeper and extends the pointer, so a fault in it
                // is placed at the nested step and not at the ride.
                if (!ParseSteps(aEntry.at("paused"), aStep.paused, aDepth + 1, aPointer + "/paused", aFault))
                {
                    return false;
                }
            }
        }
        if (aStep.action == "drag" && !ParseDragDistance(aEntry, aStep, aFault.error))
        {
            return false;
        }
        // The list is optional: without it IfPopup presses the named button itself, so an empty
        // steps list means the same as none.
        if (aStep.action == "ifPopup" && aEntry.contains("steps") &&
            !ParseSteps(aEntry.at("steps"), aStep.steps, aDepth + 1, aPointer + "/steps", aFault))
        {
            return false;
        }
        if (aStep.action == "scene")
        {
            // The fallback is required even where the scene is in the build, as the same plan may
            // be played on a build without it.
            if (!aEntry.contains("else") || !aEntry.at("else").is_string())
            {
                aFault.error = "\"scene\" needs an \"else\" scene";
                return false;
            }
            aStep.otherwise = aEntry.at("else").get<std::string>();
            // These steps belong to the scene itself; on the way to the fallback scene they are
            // left out.
            if (aEntry.contains("steps") &&
                !ParseSteps(aEntry.at("steps"), aStep.steps, aDepth + 1, aPointer + "/steps", aFault))
            {
                return false;
            }
        }
        // The first text action found settles the step. The entry's remaining keys are not
        // examined.
        return true;
    }
    if (aEntry.contains("store"))
    {
        return ParseStoreOutcomes(aEntry.at("store"), aStep, aFault.error);
    }
    if (aEntry.contains("frames") || aEntry.contains("seconds"))
    {
        // With both keys present, "frames" wins. The action name doubles as the key by which the
        // value is read on the next line.
        aStep.action = aEntry.contains("frames") ? "frames" : "seconds";
        const nlohmann::json& value = aEntry.at(aStep.action);
        // Each unit has its own upper limit, 100000 frames or an hour of seconds; the message
        // below is built from the same number, so the two cannot drift apart.
        const double limit = aStep.action == "frames" ? 100000.0 : 3600.0;
        if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > limit)
        {
            aFault.error =
                "\"" + aStep.action + "\" takes a number from 0 to " + std::to_string(static_cast<int>(limit));
            return false;
        }
        aStep.number = value.get<double>();
        return true;
    }
    // For these two the key alone makes the step; its value is not read.
    for (const char* flag : {"waitPopup", "quit"})
    {
        if (aEntry.contains(flag))
        {
            aStep.action = flag;
            return true;
        }
    }
    if (aEntry.contains("repeat"))
    {
        aStep.action = "repeat";
        // Either the word "runs", which takes the number of rounds from the runner's options when
        // the plan is played, or a whole number. A number written as 3.0 is not an integer to the
        // library and is refused.
        const nlohmann::json& count = aEntry.at("repeat");
        if (count.is_string() && count.get<std::string>() == "runs")
        {
            aStep.repeatRuns = true;
        }
        else if (count.is_number_integer() && count.get<long long>() >= 0 &&
                 count.get<long long>() <= PlayerPlan::MAX_REPEAT)
        {
            // The range was checked in the wider type, so the narrowing to int loses nothing. A
            // count of 0 is allowed and plays no round, though its steps are still parsed.
            aStep.count = count.get<int>();
        }
        else
        {
            aFault.error = "\"repeat\" takes \"runs\" or a count from 0 to " + std::to_string(PlayerPlan::MAX_REPEAT);
            return false;
        }
        if (!aEntry.contains("steps"))
        {
            aFault.error = "\"repeat\" needs \"steps\"";
            return false;
        }
        return ParseSteps(aEntry.at("steps"), aStep.steps, aDepth + 1, aPointer + "/steps", aFault);
    }
    aFault.error = "a step names no action";
    return false;
}

// Appends the parsed steps to aSteps. On failure the steps before the faulty one stay in the list,
// so a caller must drop it, as Parse does with its plan.
bool ParseSteps(const nlohmann::json& aList, std::vector<PlayerPlanStep>& aSteps, int aDepth,
                const std::string& aPointer, PlanFault& aFault)
{
    if (!aList.is_array())
    {
        aFault = {aPointer, "\"steps\" is a list"};
        return false;
    }
    // The plan's own list has depth 0, so MAX_NESTING levels below it are accepted. The limit also
    // bounds the recursion in CollectScripts and RunSteps, which follow the same tree.
    if (aDepth > PlayerPlan::MAX_NESTING)
    {
        aFault = {aPointer, "steps nested deeper than " + std::to_string(PlayerPlan::MAX_NESTING)};
        return false;
    }
    std::size_t index = 0;
    for (const nlohmann::json& entry : aList)
    {
        PlayerPlanStep step;
        const std::string pointer = aPointer + "/" + std::to_string(index);
        // Starts out at this step, so a fault that ParseStep finds in the step itself needs no
        // pointer of its own.
        PlanFault fault{pointer, {}};
        if (!ParseStep(entry, step, aDepth, pointer, fault))
        {
            // The innermost pointer is kept while the text grows on the way out. A fault in the
            // first pause step of the third step ends as "/steps/2/paused/0" with "step 2: step 0:
            // ...". Steps count from 0 in both.
            aFault = {fault.pointer, "step " + std::to_string(index) + ": " + fault.error};
            return false;
        }
        aSteps.push_back(std::move(step));
        ++index;
    }
    return true;
}

// Walks the tree depth first and adds a script where it is first met, so the list is in the order
// of first mention and free of duplicates.
void CollectScripts(const std::vector<PlayerPlanStep>& aSteps, std::vector<std::string>& aScripts)
{
    for (const PlayerPlanStep& step : aSteps)
    {
        // The word "none" of an input step is no script and is left out. A ride's value is taken
        // whatever it says, as Ride hands it to the hook unfiltered.
        const bool rides = step.action == "ride" || (step.action == "input" && step.value != NO_INPUT);
        if (rides && std::find(aScripts.begin(), aScripts.end(), step.value) == aScripts.end())
        {
            aScripts.push_back(step.value);
        }
        CollectScripts(step.steps, aScripts);
        CollectScripts(step.paused, aScripts);
    }
}

} // namespace

std::optional<PlayerPlan> PlayerPlan::Parse(std::string_view aJson, std::string& aError)
{
    nlohmann::json document;
    try
    {
        // The parse_error handler has to stand before the general one, since it is the derived
        // type and alone knows the byte at which reading stopped.
        document = nlohmann::json::parse(aJson);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        // The byte counts from 1 and names the last one read.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        aError = engine::JsonTextPlace::AtByte(aJson, offset).ToString() + ": " +
                 engine::JsonTextPlace::Reason(error.what());
        return std::nullopt;
    }
    catch (const nlohmann::json::exception& error)
    {
        // The library's other errors carry no byte, so this message has no line and column; Load
        // allows for that when it adds the path.
        aError = engine::JsonTextPlace::Reason(error.what());
        return std::nullopt;
    }
    PlanFault fault;
    PlayerPlan plan;
    if (!document.is_object() || !document.contains("steps"))
    {
        // The fault's pointer stays empty, so the error is placed at the document itself.
        fault.error = "a plan is {\"steps\": [...]}";
    }
    else if (ParseSteps(document.at("steps"), plan.steps, 0, "/steps", fault))
    {
        return plan;
    }
    // Parsed JSON values do not know where they stood in the text, so the place is looked up
    // afterwards from the pointer.
    aError = engine::JsonTextPlace::OfValue(aJson, fault.pointer).ToString() + ": " + fault.error;
    return std::nullopt;
}

std::optional<PlayerPlan> PlayerPlan::Load(const std::string& aPath, std::string& aError)
{
    // Binary mode keeps line ends as they are in the file, so the byte offsets Parse works with
    // are those of the file.
    std::ifstream input(aPath, std::ios::binary);
    // A directory can be opened as a stream on some systems, so the kind of file is tested as
    // well. The error_code form keeps the test from throwing on a missing path.
    if (std::error_code error; !std::filesystem::is_regular_file(aPath, error) || !input)
    {
        aError = "cannot read the plan " + aPath;
        return std::nullopt;
    }
    std::stringstream content;
    content << input.rdbuf();
    std::optional<PlayerPlan> plan = Parse(content.str(), aError);
    if (!plan)
    {
        // A fault the reader could not place has no line and column.
        aError = aPath + (std::isdigit(static_cast<unsigned char>(aError.front())) ? ":" : ": ") + aError;
    }
    return plan;
}

std::vector<std::string> PlayerPlan::Scripts() const
{
    std::vector<std::string> scripts;
    CollectScripts(steps, scripts);
    return scripts;
}

// The lines the session prints by itself: each scene, each popup as it opens.
struct PlayerPlanRunner::Listeners
{
    // One token for each handler the constructor adds; the destructor has to give back all four. A
    // handler added later needs its token here and its removal there.
    engine::EventToken sceneToken{};
    engine::EventToken popupToken{};
    engine::EventToken logToken{};
    engine::EventToken loadingToken{};
    std::string missingScene;
    std::unique_ptr<engine::KitPlayer> player;
    bool popupOpened = false;
    // The log lines since the last GUI step printed them, once a plan drives the debug GUI.
    bool guiLogging = false;
    // Filled by the log handler and emptied by PrintGuiLog, so a line is printed once.
    std::vector<std::string> guiLog;
};

// The URL count taken here marks the pages opened before the session, so that PrintOpenedLinks
// does not report them as the plan's doing.
PlayerPlanRunner::PlayerPlanRunner(engine::Engine& aEngine, std::ostream& aOut, PlayerPlanHooks aHooks,
                                   PlayerPlanOptions aOptions)
    : m_engine(aEngine)
    , m_out(aOut)
    , m_hooks(std::move(aHooks))
    , m_options(std::move(aOptions))
    , m_listeners(std::make_unique<Listeners>())
    , m_linksSeen(engine::Application::OpenedURLs().size())
{
    // The handlers capture these plain pointers. Listeners lives on the heap at a fixed address,
    // and the stream belongs to the caller and has to outlive the runner.
    Listeners* listeners = m_listeners.get();
    std::ostream* out = &m_out;
    // A switch passes through the empty loading scene on its way; the player sees the
    // overlay ("loading: ...") and then the scene switched to, which is all the line names.
    listeners->sceneToken = engine::SceneManager::SceneLoaded().Add([out](engine::Scene& aScene) {
        if (aScene.GetName() != SnowboardConst::DUMMY_SCENE)
        {
            *out << "scene " << aScene.GetName() << '\n';
        }
    });
    // The handler just raises a flag. WaitFor or IfPopup prints the popup after one more frame, so
    // the line shows the layout as it stands then and not halfway through its opening.
    listeners->popupToken = PopUpController::onPopupOpen.Add([listeners] { listeners->popupOpened = true; });
    listeners->loadingToken = LoadingScreenHandler::Shown.Add([out](const LoadingScreenHandler& aOverlay) {
        *out << "loading: " << aOverlay.TitleText() << " (tip: " << aOverlay.TipText() << ")\n";
    });
    listeners->logToken = engine::Log::MessageReceived().Add(
        [listeners](const std::string& aText, const std::string&, engine::LogType aType) {
            // Lines are kept only once a GUI step has asked for them, so the list does not grow
            // through a plan that never prints it.
            if (listeners->guiLogging)
            {
                listeners->guiLog.push_back(aText);
            }
            constexpr std::string_view PREFIX = "Scene '";
            if (aType == engine::LogType::Error && aText.starts_with(PREFIX) &&
                aText.find("' couldn't be loaded") != std::string::npos)
            {
                // Takes the name between the quotes. In "Scene 'Alps' couldn't be loaded" the
                // prefix is 7 characters long and the closing quote is at 11, so the name is the 4
                // characters from 7: Alps.
                const std::size_t end = aText.find('\'', PREFIX.size());
                listeners->missingScene = aText.substr(PREFIX.size(), end - PREFIX.size());
            }
        });
    // Makes a player without a script, so that m_listeners->player is set from the first step on;
    // the steps use it without a null check.
    UsePlayer(nullptr);
}

// The events outlive the runner, and their handlers point into m_listeners and at m_out, so they
// must be gone before the members are destroyed.
PlayerPlanRunner::~PlayerPlanRunner()
{
    engine::SceneManager::SceneLoaded().Remove(m_listeners->sceneToken);
    PopUpController::onPopupOpen.Remove(m_listeners->popupToken);
    engine::Log::MessageReceived().Remove(m_listeners->logToken);
    LoadingScreenHandler::Shown.Remove(m_listeners->loadingToken);
}

// Puts a script on the controls outside a ride. It stays there until a later input step or the
// next ride replaces it; "none" takes it off.
bool PlayerPlanRunner::PlayInput(const std::string& aScript)
{
    m_out << "input " << aScript << '\n';
    // The hands come off the controls before they take up the next script.
    engine::Input::ResetInputAxes();
    if (aScript == NO_INPUT)
    {
        UsePlayer(nullptr);
        return true;
    }
    std::unique_ptr<engine::InputBackend> input = m_hooks.rideInput ? m_hooks.rideInput(aScript) : nullptr;
    // An unusable script stops the plan and leaves the former player in place, as UsePlayer has
    // not been called yet.
    if (!input)
    {
        return Fail("the input script " + aScript + " cannot be used");
    }
    UsePlayer(std::move(input));
    return true;
}

void PlayerPlanRunner::UsePlayer(std::unique_ptr<engine::InputBackend> aInner)
{
    // The old player is destroyed before the new one is built. The assignment alone would do it
    // the other way round, and two players would stand on the engine for a moment.
    m_listeners->player.reset();
    m_listeners->player = std::make_unique<engine::KitPlayer>(m_engine, std::move(aInner));
}

bool PlayerPlanRunner::IsTrack(std::string_view aTrack)
{
    return FindLevel(aTrack) != nullptr;
}

// Compares without regard to case, so "BigAir" gives the button "BIGAIR". An unknown mode gives an
// empty text, which the "mode" step turns into its error.
std::string PlayerPlanRunner::ModeButton(std::string_view aMode)
{
    static const std::pair<std::string_view, std::string_view> BUTTONS[] = {
        {"freestyle", "FREESTYLE"}, {"halfpipe", "HALFPIPE"}, {"bigair", "BIGAIR"}, {"boardercross", "BOARDERCROSS"}};
    std::string lower(aMode);
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can have.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [mode, button] : BUTTONS)
    {
        if (lower == mode)
        {
            return std::string(button);
        }
    }
    return {};
}

// Keeps the reason in m_error, prints it and returns false, so that a caller can write "return
// Fail(...)" or "done || Fail(...)".
bool PlayerPlanRunner::Fail(const std::string& aLine)
{
    m_error = aLine;
    m_out << "plan stopped: " << aLine << '\n';
    return false;
}

bool PlayerPlanRunner::Run(const PlayerPlan& aPlan)
{
    return RunSteps(aPlan.steps);
}

// Also plays the nested lists, so an interrupt or a failure deep inside a repeat or a pause
// unwinds through each level. An interrupt leaves m_error as it was.
bool PlayerPlanRunner::RunSteps(const std::vector<PlayerPlanStep>& aSteps)
{
    for (const PlayerPlanStep& step : aSteps)
    {
        // A signal ended the session: the command says so, not a step.
        if (engine::Engine::InterruptSignal() != 0 || !RunStep(step))
        {
            return false;
        }
    }
    return true;
}

// Runs frames until the condition holds. The condition is tested before the first frame, so one
// that holds already costs no time. It is called once a frame and may keep what it finds, as those
// in Tap and PauseDuringRide do. The limit is in unscaled seconds, so a paused game still times
// out, and the frame cap ends the loop even if that clock stands still.
bool PlayerPlanRunner::WaitFor(const std::function<bool()>& aCondition, float aTimeout, const std::string& aWhat)
{
    const double start = engine::Time::UnscaledTime();
    for (int frame = 0; frame < MAX_FRAMES_PER_WAIT; ++frame)
    {
        // Comes before the condition, so when the popup is itself what the step waits for, its
        // description is printed before the step's next line.
        if (m_listeners->popupOpened)
        {
            m_listeners->popupOpened = false;
            m_engine.RunFrame();
            m_out << DescribePopup() << '\n';
            continue;
        }
        if (aCondition())
        {
            return true;
        }
        // Tested after the condition, so something that arrives in the last frame still counts. A
        // quit ends the wait at once, as there is nothing more to wait for.
        if (engine::Time::UnscaledTime() - start >= aTimeout || m_engine.IsQuitRequested())
        {
            break;
        }
        m_engine.RunFrame();
    }
    // An interrupt is no fault of the step, so the wait fails without a message and without
    // touching m_error.
    if (engine::Engine::InterruptSignal() != 0)
    {
        return false;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", static_cast<double>(aTimeout));
    return Fail(aWhat + " never came (waited " + seconds + " s)");
}

// Waits for the control, prints the line and then touches it. The printed line comes first so that
// whatever the press sets off, such as a scene line, follows it in the transcript.
bool PlayerPlanRunner::Press(const std::string& aControl, float aTimeout)
{
    const float timeout = aTimeout > 0.0f ? aTimeout : PlayerPlan::DEFAULT_TIMEOUT;
    if (!WaitFor([&] { return Shown(aControl); }, timeout,
                 "the control \"" + aControl + "\" on " + engine::SceneManager::GetActiveScene().GetName()))
    {
        return false;
    }
    // The caption is read before the touch, as the press may change or remove the button. A
    // control that is no kit button gives null here, and its caption falls back to the engine
    // button or the plain name.
    const auto* button = dynamic_cast<engine::KitButton*>(engine::KitPlayer::FindControl(aControl));
    const engine::SceneObject* engineButton = engine::KitPlayer::FindEngineButton(aControl);
    const std::string caption = button != nullptr         ? Caption(*button)
                                : engineButton != nullptr ? Caption(*engineButton)
                                                          : aControl;
    m_out << "press " << aControl;
    if (caption != aControl)
    {
        m_out << " \"" << caption << "\"";
    }
    m_out << '\n';
    if (!m_listeners->player->Press(aControl, timeout))
    {
        return Fail(m_listeners->player->Error());
    }
    PrintOpenedLinks();
    return true;
}

// The web pages the last touch opened, as the device's browser would show them.
void PlayerPlanRunner::PrintOpenedLinks()
{
    // The list only grows, and m_linksSeen is the index of the first entry not yet printed. With 2
    // seen and 3 opened, entry 2 is printed and the mark moves to 3.
    const std::vector<std::string>& opened = engine::Application::OpenedURLs();
    for (std::size_t i = m_linksSeen; i < opened.size(); ++i)
    {
        m_out << "link opened: " << opened[i] << '\n';
    }
    m_linksSeen = opened.size();
}

// A touch on any shown object, such as a label or a touch area over one, which no
// control of that name answers.
bool PlayerPlanRunner::Tap(const std::string& aObject, float aTimeout)
{
    // Filled by the condition itself, so the touch lands where the object stood in the very frame
    // that ended the wait. An object without a screen position is waited for like one that does
    // not exist yet.
    std::optional<engine::Vector2> point;
    if (!WaitFor(
            [&] {
                const engine::SceneObject* found = engine::SceneObject::Find(aObject);
                point = found != nullptr ? ScreenPointOfObject(*found) : std::nullopt;
                return point.has_value();
            },
            aTimeout, "the object \"" + aObject + "\" on " + engine::SceneManager::GetActiveScene().GetName()))
    {
        return false;
    }
    m_out << "tap " << aObject << '\n';
    m_listeners->player->TapAt(*point);
    PrintOpenedLinks();
    return true;
}

// A finger from the control's centre by the step's distance; the line says where the
// control stands before and after, in screen pixels.
bool PlayerPlanRunner::Drag(const PlayerPlanStep& aStep)
{
    const float timeout = aStep.timeout > 0.0f ? aStep.timeout : PlayerPlan::DEFAULT_TIMEOUT;
    // Waits for a kit control alone, unlike Press, because the drag below and both position
    // readings go through FindControl.
    if (!WaitFor([&] { return engine::KitPlayer::FindControl(aStep.value) != nullptr; }, timeout,
                 "the control \"" + aStep.value + "\" on " + engine::SceneManager::GetActiveScene().GetName()))
    {
        return false;
    }
    // The lookup can be dereferenced directly: WaitFor has just seen the control and runs no frame
    // between its last test and its return.
    const engine::Vector2 before = engine::KitPlayer::ScreenPointOf(*engine::KitPlayer::FindControl(aStep.value));
    if (!m_listeners->player->Drag(aStep.value, {aStep.dragBy.first, aStep.dragBy.second}, DRAG_FRAMES, timeout))
    {
        return Fail(m_listeners->player->Error());
    }
    const engine::IKitControl* control = engine::KitPlayer::FindControl(aStep.value);
    // If the drag made the control disappear, the line gives its old position twice instead of
    // failing the step.
    const engine::Vector2 after = control != nullptr ? engine::KitPlayer::ScreenPointOf(*control) : before;
    char line[160];
    std::snprintf(line, sizeof line, "drag %s by (%.0f, %.0f): from (%.0f, %.0f) to (%.0f, %.0f)\n",
                  aStep.value.c_str(), static_cast<double>(aStep.dragBy.first),
                  static_cast<double>(aStep.dragBy.second), static_cast<double>(before.x),
                  static_cast<double>(before.y), static_cast<double>(after.x), static_cast<double>(after.y));
    m_out << line;
    return true;
}

// The popup is waited for first, so that a control of the same name on the screen below is not
// pressed before the popup is up. Each of the two waits has the full timeout, so the step can take
// twice as long.
bool PlayerPlanRunner::Answer(const std::string& aButton, float aTimeout)
{
    const float timeout = aTimeout > 0.0f ? aTimeout : PlayerPlan::DEFAULT_TIMEOUT;
    if (!WaitFor(PopupShown, timeout, "a popup to answer with " + aButton))
    {
        return false;
    }
    return Press(aButton, timeout);
}

// A timeout of 0 or less stands for SCENE_TIMEOUT here, so a caller that wants this default has to
// hand on the step's own value.
bool PlayerPlanRunner::WaitScene(const std::string& aScene, float aTimeout)
{
    return WaitFor([&] { return engine::SceneManager::GetActiveScene().GetName() == aScene; },
                   aTimeout > 0.0f ? aTimeout : PlayerPlan::SCENE_TIMEOUT, "the scene \"" + aScene + "\"");
}

// Steps through the track selection with its arrow button until the wanted track is shown. A track
// from the command line takes the place of the plan's.
bool PlayerPlanRunner::BrowseTo(const std::string& aTrack)
{
    const bool chosen = !m_options.track.empty();
    const std::string& wanted = chosen ? m_options.track : aTrack;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (!WaitScene(SnowboardConst::LEVEL_SELECTION, PlayerPlan::SCENE_TIMEOUT) || database == nullptr)
    {
        return false;
    }
    // The plan's track is of the plan's mode: under another mode chosen on the command
    // line the run takes the track the selection shows first.
    const SnowboardLevelDefinition* level = FindLevel(wanted);
    // True when the command line names a mode but no track, and the plan's track is unknown or of
    // another mode. A plan written for a freestyle track, run with the halfpipe mode, then accepts
    // the first track it sees.
    const bool shownTrack =
        !chosen && !m_options.mode.empty() && (level == nullptr || level->Type() != SnowboardConst::GAME_MODE);
    const int count = database->GetModeLevelCount(SnowboardConst::GAME_MODE);
    // One look more than there are presses: with 3 tracks it presses at most 3 times and looks 4
    // times, so the track reached by the last press is still checked.
    for (int tries = 0; tries <= count; ++tries)
    {
        // Read anew in each round, since the press before it changes the current track of the
        // profile.
        SnowboardPlayerProfile* profile = MainProfile();
        const SnowboardLevelDefinition* shown = profile != nullptr ? profile->GetCurrentLevelDefinition() : nullptr;
        if (shown != nullptr && (shownTrack || shown->ID() == wanted || shown->SceneName() == wanted))
        {
            const bool unlocked = shown->IsUnlocked(profile);
            m_out << "track " << LevelName(*shown) << ", " << (unlocked ? "playable" : "locked") << '\n';
            // A locked track fails the step only when it was chosen on the command line. The
            // plan's own locked track passes, so that a plan can go on from there, for instance to
            // unlock it.
            return unlocked || !chosen || Fail("the track " + LevelName(*shown) + " is locked");
        }
        if (tries < count && !Press(NEXT_TRACK_BUTTON, PlayerPlan::DEFAULT_TIMEOUT))
        {
            return false;
        }
    }
    return Fail("the track \"" + wanted + "\" is not among the " + std::to_string(count) + " tracks of the mode " +
                engine::EnumName(SnowboardConst::GAME_MODE));
}

bool PlayerPlanRunner::Ride(const PlayerPlanStep& aStep)
{
    const float timeout = aStep.timeout > 0.0f ? aStep.timeout : PlayerPlan::RIDE_TIMEOUT;
    // Built before the wait for the run, so a script that cannot be used stops the plan at once.
    // It is put on the controls later, when the run is there.
    std::unique_ptr<engine::InputBackend> input = m_hooks.rideInput ? m_hooks.rideInput(aStep.value) : nullptr;
    if (!input)
    {
        return Fail("the input script " + aStep.value + " cannot be used");
    }
    auto running = [] {
        const TqWorldInfo* world = TqWorldInfo::Instance();
        const Tq_GameplayFramework::TqGame* game = world != nullptr ? world->ActiveGame() : nullptr;
        return game != nullptr && !game->IsReplay();
    };
    // Loading into the run has its own limit; the step's timeout is kept for the run and its
    // replay.
    if (!WaitFor(running, PlayerPlan::SCENE_TIMEOUT, "the run"))
    {
        return false;
    }
    UsePlayer(std::move(input));
    if (m_hooks.rideStarted)
    {
        m_hooks.rideStarted();
    }
    // The replay or a restart may load through the switch's empty scene: the run is over
    // only with its replay, or with no run once the game has left that scene too.
    auto replaying = [] {
        const TqWorldInfo* world = TqWorldInfo::Instance();
        const Tq_GameplayFramework::TqGame* game = world != nullptr ? world->ActiveGame() : nullptr;
        return game == nullptr ? engine::SceneManager::GetActiveScene().GetName() != SnowboardConst::DUMMY_SCENE
                               : game->IsReplay();
    };
    // The pause is handled before the wait for the end, whose timeout therefore starts counting
    // after the pause.
    if (aStep.pauseAt > 0.0 && !PauseDuringRide(aStep))
    {
        UsePlayer(nullptr);
        return false;
    }
    const bool ended = WaitFor(replaying, timeout, "the end of the run");
    // The script comes off the controls whether or not the run ended in time, so that it does not
    // steer the menus that follow.
    UsePlayer(nullptr);
    if (!ended)
    {
        return false;
    }
    Tq_GameplayFramework::TqGame* replay = TqWorldInfo::Instance()->ActiveGame();
    // No game at this point means the pause steps quit the run. That is a success, but it is not
    // counted in m_runs, which counts the runs that reach their replay.
    if (replay == nullptr)
    {
        m_out << "run left from the pause menu\n";
        return true;
    }
    ++m_runs;
    if (aStep.replay == "skip")
    {
        // A skip before the replay has begun would end it twice: once now, once when the
        // player it then starts finds the recording gone.
        const bool begun = WaitFor(
            [&] {
                // The wait also ends when the replay's game is no longer the active one, as there
                // is then nothing left to skip.
                TqWorldInfo* world = TqWorldInfo::Instance();
                return world == nullptr || world->ActiveGame() != replay ||
                       world->ReplayDispatcher().NetworkHashPlayer() != nullptr;
            },
            timeout, "the start of the replay");
        m_out << "replay skipped\n";
        // The game may have ended the replay itself during the wait, so EndReplay is called only
        // if the same object is still active.
        if (begun && TqWorldInfo::Instance()->ActiveGame() == replay)
        {
            replay->EndReplay();
        }
        return begun;
    }
    m_out << "replay watched\n";
    // Noted before the wait, as leaving this scene is one of the signs that the replay is over.
    const std::string scene = engine::SceneManager::GetActiveScene().GetName();
    return WaitFor(
        [&] {
            const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
            // A switch to a scene that the build lacks leaves the old scene standing, so its name
            // in missingScene ends the wait as well. The name is not cleared here: a "scene" step
            // that follows needs it.
            return game == nullptr || !m_listeners->missingScene.empty() ||
                   engine::SceneManager::GetActiveScene().GetName() != scene;
        },
        timeout, "the end of the replay");
}

// Presses the run's pause button at the step's second of the run, plays the steps on
// the pause menu, and follows a restart into the new run. False when the run never gets
// there or a step fails.
bool PlayerPlanRunner::Pause()
{
    // A TV shows no touch pause button; its player pauses with the pad's start button.
    if (!DEVICE::IsTelevision())
    {
        // The kit's button goes through Press, so it is waited for and printed like a press from
        // the plan.
        return Press(PAUSE_BUTTON, PlayerPlan::DEFAULT_TIMEOUT);
    }
    m_out << "pad Start\n";
    const bool pressed = UiPlan::Pad("Start");
    // The frame lets the game take up the start button before the pause steps look for the menu.
    m_engine.RunFrame();
    return pressed || Fail("no game pad to pause with");
}

// Waits for the second, pauses, plays the pause steps and waits until the game has resumed,
// restarted or left. A run that ends too early also gives true, and Ride goes on to its end as if
// no pause had been asked for. The ride's script stays in the player unless a pause step replaces
// it.
bool PlayerPlanRunner::PauseDuringRide(const PlayerPlanStep& aStep)
{
    // By handle: the restarted run's rules object may take the old one's memory.
    const engine::Ref<Tq_GameplayFramework::TqGame> run = TqWorldInfo::Instance()->ActiveGame();
    // Negative means the run's clock has not started; a start at time 0 is valid and must be told
    // apart from that.
    double startedAt = -1.0;
    auto due = [&] {
        const TqWorldInfo* world = TqWorldInfo::Instance();
        const Tq_GameplayFramework::TqGame* game = world != nullptr ? world->ActiveGame() : nullptr;
        const Tq_GameplayFramework::TqGameState* state = game != nullptr ? game->GameState() : nullptr;
        // A run that is over, gone or replaced also ends the wait, so that it does not sit out the
        // timeout and fail; the check after the wait tells this from the second being reached.
        if (game != run.Get() || game == nullptr || (state != nullptr && state->GameOver))
        {
            return true;
        }
        // The run's first frame makes its state.
        if (state == nullptr)
        {
            return false;
        }
        // Seconds count from the first frame in which GameStartUnlock is seen, not from the
        // loading of the track. With the flag seen at game time 12 and pauseAt 5, the pause is due
        // at 17.
        if (state->GameStartUnlock && startedAt < 0.0)
        {
            startedAt = engine::Time::GameTime();
        }
        return startedAt >= 0.0 && engine::Time::GameTime() - startedAt >= aStep.pauseAt;
    };
    // The extra SCENE_TIMEOUT covers the time before the run's clock starts, which pauseAt leaves
    // out.
    const float timeout = static_cast<float>(aStep.pauseAt) + PlayerPlan::SCENE_TIMEOUT;
    if (!WaitFor(due, timeout, "second " + std::to_string(static_cast<int>(aStep.pauseAt)) + " of the run"))
    {
        return false;
    }
    const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
    if (game == nullptr || game != run.Get() || game->GameState() == nullptr || game->GameState()->GameOver)
    {
        m_out << "the run ended before its pause\n";
        return true;
    }
    char line[64];
    std::snprintf(line, sizeof line, "pause after %.1f s of the run\n", engine::Time::GameTime() - startedAt);
    m_out << line;
    // The second operand runs only after a successful pause, so the steps do not press controls of
    // a run that is still going.
    if (!Pause() || !RunSteps(aStep.paused))
    {
        return false;
    }
    // A restart loads the track again: the new run gets its reporters as the first did.
    const std::string track = engine::SceneManager::GetActiveScene().GetName();
    auto settled = [run, &track] {
        const TqWorldInfo* world = TqWorldInfo::Instance();
        const Tq_GameplayFramework::TqGame* now = world != nullptr ? world->ActiveGame() : nullptr;
        const Tq_GameplayFramework::TqGameState* state = now != nullptr ? now->GameState() : nullptr;
        const SnowboardHUD* hud = SnowboardHUD::INSTANCE.Get();
        const SkatingInGameOption* menu = hud != nullptr ? hud->ingameOption.Get() : nullptr;
        // A confirmed quit or restart leaves the scene; anything else just resumes.
        const bool leaving = menu != nullptr && menu->isQuitting;
        // Still the same run: it has to be running again, and the menu must not be on its way out.
        // Without the second test a quit that unpauses before it leaves the scene would pass as a
        // resume.
        if (now == run.Get())
        {
            return state != nullptr && !state->GamePaused && !leaving;
        }
        const std::string& scene = engine::SceneManager::GetActiveScene().GetName();
        // A new run settles the wait at once. Without one, the empty loading scene and the track's
        // own scene are taken as a switch still under way.
        return now != nullptr || (scene != SnowboardConst::DUMMY_SCENE && scene != track);
    };
    if (!WaitFor(settled, PlayerPlan::DEFAULT_TIMEOUT, "the end of the pause"))
    {
        return false;
    }
    const Tq_GameplayFramework::TqGame* after = TqWorldInfo::Instance()->ActiveGame();
    // A replay is also a different game object but no restart, hence the last test. The hook is
    // called again because the restarted run is a new object; Ride goes on waiting for that run's
    // end.
    if (after != nullptr && after != run.Get() && !after->IsReplay())
    {
        m_out << "run restarted\n";
        if (m_hooks.rideStarted)
        {
            m_hooks.rideStarted();
        }
    }
    return true;
}

bool PlayerPlanRunner::SceneOrElse(const PlayerPlanStep& aStep)
{
    const float timeout = aStep.timeout > 0.0f ? aStep.timeout : PlayerPlan::SCENE_TIMEOUT;
    // The scene is in the build: wait for it and play its steps. This path does not look at the
    // fallback.
    if (engine::SceneManager::BuildIndexOf(aStep.value) >= 0)
    {
        return WaitScene(aStep.value, timeout) && RunSteps(aStep.steps);
    }
    // The game asks for the scene by itself, and the failed load shows up as a name in
    // missingScene. If it has already gone to the fallback on its own, that ends the wait too.
    const bool asked = WaitFor(
        [&] {
            return m_listeners->missingScene == aStep.value ||
                   engine::SceneManager::GetActiveScene().GetName() == aStep.otherwise;
        },
        timeout, "the game's switch to \"" + aStep.value + "\"");
    if (!asked)
    {
        return false;
    }
    // Used up here, so that a later step for the same scene waits for a new report instead of
    // finding this one.
    m_listeners->missingScene.clear();
    // The load is forced only when the game has not gone there itself, which would otherwise load
    // the fallback scene twice.
    if (engine::SceneManager::GetActiveScene().GetName() != aStep.otherwise)
    {
        m_out << "scene " << aStep.value << " is not in this build; on to " << aStep.otherwise << '\n';
        engine::SceneManager::LoadScene(aStep.otherwise);
    }
    return WaitScene(aStep.otherwise, timeout);
}

// The screen shown takes the player to the scene by the switch its own buttons make
// (overlay, saved profile, the scene left recorded). False when no screen is shown.
bool PlayerPlanRunner::Open(const std::string& aScene)
{
    engine::Scene& active = engine::SceneManager::GetActiveScene();
    const std::string shown = active.GetName();
    // Takes the first enabled screen that belongs to the active scene. Screens of other scenes are
    // passed over, since the switch has to start from the scene the player sees.
    for (UIController* screen : engine::FindObjectsOfType<UIController>())
    {
        if (screen->IsActiveAndEnabled() && screen->GetSceneObject().GetScene() == &active)
        {
            m_out << "open " << aScene << " from " << shown << '\n';
            // The switch runs as a coroutine of the screen, and this step returns without waiting
            // for it; a plan that needs the new scene follows up with "waitScene".
            screen->StartCoroutine(screen->LoadLevelByName(aScene, true));
            return true;
        }
    }
    return Fail("no screen on " + shown + " to open " + aScene + " from");
}

// The headless store answers the next purchases of each product as the step says, as a
// UI plan's "store" sets it before its scene.
bool PlayerPlanRunner::SetStoreOutcomes(const PlayerPlanStep& aStep)
{
    // The plan uses the catalogue's product key, while the store is addressed by the record's
    // AndroidKey, so each key is translated first. An unknown product stops the plan; outcomes set
    // before it stay set.
    const PluginDatabase* catalogue = PluginDatabase::Instance();
    TqPlugin::TqHeadlessStore* store = TqPlugin::TqHeadlessStore::Instance();
    for (const auto& [key, outcome] : aStep.storeOutcomes)
    {
        const IAPDefinition* record = catalogue != nullptr ? catalogue->GetProductDefinition(key) : nullptr;
        if (record == nullptr || store == nullptr)
        {
            return Fail("no product " + key + " in the store's catalogue");
        }
        store->SetOutcome(record->AndroidKey(), outcome);
        m_out << "store: " << key << " will " << outcome << '\n';
    }
    return true;
}

// Has its own loop in place of WaitFor because a popup that does not come is no failure here. It
// prints popups that open meanwhile in the same way.
bool PlayerPlanRunner::IfPopup(const PlayerPlanStep& aStep)
{
    const float timeout = aStep.timeout > 0.0f ? aStep.timeout : PlayerPlan::OPTIONAL_TIMEOUT;
    // Both are needed: another popup without the named control does not count, nor does that
    // control on a plain screen.
    auto shown = [&] { return PopupShown() && engine::KitPlayer::FindControl(aStep.value) != nullptr; };
    const double start = engine::Time::UnscaledTime();
    while (!shown() && engine::Time::UnscaledTime() - start < timeout && !m_engine.IsQuitRequested())
    {
        if (m_listeners->popupOpened)
        {
            m_listeners->popupOpened = false;
            m_engine.RunFrame();
            m_out << DescribePopup() << '\n';
            continue;
        }
        m_engine.RunFrame();
    }
    if (!shown())
    {
        // Nothing to answer, so the plan goes on. After an interrupt this is also the way out, and
        // RunSteps stops before the next step.
        return true;
    }
    // With steps of its own the named button serves only to recognise the popup and is not
    // pressed; without them it is the answer.
    return aStep.steps.empty() ? Press(aStep.value, timeout) : RunSteps(aStep.steps);
}

// The press is the tester's tap: the next pass that draws the button takes it.
bool PlayerPlanRunner::PressGui(const std::string& aLabel, float aTimeout)
{
    // Switched on before the wait, so that what the game logs while the button is awaited is kept
    // too.
    m_listeners->guiLogging = true;
    const auto drawn = [&aLabel] {
        const std::vector<std::string>& buttons = engine::ImmediateGui::Buttons();
        return std::find(buttons.begin(), buttons.end(), aLabel) != buttons.end();
    };
    if (!WaitFor(drawn, aTimeout,
                 "the GUI button \"" + UiPlan::OneLine(aLabel) + "\" on " +
                     engine::SceneManager::GetActiveScene().GetName()))
    {
        return false;
    }
    // Prints what came before the press, so the lines logged by the press itself stand apart,
    // below the "gui press" line.
    PrintGuiLog();
    m_out << "gui press " << UiPlan::OneLine(aLabel) << '\n';
    // The press, the frame and the check belong in this order: the frame draws the GUI that can
    // take the press, and only then does MissedPresses tell whether the button was still there.
    engine::ImmediateGui::PressButton(aLabel);
    m_engine.RunFrame();
    const std::vector<std::string>& missed = engine::ImmediateGui::MissedPresses();
    if (std::find(missed.begin(), missed.end(), aLabel) != missed.end())
    {
        return Fail("the GUI button \"" + UiPlan::OneLine(aLabel) + "\" was gone when pressed");
    }
    PrintGuiLog();
    return true;
}

// After a fresh pass, so a press's effect shows.
void PlayerPlanRunner::LookGui(const std::string& aTitle)
{
    m_listeners->guiLogging = true;
    m_engine.RunFrame();
    PrintGuiLog();
    m_out << "gui " << aTitle << " labels:";
    for (const std::string& label : engine::ImmediateGui::Labels())
    {
        m_out << " | " << UiPlan::OneLine(label);
    }
    m_out << "\ngui " << aTitle << " buttons:";
    for (const std::string& button : engine::ImmediateGui::Buttons())
    {
        m_out << " | " << UiPlan::OneLine(button);
    }
    m_out << '\n';
}

// Prints nothing until a GUI step has turned logging on. OneLine keeps a message with line breaks
// on one transcript line.
void PlayerPlanRunner::PrintGuiLog()
{
    for (const std::string& line : m_listeners->guiLog)
    {
        m_out << "  log: " << UiPlan::OneLine(line) << '\n';
    }
    m_listeners->guiLog.clear();
}

// Picks the branch by the action's name. Parsing admits known names only, and what no branch takes
// falls through to the quit step at the end, so a new action needs an entry in the parser and a
// branch here; without the branch it would wait for the game to quit.
bool PlayerPlanRunner::RunStep(const PlayerPlanStep& aStep)
{
    // The general default. Ride, IfPopup, SceneOrElse and WaitScene use longer or shorter limits
    // of their own and get the step or its raw timeout instead.
    const float timeout = aStep.timeout > 0.0f ? aStep.timeout : PlayerPlan::DEFAULT_TIMEOUT;
    const std::string& action = aStep.action;
    if (action == "press")
    {
        return Press(aStep.value, timeout);
    }
    if (action == "answer")
    {
        return Answer(aStep.value, timeout);
    }
    if (action == "pad")
    {
        m_out << "pad " << aStep.value << '\n';
        return PressPad(*m_listeners->player, aStep.value) || Fail("unknown pad input \"" + aStep.value + "\"");
    }
    if (action == "type")
    {
        m_out << "typed \"" << aStep.value << "\"\n";
        return m_listeners->player->Type(aStep.value) || Fail(m_listeners->player->Error());
    }
    if (action == "waitText")
    {
        engine::Localization& texts = engine::Localization::Instance();
        // The value may be a localization key or the text itself. A known key is translated, so
        // the plan holds in whatever language is set; otherwise the value is searched for as it
        // stands, as a part of a shown text.
        const std::string text = texts.HasKey(aStep.value) ? texts.Get(aStep.value) : aStep.value;
        return WaitFor(
            [&] {
                const std::vector<std::string> shown = engine::KitPlayer::VisibleTexts();
                return std::any_of(shown.begin(), shown.end(),
                                   [&](const std::string& aShown) { return aShown.find(text) != std::string::npos; });
            },
            timeout, "the text \"" + text + "\"");
    }
    if (action == "waitControl")
    {
        return WaitFor([&] { return engine::KitPlayer::FindControl(aStep.value) != nullptr; }, timeout,
                       "the control \"" + aStep.value + "\"");
    }
    if (action == "waitScreen")
    {
        return WaitFor([&] { return engine::SceneObject::Find(aStep.value) != nullptr; }, timeout,
                       "the screen \"" + aStep.value + "\"");
    }
    if (action == "waitScene")
    {
        // Hands on the step's own timeout, not the local one: that is already filled with
        // DEFAULT_TIMEOUT and would hide SCENE_TIMEOUT.
        return WaitScene(aStep.value, aStep.timeout);
    }
    if (action == "gui")
    {
        return PressGui(aStep.value, timeout);
    }
    if (action == "guiLook")
    {
        LookGui(aStep.value);
        return true;
    }
    if (action == "look")
    {
        m_out << aStep.value << ":";
        for (const std::string& text : engine::KitPlayer::VisibleTexts())
        {
            m_out << " | " << UiPlan::OneLine(text);
        }
        m_out << '\n';
        return true;
    }
    if (action == "margin")
    {
        // A report and not a test: the step succeeds however many controls lie outside the margin.
        int shown = 0;
        const std::vector<std::string> outside = ControlsOutsideMargin(shown);
        m_out << "margin " << aStep.value << ": " << shown << " controls shown, ";
        if (outside.empty())
        {
            m_out << "none outside the TV margin\n";
            return true;
        }
        m_out << outside.size() << " outside the TV margin:";
        for (const std::string& name : outside)
        {
            m_out << ' ' << name;
        }
        m_out << '\n';
        return true;
    }
    if (action == "screen")
    {
        int width = 0;
        int height = 0;
        // The result needs no check, as a size that does not parse was refused when the plan was
        // read.
        ParseScreenSize(aStep.value, width, height);
        m_out << "screen " << aStep.value << " from " << engine::Screen::Width() << "x" << engine::Screen::Height()
              << ":" << LayoutScales() << '\n';
        // The mode in use is passed back in, so the step changes the size without switching
        // between window and full screen.
        engine::Screen::SetResolution(width, height, engine::Screen::FullScreen());
        // The screen service notices the change in its late update, and the layouts follow.
        m_engine.RunFrames(2);
        m_out << "screen " << aStep.value << " now:" << LayoutScales() << '\n';
        return true;
    }
    if (action == "waitPopup")
    {
        return WaitFor(PopupShown, timeout, "a popup");
    }
    if (action == "network")
    {
        // The player switching flight mode: every service sees the device's one reachability.
        TqApplication::SetInternetReachability(aStep.value == "on"
                                                   ? TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork
                                                   : TqApplication::NetworkReachability::NotReachable);
        m_out << "network " << aStep.value << '\n';
        return true;
    }
    if (action == "frames")
    {
        // A fraction is cut off, so 2.5 runs 2 frames. The frames do not go through WaitFor, so a
        // popup that opens in them is described by the next step that waits.
        m_engine.RunFrames(static_cast<int>(aStep.number));
        return true;
    }
    if (action == "seconds")
    {
        // Goes through WaitFor so that popups are printed while time passes. The timeout is a
        // second longer than the wait: for 5 seconds the condition holds at 5 and the limit would
        // strike at 6.
        const double end = engine::Time::UnscaledTime() + aStep.number;
        const bool waited = WaitFor([end] { return engine::Time::UnscaledTime() >= end; },
                                    static_cast<float>(aStep.number) + 1.0f, "the end of the pause");
        PrintGuiLog();
        return waited;
    }
    if (action == "mode")
    {
        // A mode from the command line comes first, then the mode of a track named there, then the
        // plan's. With a halfpipe track on the command line and no mode, a plan's "Freestyle"
        // becomes the halfpipe's own.
        std::string mode = m_options.mode.empty() ? aStep.value : m_options.mode;
        // A track chosen on the command line is ridden in its own mode unless one is chosen too.
        if (const SnowboardLevelDefinition* level = FindLevel(m_options.track);
            level != nullptr && m_options.mode.empty())
        {
            mode = engine::EnumName(level->Type());
        }
        const std::string button = ModeButton(mode);
        if (button.empty())
        {
            return Fail("no game mode \"" + mode + "\" (Freestyle, Halfpipe, BigAir, Boardercross)");
        }
        return Press(button, timeout);
    }
    if (action == "track")
    {
        return BrowseTo(aStep.value);
    }
    if (action == "ride")
    {
        return Ride(aStep);
    }
    if (action == "input")
    {
        return PlayInput(aStep.value);
    }
    if (action == "ifPopup")
    {
        return IfPopup(aStep);
    }
    if (action == "scene")
    {
        return SceneOrElse(aStep);
    }
    if (action == "open")
    {
        return Open(aStep.value);
    }
    if (action == "store")
    {
        return SetStoreOutcomes(aStep);
    }
    if (action == "drag")
    {
        return Drag(aStep);
    }
    if (action == "tap")
    {
        return Tap(aStep.value, timeout);
    }
    if (action == "repeat")
    {
        // With "runs" the number comes from the options, so one plan serves for any number of
        // runs. The same steps are played afresh in each round, and the first failure ends the
        // repeat.
        const int count = aStep.repeatRuns ? m_options.runs : aStep.count;
        for (int round = 0; round < count; ++round)
        {
            if (!RunSteps(aStep.steps))
            {
                return false;
            }
        }
        return true;
    }
    // quit
    return WaitFor([this] { return m_engine.IsQuitRequested(); }, timeout, "the game's quit");
}
