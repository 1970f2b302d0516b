/*
 * Reads a JSON list of menu steps and plays it against the popup screen, printing what is shown
 * after the steps that change it. Load finds the file and hands its text to Parse, which checks
 * every step before any is run. Run then takes the steps in order, driving frames and touches
 * through one KitPlayer and game-pad input through Pad, and stops at the first failure. Popups
 * opened by a step call back by method name on a small component made for the run, which prints
 * the callback to the same stream.
 */
#include "ui/UiPlan.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitPlayer.h"
#include "engine/ui/KitText.h"

#include "input/TqControllerBase.h"
#include "input/TqControllerPad.h"
#include "input/TqInput_Old.h"
#include "input/eControllerType.h"
#include "ui/PopUpController.h"
#include "ui/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{

using Navigation = Tq_SnowboardGame::LegacyInput::TqInput_Old::eInputNavigation;

constexpr const char* CALLBACK_TARGET = "UiPlanTarget";
// The longest wait a plan may ask for, in seconds.
constexpr double MAX_TIMEOUT_SECONDS = 3600.0;

std::string Localized(const std::string& aKey)
{
    // An empty key means the step gave no text, so it stays empty instead of being looked up.
    return aKey.empty() ? std::string() : engine::Localization::Instance().Get(aKey);
}

// Receives the popups' callbacks by name and says which one came.
class UiPlanTarget : public engine::Component
{
    ENGINE_CLASS(UiPlanTarget)

public:
    void Done() { Say("done"); }
    void Yes() { Say("yes"); }
    void No() { Say("no"); }
    void Confirm(std::string aText) { Say("confirm \"" + aText + "\""); }
    void Cancel() { Say("cancel"); }

    // Null until Run sets it; callbacks print nothing without it. The stream is borrowed, not
    // owned.
    std::ostream* out = nullptr;

private:
    void Say(const std::string& aWhat) const
    {
        if (out != nullptr)
        {
            *out << "  callback: " << aWhat << '\n';
        }
    }
};

const engine::ClassInfo& UiPlanTarget::StaticClass()
{
    // Show passes these names as strings, so a callback renamed here must be renamed there as
    // well.
    static const engine::ClassInfo info = engine::ClassBuilder<UiPlanTarget, engine::Component>("UiPlanTarget")
                                              .Method("Done", &UiPlanTarget::Done)
                                              .Method("Yes", &UiPlanTarget::Yes)
                                              .Method("No", &UiPlanTarget::No)
                                              .Method("Confirm", &UiPlanTarget::Confirm)
                                              .Method("Cancel", &UiPlanTarget::Cancel)
                                              .Build();
    return info;
}

// Maps a step's kind to one call on the popup screen, with title and text already localised. Kinds
// not named in the chain fall to the last branch, which asks for a name; of the kinds Parse
// accepts, those are Name and Email. The step's number becomes the points of a large popup or the
// price of a purchase, and 0 when the plan gave none.
void Show(PopUpController& aPopup, const UiPlanStep& aStep, engine::Component* aTarget)
{
    const std::string text = Localized(aStep.text);
    const std::string title = Localized(aStep.title);
    const std::string& kind = aStep.value;
    if (kind == "Info")
        aPopup.ShowInfoPopup(text, title, aTarget, "Done", false);
    else if (kind == "SmallInfo")
        aPopup.ShowSmallInfoPopup(text, title, aTarget, "Done", false);
    else if (kind == "SmallConfirm")
        aPopup.ShowSmallConfirmPopup(text, title, aTarget, "Yes", "Cancel");
    else if (kind == "SmallYesNo")
        aPopup.ShowSmallYesNoPopup(text, title, aTarget, "Yes", "No");
    else if (kind == "LargeInfo")
        aPopup.ShowLargeInfoPopup(text, title, aTarget, "Done", aStep.number);
    else if (kind == "Splash")
        aPopup.ShowInfoSplashscreenPopup(text, title, aTarget, "Done", 0, false);
    else if (kind == "Update")
        aPopup.ShowContentUpdatePopup(text, "", "", title, aTarget, "Done", 0);
    else if (kind == "Reward")
        aPopup.ShowRewardPopup(aTarget, "No", "Yes");
    else if (kind == "TutorialWin" || kind == "TutorialFail")
        aPopup.ShowTutorialPopup(text, title, aTarget, "Confirm", "Cancel", kind == "TutorialWin", 0);
    else if (kind == "LargeConfirm")
        aPopup.ShowLargeConfirmPopup(text, title, aTarget, "Confirm", "Cancel");
    else if (kind == "LargeYesNo")
        aPopup.ShowLargeYesNoPopup(text, title, aTarget, "Yes", "No", aStep.number > 0, aStep.number);
    else if (kind == "GetReward")
        aPopup.ShowGetRewardPopup(text, title, aTarget, "Yes", "No");
    else if (kind == "Purchase")
        aPopup.ShowPurchaseMoney(aTarget, "Yes", "No", aStep.number);
    else
        aPopup.TakeUserName("", aTarget, "Confirm", "Cancel", false, kind == "Email", "popup_title_profile_name",
                            "popup_new_profile_text", false);
}

// The caption a player reads on a button: its shown label, else its name.
std::string Caption(const engine::KitButton& aButton)
{
    // The first label that is both shown and not empty wins, so a button with several labels reads
    // as its first visible one.
    for (const engine::KitText* label : aButton.GetSceneObject().GetComponentsInChildren<engine::KitText>())
    {
        if (label->IsShown() && !label->ShownText().empty())
        {
            return label->ShownText();
        }
    }
    return aButton.GetName();
}

// What the open popup shows: its texts, then its buttons.
std::string Describe(const PopUpController& aPopup)
{
    std::string line = "popup:";
    const engine::SceneObject* layout = aPopup.templateGO.Get();
    // A layout can exist while it is switched off, so both cases count as no open popup.
    if (layout == nullptr || !layout->IsActiveInHierarchy())
    {
        return "popup: (none)";
    }
    for (const engine::KitText* label : layout->GetComponentsInChildren<engine::KitText>())
    {
        // Labels inside a button are left out here because the next loop prints them in brackets.
        // A popup with two buttons reads like: popup: Warning Leave now? [Yes] [No]
        if (label->GetComponentInParent<engine::KitButton>() == nullptr && !label->ShownText().empty())
        {
            line += " " + UiPlan::OneLine(label->ShownText());
        }
    }
    for (const engine::KitButton* button : layout->GetComponentsInChildren<engine::KitButton>())
    {
        // Buttons of no width and the one named BG_LAYER are not listed as choices.
        if (button->IsShown() && button->GetWidth() > 0.0f && button->GetName() != "BG_LAYER")
        {
            line += " [" + Caption(*button) + "]";
        }
    }
    return line;
}

} // namespace

std::string UiPlan::OneLine(const std::string& aText)
{
    std::string line;
    // JoinLines deals with the line breaks first; this loop then drops leading spaces and keeps
    // one of each run. Two spaces, a, three spaces, b, one space comes out as a, one space, b.
    for (char c : Utils::JoinLines(aText))
    {
        if (c != ' ' || (!line.empty() && line.back() != ' '))
        {
            line += c;
        }
    }
    while (!line.empty() && line.back() == ' ')
    {
        line.pop_back();
    }
    return line;
}

bool UiPlan::ParseTimeout(const nlohmann::json& aEntry, float& aTimeout, std::string& aError)
{
    if (!aEntry.contains("timeout"))
    {
        // No entry is not an error: the caller's value stands, which for a plan step is 5 seconds.
        return true;
    }
    const nlohmann::json& timeout = aEntry.at("timeout");
    // The type test must come first, since get throws on a value that is not a number. The range
    // is checked as a double, before the value is narrowed to float.
    if (!timeout.is_number() || timeout.get<double>() <= 0.0 || timeout.get<double>() > MAX_TIMEOUT_SECONDS)
    {
        aError = "\"timeout\" takes seconds above 0, at most 3600";
        return false;
    }
    aTimeout = timeout.get<float>();
    return true;
}

const std::vector<std::string_view>& UiPlan::ShowKinds()
{
    // ParseStep accepts just these kinds. A kind added here also needs a branch in Show, or it
    // would open the name entry.
    static const std::vector<std::string_view> kinds = {
        "Info",        "SmallInfo",    "SmallConfirm", "SmallYesNo", "LargeInfo", "Splash",   "Update", "Reward",
        "TutorialWin", "TutorialFail", "LargeConfirm", "LargeYesNo", "GetReward", "Purchase", "Name",   "Email"};
    return kinds;
}

bool UiPlan::ParseStep(const nlohmann::json& aEntry, UiPlanStep& aStep, std::string& aError)
{
    if (!aEntry.is_object())
    {
        aError = "a step is not an object";
        return false;
    }
    static const char* const ACTIONS[] = {"show",        "press",      "pad",    "type", "waitText",
                                          "waitControl", "waitScreen", "frames", "look"};
    // The order of this list decides, not the order in the JSON: a step holding both "look" and
    // "press" is a press, and its "look" is ignored.
    for (const char* action : ACTIONS)
    {
        if (!aEntry.contains(action))
        {
            continue;
        }
        aStep.action = action;
        const nlohmann::json& value = aEntry.at(action);
        if (aStep.action == "frames")
        {
            // Reading the count as long long lets an oversized number be refused by the range test
            // instead of being cut down to an int first.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 100000)
            {
                aError = "\"frames\" takes a count from 0 to 100000";
                return false;
            }
            aStep.number = value.get<int>();
            // A frame count needs nothing else, so title, number and timeout are not read for it.
            return true;
        }
        if (!value.is_string())
        {
            aError = std::string("\"") + action + "\" takes a text";
            return false;
        }
        aStep.value = value.get<std::string>();
        // Popup kinds are checked while parsing, so a misspelt one is reported before any step has
        // run. Pad inputs and control names are not checked until the step is played.
        if (aStep.action == "show" &&
            std::find(ShowKinds().begin(), ShowKinds().end(), aStep.value) == ShowKinds().end())
        {
            aError = "unknown popup kind \"" + aStep.value + "\"";
            return false;
        }
        // A key that is absent or holds something other than text gives an empty string, not an
        // error.
        auto text = [&aEntry](const char* aName) {
            return aEntry.contains(aName) && aEntry.at(aName).is_string() ? aEntry.at(aName).get<std::string>()
                                                                          : std::string();
        };
        aStep.title = text("title");
        aStep.text = text("text");
        // Both names fill the same number and "points" is read last, so a step with price 300 and
        // points 1500 carries 1500.
        for (const char* number : {"price", "points"})
        {
            if (aEntry.contains(number) && aEntry.at(number).is_number_integer())
            {
                // Clamping as long long makes the cast to int fit: 5000000000 becomes 1000000000,
                // and -7 becomes -1.
                aStep.number =
                    static_cast<int>(std::clamp<long long>(aEntry.at(number).get<long long>(), -1, 1000000000));
            }
        }
        return ParseTimeout(aEntry, aStep.timeout, aError);
    }
    aError = "a step names no action";
    return false;
}

std::optional<UiPlan> UiPlan::Parse(std::string_view aJson, std::string& aError)
{
    // The last argument turns exceptions off; bad JSON comes back as a discarded value, which the
    // next test refuses.
    const nlohmann::json document = nlohmann::json::parse(aJson, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("steps") ||
        !document.at("steps").is_array())
    {
        aError = "a plan is {\"steps\": [...]}";
        return std::nullopt;
    }
    UiPlan plan;
    if (document.contains("scene"))
    {
        if (!document.at("scene").is_string())
        {
            aError = "\"scene\" takes a scene name";
            return std::nullopt;
        }
        plan.scene = document.at("scene").get<std::string>();
    }
    // Steps are counted from 0 in messages, so a fault in the second entry reads as step 1.
    std::size_t index = 0;
    for (const nlohmann::json& entry : document.at("steps"))
    {
        // A fresh step for each entry keeps the defaults from being overwritten by the entry
        // before.
        UiPlanStep step;
        std::string problem;
        if (!ParseStep(entry, step, problem))
        {
            aError = "step " + std::to_string(index) + ": " + problem;
            return std::nullopt;
        }
        plan.steps.push_back(std::move(step));
        ++index;
    }
    return plan;
}

std::optional<UiPlan> UiPlan::Load(std::string_view aAssetPath, std::string& aError)
{
    const auto file = engine::Resources::ResolveAssetFile(aAssetPath);
    std::ifstream input;
    if (file)
    {
        input.open(*file);
    }
    // A path that does not resolve and a file that does not open give the same message.
    if (!file || !input)
    {
        aError = "cannot read the plan " + std::string(aAssetPath);
        return std::nullopt;
    }
    std::stringstream content;
    content << input.rdbuf();
    std::optional<UiPlan> plan = Parse(content.str(), aError);
    if (!plan)
    {
        // The path goes in front of Parse's message, giving the file, then the step, then the
        // problem.
        aError = std::string(aAssetPath) + ": " + aError;
    }
    return plan;
}

bool UiPlan::Run(engine::Engine& aEngine, std::ostream& aOut) const
{
    PopUpController* popup = PopUpController::GetInstance();
    // Tested before the callback object is created, so a scene without popups is left as it was.
    if (popup == nullptr || !popup->templateGO)
    {
        aOut << "no popup screen in this scene\n";
        return false;
    }
    // One target serves all the steps; its stream must be set before the first popup can call
    // back.
    auto* target = engine::SceneObject::Create(CALLBACK_TARGET)->AddComponent<UiPlanTarget>();
    target->out = &aOut;
    engine::KitPlayer player(aEngine);
    bool ok = true;
    for (const UiPlanStep& step : steps)
    {
        if (step.action == "show")
        {
            Show(*popup, step, target);
            // The popup gets one frame between being opened and being described.
            player.Frames(1);
            aOut << Describe(*popup) << '\n';
        }
        else if (step.action == "press")
        {
            // The caption is read before the press, because the press may close the popup that
            // holds the button. A failed wait just skips this line; the result of Press decides
            // whether the plan goes on.
            if (player.WaitForControl(step.value, step.timeout))
            {
                const auto* button = dynamic_cast<engine::KitButton*>(engine::KitPlayer::FindControl(step.value));
                aOut << "pressed " << (button != nullptr ? Caption(*button) : step.value) << '\n';
            }
            ok = player.Press(step.value, step.timeout);
            // A press may leave a popup open or bring up another, so what is open now is printed
            // again.
            if (ok && popup->IsPopupActive())
            {
                aOut << Describe(*popup) << '\n';
            }
        }
        else if (step.action == "pad")
        {
            ok = Pad(step.value);
            if (!ok)
            {
                aOut << "plan stopped: unknown pad input \"" << step.value << "\"\n";
                // Pad fails without telling the player object, so this branch prints its own line
                // and leaves before the shared one below, which quotes the player's error.
                break;
            }
            player.Frames(1);
            const UIButtonNavigation* focus = popup->currentNav;
            // Focus is reported just for an open popup whose current navigation entry has an
            // owner; otherwise the input is sent without a line.
            if (popup->IsPopupActive() && focus != nullptr && focus->owner)
            {
                const auto* button = focus->owner->GetComponent<engine::KitButton>();
                aOut << "pad " << step.value << ": focus on " << (button ? Caption(*button) : focus->owner->GetName())
                     << '\n';
            }
        }
        else if (step.action == "type")
        {
            ok = player.Type(step.value);
            aOut << "typed \"" << step.value << "\"\n";
        }
        else if (step.action == "waitText")
        {
            // A plan may give a localisation key or the literal text; a known key is translated,
            // so the same plan works in each language.
            const bool isKey = engine::Localization::Instance().HasKey(step.value);
            ok = player.WaitForText(isKey ? Localized(step.value) : step.value, step.timeout);
        }
        else if (step.action == "waitControl")
        {
            ok = player.WaitForControl(step.value, step.timeout);
        }
        else if (step.action == "waitScreen")
        {
            ok = player.WaitForScreen(step.value, step.timeout);
        }
        else if (step.action == "look")
        {
            aOut << step.value << ":";
            for (const std::string& text : engine::KitPlayer::VisibleTexts())
            {
                aOut << " | " << OneLine(text);
            }
            aOut << '\n';
        }
        else
        {
            // Parse leaves "frames" as the one action that reaches this branch.
            player.Frames(step.number);
        }
        if (!ok)
        {
            aOut << "plan stopped: " << player.Error() << '\n';
            break;
        }
    }
    // A plan with no steps succeeds.
    return ok;
}

int UiPlan::PadNoticeFrames()
{
    return Tq_SnowboardGame::LegacyInput::TqControllerPad::m_updateTotalCnt + 1;
}

bool UiPlan::Pad(const std::string& aDirection)
{
    using namespace Tq_SnowboardGame::LegacyInput;
    TqInput_Old* input = TqInput_Old::Instance();
    TqControllerBase* controller = input != nullptr ? input->CurrentController() : nullptr;
    // Until a pad has been used none is current: the device's own controller speaks.
    if (controller == nullptr && input != nullptr && !input->Controllers().empty())
    {
        // The first controller in the list stands in, so a plan can use the pad before any real
        // input has arrived.
        controller = input->Controllers().front().get();
    }
    if (controller == nullptr)
    {
        return false;
    }
    // These three are button events on the controller itself; the remaining inputs are looked up
    // by name in the navigation enumeration.
    if (aDirection == "Ok")
    {
        controller->OnOk(controller->Type());
        return true;
    }
    if (aDirection == "Back")
    {
        controller->OnCancel(controller->Type());
        return true;
    }
    if (aDirection == "Start")
    {
        controller->OnStart(controller->Type());
        return true;
    }
    const std::optional<std::int64_t> direction = engine::EnumOf<Navigation>().ValueOf(aDirection);
    // A name the enumeration does not know ends here, and Run stops the plan on it.
    if (!direction)
    {
        return false;
    }
    // Navigation goes out through a static call, not through the controller, so the event has to
    // carry the controller's type.
    eInputEvent event;
    event.controllerType = controller->Type();
    TqControllerBase::OnNavigationChange(static_cast<Navigation>(*direction), event);
    return true;
}
