/*
 * Opens popups on the real controller and checks what is shown, which callback reaches the target
 * and which events are raised. A table covers the show operations one by one; the other tests
 * follow single paths such as pressing a button, replacing a popup, typing a name or moving the
 * gamepad focus. Callbacks are given as method names and arrive at the PopupTarget, which records
 * them. All but the last test use PopupFixture; the last builds its own world so that it can start
 * without a popup screen.
 */
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitPlayer.h"
#include "engine/ui/KitText.h"

#include "PopupFixture.h"

#include <functional>

using test::PopupFixture;

namespace
{

// One row of the table: how to open a popup and the state expected right after.
struct ShowCase
{
    const char* name;
    // Takes the controller and the target as arguments, so the table can be built without a
    // fixture.
    std::function<void(PopUpController&, engine::Component*)> show;
    const char* panel;
    PopupType kind;
    eActiveButton buttons;
    // Compared for the rows on POPUP_SMALL; the other panels don't read it.
    bool closeShown;
    // The callback that back (cancel) sends; empty when back does nothing.
    const char* back;
};

std::vector<ShowCase> Cases()
{
    using P = PopUpController;
    // The callback names have to be methods that PopupTarget registers. Back normally sends the
    // callback that declines, or the single one of an info popup. The exceptions have an empty
    // last column: an info popup with its close button hidden, the reward popup and the won
    // tutorial were all given callbacks, yet back must send none of them.
    return {
        {"Info", [](P& p, engine::Component* t) { p.ShowInfoPopup("b", "t", t, "Done", false); }, "POPUP_SMALL",
         PopupType::InfoPopup, eActiveButton::None, true, "Done"},
        {"InfoHideClose", [](P& p, engine::Component* t) { p.ShowInfoPopup("b", "t", t, "Done", true); }, "POPUP_SMALL",
         PopupType::InfoPopup, eActiveButton::None, false, ""},
        {"SmallInfo", [](P& p, engine::Component* t) { p.ShowSmallInfoPopup("b", "t", t, "Done", false); },
         "POPUP_SMALL", PopupType::InfoPopup, eActiveButton::None, true, "Done"},
        {"SmallConfirm", [](P& p, engine::Component* t) { p.ShowSmallConfirmPopup("b", "t", t, "Yes", "Cancel"); },
         "POPUP_SMALL", PopupType::QueryPopUp, eActiveButton::SmallConfirm, false, "Cancel"},
        {"SmallYesNo", [](P& p, engine::Component* t) { p.ShowSmallYesNoPopup("b", "t", t, "Yes", "No"); },
         "POPUP_SMALL", PopupType::QueryPopUp, eActiveButton::YesNo, false, "No"},
        {"LargeInfo", [](P& p, engine::Component* t) { p.ShowLargeInfoPopup("b", "t", t, "Done", 1500); },
         "POPUP_LARGE", PopupType::InfoPopup, eActiveButton::None, true, "Done"},
        {"Splash", [](P& p, engine::Component* t) { p.ShowInfoSplashscreenPopup("b", "t", t, "Done", 0, false); },
         "POPUP_SPLASH", PopupType::InfoPopup, eActiveButton::None, true, "Done"},
        {"Update", [](P& p, engine::Component* t) { p.ShowContentUpdatePopup("1", "2", "3", "t", t, "Done", 0); },
         "POPUP_UPDATE", PopupType::InfoPopup, eActiveButton::None, true, "Done"},
        {"Reward", [](P& p, engine::Component* t) { p.ShowRewardPopup(t, "No", "Yes"); }, "POPUP_REWARD",
         PopupType::QueryPopUp, eActiveButton::None, true, ""},
        {"TutorialWin", [](P& p, engine::Component* t) { p.ShowTutorialPopup("b", "t", t, "Yes", "Cancel", true, 0); },
         "POPUP_SPLASH", PopupType::InfoPopup, eActiveButton::TutorialSuccess, false, ""},
        {"TutorialFail",
         [](P& p, engine::Component* t) { p.ShowTutorialPopup("b", "t", t, "Yes", "Cancel", false, 0); },
         "POPUP_SPLASH", PopupType::InfoPopup, eActiveButton::TutorialFail, false, "Cancel"},
        {"LargeConfirm", [](P& p, engine::Component* t) { p.ShowLargeConfirmPopup("b", "t", t, "Confirm", "Cancel"); },
         "POPUP_LARGE", PopupType::QueryPopUp, eActiveButton::NormalConfirm, false, "Cancel"},
        {"LargeYesNo", [](P& p, engine::Component* t) { p.ShowLargeYesNoPopup("b", "t", t, "Yes", "No", true, 2500); },
         "POPUP_LARGE", PopupType::QueryPopUp, eActiveButton::YesNo, false, "No"},
        {"GetReward", [](P& p, engine::Component* t) { p.ShowGetRewardPopup("b", "t", t, "Yes", "No"); }, "POPUP_LARGE",
         PopupType::QueryPopUp, eActiveButton::YesNo, false, "No"},
        {"Purchase", [](P& p, engine::Component* t) { p.ShowPurchaseMoney(t, "Yes", "No", 300); }, "POPUP_PURCHASE",
         PopupType::QueryPopUp, eActiveButton::YesNo, false, "No"},
        {"Name",
         [](P& p, engine::Component* t) {
             p.TakeUserName("", t, "Confirm", "Cancel", false, false, "popup_title_profile_name",
                            "popup_new_profile_text", false);
         },
         "POPUP_SINGLE_INPUT", PopupType::InputPopup, eActiveButton::NormalConfirm, false, "Cancel"},
    };
}

} // namespace

TEST_F(PopupFixture, EveryShowOperationSetsItsPanelButtonsKindAndBackRule)
{
    ASSERT_NE(popup, nullptr);
    // Counts openings over the whole table; each row compares against the count taken just before
    // it. One controller serves all rows, so a panel or button left over from an earlier row is
    // caught as well.
    int opened = 0;
    PopUpController::onPopupOpen.Add([&opened] { ++opened; });
    const std::vector<std::string> panels = {"POPUP_SMALL",        "POPUP_LARGE",    "POPUP_SPLASH", "POPUP_UPDATE",
                                             "POPUP_SINGLE_INPUT", "POPUP_PURCHASE", "POPUP_REWARD"};
    for (const ShowCase& test : Cases())
    {
        SCOPED_TRACE(test.name);
        // Emptied for each row, so a call found later was made by this row's popup.
        target->calls.clear();
        const int before = opened;
        test.show(*popup, target);
        EXPECT_EQ(opened, before + 1);
        EXPECT_TRUE(popup->IsPopupActive());
        EXPECT_EQ(popup->currentPopUp, test.kind);
        EXPECT_EQ(popup->m_currentButton, test.buttons);
        for (const std::string& panel : panels)
        {
            const engine::Transform* found = popup->templateGO->GetTransform().Find(panel);
            ASSERT_NE(found, nullptr);
            // Exactly one panel may be active: the row's own has to show and the other six have to
            // be hidden.
            EXPECT_EQ(found->GetSceneObject().IsActiveInHierarchy(), panel == test.panel) << panel;
        }
        // The button set alone decides which buttons show, whatever the panel, so the expected
        // visibility is worked out from it.
        const bool yesNo = test.buttons == eActiveButton::YesNo;
        EXPECT_EQ(Shown(popup->yesBTN), yesNo);
        EXPECT_EQ(Shown(popup->noBTN), yesNo);
        EXPECT_EQ(Shown(popup->smConfirmBTN), test.buttons == eActiveButton::SmallConfirm);
        EXPECT_EQ(Shown(popup->confirmBTN), test.buttons == eActiveButton::NormalConfirm);
        EXPECT_EQ(Shown(popup->tutorialContinueBtn), test.buttons == eActiveButton::TutorialSuccess);
        EXPECT_EQ(Shown(popup->tutorialRetryBtn), test.buttons == eActiveButton::TutorialFail);
        if (std::string(test.panel) == "POPUP_SMALL")
        {
            EXPECT_EQ(Shown(popup->sCloseBtn), test.closeShown);
        }

        // A new event for each row, so the dirty mark can only come from this call.
        Tq_SnowboardGame::LegacyInput::eInputEvent back;
        popup->OnControllerBack(back);
        // The popup takes the back event even when it does nothing with it, so the screen
        // underneath doesn't react while a popup is showing.
        EXPECT_TRUE(back.isDirty);
        const std::string expected = test.back;
        if (expected.empty())
        {
            EXPECT_TRUE(target->calls.empty());
        }
        else
        {
            ASSERT_EQ(target->calls.size(), 1u);
            // Compared as a beginning, since a recorded call can carry an argument after its name,
            // as Confirm does.
            EXPECT_EQ(target->calls[0].substr(0, expected.size()), expected);
            EXPECT_FALSE(popup->IsPopupActive());
        }
        // Rows where back did nothing still have their popup open here.
        popup->HidePopup();
    }
    // Nothing shows: back is left to the screens.
    Tq_SnowboardGame::LegacyInput::eInputEvent back;
    popup->OnControllerBack(back);
    EXPECT_FALSE(back.isDirty);
}

TEST_F(PopupFixture, PressingAButtonByNameCallsTheTargetThenRaisesDone)
{
    std::vector<std::string> order;
    PopUpController::onPopupDone.Add([&order] { order.push_back("done"); });
    popup->ShowSmallYesNoPopup("Not enough experience", "Warning", target, "Yes", "No");
    engine::KitPlayer player(world.Engine());
    // The player works on what is on screen, so the test waits for the popup's text before it
    // presses anything.
    ASSERT_TRUE(player.WaitForText("Not enough experience"));
    ASSERT_TRUE(player.Press("BTN_YES")) << player.Error();
    EXPECT_EQ(target->calls, std::vector<std::string>{"Yes"});
    EXPECT_EQ(order, std::vector<std::string>{"done"});
    EXPECT_FALSE(popup->IsPopupActive());
    // The control is expected to be gone, so this wait runs out; the short limit keeps the test
    // quick.
    EXPECT_FALSE(player.WaitForControl("BTN_YES", 0.1f));
}

TEST_F(PopupFixture, ACallbackThatOpensAPopupIsSeenBeforeTheClosedOnesDone)
{
    struct Chain : engine::Component
    {
        ENGINE_CLASS(Chain)
    public:
        void Next() { PopUpController::GetInstance()->ShowSmallInfoPopup("second", "t", nullptr, std::nullopt, false); }
    };
    std::vector<std::string> order;
    PopUpController::onPopupOpen.Add([&order] { order.push_back("open"); });
    PopUpController::onPopupDone.Add([&order] { order.push_back("done"); });
    popup->ShowSmallYesNoPopup("first", "t", target, "Yes", "No");
    // Replacing a showing popup: only the second popup's callbacks ever run.
    popup->ShowSmallYesNoPopup("again", "t", target, "No", "Yes");
    // The second popup passes its two names the other way round, so the yes button sends "No".
    // That tells its callbacks apart from those of the popup it replaced.
    popup->OnYes();
    EXPECT_EQ(target->calls, std::vector<std::string>{"No"});
    // Two opens but one done: a popup that is replaced raises no done of its own.
    EXPECT_EQ(order, (std::vector<std::string>{"open", "open", "done"}));
}

TEST_F(PopupFixture, NameEntryTakesTheKeyboardTextWithoutSpacesCutToItsLimit)
{
    // With these arguments the keyboard is up after one step, without the OnEditName call that the
    // second popup below needs.
    popup->TakeUserName("", target, "Confirm", "Cancel", false, true, "", "", true);
    world.Step();
    ASSERT_TRUE(popup->IsKeyboardActive());
    // While the keyboard is open, back and ok are left alone.
    Tq_SnowboardGame::LegacyInput::eInputEvent back;
    popup->OnControllerBack(back);
    EXPECT_FALSE(back.isDirty);
    // Spaces go and the rest is cut: 60 letters and a "b" become 50 letters here. The submitted
    // text is picked up in the next world step.
    engine::TouchScreenKeyboard::Current()->Submit(std::string(60, 'a') + " b");
    world.Step();
    EXPECT_EQ(popup->textInput, std::string(50, 'a'));
    // The label shows capitals, while the stored text keeps its case.
    EXPECT_EQ(popup->singleInputText->Text(), std::string(50, 'A'));

    popup->TakeUserName("", target, "Confirm", "Cancel", false, false, "popup_title_profile_name", "", false);
    popup->OnEditName();
    world.Step();
    engine::TouchScreenKeyboard::Current()->Submit("snow rider pro max");
    world.Step();
    // Without spaces the text is "snowriderpromax", 15 letters, and this popup keeps the first 12.
    EXPECT_EQ(popup->textInput, "snowriderpro");
    popup->OnConfirm();
    // Confirm hands the typed text to the callback as its argument, and the target records it
    // after the colon.
    EXPECT_EQ(target->calls.back(), "Confirm:snowriderpro");
    EXPECT_FALSE(popup->IsKeyboardActive());
}

TEST_F(PopupFixture, GamePadFocusStartsOnTheFirstUsableButtonAndFollowsTheLayoutsNeighbours)
{
    popup->ShowSmallConfirmPopup("b", "t", target, "Yes", "Cancel");
    // Sets the focus, which lands on the cancel button; the moves below start from there.
    popup->FindNextNav();
    ASSERT_NE(popup->currentNav, nullptr);
    EXPECT_EQ(popup->currentNav->owner->GetName(), "BTN_SMALL_CANCEL");
    Tq_SnowboardGame::LegacyInput::eInputEvent event;
    popup->OnChangeNavigation(Tq_SnowboardGame::LegacyInput::TqInput_Old::eInputNavigation::Right, event);
    EXPECT_EQ(popup->currentNav->owner->GetName(), "BTN_SMALL_CONFIRM");
    // Moving the focus also moves the highlight: the new button is drawn as hovered and the old
    // one returns to normal.
    EXPECT_EQ(popup->smConfirmBTN->GetControlState(), engine::KitControlState::OVER);
    EXPECT_EQ(popup->smCancelBTN->GetControlState(), engine::KitControlState::NORMAL);
    // Nothing lies further right, so the move is logged and the focus stays on the confirm button,
    // as the "Yes" sent by the select below shows.
    popup->OnChangeNavigation(Tq_SnowboardGame::LegacyInput::TqInput_Old::eInputNavigation::Right, event);
    EXPECT_TRUE(world.Logs().Contains("OnChangeNavigation -> Right no Nav!"));
    popup->OnItemSelect(event);
    EXPECT_TRUE(event.isDirty);
    EXPECT_EQ(target->calls, std::vector<std::string>{"Yes"});
}

TEST(PopUpController, MissingScreenOrLayoutLogsAndNothingBreaks)
{
    test::TestWorld world;
    // Asking for the popup before any screen has one gives null and a log line, not an exception.
    EXPECT_EQ(PopUpController::GetInstance(), nullptr);
    EXPECT_TRUE(world.Logs().Contains("instance is null! Try using Tq_intro"));
    auto* popup = engine::SceneObject::Create("Popup")->AddComponent<PopUpController>();
    // Has to be set before GetInstance, since that call is what looks for the layout under this
    // name.
    popup->templateName = "NO_SUCH_";
    EXPECT_EQ(PopUpController::GetInstance(), popup);
    EXPECT_TRUE(world.Logs().Contains("no layout template at Prefabs/UI/NO_SUCH_1280"));
    // There is neither a layout nor a target here, so showing and answering have to cope with both
    // being null.
    popup->ShowSmallYesNoPopup("b", "t", nullptr, "Yes", "No");
    popup->OnYes();
    EXPECT_FALSE(popup->IsPopupActive());
    // A second popup screen removes itself.
    auto* second = engine::SceneObject::Create("Popup2")->AddComponent<PopUpController>();
    // The step gives the second screen time to go; the first one stays the instance.
    world.Step();
    EXPECT_EQ(PopUpController::Existing(), popup);
    (void)second;
}
