/*
 * Starts the built game as a child process for each command line under test and checks its exit
 * code and the text it writes. RunGame is the one path to the game: it builds the arguments and
 * environment, sends both output streams to files in a temporary folder, waits for the end and
 * hands everything back as an Outcome. The game's data folder sits inside that same temporary
 * folder, so runs given one TempDir see each other's saved profile, while runs given separate ones
 * start from nothing. Several tests rely on the first and depend on the order of their runs; the
 * CASES table relies on the second. Expected exit codes are 0 for a run that succeeds and 2 for a
 * command line or input that is refused.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

// POSIX leaves the declaration of environ to the program. RunGame copies its entries into the
// child's environment.
extern char** environ;

namespace
{

// What one finished run left behind. The texts are copies, so an Outcome stays valid after a later
// run in the same folder overwrites the output files.
struct Outcome
{
    // Stays -1 when the game could not be started, and is set to -1 when a signal ended it, so
    // neither can pass for an expected 0 or 2.
    int code = -1;
    std::string out;
    std::string err;
};

// Gives an empty string for a file that cannot be opened. Binary mode keeps line ends as the game
// wrote them, which the newline counts and the patterns with "\n" depend on.
std::string ReadFile(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Runs the built game with the arguments, its data folder inside aFolder, and the
// environment's variables with aVariables ("NAME=value") added.
Outcome RunGame(const test::TempDir& aFolder, const std::vector<std::string>& aArguments,
                const std::vector<std::string>& aVariables = {})
{
    std::vector<std::string> words{SNOWBOARD_EXECUTABLE};
    words.insert(words.end(), aArguments.begin(), aArguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        // The pointers lead into the strings of words, so words must neither change nor go out of
        // scope before posix_spawn has returned. The same holds for variables and envp below.
        argv.push_back(word.data());
    }
    // posix_spawn finds the end of both arrays by a null pointer, not by a count.
    argv.push_back(nullptr);

    std::vector<std::string> variables{"SNOWBOARD_DATA_DIR=" + (aFolder / "data").string()};
    variables.insert(variables.end(), aVariables.begin(), aVariables.end());
    for (char** variable = environ; *variable != nullptr; ++variable)
    {
        // rfind with position 0 matches only at the start, so this drops a data folder inherited
        // from the tester's own shell. Without it the child would get the name twice and might use
        // a real profile.
        if (std::string(*variable).rfind("SNOWBOARD_DATA_DIR=", 0) != 0)
        {
            variables.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
    {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    const std::string outPath = (aFolder / "stdout").string();
    const std::string errPath = (aFolder / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC matters when a test runs the game repeatedly in one folder: a short second output
    // would otherwise keep the tail of the longer first one.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    Outcome outcome;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
    {
        int status = 0;
        // Waits without a time limit, so every command line used here has to end by itself. The
        // output files are read only after this, when the child can write no more.
        waitpid(child, &status, 0);
        // WEXITSTATUS has a meaning only after a normal exit, hence the WIFEXITED test first.
        outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    return outcome;
}

// One command line with its expected result, checked by ExitCodesAndKeyLinesFollowTheCommandLine.
// Code 2 adds two demands of its own there: an empty stdout and exactly one line on stderr.
struct Case
{
    std::vector<std::string> arguments;
    int code;
    // Texts that must appear, and one that must not ("" for none).
    std::string inOut;
    // Looked for anywhere in stderr. An empty text is found at position 0 of any string, so ""
    // demands nothing; the same goes for inOut.
    std::string inErr;
};

// Each row runs in a folder of its own, so rows can be added, removed or reordered freely, and
// amounts always count from a new profile. The purchase of BUNDLE_AMATEUR_EXP, for example, starts
// at 2750 experience and adds 20000, which gives 22750; watching a video starts from the same 2750
// and adds 250, giving 3000. Exact figures such as these change with the game's content and
// tuning.
const Case CASES[] = {
    {{"--help"}, 0, "Tracks: BigAir1", ""},
    {{"--version"}, 0, "snowboard 0.1.0", ""},
    {{"ride", "--help"}, 0, "--input", ""},
    {{"--frobnicate"}, 2, "", "see 'snowboard --help'"},
    {{"fly"}, 2, "", "not expected: fly"},
    {{"ride"}, 2, "", "track is required"},
    {{"ride", "Nowhere"}, 2, "", "\"Nowhere\" is not a track"},
    {{"track", "Nowhere"}, 2, "", "\"Nowhere\" is not a track scene"},
    {{"ride", "Level1", "--time-limit=inf"}, 2, "", "at most 120"},
    {{"ride", "Level1", "--time-limit", "0"}, 2, "", "above 0"},
    {{"ride", "Level1", "--input", "InputScripts/missing.json"}, 2, "", "cannot read the input script"},
    {{"ride", "Level1", "--quality", "Best"}, 2, "", "--quality"},
    {{"demo", "--frames=-1"}, 2, "", "--frames"},
    {{"ui", "UiPlans/missing.json"}, 2, "", "cannot read the plan"},
    {{"track", "Level1"}, 0, "length", ""},
    {{"tracks"}, 0, "Halfpipe1", ""},
    {{"demo", "--frames=10"}, 0, "ran 10 frames", ""},
    // A frame limit the user asked for is a successful end.
    {{"testtrack", "--frames", "30"}, 0, "frame limit reached", ""},
    {{"profile"}, 0, "name:", ""},
    {{"platform", "--device", "tvbox"}, 0, "device class AndroidUltraDevice, quality preset Ultra", ""},
    {{"platform", "--device", "phone", "--purchase", "BUNDLE_UNLOCK_BOARDS"}, 0, "x1 PURCHASE after", ""},
    {{"platform", "--device", "tablet", "--purchase", "6", "--outcome", "never"}, 0, "no answer from the store", ""},
    {{"platform", "--purchase", "BUNDLE_AMATEUR_EXP"}, 0, "20000 experience granted; experience 2750 -> 22750", ""},
    {{"platform", "--device", "phone", "--watch-video"}, 0, "granted 250 experience: 2750 -> 3000", ""},
    {{"platform", "--device", "phone"}, 0, "game network: signed in as PowderHound", ""},
    {{"platform", "--device", "phone", "--offline"}, 0, "network: none (offline)", ""},
    {{"platform", "--device", "phone", "--offline"}, 0, "game network: not signed in", ""},
    {{"platform", "--offline", "--purchase", "BUNDLE_AMATEUR_EXP"}, 0, "store: not connected (offline)", ""},
    {{"ui", "UiPlans/leaderboard.json", "--offline"}, 0, "This is not available right now. Check your connection", ""},
    {{"platform", "--device", "toaster"}, 2, "", "no device profile \"toaster\""},
    {{"platform", "--purchase", "NOPE"}, 2, "", "no product \"NOPE\""},
    {{"platform", "--clock-shift-hours", "soon"}, 2, "", "--clock-shift-hours"},
    {{"--verbose", "testtrack", "--frames", "30"}, 0, "", "[info]"},
    // The default rider watches the intro's fly-by to its end; the sounds start at go.
    {{"ride", "Level1", "--frames", "600"}, 0, "intro left at the fly-by's end, 9.0", ""},
    {{"ride", "Level1", "--frames", "1000", "--sounds"}, 0, "  sound ", ""},
    {{"ride", "Level1", "--frames", "1000", "--cameras"}, 0, "  camera intro_03", ""},
    // The consoles with the extra effects: bloom on every run, the speed blur in a race.
    {{"ride", "Level1", "--device", "shieldtv", "--frames", "1000"}, 0, ", no speed blur, bloom", ""},
    {{"ride", "Boardercross01", "--device", "shieldconsole", "--frames", "1000"}, 0, ", speed blur on ", ""},
    {{"ride", "Level1", "--device", "bigphone", "--frames", "10"}, 0, "quality for bigphone: particles Med", ""},
    {{"ride", "Level1", "--frames", "1000", "--cameras"}, 0, "  camera mode Follow", ""},
    {{"ride", "Level1", "--frames", "60"}, 0, "music: in-game song ", ""},
    {{"ui"}, 0, "language: EN\nmusic: menu theme \"menu_theme\"\n", ""},
    {{"ui", "--language", "fr"}, 0, "[Non] [Oui]", ""},
    {{"ui", "--language", "NL"}, 2, "", "\"NL\" is not one of EN, FR"},
    {{"ui", "UiPlans/options.json"}, 0, "game settings in German: | Optionen", ""},
    {{"ui", "UiPlans/achievements.json"}, 0, "Land a double backflip", ""},
    {{"ui", "UiPlans/extras.json"}, 0, "pressed Avalanche Radio", ""},
    {{"ui", "UiPlans/character_room.json"}, 0, "experience 2,875 -> 152,875 (+150,000) in skate_shop", ""},
    {{"ui", "UiPlans/shop_store_trouble.json"}, 0, "store: the purchase failed", "did not answer within 10 s"},
    {{"ui", "UiPlans/trick_list.json"}, 0, "last page: | < | > | Close | Controls | 7/7 | Combo", ""},
    {{"ride", "Level1"}, 0, "pressed BTN_CONTINUE: on to track_selection\nprofile after: career 6,", ""},
    {{"ride", "Level1"}, 0, "  career 0 -> 6,272 (rolled in 1.02 s)\n  experience gained +857\n", ""},
    {{"ride", "tutorial"}, 0, "popup: Well done!", ""},
};

TEST(SnowboardCommandTest, ExitCodesAndKeyLinesFollowTheCommandLine)
{
    for (const Case& entry : CASES)
    {
        // Made inside the loop on purpose: with one folder for the whole table, a purchase or a
        // ride would shift the experience and career figures of the rows after it.
        test::TempDir folder;
        const Outcome outcome = RunGame(folder, entry.arguments);
        // Goes into every failure message, since all rows share the same few expectations and a
        // bare failure would not tell which command line it belongs to.
        const std::string shown = ::testing::PrintToString(entry.arguments);
        EXPECT_EQ(outcome.code, entry.code) << shown << "\n" << outcome.err;
        EXPECT_NE(outcome.out.find(entry.inOut), std::string::npos) << shown << "\n" << outcome.out;
        EXPECT_NE(outcome.err.find(entry.inErr), std::string::npos) << shown << "\n" << outcome.err;
        if (entry.code == 2)
        {
            // A usage error is one line on stderr and nothing on stdout.
            EXPECT_TRUE(outcome.out.empty()) << shown;
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << shown << "\n" << outcome.err;
        }
    }
}

// A plan the user keeps outside the assets is named by its path, relative or absolute.
TEST(SnowboardCommandTest, AUiPlanIsReadFromTheFileTheUserNames)
{
    test::TempDir folder;
    // A copy outside the assets, passed by its full path, shows that the name is not looked up in
    // the assets alone. The CASES row for the same plan covers the path relative to them.
    std::filesystem::copy_file(std::filesystem::path(SNOWBOARD_TEST_ASSETS) / "UiPlans" / "trick_list.json",
                               folder / "mine.json");
    const Outcome outcome = RunGame(folder, {"ui", (folder / "mine.json").string()});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("last page:"), std::string::npos) << outcome.out;
}

// On a data folder whose profile stores English, --language shows its language for the
// session (texts, numbers and units beside them) while the profile keeps English.
TEST(SnowboardCommandTest, LanguageOptionShowsOverTheStoredLanguageWhichTheProfileKeeps)
{
    // Shared by all runs of this test: the first one creates the profile that the later ones must
    // leave in English.
    test::TempDir folder;
    // Runs without --language, so the profile is written with the default language. The check for
    // "Continue" below confirms the starting point; if it fails, the comparison with German would
    // mean nothing.
    const Outcome english = RunGame(folder, {"play"});
    ASSERT_EQ(english.code, 0) << english.err;
    ASSERT_NE(english.out.find("press BTN_CONTINUE \"Continue\""), std::string::npos) << english.out;
    // The order counts: the plain profile command comes last, because it has to show English after
    // all three runs in German.
    const struct
    {
        std::vector<std::string> arguments;
        // Regular expressions, unlike the plain texts elsewhere, so that measured values can vary
        // while their form is fixed: a comma before the decimal and a dot before three digits, as
        // in 12,5 and 2.875. Literal brackets therefore need escaping.
        std::vector<const char*> shown;
    } cases[] = {
        {{"play", "--language", "DE"},
         {"press BTN_CONTINUE \"Weiter\"\n", "\n    LÄNGSTER SPRUNG  [0-9]+,[0-9] Sekunden\n",
          "\nexperience [0-9]+\\.[0-9]{3} -> "}},
        {{"ride", "Level1", "--frames", "60", "--language", "DE"}, {"\nlanguage: DE\n"}},
        {{"ui", "--language", "DE"}, {"\\[Nein\\] \\[Ja\\]"}},
        {{"profile"}, {"language EN, units Imperial"}},
    };
    for (const auto& c : cases)
    {
        const Outcome outcome = RunGame(folder, c.arguments);
        const std::string arguments = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(outcome.code, 0) << arguments << "\n" << outcome.err;
        for (const char* shown : c.shown)
        {
            EXPECT_TRUE(std::regex_search(outcome.out, std::regex(shown))) << arguments << " " << shown << "\n"
                                                                           << outcome.out;
        }
    }
}

// The counterpart of the CASES row with --sounds. Finding "leaves the ground" first shows that the
// ride got as far as reporting events, so the missing sound lines are not just the result of a run
// that did nothing.
TEST(SnowboardCommandTest, RideShowsItsSoundsOnlyWhenAsked)
{
    test::TempDir folder;
    const Outcome plain = RunGame(folder, {"ride", "Level1", "--frames", "300"});
    EXPECT_EQ(plain.code, 0) << plain.err;
    EXPECT_NE(plain.out.find("leaves the ground"), std::string::npos) << plain.out;
    EXPECT_EQ(plain.out.find("  sound "), std::string::npos) << plain.out;
}

TEST(SnowboardCommandTest, RideAtAQualityShowsWhatTheEffectsAndSceneryDid)
{
    test::TempDir folder;
    const Outcome high =
        RunGame(folder, {"ride", "Boardercross02", "--quality", "High", "--input", "InputScripts/ride_console.json"});
    EXPECT_EQ(high.code, 0) << high.err;
    // Each text is searched from the start of the output, so the order of this list does not
    // matter and says nothing about the order in the report.
    for (const char* line :
         {"quality High: particles High", "trail points", "landing bursts", "snow falls", "boost streak bursts",
          "speed blur on", "bloom", "directional shadow 256 px", "LOD1 156", "crowds 0 of 2", "decorations 4 of 4"})
    {
        EXPECT_NE(high.out.find(line), std::string::npos) << line << "\n" << high.out;
    }
    const Outcome low = RunGame(folder, {"ride", "Boardercross02", "--quality", "Low", "--frames", "600"});
    EXPECT_EQ(low.code, 0) << low.err;
    for (const char* line : {"no falling snow", "no boost streaks", "blob shadow, no directional shadow",
                             "by distance 156", "decorations 1 of 4"})
    {
        EXPECT_NE(low.out.find(line), std::string::npos) << line << "\n" << low.out;
    }
    // Same command without --quality: the effects report must then stay away altogether.
    const Outcome plain = RunGame(folder, {"ride", "Level1", "--frames", "60"});
    EXPECT_EQ(plain.out.find("effects "), std::string::npos) << "only with --quality";
}

// Inspecting a track starts no run, so the framework has no rules to complain about.
TEST(SnowboardCommandTest, TrackInspectionLogsNothing)
{
    const std::vector<std::string> commands[] = {{"track", "Level1"}, {"tracks"}, {"drop", "Halfpipe1"}};
    for (const std::vector<std::string>& arguments : commands)
    {
        test::TempDir folder;
        const Outcome outcome = RunGame(folder, arguments);
        const std::string shown = ::testing::PrintToString(arguments);
        EXPECT_EQ(outcome.code, 0) << shown << "\n" << outcome.err;
        EXPECT_FALSE(outcome.out.empty()) << shown;
        // Compared as a whole, so even a single warning fails the test, not just an error.
        EXPECT_EQ(outcome.err, "") << shown;
    }
}

TEST(SnowboardCommandTest, DataFolderThatIsAFileFailsAtOnce)
{
    test::TempDir folder;
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the game starts.
    std::ofstream(folder / "file") << "not a folder";
    // RunGame also sets SNOWBOARD_DATA_DIR to a usable path. The refusal therefore shows as well
    // that --data wins over the variable.
    const Outcome outcome = RunGame(folder, {"--data", (folder / "file").string(), "profile"});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.err.find("cannot use the data folder"), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
}

TEST(SnowboardCommandTest, SameSeedGivesTheSameReportWithDisplayNamesOnly)
{
    test::TempDir first;
    // A second folder keeps the profile saved by the first run from influencing the second, so
    // that the seed and the arguments are all the two have in common.
    test::TempDir second;
    const Outcome one = RunGame(first, {"testtrack", "--seed", "7"});
    const Outcome two = RunGame(second, {"testtrack", "--seed", "7"});
    EXPECT_EQ(one.code, 0) << one.err;
    EXPECT_EQ(one.out, two.out);
    // The start of a hyphenated hexadecimal identifier, such as 0a1b2c3d-4e5f-, must not reach the
    // report, which shows display names instead.
    EXPECT_FALSE(std::regex_search(one.out, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-"))) << one.out;
    // The console shows warnings and errors only; a clean run shows none.
    EXPECT_EQ(one.err, "");
    // No negative numbers: times and distances a player reads are never below zero.
    EXPECT_FALSE(std::regex_search(one.out, std::regex("-[0-9]"))) << one.out;
}

TEST(SnowboardCommandTest, PlatformCollectsTheNextDaysRewardAndFindsItsCloudSave)
{
    // The three runs build on each other through this folder: the first sets the starting day and
    // uploads a save, the second finds both a day later, and the third sees a collection that lies
    // in its future.
    test::TempDir folder;
    const Outcome first = RunGame(folder, {"platform"});
    EXPECT_NE(first.out.find("no reward due (the first reward comes on a later day)"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("cloud save: NoCloudSave\n  local save uploaded: done, 1 save"), std::string::npos)
        << first.out;
    // A shift of 24 hours makes it the next day for the game without any waiting, which is enough
    // for one reward and a count of 1 day in a row.
    const Outcome next = RunGame(folder, {"platform", "--clock-shift-hours", "24"});
    EXPECT_NE(next.out.find("a reward was due and is collected (1 day in a row)"), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("cloud save: Synchronized\n  record of "), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("player PowderHound"), std::string::npos) << next.out;
    // Without the shift the clock is back at the real time, a day before the collection just
    // recorded. The game has to refuse the reward and warn on stderr.
    const Outcome back = RunGame(folder, {"platform"});
    EXPECT_NE(back.out.find("no reward: today is before the last collection"), std::string::npos) << back.out;
    EXPECT_NE(back.err.find("nothing is granted"), std::string::npos) << back.err;
}

// A usage error: exit 2, one line on stderr, nothing on stdout, nothing run.
void ExpectRefused(const Outcome& aOutcome, const std::string& aLine, const std::string& aShown)
{
    EXPECT_EQ(aOutcome.code, 2) << aShown << "\n" << aOutcome.err << aOutcome.out;
    EXPECT_NE(aOutcome.err.find(aLine), std::string::npos) << aShown << "\n" << aOutcome.err;
    EXPECT_TRUE(aOutcome.out.empty()) << aShown << "\n" << aOutcome.out;
    // Counting newlines checks two things at once: the message is one line, and that line is
    // terminated.
    EXPECT_EQ(std::count(aOutcome.err.begin(), aOutcome.err.end(), '\n'), 1) << aShown << "\n" << aOutcome.err;
}

TEST(SnowboardCommandTest, TheCommandLineRefusesWhatItCannotUseBeforeRunning)
{
    // One folder serves all cases because a refused command line is expected to run nothing and so
    // leave nothing for the next case.
    test::TempDir folder;
    const std::string empty = (folder / "empty").string();
    // The folder has to exist, as "holds no assets" is a different refusal from "is not a folder",
    // which the "nowhere" path gets by never being created.
    std::filesystem::create_directories(empty);
    // Two pairs of rows deserve care. With --runs 0 and --mode Luge both wrong, the message names
    // whichever comes first on the command line, so the rows differ only in order. The score rows
    // stand on either side of the largest signed 64-bit value: 9223372036854775807 is the limit
    // named, and one more must be refused, not wrapped round to a negative number. The nan rows
    // matter since nan compares false with both bounds and would slip through a check that only
    // asks for below or above.
    const struct
    {
        std::vector<std::string> arguments;
        // Added to the child's environment for this case alone, in "NAME=value" form.
        std::vector<std::string> variables;
        std::string inErr;
    } cases[] = {
        {{"play", "--foo", "--bar"}, {}, "The following arguments were not expected: --foo --bar ("},
        {{"ride", "Level1", "first", "second"}, {}, "were not expected: first second ("},
        {{"play", "--runs", "0", "--mode", "Luge"}, {}, "snowboard: --runs: "},
        {{"play", "--mode", "Luge", "--runs", "0"}, {}, "snowboard: --mode: "},
        {{"--seed", "x", "--clock-shift-hours", "nan", "play"}, {}, "snowboard: Could not convert: --seed"},
        {{"play", "--track", "Nowhere"}, {}, "snowboard play: \"Nowhere\" is not a track"},
        {{"leaderboard", "--score", "-5"}, {}, "--score: takes a whole number from 0 to 9223372036854775807, not -5"},
        {{"leaderboard", "--score", "9223372036854775808"},
         {},
         "from 0 to 9223372036854775807, not 9223372036854775808"},
        {{"--clock-shift-hours", "nan", "platform"},
         {},
         "--clock-shift-hours: takes hours from -87600 to 87600, not nan"},
        {{"--clock-shift-hours", "87601", "platform"}, {}, "takes hours from -87600 to 87600, not 87601"},
        {{"--data", "", "profile"}, {}, "--data: takes a folder, not an empty text"},
        {{"--data=", "profile"}, {}, "--data: takes a value, not an empty text"},
        {{"profile"},
         {"SNOWBOARD_ASSETS=" + (folder / "nowhere").string()},
         "SNOWBOARD_ASSETS=" + (folder / "nowhere").string() + " is not a folder"},
        {{"profile"}, {"SNOWBOARD_ASSETS=" + empty}, "SNOWBOARD_ASSETS=" + empty + " holds no assets"},
        {{"--assets", empty, "profile"}, {}, "--assets " + empty + " holds no assets"},
    };
    for (const auto& entry : cases)
    {
        ExpectRefused(RunGame(folder, entry.arguments, entry.variables), entry.inErr,
                      ::testing::PrintToString(entry.arguments));
    }
}

// Each broken form, as the input script of a ride and of a plan's run, and as the plan
// itself: refused before anything plays, naming the file, the line and the column.
TEST(SnowboardCommandTest, ABrokenInputScriptOrPlanIsRefusedWithItsLineAndColumn)
{
    test::TempDir folder;
    const struct
    {
        const char* name;
        // A std::string because the "binary" text contains zero bytes. Its explicit length of 16
        // keeps them; built from the literal alone, the string would stop at the first one.
        std::string text;
        const char* place;
        const char* problem;
    } scripts[] = {
        {"garbage", "garbage", ":1:1: ", "invalid literal"},
        {"cut", "{\"events\": [{\"frame\": 1, \"key\": \"Space\"},\n  {\"frame\": 2,",
         ":2:15: ", "unexpected end of input"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ":1:1: ", "'\\x89'"},
        {"empty", "", ":1:1: ", "unexpected end of input"},
        {"number", "{\"events\": 5}", ":1:12: ", "\"events\" is a list"},
        {"entry", "{\"events\": [\n  {\"frame\": 1, \"key\": \"Space\"},\n  {\"frame\": 2, \"key\": \"Nokey\"}\n]}",
         ":3:3: ", "entry 1: unknown key"},
        {"pilot", "{\"follow\": \"course\",\n \"skill\": \"high\", \"events\": []}", ":2:11: ", "'skill' must be"},
    };
    for (const auto& script : scripts)
    {
        const std::string path = (folder / (std::string(script.name) + ".json")).string();
        // Binary mode writes the bytes unchanged, so the columns and the offending byte are the
        // ones given in the table.
        std::ofstream(path, std::ios::binary) << script.text;
        const std::string plan = (folder / "plan.json").string();
        // A valid plan whose only step rides with the broken script, rewritten on each pass. The
        // error must therefore come from the script it points to, not from the plan.
        std::ofstream(plan) << R"({"steps": [{"ride": ")" << path << R"("}]})";
        const std::string where = path + script.place;
        const Outcome ride = RunGame(folder, {"ride", "Level1", "--input", path});
        ExpectRefused(ride, where, script.name);
        EXPECT_NE(ride.err.find(script.problem), std::string::npos) << ride.err;
        const Outcome play = RunGame(folder, {"play", "--plan", plan});
        // The place is still that of the script, while the plan is named only in the addition
        // checked below, so the user is sent to the file that needs mending.
        ExpectRefused(play, where, script.name);
        EXPECT_NE(play.err.find(script.problem), std::string::npos) << play.err;
        EXPECT_NE(play.err.find("(an input script of " + plan + ")"), std::string::npos) << play.err;
        // The string_view compares contents; two const char pointers would compare addresses.
        // "number", "entry" and "pilot" are left out because they are well-formed JSON that breaks
        // only the rules for input scripts, and a plan has different rules.
        if (std::string_view(script.place) == ":1:1: " || std::string_view(script.name) == "cut")
        {
            // Not JSON at all: the same place as a plan.
            ExpectRefused(RunGame(folder, {"play", "--plan", path}), where, script.name);
        }
    }
    const std::string plan = (folder / "steps.json").string();
    std::ofstream(plan) << "{\"steps\": [{\"frames\": 1},\n  {\"fly\": \"high\"}]}";
    ExpectRefused(RunGame(folder, {"play", "--plan", plan}), plan + ":2:3: step 1: a step names no action", "steps");
}

} // namespace

TEST(SnowboardCommandTest, RideByTouchShowsWhatTheHudShowsAndPlays)
{
    test::TempDir folder;
    // The time limit has to be long enough for the clock to pass 00:30 and short enough for the
    // script's ride to reach "TIME UP!", since both are expected below.
    const Outcome touch =
        RunGame(folder, {"ride", "Level1", "--input", "InputScripts/touch_ride.json", "--time-limit", "0.6"});
    EXPECT_EQ(touch.code, 0) << touch.err;
    // The newline after the first sound's name keeps a longer name with the same beginning from
    // matching.
    for (const char* line : {"hud sound ingame_timer_runningout_beep\n", "countdown GO!", "hud sound ingame_go_beep",
                             "hud stick taken", "hud OLLIE_BUTTON held", "hud GRAB_BUTTON released",
                             "grab Indy started", "hud timer 00:30", "hud timer turns red", "hud timer 00:05",
                             "hud paused", "hud resumed", "hud sound ingame_round_end", "TIME UP!"})
    {
        EXPECT_NE(touch.out.find(line), std::string::npos) << line << "\n" << touch.out;
    }
    EXPECT_EQ(touch.err, "");
}

TEST(SnowboardCommandTest, TourPausesToChangeTheSensitivityAndRestartsItsSecondRun)
{
    test::TempDir folder;
    // The plan drives the whole session; the texts below follow its pause, its change of
    // sensitivity and its restart, so editing the plan means editing them too.
    const Outcome tour = RunGame(folder, {"play", "--plan", "PlayerPlans/tour.json"});
    EXPECT_EQ(tour.code, 0) << tour.err << tour.out;
    for (const char* line :
         {"pause after 20.0 s of the run", "pause menu opened", "pause menu press 3_TRUCKS", "sensitivity factor 0.50",
          "pause menu closed", "press BTN_YES", "run restarted", "summary: session played, 2 runs"})
    {
        EXPECT_NE(tour.out.find(line), std::string::npos) << line << "\n" << tour.out;
    }
}

TEST(SnowboardCommandTest, ARaceShowsItsTopSpeedAndAirTimeAndEachCentreMessageOnce)
{
    test::TempDir folder;
    const Outcome race = RunGame(folder, {"ride", "Boardercross01"});
    ASSERT_EQ(race.code, 0) << race.err;
    // Reads the number behind a label on the results screen. The 6 is the four spaces before the
    // label plus the two after it: for "TOP SPEED", 9 characters long, the number starts 15
    // characters after the match. A missing label gives -1, which fails both the check for more
    // than 20 and the check for exactly 0.
    const auto figure = [&race](const std::string& aLabel) {
        const std::size_t at = race.out.find("    " + aLabel + "  ");
        return at == std::string::npos ? -1.0 : std::atof(race.out.c_str() + at + aLabel.size() + 6);
    };
    EXPECT_GT(figure("TOP SPEED"), 20.0) << "mph, as a new profile shows\n" << race.out;
    EXPECT_LT(figure("TOP SPEED"), 60.0);
    EXPECT_NE(race.out.find(" MPH\n"), std::string::npos);
    // The course's hops are no tricks: the air time is the banked tricks', none here.
    EXPECT_NE(race.out.find("  tricks landed  0\n"), std::string::npos) << race.out;
    EXPECT_EQ(figure("AIR TIME"), 0.0);
    // Passing the third gate completes an objective in the frame its checkpoint comes up.
    const std::string objective = "hud message Objective complete! / Reach gate 3";
    const std::size_t first = race.out.find(objective);
    // Has to stop the test here: the next search starts at first + 1, which would wrap to 0 if
    // nothing had been found.
    ASSERT_NE(first, std::string::npos) << race.out;
    EXPECT_EQ(race.out.find(objective, first + 1), std::string::npos) << "shown once, not completed twice";
    // The search for the checkpoint message starts at the third gate, as earlier gates may have
    // shown the same text. If either text is missing the result is npos, which is not below first,
    // so the check fails then too.
    EXPECT_LT(race.out.find("hud message Checkpoint!", race.out.find("gate 3 passed")), first)
        << "it waits for the checkpoint that displaced it";
}
