/*
 * Covers UI plans, JSON scripts of steps that drive popups, from parsing to playback, and the
 * popup controller's behaviour with an incomplete layout. Parsing reports a bad plan through an
 * error string and an empty result, while a plan that fails during Run returns false and writes
 * the reason to the output stream. The playback tests therefore search that transcript for the
 * expected text.
 */
#include "ui/UiPlan.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

#include "PopupFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(UiPlan, BadPlansNameTheStepThatIsWrong)
{
    // Messages are compared whole, so any change of wording fails here. Step numbers count from
    // zero: in the frames case the first step, with 2, is accepted and the second, with -1, is
    // reported as step 1. Truncated JSON gets the same message as a root that is not an object.
    struct Case
    {
        const char* json;
        const char* error;
    } cases[] = {
        {"[]", "a plan is {\"steps\": [...]}"},
        {"{\"steps\": [{\"show\": \"Nope\"}]}", "step 0: unknown popup kind \"Nope\""},
        {"{\"steps\": [{\"frames\": 2}, {\"frames\": -1}]}", "step 1: \"frames\" takes a count from 0 to 100000"},
        {"{\"steps\": [{\"press\": 3}]}", "step 0: \"press\" takes a text"},
        {"{\"steps\": [{\"jump\": \"x\"}]}", "step 0: a step names no action"},
        {"{\"steps\": [{\"waitText\": \"x\", \"timeout\": 0}]}",
         "step 0: \"timeout\" takes seconds above 0, at most 3600"},
        {"{\"steps\": [", "a plan is {\"steps\": [...]}"},
        {"{\"scene\": 3, \"steps\": []}", "\"scene\" takes a scene name"},
        {"{\"steps\": [{\"look\": 1}]}", "step 0: \"look\" takes a text"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.json);
        std::string error;
        EXPECT_FALSE(UiPlan::Parse(test.json, error).has_value());
        EXPECT_EQ(error, test.error);
    }
}

using test::PopupFixture;

TEST_F(PopupFixture, TheShippedPlanPlaysEveryPopupKind)
{
    std::string error;
    const std::optional<UiPlan> plan = UiPlan::Load("UiPlans/popups.json", error);
    ASSERT_TRUE(plan.has_value()) << error;
    std::ostringstream out;
    EXPECT_TRUE(plan->Run(world.Engine(), out)) << out.str();
    const std::string shown = out.str();
    EXPECT_NE(shown.find("popup: Not Enough Experience Not enough experience."), std::string::npos);
    // One search string spans three lines, so the button row, the press and its callback must
    // follow each other directly.
    EXPECT_NE(shown.find("[No] [Yes]\npressed Yes\n  callback: yes"), std::string::npos);
    EXPECT_NE(shown.find("callback: confirm \"snowrider\""), std::string::npos);
    EXPECT_EQ(shown.find("plan stopped"), std::string::npos);
}

TEST(UiPlan, AWaitThatNeverEndsStopsThePlanInOneLine)
{
    // Declared before the world so that it is destroyed after it.
    const test::LayoutFolder layouts;
    test::TestWorld world;
    engine::SceneObject::Create("Popup")->AddComponent<PopUpController>();
    std::string error;
    const std::optional<UiPlan> plan =
        UiPlan::Parse(R"({"steps": [{"show": "Info"}, {"press": "BTN_NOWHERE", "timeout": 0.5}]})", error);
    ASSERT_TRUE(plan.has_value());
    std::ostringstream out;
    EXPECT_FALSE(plan->Run(world.Engine(), out));
    EXPECT_NE(out.str().find("plan stopped: timed out after 0.5 s waiting for control \"BTN_NOWHERE\"\n"),
              std::string::npos);
}

TEST(PopUpController, ALayoutWithoutItsPanelsLogsAndStaysUsable)
{
    test::TestWorld world;
    test::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Resources/Prefabs/UI");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // controller reads it. The layout holds BTN_YES but neither POPUP_SMALL nor BTN_NO.
    std::ofstream(assets.Path() / "Resources/Prefabs/UI/POPUP_1280.json")
        << R"({"template": {"name": "POPUP_1280", "children": [{"name": "BUTTONS", "children": [
               {"name": "BTN_YES", "components": [{"type": "KitButton", "fields": {"width": 100, "height": 50}}]}]}]}})";
    const std::filesystem::path previous = engine::Resources::AssetsRoot();
    // Must come before the controller is added, because the missing panel is already expected in
    // the log without a world step.
    engine::Resources::SetAssetsRoot(assets.Path());
    engine::SceneObject::Create("Popup")->AddComponent<PopUpController>();
    PopUpController* popup = PopUpController::GetInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(world.Logs().Contains("the layout has no \"POPUP_SMALL\""));
    EXPECT_TRUE(world.Logs().Contains("Can't find button:BTN_NO") ||
                world.Logs().Contains("Can't find gameobject:BTN_NO"));
    // Opens a yes/no popup with a null target and no BTN_NO in the layout; OnYes must still close
    // it.
    popup->ShowSmallYesNoPopup("b", "t", nullptr, "Yes", "No");
    world.Step();
    popup->OnYes();
    EXPECT_FALSE(popup->IsPopupActive());
    engine::Resources::SetAssetsRoot(previous);
}
