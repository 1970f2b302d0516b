/*
 * Checks the JSON plans that play the game step by step, first as text and then by running them in
 * a menu world. Parsing gives either a plan or an error text; a runner then takes the plan
 * together with the engine, an output stream, hooks and options. The tests judge a run by the
 * lines it wrote, the scene it ended in and the error it kept. The plans that wait for the main
 * menu need the intro scene loaded before the run, since that is what leads there.
 */
#include "menus/PlayerPlan.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"

#include "MenuWorld.h"
#include "content/SnowboardMenuHelper.h"
#include "platform/PluginDatabase.h"
#include "platform/TqHeadlessStore.h"

#include <sstream>

using test::MenuWorld;

namespace
{

class PlayerPlanTest : public MenuWorld
{
};

} // namespace

TEST_F(PlayerPlanTest, TheShippedPlanParsesAndBrokenOnesNameTheirStep)
{
    std::string error;
    // Reads the plan from the test assets, so a change to the parser that no longer accepts it
    // shows up here, with the parser's own message.
    const std::optional<PlayerPlan> shipped =
        PlayerPlan::Load((std::filesystem::path(SNOWBOARD_TEST_ASSETS) / "PlayerPlans/session.json").string(), error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_FALSE(shipped->steps.empty());

    // Steps are counted from 0, so the unknown "fly" in second place is reported as step 1. Values
    // of the wrong kind are refused like unknown words, as with "replay" given as a list, and
    // limits are checked too: a timeout of 0 and a drag of 9000 both fail. The last plan puts nine
    // repeats inside one another, one more than the 8 allowed.
    const struct
    {
        const char* plan;
        const char* error;
    } cases[] = {
        {R"([])", "a plan is {\"steps\": [...]}"},
        {R"({"steps": [{"press": 3}]})", "step 0: \"press\" takes a text"},
        {R"({"steps": [{"frames": 1}, {"fly": "x"}]})", "step 1: a step names no action"},
        {R"({"steps": [{"ride": "a.json", "replay": "later"}]})", "\"replay\" is \"watch\" or \"skip\""},
        {R"({"steps": [{"network": "maybe"}]})", "\"network\" is \"off\" or \"on\""},
        {R"({"steps": [{"ride": "a.json", "replay": ["skip"]}]})", "\"replay\" is \"watch\" or \"skip\""},
        {R"({"steps": [{"scene": "a"}]})", "\"scene\" needs an \"else\" scene"},
        {R"({"steps": [{"repeat": -1, "steps": []}]})", "\"repeat\" takes \"runs\" or a count"},
        {R"({"steps": [{"waitScene": "a", "timeout": 0}]})", "\"timeout\" takes seconds above 0"},
        {R"({"steps": [{"open": ""}]})", "\"open\" takes a text"},
        {R"({"steps": [{"store": "fail"}]})", "\"store\" maps product keys to complete, cancel, fail or never"},
        {R"({"steps": [{"store": {}}]})", "\"store\" maps product keys"},
        {R"({"steps": [{"drag": "KNOB"}]})", "\"drag\" needs \"by\": [X, Y]"},
        {R"({"steps": [{"drag": "KNOB", "by": [9000, 0]}]})", "\"drag\" needs \"by\": [X, Y]"},
        {R"({"steps": [{"store": {"BUNDLE_PRO_EXP": "later"}}]})",
         "the store outcome of BUNDLE_PRO_EXP is not complete, cancel, fail or never"},
        {R"({"steps": [{"repeat": 1, "steps": [{"repeat": 1, "steps": [{"repeat": 1, "steps": [{"repeat": 1,
            "steps": [{"repeat": 1, "steps": [{"repeat": 1, "steps": [{"repeat": 1, "steps": [{"repeat": 1,
            "steps": [{"repeat": 1, "steps": [{"frames": 1}]}]}]}]}]}]}]}]}]}]})",
         "nested deeper than 8"},
    };
    for (const auto& entry : cases)
    {
        // A new string for each plan, so that a message left from an earlier case cannot satisfy
        // the search. The expected text is a part of the message, not the whole of it.
        std::string problem;
        EXPECT_FALSE(PlayerPlan::Parse(entry.plan, problem)) << entry.plan;
        EXPECT_NE(problem.find(entry.error), std::string::npos) << problem;
    }
}

TEST_F(PlayerPlanTest, APlanPressesByNameAndPlaysAScenesStepsOnlyWhereTheBuildHasIt)
{
    std::string error;
    // The two "ifPopup" steps cover popups that may or may not appear on the main menu. The
    // "scene" steps show both branches: no_such_room is absent from the build, so its "else" scene
    // is taken and its inner steps are passed over, while character_mod exists.
    const std::optional<PlayerPlan> plan = PlayerPlan::Parse(R"({"steps": [
        {"waitScene": "main_menu", "timeout": 60},
        {"ifPopup": "BTN_CANCEL"},
        {"ifPopup": "BTN_CLOSE", "timeout": 1},
        {"scene": "no_such_room", "else": "main_menu", "steps": [{"press": "NOWHERE"}]},
        {"mode": "Freestyle"},
        {"scene": "character_mod", "else": "track_selection", "steps": [{"frames": 1}]}
    ]})",
                                                             error);
    ASSERT_TRUE(plan) << error;
    std::ostringstream out;
    PlayerPlanOptions options;
    // Differs from the plan's Freestyle to show that the option wins: the runner presses HALFPIPE,
    // and the game mode ends as Halfpipe.
    options.mode = "Halfpipe";
    PlayerPlanRunner runner(m_world->Engine(), out, {}, options);
    // Starts the game at its intro; the plan's first step then waits up to 60 s for the main menu.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::INTRO_SCENE));
    ASSERT_TRUE(runner.Run(*plan)) << out.str();
    const std::string shown = out.str();
    EXPECT_NE(shown.find("press HALFPIPE \"Halfpipe\"\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("NOWHERE"), std::string::npos) << "the steps of a scene the build lacks never run";
    EXPECT_NE(shown.find("scene character_mod\n"), std::string::npos) << shown;
    EXPECT_EQ(SnowboardConst::GAME_MODE, eSnowboardGameMode::Halfpipe);
    // The run ends in the scene named by the last step, not in its "else" scene.
    EXPECT_EQ(Scene(), SnowboardConst::CHARA_MOD);
}

// A screen no menu leads to is opened by the shown screen's own switch, and the store
// answers the products a plan names as it says; a product the catalogue lacks stops the plan.
TEST_F(PlayerPlanTest, APlanOpensAScreenByTheShownScreensSwitchAndSetsTheStoresAnswers)
{
    std::string error;
    // Two valid store answers come before the unknown product, and a press comes after it. The
    // first two must take effect, and the press must not be reached.
    const std::optional<PlayerPlan> plan = PlayerPlan::Parse(R"({"steps": [
        {"waitScene": "main_menu", "timeout": 60},
        {"ifPopup": "BTN_CANCEL"},
        {"store": {"BUNDLE_LEGEND_EXP": "fail", "BUNDLE_AMATEUR_EXP": "cancel"}},
        {"open": "leader_board"},
        {"waitScene": "leader_board"},
        {"store": {"BUNDLE_NOWHERE": "fail"}},
        {"press": "NOWHERE"}
    ]})",
                                                             error);
    ASSERT_TRUE(plan) << error;
    std::ostringstream out;
    PlayerPlanRunner runner(m_world->Engine(), out, {}, {});
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::INTRO_SCENE));
    // The run fails at the unknown product, but what the earlier steps did stays in place, which
    // the remaining checks rely on.
    EXPECT_FALSE(runner.Run(*plan)) << out.str();
    EXPECT_EQ(runner.Error(), "no product BUNDLE_NOWHERE in the store's catalogue");
    const std::string shown = out.str();
    for (const char* line : {"store: BUNDLE_AMATEUR_EXP will cancel\n", "store: BUNDLE_LEGEND_EXP will fail\n",
                             "open leader_board from main_menu\n", "loading: ", "scene leader_board\n"})
    {
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
    }
    EXPECT_EQ(shown.find("press NOWHERE"), std::string::npos) << shown;
    // Opening by plan records the scene it came from, here the main menu.
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_PREV_SCENE, SnowboardConst::MAIN_MENU);

    const PluginDatabase* catalogue = PluginDatabase::Instance();
    ASSERT_NE(catalogue, nullptr);
    const TqPlugin::TqStoreScript& script = TqPlugin::TqHeadlessStore::Instance()->Script();
    // The plan names products by their catalogue key while the store's script lists them by store
    // id, so the key is translated first. It has to be a key the catalogue knows, because the
    // definition is used without a check. The text for an unlisted product keeps that case apart
    // from the real outcomes.
    auto outcome = [&](const char* aKey) {
        const std::string& id = catalogue->GetProductDefinition(aKey)->AndroidKey();
        for (const TqPlugin::TqStoreListing& listing : script.products)
        {
            if (listing.id == id)
            {
                return listing.outcome;
            }
        }
        return std::string("(not listed)");
    };
    EXPECT_EQ(outcome("BUNDLE_LEGEND_EXP"), "fail");
    EXPECT_EQ(outcome("BUNDLE_AMATEUR_EXP"), "cancel");
}

TEST_F(PlayerPlanTest, AnInputStepPlaysItsScriptUnderThePlanUntilTheHandsComeOff)
{
    std::string error;
    const std::optional<PlayerPlan> plan = PlayerPlan::Parse(R"({"steps": [
        {"ride": "a.json"}, {"input": "b.json"}, {"input": "none"}, {"input": "a.json"}
    ]})",
                                                             error);
    ASSERT_TRUE(plan) << error;
    // The list holds the script files of "ride" and "input" steps in order of first use, each file
    // once. "none" is no file but the order to let go, so it is left out.
    EXPECT_EQ(plan->Scripts(), (std::vector<std::string>{"a.json", "b.json"}));

    // Kept for the runner without hooks at the end of the test.
    const std::optional<PlayerPlan> hands = PlayerPlan::Parse(R"({"steps": [
        {"input": "tuck.json"}, {"frames": 3}
    ]})",
                                                              error);
    ASSERT_TRUE(hands) << error;
    std::vector<float> held;
    PlayerPlanHooks hooks;
    // Stands in for reading a file: whatever script is named, it gives a backend that holds the
    // Vertical axis at 1 from frame 0.
    hooks.rideInput = [](const std::string& aScript) {
        return engine::ScriptedInputBackend::FromText(R"({"events": [{"frame": 0, "axis": "Vertical", "value": 1}]})",
                                                      aScript);
    };
    std::ostringstream out;
    {
        PlayerPlanRunner runner(m_world->Engine(), out, hooks, {});
        // The parsed plan is a temporary that lives until the end of this statement, and so for
        // the whole run.
        ASSERT_TRUE(runner.Run(*PlayerPlan::Parse(R"({"steps": [{"input": "tuck.json"}, {"frames": 3}]})", error)));
        // Read after the run has returned: the script still holds the axis at 1. The next run uses
        // the same runner, and its "none" step brings the axis back to 0.
        held.push_back(engine::Input::GetAxis("Vertical"));
        ASSERT_TRUE(runner.Run(*PlayerPlan::Parse(R"({"steps": [{"input": "none"}, {"frames": 3}]})", error)));
        held.push_back(engine::Input::GetAxis("Vertical"));
    }
    EXPECT_EQ(held, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_NE(out.str().find("input tuck.json\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("input none\n"), std::string::npos) << out.str();

    // With no hook there is nothing to turn the name into input, so the run has to fail and name
    // the script instead of going on without it.
    PlayerPlanRunner unhooked(m_world->Engine(), out, {}, {});
    EXPECT_FALSE(unhooked.Run(*hands));
    EXPECT_EQ(unhooked.Error(), "the input script tuck.json cannot be used");
}
