/*
 * Prints the results screen as text, in two ways that share the same helpers. ResultsScreenWatcher
 * only looks on while something else drives the game, and reports each screen once when it appears
 * and once when its roll is over. ShowResultsScreen loads the scene itself, answers popups, waits
 * for the roll and presses the continue button. Both read the labels that are visible on the
 * screen, while the "before" and "after" totals come from the saved profile, so the two can be
 * compared.
 */
#include "ResultsScreenReporter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitPlayer.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameResults.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "hud/SessionResultHandler.h"
#include "ui/PopUpController.h"
#include "ui/Utils.h"

#include <cstdio>
#include <string>
#include <vector>

using Tq_GameplayFramework::TqWorldInfo;

namespace
{

constexpr const char* RESULTS_SCENE = "session_results";
constexpr const char* CONTINUE_BUTTON = "BTN_CONTINUE";
// Frames the screen may take for its popups and rolls (about 20 s).
constexpr int MAX_FRAMES = 1200;
// Limits how many popups get pressed. Beyond it the loop stops answering them and goes on to watch
// the roll, still within MAX_FRAMES.
constexpr int MAX_POPUPS = 32;

SnowboardPlayerProfile* MainProfile()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    return main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
}

// Prints nothing when the profile or the results of the last run are missing. aWhen is the word
// that tells the two lines of a run apart.
void PrintTotals(const char* aWhen, std::ostream& aOut)
{
    SnowboardPlayerProfile* profile = MainProfile();
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGameResults* results = world ? world->PreviousGameResults() : nullptr;
    if (!profile || !results)
    {
        return;
    }
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* level =
        database ? database->GetLevelDefinationBySceneName(results->levelName) : nullptr;
    // The track is found through the scene name in the results. Without a matching level the score
    // is 0, and a score that is not positive prints as "-".
    const std::int64_t best = level ? profile->GetLevelProgress(level->ID()).highScore : 0;
    aOut << "profile " << aWhen << ": career " << Utils::FormatN0(profile->GetCareerPoints()) << ", EXP "
         << Utils::FormatN0(profile->profileEXP) << ", runs completed " << profile->CompletedFreestyleSessions()
         << " freestyle, " << profile->CompletedBigairSessions() << " big air, " << profile->CompletedHalfpipeSessions()
         << " halfpipe, " << profile->CompletedBoardercrossSessions() << " boardercross, high score "
         << (best > 0 ? Utils::FormatN0(best) : std::string("-")) << ", "
         << SnowboardConst::GetMeasurementValue(profile->TotalMetersGrinded(), eMeasurementType::MetersOrFeet, *profile,
                                                "N1", true, false)
         << " slid on rails\n";
}

// The figure of the gain label over the profile's experience: the screen writes it as
// "+" before its "XP: {0}" text, which would read "+XP: 681" pasted into a line.
std::string GainFigure(const std::string& aLabel)
{
    // In "+XP: 1,250" the first digit is at index 5, so the result is "+1,250". A label without
    // digits is returned unchanged.
    const std::size_t digit = aLabel.find_first_of("0123456789");
    return digit == std::string::npos ? aLabel : "+" + aLabel.substr(digit);
}

// An empty string stands for no text component as well as for a hidden label, so callers can use
// it as the test for "not on the screen". aObject must not be null.
std::string Shown(const engine::SceneObject* aObject)
{
    const auto* text = aObject->GetComponent<engine::KitText>();
    return text && aObject->IsActiveInHierarchy() ? text->ShownText() : std::string();
}

// Rows are recognised by object name, not by text, so this does not depend on the language. The
// two full names are labels that begin a row without the caption suffix.
bool StartsRow(const std::string& aName)
{
    return aName.ends_with("_CAPTION") || aName == "TEXT_FLAGS_MISSED_LABEL" || aName == "TEXT_FLAG_PENALTY_EXT";
}

// A unit after its value ("2.2 seconds"), which follows it with one space.
bool IsUnit(const std::string& aName)
{
    // TEXT_FLAG_PENALTY_EXT has the unit suffix but begins a row, hence the second test.
    return aName.ends_with("_EXT") && !StartsRow(aName);
}

// The shown labels of a panel, a row per caption; the label named aRolling, when given,
// reads aRollingText (a counter that is still rolling).
void PrintPanel(const char* aTitle, engine::SceneObject* aPanel, std::ostream& aOut, const char* aRolling = nullptr,
                const std::string& aRollingText = {})
{
    if (!aPanel)
    {
        return;
    }
    std::string row;
    std::vector<std::string> rows;
    // The order in which the labels are returned decides the rows: each label joins the current
    // row until one that starts a row comes.
    for (const engine::KitText* label : aPanel->GetComponentsInChildren<engine::KitText>())
    {
        const engine::SceneObject& object = label->GetSceneObject();
        // Text on a button is a control, not a result, and is left out.
        if (label->GetComponentInParent<engine::KitButton>() != nullptr)
        {
            continue;
        }
        // The replacement text is used only if the rolling label is itself visible, so a hidden
        // counter does not appear in the panel.
        const bool rolling = aRolling && object.GetName() == aRolling && !Shown(&object).empty();
        const std::string text = rolling ? aRollingText : Shown(&object);
        if (text.empty())
        {
            continue;
        }
        if (StartsRow(object.GetName()) && !row.empty())
        {
            rows.push_back(row);
            row.clear();
        }
        // A unit follows after one space and any other label after two: "AIR TIME", "2.2" and
        // "seconds" give "AIR TIME  2.2 seconds".
        row += (row.empty() ? "" : IsUnit(object.GetName()) ? " " : "  ") + text;
    }
    // The loop stores a row only when the next one begins, so the last row is added here.
    if (!row.empty())
    {
        rows.push_back(row);
    }
    aOut << "  " << aTitle << ":\n";
    for (const std::string& line : rows)
    {
        aOut << "    " << line << "\n";
    }
}

// Takes the first visible label with text. A button without one, such as an icon, is named by its
// object.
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

// The popup's texts and its one button, or null when none shows.
const engine::KitButton* DescribePopup(std::string& aLine)
{
    const PopUpController* popup = PopUpController::Existing();
    const engine::SceneObject* layout = popup && popup->IsPopupActive() ? popup->templateGO.Get() : nullptr;
    // The controller's active flag is not enough; the layout must also be active in the scene. On
    // this path aLine is left untouched.
    if (!layout || !layout->IsActiveInHierarchy())
    {
        return nullptr;
    }
    aLine = "popup:";
    for (const engine::KitText* label : layout->GetComponentsInChildren<engine::KitText>())
    {
        if (label->GetComponentInParent<engine::KitButton>() == nullptr && !label->ShownText().empty())
        {
            aLine += " " + Utils::JoinLines(label->ShownText());
        }
    }
    const engine::KitButton* press = nullptr;
    for (const engine::KitButton* button : layout->GetComponentsInChildren<engine::KitButton>())
    {
        // Leaves out buttons that have no width and the background layer, which are not choices to
        // offer the player.
        if (button->IsShown() && button->GetWidth() > 0.0f && button->GetName() != "BG_LAYER")
        {
            aLine += " [" + Caption(*button) + "]";
            // All remaining buttons are listed in the line, but the first one is the one returned
            // for pressing. If there is none the result is null, and the caller goes on as if no
            // popup showed.
            press = press ? press : button;
        }
    }
    return press;
}

// Creates a popup controller if none exists yet. It must run before the results scene loads, and
// DontDestroyOnLoad carries the new object over that load.
void EnsurePopupScreen()
{
    if (PopUpController::Existing())
    {
        return;
    }
    engine::SceneObject* popup = engine::SceneObject::Create("PopUpController");
    engine::DontDestroyOnLoad(popup);
    popup->AddComponent<PopUpController>();
}

// Empty when the screen has no layout, the layout has no such object, or the object is hidden.
std::string LabelText(const SessionResultHandler& aScreen, const char* aName)
{
    engine::SceneObject* layout = aScreen.Layout();
    engine::SceneObject* found = layout ? Utils::FindChildByName(layout, aName, true) : nullptr;
    return found ? Shown(found) : std::string();
}

// Judged by the results of the last run, and false when there are none. The screen has separate
// panels and labels for this mode, so the answer selects the names to look up.
bool IsBoardercross()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    return world && world->PreviousGameResults() &&
           world->PreviousGameResults()->gameMode == eSnowboardGameMode::Boardercross;
}

const char* CareerLabel();

// The screen's title line, its match result and the record and statistics panels.
void PrintPanels(const SessionResultHandler& aScreen, std::ostream& aOut)
{
    const bool boardercross = IsBoardercross();
    // The career total counts up from the career before the run while the screen rolls it.
    const std::string careerRoll =
        Utils::FormatN0(aScreen.CareerRollFrom()) + " -> " + Utils::FormatN0(aScreen.CareerRollTo()) + " (rolling)";
    // Null once the roll is over, which makes PrintPanel print the label's own text.
    const char* rolling = aScreen.IsSimulating() ? CareerLabel() : nullptr;
    engine::SceneObject* layout = aScreen.Layout();
    aOut << "results screen (" << RESULTS_SCENE << ")\n";
    aOut << "  " << LabelText(aScreen, "NAME") << "   " << LabelText(aScreen, "PTS") << "\n";
    const std::string match = LabelText(aScreen, boardercross ? "RESULT_TEXT_BC" : "RESULT_TEXT");
    if (!match.empty())
    {
        aOut << "  " << match << "\n";
    }
    // Found in two steps, because the record and statistics panels both have children named
    // BOARDERCROSS and OTHER; a single search from the layout could not tell them apart.
    PrintPanel("record",
               Utils::FindChildByName(Utils::FindChildByName(layout, "RECORD", true),
                                      boardercross ? "BOARDERCROSS" : "OTHER", true),
               aOut, rolling, careerRoll);
    PrintPanel("stats",
               Utils::FindChildByName(Utils::FindChildByName(layout, "STAT", true),
                                      boardercross ? "BOARDERCROSS" : "OTHER", true),
               aOut);
}

const char* CareerLabel()
{
    return IsBoardercross() ? "TEXT_CAREER_TOTAL_BC" : "TEXT_CAREER_TOTAL";
}

} // namespace

ENGINE_REGISTER_CLASS(ResultsScreenWatcher);

// The class information is built on the first call and shared by later ones.
const engine::ClassInfo& ResultsScreenWatcher::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ResultsScreenWatcher, engine::Component>("Snowboard.ResultsScreenWatcher").Build();
    return info;
}

// Does nothing until an output is set and the results scene is active. The screen's layout must
// exist as well, so a screen that is not yet built is tried again on a later call.
void ResultsScreenWatcher::LateUpdate()
{
    if (!m_out || engine::SceneManager::GetActiveScene().GetName() != RESULTS_SCENE)
    {
        return;
    }
    SessionResultHandler* screen = engine::FindObjectOfType<SessionResultHandler>();
    if (!screen || !screen->Layout())
    {
        return;
    }
    // A different screen object means a new run's results: its panels print once and m_rolled is
    // cleared, so that its totals will print too.
    if (m_screen.Get() != screen)
    {
        m_screen = screen;
        m_rolled = false;
        PrintPanels(*screen, *m_out);
    }
    const std::string gain = LabelText(*screen, "EXP");
    // Waits until the roll has stopped and the gain label is visible, since the career label shows
    // an unfinished number before that. m_rolled then keeps the lines from repeating.
    if (!m_rolled && !screen->IsSimulating() && !gain.empty())
    {
        m_rolled = true;
        *m_out << "  career total " << LabelText(*screen, CareerLabel()) << ", experience gained " << GainFigure(gain)
               << "\n";
        PrintTotals("after", *m_out);
    }
}

// Returns false, after one line that says why, when there are no results, the scene or screen is
// missing, or the continue button does not answer. On success the game has been sent on from the
// results screen.
bool ShowResultsScreen(engine::Engine& aEngine, std::ostream& aOut)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    if (!world || !world->PreviousGameResults())
    {
        aOut << "results screen: no results of the run\n";
        return false;
    }
    PrintTotals("before", aOut);
    const SnowboardPlayerProfile* profile = MainProfile();
    // Read before the scene loads, so it is the career as it stood before the screen ran.
    const std::int64_t careerAtStart = profile ? profile->GetCareerPoints() : 0;
    EnsurePopupScreen();
    if (!engine::SceneManager::LoadSceneNow(RESULTS_SCENE))
    {
        aOut << "results screen: the scene " << RESULTS_SCENE << " does not load\n";
        return false;
    }
    engine::KitPlayer player(aEngine);
    // Runs one frame so that the screen can set itself up before it is searched for.
    player.Frames(1);
    SessionResultHandler* screen = engine::FindObjectOfType<SessionResultHandler>();
    if (!screen || !screen->Layout())
    {
        aOut << "results screen: no screen in " << RESULTS_SCENE << "\n";
        return false;
    }
    engine::SceneObject* layout = screen->Layout();
    PrintPanels(*screen, aOut);
    const char* career = CareerLabel();
    // The panel's career before the roll, which begins in the screen's first frame.
    const std::string careerBefore = Utils::FormatN0(careerAtStart);
    int popups = 0;
    int rollFrames = 0;
    bool gainShown = false;
    // Each pass deals with a popup first, because it covers the screen, and then skips the rest of
    // the pass. Otherwise it follows the roll and runs one frame. Popup passes count towards
    // MAX_FRAMES too, so the loop ends even if the screen never settles.
    for (int frame = 0; frame < MAX_FRAMES; ++frame)
    {
        std::string line;
        if (const engine::KitButton* button = DescribePopup(line); button && popups < MAX_POPUPS)
        {
            ++popups;
            aOut << "  " << line << "\n";
            const std::string name = button->GetName();
            player.Press(name);
            continue;
        }
        if (screen->IsSimulating())
        {
            ++rollFrames;
        }
        const std::string gain = LabelText(*screen, "EXP");
        // The gain label's first appearance marks the end of the roll, so the career label is read
        // at this point and printed once.
        if (!gain.empty() && !gainShown)
        {
            gainShown = true;
            char rolled[32];
            // The counted frames times the current frame's length: 90 frames of 1/60 s give "1.50
            // s". This relies on frames of equal length.
            std::snprintf(rolled, sizeof rolled, "%.2f s", rollFrames * engine::Time::UnscaledDeltaTime());
            aOut << "  career " << careerBefore << " -> " << LabelText(*screen, career) << " (rolled in " << rolled
                 << ")\n";
            aOut << "  experience gained " << GainFigure(gain) << "\n";
        }
        const bool rolling = !gain.empty();
        // Ends when nothing is counting and the gain label has gone again. If no gain has been
        // seen, the first pass may not end the loop, which leaves the screen a frame in which to
        // begin its roll.
        if (!screen->IsSimulating() && !rolling && (gainShown || frame > 0))
        {
            // A run whose gain label never appeared still gets its career line, without a rolling
            // time.
            if (!gainShown)
            {
                aOut << "  career " << careerBefore << " -> " << LabelText(*screen, career) << "\n";
            }
            break;
        }
        player.Frames(1);
    }
    aOut << "  profile " << LabelText(*screen, "PTS") << "\n";
    std::vector<std::string> buttons;
    for (const engine::KitButton* button : layout->GetComponentsInChildren<engine::KitButton>())
    {
        // Lists the buttons left once the roll and popups are over, so a hidden button does not
        // show as a choice.
        if (button->IsShown())
        {
            buttons.push_back("[" + Caption(*button) + "]");
        }
    }
    aOut << "  buttons:";
    for (const std::string& button : buttons)
    {
        aOut << " " << button;
    }
    aOut << "\n";
    if (!player.Press(CONTINUE_BUTTON))
    {
        aOut << "results screen: the continue button never answered\n";
        return false;
    }
    // The switch routine saves, then names the scene it heads for on its next frame.
    player.Frames(2);
    // An empty name means that no next scene was set, and prints as "(nothing)".
    const std::string& next = SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE;
    aOut << "pressed " << CONTINUE_BUTTON << ": on to " << (next.empty() ? std::string("(nothing)") : next) << "\n";
    // Comes after the press and its two frames, so the totals include what the switch to the next
    // scene has done to the profile.
    PrintTotals("after", aOut);
    return true;
}
