/*
 * Plays the tutorial's screens by pressing their buttons and prints what they show. Update first
 * waits for the how-to-play pages and reads them once; from the next frame on it answers an open
 * popup and then compares the task's state with that of the frame before. Buttons are pressed by
 * sending their configured method to their target component. The last popup of the last task sets
 * m_finished, which stops all further work, and ResultsLine then sums up the counts gathered on
 * the way.
 */
#include "TutorialReporter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "hud/SnowboardTutorialController.h"
#include "hud/TutorialHandler.h"
#include "tools/ReportTimestamp.h"
#include "ui/PopUpController.h"
#include "ui/Utils.h"

#include <algorithm>
#include <cstdio>
#include <vector>

ENGINE_REGISTER_CLASS(TutorialReporter);

namespace
{

// Popups the tutorial shows at most: seven tasks, each briefed and answered, and the end.
constexpr int MAX_POPUPS = 64;

std::string OneLine(const std::string& aText)
{
    return Utils::JoinLines(aText);
}

// The first label that is shown and has text wins; a button without one is named by its object, so
// the printed caption is not blank for want of a label.
std::string Caption(const engine::KitButton& aButton)
{
    for (const engine::KitText* label : aButton.GetSceneObject().GetComponentsInChildren<engine::KitText>())
    {
        if (label->IsShown() && !label->ShownText().empty())
        {
            return label->ShownText();
        }
    }
    return aButton.GetName();
}

// What a tap on the button does: its target's method by name.
void Press(engine::KitButton& aButton)
{
    if (engine::Component* target = aButton.scriptWithMethodToInvoke.Get())
    {
        target->SendMessage(aButton.methodToInvoke);
    }
}

// A null root, a missing child and a child without a text all give an empty string, so callers can
// pass a page pointer without testing it.
std::string Shown(engine::SceneObject* aRoot, const char* aName)
{
    engine::SceneObject* found = aRoot ? Utils::FindChildByName(aRoot, aName, false) : nullptr;
    const auto* label = found ? found->GetComponent<engine::KitText>() : nullptr;
    return label ? OneLine(label->ShownText()) : std::string();
}

} // namespace

const engine::ClassInfo& TutorialReporter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TutorialReporter, engine::Component>("TutorialReporter").Build();
    return info;
}

// Without an output only the printing is dropped; presses and counts go on as usual.
void TutorialReporter::Say(const std::string& aText) const
{
    if (m_out)
    {
        *m_out << ReportTimestamp() << "  " << aText << "\n";
    }
}

void TutorialReporter::Update()
{
    if (m_finished)
    {
        return;
    }
    if (!m_pagesRead)
    {
        ReadPages();
        return;
    }
    // The popup comes first, so WatchTask sees the state the press left behind. It also still runs
    // in the frame that sets m_finished, as that flag is tested only on entry.
    AnswerPopup();
    WatchTask();
}

void TutorialReporter::ReadPages()
{
    TutorialHandler* pages = engine::FindObjectOfType<TutorialHandler>();
    // Leaves m_pagesRead false, so the next frame tries again until a page is up.
    if (!pages || pages->ShownPage() == nullptr)
    {
        return;
    }
    m_pagesRead = true;
    engine::SceneObject* root = &pages->GetSceneObject();
    Say("how-to-play pages");
    // All pages are read within one frame, with ShownPage() asked again after each turn. OnRight
    // is sent between pages only: three pages need two turns. The count starts at 0, so the first
    // page has to be the one shown on entry.
    for (int page = 0; page < pages->PageCount(); ++page)
    {
        Say("  " + Shown(root, "PAGE_TEXT") + " " + Shown(root, "TITLE_TEXT") + ": " +
            Shown(pages->ShownPage(), "DESC_TEXT"));
        if (page + 1 < pages->PageCount())
        {
            pages->SendMessage("OnRight");
        }
    }
    engine::SceneObject* button = Utils::FindChildByName(root, "BTN_CONTINUE", false);
    if (auto* kit = button ? button->GetComponent<engine::KitButton>() : nullptr)
    {
        Say("pressed " + Caption(*kit));
        Press(*kit);
    }
}

// Handles at most one popup per call. One that is still open in the next frame is read, counted
// and pressed again, so m_popups counts answers rather than different popups.
void TutorialReporter::AnswerPopup()
{
    PopUpController* popup = PopUpController::Existing();
    engine::SceneObject* layout = popup && popup->IsPopupActive() ? popup->templateGO.Get() : nullptr;
    // The cap bounds the presses: after 64 answers popups are left alone, and only WatchTask goes
    // on.
    if (!layout || !layout->IsActiveInHierarchy() || m_popups >= MAX_POPUPS)
    {
        return;
    }
    ++m_popups;
    std::string line = "popup:";
    for (const engine::KitText* label : layout->GetComponentsInChildren<engine::KitText>())
    {
        // Labels inside a button are left out here, because the button's caption is added in
        // brackets below.
        if (label->GetComponentInParent<engine::KitButton>() == nullptr && !label->ShownText().empty())
        {
            line += " " + OneLine(label->ShownText());
        }
    }
    std::vector<engine::KitButton*> buttons;
    for (engine::KitButton* button : layout->GetComponentsInChildren<engine::KitButton>())
    {
        // Leaving BG_LAYER out keeps it from being printed as a choice and from becoming the
        // default press.
        if (button->IsShown() && button->GetWidth() > 0.0f && button->GetName() != "BG_LAYER")
        {
            line += " [" + Caption(*button) + "]";
            buttons.push_back(button);
        }
    }
    Say(line);
    if (buttons.empty())
    {
        return;
    }
    // After a failure the player skips the task rather than retrying it.
    engine::KitButton* press = buttons.front();
    // The three names rank equally, so the first match in list order is pressed; without a match
    // it stays the first button.
    for (engine::KitButton* button : buttons)
    {
        if (button->GetName() == "BTN_SKIP" || button->GetName() == "BTN_CONTINUE" || button->GetName() == "BTN_CLOSE")
        {
            press = button;
            break;
        }
    }
    const SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance();
    // Worked out before the press, since the press may move the tutorial on. Closing a popup of
    // the last task while it is neither complete nor failed, as with its briefing, does not count
    // as the end.
    const bool last = tutorial &&
                      tutorial->CurrentState() == SnowboardTutorialController::TutorialState::Task7SpecialTrick &&
                      press->GetName() == "BTN_CLOSE" && (tutorial->IsTaskComplete() || tutorial->IsTaskFailed());
    Say("pressed " + Caption(*press));
    Press(*press);
    if (last)
    {
        // Read after the press through the pointer taken before it, so the controller has to
        // outlive the press.
        m_earnedExperience = tutorial->EarnedEXP();
        Say("tutorial finished: " + std::to_string(m_earnedExperience) + " EXP earned, back to the menus");
        m_finished = true;
    }
}

std::string TutorialReporter::ResultsLine(const std::string& aScene) const
{
    // One of the states is not counted as a task: a qty of 8 would give 7 tasks.
    const int tasks = static_cast<int>(SnowboardTutorialController::TutorialState::qty) - 1;
    const std::string done = std::to_string(m_tasksCompleted) + " of " + std::to_string(tasks) + " tasks completed";
    if (!m_finished)
    {
        // m_lastState is -1 until a state has been seen, which prints as task 0.
        return "results " + aScene + ": tutorial not finished (at task " + std::to_string(std::max(m_lastState, 0)) +
               "), " + done;
    }
    return "results " + aScene + ": tutorial finished, " + done + ", " + std::to_string(m_earnedExperience) +
           " EXP earned";
}

// Reports changes only, by comparing with the values kept from the last call. Without a controller
// those values stay as they are.
void TutorialReporter::WatchTask()
{
    const SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance();
    if (!tutorial)
    {
        return;
    }
    const int state = static_cast<int>(tutorial->CurrentState());
    if (state != m_lastState)
    {
        m_lastState = state;
        Say("task " + std::to_string(state) + " (" + std::string(engine::EnumName(tutorial->CurrentState())) + ")" +
            (tutorial->IsRespawning() ? ", respawned at its start" : ""));
    }
    // Counts the step from false to true, not the frames it lasts: false, true, true, false, true
    // adds two.
    if (tutorial->IsTaskComplete() && !m_lastComplete)
    {
        ++m_tasksCompleted;
        Say("task completed!");
    }
    if (tutorial->IsTaskFailed() && !m_lastFailed)
    {
        char left[32];
        // Rounds to whole seconds, so 12.4 prints as "12 s"; snprintf cuts the text at the
        // buffer's size.
        std::snprintf(left, sizeof left, "%.0f s", tutorial->TimeLeft());
        Say(std::string("task failed (") + left + " left)");
    }
    // Stored only after both comparisons; any earlier, and no change would be noticed.
    m_lastComplete = tutorial->IsTaskComplete();
    m_lastFailed = tutorial->IsTaskFailed();
}
