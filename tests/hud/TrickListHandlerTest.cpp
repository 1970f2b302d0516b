/*
 * Drives the trick list screen through its button handlers, scripted touches and pad events, and
 * reads back what a player would see. Open shows a new list and stores it in the fixture, and
 * Shown condenses the title, counter and visible page into one string for comparison. The open and
 * done events are static, so the fixture counts them for the length of one test and then
 * unsubscribes. The list announces itself and reacts to input during world steps, which is why
 * most tests step once right after opening.
 */
#include "hud/TrickListHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "support/TestWorld.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <string>

// The trick list on its shipped layouts: wrapping pages, swipes, the remote's one page,
// its open and done events, and a layout that lacks an element.
namespace
{

class TrickList : public ::testing::Test
{
protected:
    // The layout folder and the camera are in place before a list is opened.
    void SetUp() override
    {
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
        engine::SceneObject::Create("UI_Camera")->AddComponent<engine::KitCamera>();
        // The events outlive the fixture and hold its address, so TearDown has to remove exactly
        // these two handlers, or a later list would call into a destroyed object.
        TrickListHandler::onTrickListOpen.Add(this, &TrickList::Opened);
        TrickListHandler::onTrickListDone.Add(this, &TrickList::Done);
    }
    void TearDown() override
    {
        TrickListHandler::onTrickListOpen.Remove(this, &TrickList::Opened);
        TrickListHandler::onTrickListDone.Remove(this, &TrickList::Done);
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
    }
    void Opened() { ++opened; }
    void Done() { ++done; }

    // Returns null when no screen was made or it carries no handler. A second call replaces the
    // stored pointer, so the earlier list should be closed or destroyed first.
    TrickListHandler* Open()
    {
        engine::SceneObject* screen = SnowboardConst::ShowTrickList();
        list = screen ? screen->GetComponent<TrickListHandler>() : nullptr;
        return list;
    }

    // Each page's title and counter, and whether its first row shows.
    std::string Shown() const
    {
        engine::SceneObject* pages = Utils::FindChildByName(&list->GetSceneObject(), "PAGES", true);
        std::string visible;
        for (std::size_t index = 0; index < pages->GetTransform().GetChildCount(); ++index)
        {
            engine::SceneObject& page = pages->GetTransform().GetChild(index)->GetSceneObject();
            const engine::SceneObject* name = Utils::FindChildByName(&page, "NAME", true);
            // A page counts as visible when its NAME text is not hidden.
            if (!name->GetComponent<engine::KitText>()->IsHidden())
            {
                // The names are joined, so if pages 1 and 2 showed together the result would end
                // in "12" and the comparison would fail.
                visible += page.GetName();
            }
        }
        // Gives for example "1/7 tricks_main_controls_title page 1". With an empty counter the
        // string starts with a blank.
        return list->PageCounterText() + " " + list->PageTitleKey() + " page " + visible;
    }

    // Takes the bare events, separated by commas, and wraps them into a script. Frame numbers
    // count from this call and not from the start of the world, which lets one test play several
    // scripts.
    void Play(const std::string& aEvents)
    {
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(R"({"events": [)" + aEvents + "]}", "t.json"));
    }

    test::TestWorld world;
    TrickListHandler* list = nullptr;
    int opened = 0;
    int done = 0;
};

// Left from page 1 wraps to 7, then two steps right go through 1 to 2, so both ends of the wrap
// are crossed.
TEST_F(TrickList, SevenPagesWrapBothWaysAndCloseRaisesDoneOnce)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(opened, 0) << "it announces itself when it starts";
    world.Step();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(list->PageCount(), 7);
    EXPECT_EQ(Shown(), "1/7 tricks_main_controls_title page 1");
    EXPECT_EQ(list->TitleText(), engine::Localization::Instance().Get("tricks_main_controls_title"));
    list->OnLeft();
    EXPECT_EQ(Shown(), "7/7 tutorial_controls_title page 7");
    list->OnRight();
    list->OnRight();
    EXPECT_EQ(Shown(), "2/7 tricks_basic_tricks page 2");
    const engine::SceneObject* shade = Utils::FindChildByName(&list->GetSceneObject(), "OVERLAY_SHADE", true);
    EXPECT_FALSE(shade->IsActiveSelf()) << "the shade belongs to the options screen only";

    list->OnClose();
    // A second close before the object is gone must not raise done again.
    list->OnClose();
    EXPECT_EQ(done, 1);
    // The closed list is gone only after a further frame.
    world.Step();
    EXPECT_EQ(engine::FindObjectOfType<TrickListHandler>(), nullptr);
    EXPECT_EQ(opened, 1);
}

TEST_F(TrickList, OnlyTheLongLastMovementOfAnEndedTouchInsideTheAreaTurnsAPage)
{
    // In order: 150 units in one frame is too short; 250 to the left goes on a page; 250 to the
    // right goes back, wrapping to 7; 300 over three frames moves only 100 in the last one; the
    // same long swipe at height 400 lies outside the area; and a long move followed by a resting
    // finger has no movement left when it lifts.
    const struct
    {
        const char* events;
        const char* shown;
    } swipes[] = {
        {R"({"frame": 0, "drag": [[400, 160], [250, 160]], "frames": 1})", "1/7"},
        {R"({"frame": 0, "drag": [[400, 160], [150, 160]], "frames": 1})", "2/7"},
        {R"({"frame": 0, "drag": [[150, 160], [400, 160]], "frames": 1})", "7/7"},
        {R"({"frame": 0, "drag": [[400, 160], [100, 160]], "frames": 3})", "1/7"},
        {R"({"frame": 0, "drag": [[400, 400], [150, 400]], "frames": 1})", "1/7"},
        {R"({"frame": 0, "finger": "f", "down": [400, 160]}, {"frame": 1, "finger": "f", "move": [150, 160]},
            {"frame": 3, "finger": "f", "up": true})",
         "1/7"},
    };
    for (const auto& swipe : swipes)
    {
        // A fresh list for each row, so the expected counters all start from page 1.
        ASSERT_NE(Open(), nullptr);
        world.Step();
        Play(swipe.events);
        // Five frames run past the last event of the longest script, which is on frame 3.
        world.Step(5);
        EXPECT_EQ(list->PageCounterText(), swipe.shown) << swipe.events;
        // Removed at once, so the next row's touches meet one list only.
        engine::DestroyImmediate(&list->GetSceneObject());
    }

    // With the kit's taps on, a swipe's release over the panel is no second turn.
    engine::KitManager::Instance();
    ASSERT_NE(Open(), nullptr);
    world.Step();
    Play(R"({"frame": 0, "drag": [[400, 160], [150, 160]], "frames": 1}, {"frame": 4, "tap": [400, 160]})");
    // Covers frames 0 to 2, which hold the swipe alone. The next four steps reach the tap on frame
    // 4.
    world.Step(3);
    EXPECT_EQ(list->PageCounterText(), "2/7");
    world.Step(4);
    EXPECT_EQ(list->PageCounterText(), "3/7") << "a tap on the panel turns to the next page";
}

TEST_F(TrickList, ThePadWalksArrowsAndCloseAndItsBackClosesTheListOnly)
{
    using Nav = TrickListHandler::Navigation;
    ASSERT_NE(Open(), nullptr);
    world.Step();
    // Gives the focused element's name, or "-" when nothing has the focus, so a lost focus fails
    // as a readable mismatch instead of a crash.
    const auto focus = [this] {
        return list->currentNav && list->currentNav->owner ? list->currentNav->owner->GetName() : std::string("-");
    };
    // Gives the pad its first focus, which is the next arrow. The moves below start from there.
    list->FindNextNav();
    EXPECT_EQ(focus(), "BTN_NEXT_ARROW");
    TrickListHandler::InputEvent ok;
    list->OnItemSelect(ok);
    EXPECT_EQ(list->PageCounterText(), "2/7");
    TrickListHandler::InputEvent move;
    list->OnChangeNavigation(Nav::Left, move);
    EXPECT_EQ(focus(), "BTN_PREV_ARROW");
    list->OnItemSelect(ok);
    EXPECT_EQ(list->PageCounterText(), "1/7");
    list->OnChangeNavigation(Nav::Up, move);
    EXPECT_EQ(focus(), "BTN_CLOSE");
    list->OnChangeNavigation(Nav::Up, move);
    EXPECT_EQ(focus(), "BTN_CLOSE") << "nothing above the close button";

    TrickListHandler::InputEvent back;
    // The list marks the event as used, and that mark is what keeps other listeners from acting on
    // the same press.
    list->OnControllerBack(back);
    EXPECT_TRUE(back.isDirty) << "the screen below does not see the back too";
    EXPECT_EQ(done, 1);
}

TEST_F(TrickList, TheRemotesListKeepsItsFirstPageWithNoArrowsOrCounter)
{
    ASSERT_NE(Open(), nullptr);
    // Called before the first step, so the list is already limited to one page when it starts.
    list->OnlyShowPage(1);
    world.Step();
    EXPECT_EQ(list->PageCount(), 1);
    // The leading blank comes from Shown: the counter text is empty.
    EXPECT_EQ(Shown(), " tricks_main_controls_title page 1");
    for (const char* arrow : {"BTN_PREV_ARROW", "BTN_NEXT_ARROW"})
    {
        EXPECT_FALSE(Utils::FindChildByName(&list->GetSceneObject(), arrow, true)->IsActiveSelf()) << arrow;
    }
    // With a single page, paging has nowhere to go and the index stays at 0.
    list->OnRight();
    EXPECT_EQ(list->PageIndex(), 0);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();
}

TEST_F(TrickList, ALayoutWithoutItsPagesSaysSoOnceAndStillCloses)
{
    // The screen is built by hand here, because its pages must be gone before the handler starts
    // on the first step.
    engine::SceneObject* layout = engine::Resources::LoadTemplate("Prefabs/UI/1280/TRICK_LIST_1280");
    ASSERT_NE(layout, nullptr);
    engine::SceneObject* copy = engine::Instantiate(*layout);
    // Only the copy loses its pages. The loaded template may be used again by other tests and
    // stays whole.
    engine::DestroyImmediate(&copy->GetTransform().Find("PAGES")->GetSceneObject());
    list = copy->GetComponent<TrickListHandler>();
    world.Step();
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 1) << world.Logs().Dump();
    EXPECT_NE(world.Logs().Dump().find("no PAGES"), std::string::npos) << world.Logs().Dump();
    // Paging without pages must do nothing, and closing must still raise done and remove the
    // screen.
    list->OnRight();
    list->OnClose();
    world.Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine::FindObjectOfType<TrickListHandler>(), nullptr);
}

} // namespace
