#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace
{

struct Outcome
{
    int code = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Quoted(const std::string& aWord)
{
    return "'" + aWord + "'";
}

// Runs the built game with the arguments and the data folder inside aFolder.
Outcome Play(const test::TempDir& aFolder, const std::vector<std::string>& aArguments)
{
    std::string command = Quoted(SNOWBOARD_EXECUTABLE) + " --data " + Quoted((aFolder / "data").string());
    for (const std::string& word : aArguments)
    {
        command += " " + Quoted(word);
    }
    command += " >" + Quoted((aFolder / "out").string()) + " 2>" + Quoted((aFolder / "err").string());
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadFile(aFolder / "out");
    outcome.err = ReadFile(aFolder / "err");
    return outcome;
}

std::filesystem::path WritePlan(const test::TempDir& aFolder, const std::string& aText)
{
    const std::filesystem::path path = aFolder / "plan.json";
    std::ofstream(path) << aText;
    return path;
}

long long Experience(const std::string& aProfileText)
{
    std::smatch match;
    const std::regex line("experience: (\\d+)");
    return std::regex_search(aProfileText, match, line) ? std::stoll(match[1]) : -1;
}

} // namespace

TEST(PlayCommandTest, ASessionPlaysFromTheIntroAndTheProfileKeepsTheRun)
{
    test::TempDir folder;
    const Outcome before = Play(folder, {"profile"});
    const long long startExperience = Experience(before.out);

    // The default command is the whole session under the shipped plan.
    const Outcome session = Play(folder, {});
    ASSERT_EQ(session.code, 0) << session.out << session.err;
    for (const char* line :
         {"scene Tq_Intro\n", "scene IntroLoading\n", "scene main_menu\n", "press FREESTYLE", "scene track_selection\n",
          "intro left by a tap, 1.0", "countdown GO!", "replay skipped", "summary: session played, 1 run"})
    {
        EXPECT_NE(session.out.find(line), std::string::npos) << line << "\n" << session.out;
    }

    // The headless player is signed in to the game service: the new profile takes its alias
    // and the plan's name prompt never comes.
    EXPECT_EQ(session.out.find("typed "), std::string::npos) << session.out;
    const Outcome after = Play(folder, {"profile"});
    EXPECT_NE(after.out.find("name: POWDERHOUND"), std::string::npos) << after.out;
    EXPECT_NE(after.out.find("runs completed: freestyle 1,"), std::string::npos) << after.out;
    EXPECT_NE(after.out.find("high scores: DB_FREESTYLE_ROCKIES_01 "), std::string::npos) << after.out;
    EXPECT_GT(Experience(after.out), startExperience) << after.out;

    // The next session starts from the saved profile.
    const Outcome again = Play(folder, {"play"});
    EXPECT_EQ(again.code, 0) << again.out;
    EXPECT_NE(again.out.find("profile: POWDERHOUND"), std::string::npos) << again.out;
    EXPECT_EQ(again.out.find("typed "), std::string::npos) << again.out;
}

TEST(PlayCommandTest, TheTourSpendsARunsExperienceAndTheNextRunRidesTheNewChoices)
{
    test::TempDir folder;
    const Outcome tour = Play(folder, {"play", "--plan", "PlayerPlans/tour.json"});
    ASSERT_EQ(tour.code, 0) << tour.out << tour.err;
    // The desktop the tour plays on has no accelerometer: its press for tilt is refused. The
    // extras' tip card pages back round past its first tip to its last.
    for (const char* line :
         {"Steering | Stick", "Name: POWDERFOX", "results screen (session_results)", "Cost: 1,500 XP",
          "(-250) in character_mod", "in outfit 1 on the board Carver", "150,000 experience credited",
          "runs completed 2 freestyle", "Complete 10 freestyle runs (2/10)",
          "press TIPS \"Switch stance for a score bonus on your next trick.\"\ntips, back round to the first: ",
          "press 5_LOGO", "Sprache: | Sprache | Zur", "summary: session played, 2 runs"})
    {
        EXPECT_NE(tour.out.find(line), std::string::npos) << line << "\n" << tour.out;
    }
    EXPECT_EQ(tour.err.find("[error]"), std::string::npos) << tour.err;
}

TEST(PlayCommandTest, APlanWaitingForWhatNeverComesStopsWithOneLine)
{
    test::TempDir folder;
    const std::filesystem::path plan = WritePlan(
        folder, R"({"steps": [{"waitScene": "main_menu", "timeout": 60}, {"press": "BTN_NOWHERE", "timeout": 2}]})");
    const Outcome outcome = Play(folder, {"play", "--plan", plan.string()});
    EXPECT_EQ(outcome.code, 1) << outcome.out;
    EXPECT_NE(outcome.out.find("plan stopped: the control \"BTN_NOWHERE\" on main_menu never came (waited 2 s)\n"),
              std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("summary: session stopped"), std::string::npos) << outcome.out;
}

TEST(PlayCommandTest, ASessionWithoutANetworkPlaysItsRunAndKeepsIt)
{
    test::TempDir folder;
    const Outcome session = Play(folder, {"play", "--offline"});
    ASSERT_EQ(session.code, 0) << session.out << session.err;
    EXPECT_NE(session.out.find("summary: session played, 1 run"), std::string::npos) << session.out;
    EXPECT_NE(session.err.find("LoadPlugins timeout"), std::string::npos) << "the loading screen gave up on the store";
    EXPECT_EQ(session.err.find("[error]"), std::string::npos) << session.err;
    const Outcome after = Play(folder, {"profile"});
    EXPECT_NE(after.out.find("runs completed: freestyle 1,"), std::string::npos) << after.out;

    // A plan takes the network away and brings it back as the player does.
    const std::filesystem::path plan = WritePlan(folder, R"({"steps": [{"waitScene": "main_menu", "timeout": 60},
        {"network": "off"}, {"frames": 5}, {"network": "on"}]})");
    const Outcome steps = Play(folder, {"play", "--plan", plan.string()});
    EXPECT_EQ(steps.code, 0) << steps.out;
    EXPECT_NE(steps.out.find("scene main_menu\nnetwork off\nnetwork on\n"), std::string::npos) << steps.out;
}

TEST(PlayCommandTest, UnusablePlansAndChoicesAreUsageErrors)
{
    test::TempDir folder;
    const std::filesystem::path plan = WritePlan(folder, R"({"steps": [{"jump": "high"}]})");
    const struct
    {
        std::vector<std::string> arguments;
        std::string inErr;
    } cases[] = {
        {{"play", "--plan", plan.string()}, "step 0: a step names no action"},
        {{"play", "--plan", "PlayerPlans/missing.json"}, "cannot read the plan"},
        {{"play", "--mode", "Luge"}, "--mode"},
        {{"play", "--rider", "NOBODY"}, "no rider \"NOBODY\""},
        {{"play", "--runs", "0"}, "--runs"},
    };
    for (const auto& entry : cases)
    {
        const Outcome outcome = Play(folder, entry.arguments);
        EXPECT_EQ(outcome.code, 2) << entry.inErr;
        EXPECT_NE(outcome.err.find(entry.inErr), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    }
}

// The shipped plan browses to a freestyle track: another mode rides that mode's first
// track, a track of another mode is ridden in its own, and a locked one ends the session
// with the last line saying so.
TEST(PlayCommandTest, TheShippedPlanPlaysTheModeAndTrackChosenOnTheCommandLine)
{
    const struct
    {
        std::vector<std::string> arguments;
        int code;
        std::vector<const char*> shown;
    } cases[] = {
        {{"--mode", "Halfpipe"}, 0, {"press HALFPIPE", "track DB_HALFPIPE_", "summary: session played, 1 run"}},
        {{"--track", "BigAir1"}, 0, {"press BIGAIR", "(BigAir1), playable", "summary: session played, 1 run"}},
        {{"--track", "Level2"}, 1, {"summary: session stopped (the track DB_FREESTYLE_ROCKIES_02 (Level2) is locked)"}},
    };
    for (const auto& entry : cases)
    {
        test::TempDir folder;
        std::vector<std::string> arguments{"play"};
        arguments.insert(arguments.end(), entry.arguments.begin(), entry.arguments.end());
        const Outcome outcome = Play(folder, arguments);
        EXPECT_EQ(outcome.code, entry.code) << outcome.out << outcome.err;
        for (const char* line : entry.shown)
        {
            EXPECT_NE(outcome.out.find(line), std::string::npos) << line << "\n" << outcome.out;
        }
        const std::size_t last = outcome.out.rfind('\n', outcome.out.size() - 2);
        EXPECT_EQ(outcome.out.find(entry.shown.back(), last), last + 1) << "on the last line\n" << outcome.out;
    }
}

// What the session prints is for a player: names before the first menu, no pass through
// the loading scene, no label pasted with its placeholder text, one unit per quantity.
TEST(PlayCommandTest, TheSessionReadsWithoutInternalNamesOrPastedLabels)
{
    test::TempDir folder;
    const Outcome tour = Play(folder, {"play", "--plan", "PlayerPlans/tour.json"});
    ASSERT_EQ(tour.code, 0) << tour.out << tour.err;
    const std::string beforeMenu = tour.out.substr(0, tour.out.find("scene main_menu\n"));
    EXPECT_NE(beforeMenu.find("next run: rider Fred in outfit 0 on the board Rookie"), std::string::npos) << beforeMenu;
    EXPECT_FALSE(std::regex_search(beforeMenu, std::regex("DB_|snowboard_0"))) << beforeMenu;
    EXPECT_TRUE(std::regex_search(beforeMenu, std::regex(R"(\([0-9]+\.[0-9]{3} s of wall time\))"))) << beforeMenu;
    for (const char* pasted : {"scene dummy_scene", "Tip Tip", "+XP", " m slid on rails", "ms of wall time"})
    {
        EXPECT_EQ(tour.out.find(pasted), std::string::npos) << pasted << "\n" << tour.out;
    }
    for (const char* line :
         {"popup: Tip Double experience makes every run count twice!", "experience gained +", "FT slid on rails"})
    {
        EXPECT_NE(tour.out.find(line), std::string::npos) << line << "\n" << tour.out;
    }
}

// The shopper rides for the points, buys a rider with them, walks out of the room while
// the video it asked for plays, meets a failing and a cancelled store purchase, rides once
// without a network and reads the leaderboards; every balance follows from the one before it.
TEST(PlayCommandTest, TheShopperBuysARiderAndIsCreditedAVideoThatEndedAfterItsScreen)
{
    test::TempDir folder;
    const Outcome shopper = Play(folder, {"play", "--plan", "PlayerPlans/shopper.json"});
    ASSERT_EQ(shopper.code, 0) << shopper.out << shopper.err;
    const std::string& out = shopper.out;
    auto at = [&](const std::string& aLine, std::size_t aFrom = 0) {
        const std::size_t place = out.find(aLine, aFrom);
        EXPECT_NE(place, std::string::npos) << aLine << "\n" << out;
        return place == std::string::npos ? out.size() : place;
    };
    at("Darryl | Cost: 4,000 XP");
    at("next run: rider Darryl in outfit 0", at("(-4,000) in character_mod\n"));
    // The video starts in the room and ends on the main menu, which credits nothing; the
    // shop, the next screen that credits rewards, credits it once.
    const std::size_t shown = at("video: showing on character_mod\n");
    const std::size_t menu = at("scene main_menu\n", shown);
    const std::size_t ended = at(
        "video: watched to its end on main_menu, reward 250; no screen here credits it, kept for the next that does\n",
        menu);
    const std::size_t credited = at("(+250) in skate_shop\n", at("scene skate_shop\n", ended));
    EXPECT_EQ(out.find("(+250)", credited + 1), std::string::npos) << out;
    at("store: the purchase was cancelled\n", at("popup: Failed", at("store: the purchase failed\n", credited)));
    EXPECT_EQ(out.find("experience credited"), std::string::npos) << "no purchase went through\n" << out;

    // Each change starts from the balance the last one left, and the last is the summary's.
    const std::regex change(R"(experience ([0-9,]+) -> ([0-9,]+) \(([-+][0-9,]+)\) in )");
    auto number = [](std::string aText) {
        std::erase(aText, ',');
        return std::stoll(aText);
    };
    std::smatch start;
    ASSERT_TRUE(std::regex_search(out, start, std::regex(R"(profile: PLAYER, ([0-9,]+) experience)"))) << out;
    long long balance = number(start[1]);
    for (auto line = std::sregex_iterator(out.begin(), out.end(), change); line != std::sregex_iterator(); ++line)
    {
        EXPECT_EQ(number((*line)[1]), balance) << (*line)[0];
        EXPECT_EQ(number((*line)[1]) + number((*line)[3]), number((*line)[2])) << (*line)[0];
        balance = number((*line)[2]);
    }
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(out, summary,
                                  std::regex(R"(summary: session played, 3 runs, POWDERHOUND has ([0-9,]+) experience )"
                                             R"(\([-+][0-9,]+\), ([0-9,]+) career points)")))
        << out;
    EXPECT_EQ(number(summary[1]), balance);

    // No menu leads to the leaderboard screen: the plan opens it, and its local career
    // board puts the rider's career total first.
    at("scene leader_board\n", at("open leader_board from main_menu\n"));
    at("| Career Total | High score | 1 | POWDERHOUND | " + summary[2].str() + " | PTS", at("career, local: "));
    at("| PTS | Darryl | ", at("first track, local: | "));

    // Without a network the third run is played and kept, and the online board says why
    // it is empty.
    const std::size_t offline = at("network off\n");
    at("results, offline: | ", at("scene session_results\n", offline));
    at("popup: Warning This is not available right now. Check your connection", at("press TOGGLE_ONLINE", offline));
    at("network on\n", offline);
}

TEST(PlayCommandTest, TypingTheGraphicsCheatHidesTheMainMenuUntilItIsTypedAgain)
{
    test::TempDir folder;
    const Outcome session = Play(folder, {"--verbose", "play", "--plan", "PlayerPlans/graphics_menu.json"});
    ASSERT_EQ(session.code, 0) << session.out << session.err;
    const std::size_t opened = session.err.find("DebugGraphicsMenu: open, ");
    const std::size_t closed = session.err.find("DebugGraphicsMenu: closed, quality settings applied");
    ASSERT_NE(opened, std::string::npos) << session.err;
    EXPECT_EQ(session.err.find("DebugGraphicsMenu: open, hidden objects: 0"), std::string::npos) << session.err;
    ASSERT_NE(closed, std::string::npos) << session.err;
    EXPECT_LT(opened, closed);
    // The main menu is back: its options button leads on.
    EXPECT_NE(session.out.find("scene option_menu\n"), std::string::npos) << session.out;
}

TEST(PlayCommandTest, TheServiceTestPlanVisitsEveryScreenFromTheHarnessEntry)
{
    test::TempDir folder;
    const Outcome outcome = Play(folder, {"play", "--scene", "TestEntry", "--plan", "PlayerPlans/service_tests.json"});
    EXPECT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    for (const char* line :
         {"scene TestEntry\nscene MainTestScene\n",
          "gui press Dolby (Not Supported)\n  log: Not supported on this platform.\n",
          "gui MainTestScene buttons: | DEBUG NOT SUPPORTED PLUGINS | Ads | Analytics | Twitter | Mail | Game Network "
          "| "
          "IAP | Dolby (Not Supported) | Local Notification (Not Supported) | Null Plugin:Push Notification | Daily "
          "Reward | Cloud | Recorder (Not Supported) | Null Plugin:Shaders\n",
          "gui press Register\n  log: Error: the plugin registry has no such plugin\n",
          "log: Platform plugin: Twitter image post: \"Test Message\", image "
          "\"https://leaderboards.example.com/press/test_share_image.png\"\n",
          "log: OnCloudSaveUploadError! Error:serialization Message:SIMULATED ERROR\n",
          "log: OnCloudSaveDownloadError! Error:timeout Message:\n", "gui press QUIT\nsummary: session played"})
    {
        EXPECT_NE(outcome.out.find(line), std::string::npos) << line << "\n---\n" << outcome.out;
    }
    const Outcome unknown = Play(folder, {"play", "--scene", "NoSuchScene"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("\"NoSuchScene\" is not a scene of the build"), std::string::npos) << unknown.err;
}

TEST(PlayCommandTest, OnATvBoxThePadOnlyPlanKeepsEveryControlInsideTheMarginAndAResizeRescales)
{
    const test::TempDir folder;
    const Outcome tv = Play(folder, {"play", "--device", "tvbox", "--plan", "PlayerPlans/tv.json"});
    ASSERT_EQ(tv.code, 0) << tv.out << tv.err;
    const std::string& out = tv.out;
    for (const char* screen : {"main menu", "character room", "track selection", "pause menu", "results", "shop",
                               "main menu after the resize", "pause menu after the resize"})
    {
        EXPECT_NE(out.find(std::string("margin ") + screen + ": "), std::string::npos) << screen << "\n" << out;
    }
    EXPECT_EQ(out.find("outside the TV margin:"), std::string::npos) << out;
    EXPECT_EQ(out.find("press "), std::string::npos) << "a TV is played with the pad only\n" << out;
    EXPECT_EQ(tv.err.find("overscan"), std::string::npos) << "every fitting ends inside\n" << tv.err;
    // Mid-menu and mid-run the layouts take the new width scale, and the old one back.
    EXPECT_NE(out.find("screen 1280x960 now: MAIN_MENU_1280(Clone) x 0.792\n"), std::string::npos) << out;
    EXPECT_NE(out.find("screen 1280x960 now: UI_INGAME_OPTION_1280(Clone) x 0.792 UI_INGAME_HUD x 0.792\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("screen 1280x720 now: MAIN_MENU_1280(Clone) x 1.056\n"), std::string::npos) << out;
    EXPECT_NE(out.find("summary: session played, 1 run"), std::string::npos) << out;
}

// The tutorial from the first visit to the tracks to its end, every task ridden on the pad
// (the misty flip off the kicker built for it); and a touch run's pause menu
// with the trick list and the layout editor, then the congratulations screen, a purchase
// and the links in the engine-UI store, a swipe over the leaderboard and a rename by a
// touch on the player's name.
TEST(PlayCommandTest, TheTutorialAndThePauseMenusPlansPlayToTheirEnd)
{
    const struct
    {
        const char* plan;
        std::vector<std::string> lines;
    } cases[] = {
        {"PlayerPlans/tutorial.json",
         {"popup: Tutorial Start the tutorial now?", "how to play: | ", "| 8/8 |",
          "input InputScripts/Tutorial/speed.json", "popup: Nice! Task 1 of 7", "popup: Nice! Task 2 of 7",
          "popup: Nice! Task 3 of 7", "popup: Nice! Task 4 of 7", "popup: Nice! Task 5 of 7",
          "popup: Nice! Task 6 of 7", "popup: Nice! Task 7 of 7", "popup: Well done! You finished the tutorial",
          "back at the tracks: ", "scene main_menu\n", "summary: session played, 0 runs"}},
        {"PlayerPlans/controls.json",
         {"trick list: | < | > | Close | Controls | 1/7", "| 3/7 |", "layout editor: ", "preset: | ", "| Layout 2 |",
          "open congrats from session_results", "scene congrats\n", "press BTN_CONTINUE", "scene store\n",
          "press BTN_NOVICE \"NOVICE\"", "experience credited", "popup: Success!", "press UIShop/BTN_CLOSE \"Back\"",
          "career board: ", "| Career Total |", "swiped to the board before: ", "| Best Combo |",
          "summary: session played, 1 run"}},
    };
    std::string controls; // the last plan's output
    for (const auto& entry : cases)
    {
        test::TempDir folder;
        const Outcome outcome = Play(folder, {"play", "--plan", entry.plan});
        ASSERT_EQ(outcome.code, 0) << entry.plan << "\n" << outcome.out << outcome.err;
        controls = outcome.out;
        std::size_t from = 0;
        for (const std::string& line : entry.lines)
        {
            const std::size_t place = outcome.out.find(line, from);
            EXPECT_NE(place, std::string::npos) << line << "\n" << outcome.out;
            from = place == std::string::npos ? from : place;
        }
        EXPECT_EQ(outcome.err.find("[error]"), std::string::npos) << outcome.err;
    }

    // Each drag in the editor moves its control the way the finger went.
    const std::regex drag(R"(drag (GAMEPLAY/\S+) by \((-?\d+), (-?\d+)\): from \((\d+), (\d+)\) to \((\d+), (\d+)\))");
    int drags = 0;
    for (auto line = std::sregex_iterator(controls.begin(), controls.end(), drag); line != std::sregex_iterator();
         ++line, ++drags)
    {
        const auto& match = *line;
        const int byX = std::stoi(match[2]);
        const int movedX = std::stoi(match[6]) - std::stoi(match[4]);
        EXPECT_TRUE(movedX != 0 && (movedX < 0) == (byX < 0)) << match[0];
        EXPECT_NE(std::stoi(match[7]), std::stoi(match[5])) << match[0];
    }
    EXPECT_EQ(drags, 2) << controls;

    // The store's terms phrase, privacy button and promoted title open their pages; the
    // name on the leaderboard opens the name entry.
    for (const char* line :
         {"tap UIShop/TERMS\nlink opened: https://www.example.com/legal/terms-of-service\n",
          "link opened: https://www.example.com/legal/privacy-policy\n", "link opened: https://store.example.com/apps/",
          "tap PROFILE_INFO/NAME\npopup: Rider Name", "| Name: TOUCHNAME |"})
    {
        EXPECT_NE(controls.find(line), std::string::npos) << line << "\n" << controls;
    }
}
