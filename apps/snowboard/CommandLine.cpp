/*
 * Turns the program's arguments into a CommandLine, or into a text and an exit code when there is
 * nothing to run. Parse hands the whole line to ParseOnce, which builds a new CLI11 app bound to
 * the fields of one CommandLine, parses, and translates CLI11's exceptions into an Exit. When the
 * failure is a wrong value, Parse tries ever longer starts of the line to find the first wrong one
 * as typed. The check functions follow CLI11's rule for validators: an empty string accepts the
 * text and any other string is the error.
 */
#include "CommandLine.h"

#include "AssetsLocation.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>

namespace
{

// Upper bound for --frames, so a typo cannot keep a headless run busy for days.
constexpr int MAX_FRAMES = 10'000'000;
// Longer than any run of the game; bounds the frame budget a time limit asks for.
constexpr double MAX_TIME_LIMIT_MINUTES = 120.0;
// Ten years either way.
constexpr double MAX_CLOCK_SHIFT_HOURS = 87600.0;

// The minutes as the line keeps them, a float (a value too small for one reads as 0);
// none unless the whole text is a number.
std::optional<float> ReadMinutes(const std::string& aText)
{
    float minutes = 0.0f;
    std::istringstream text(aText);
    text >> minutes;
    // The stream must have read a number and have nothing left: "5" passes, while "5m" stops at
    // the "m" and gives none. The stream's state is tested before peek, because peeking at the end
    // of the text can itself set the fail bit.
    if (!text || text.peek() != std::char_traits<char>::eof())
    {
        return std::nullopt;
    }
    return minutes;
}

std::string TimeLimitCheck(const std::string& aText)
{
    const std::optional<float> minutes = ReadMinutes(aText);
    // The finite test comes before the comparisons because NaN would pass both of them. 120 is
    // accepted and 0 is not, so a value too small for a float, read as 0, is refused as well.
    if (!minutes || !std::isfinite(*minutes) || *minutes <= 0.0f || *minutes > MAX_TIME_LIMIT_MINUTES)
    {
        std::ostringstream error;
        error << "takes minutes above 0 and at most " << MAX_TIME_LIMIT_MINUTES << ", not " << aText;
        return error.str();
    }
    return {};
}

// A whole number from 0 to the largest score the records hold; CLI11's own conversion
// would take a longer one as that largest.
std::string ScoreCheck(const std::string& aText)
{
    std::int64_t score = 0;
    const char* end = aText.data() + aText.size();
    const auto [stop, error] = std::from_chars(aText.data(), end, score);
    // from_chars takes no leading space or plus sign, reports an overflow as an error and stops at
    // the first foreign character, so "12x" fails on stop != end. Refusing negative numbers also
    // keeps -1 free as the field's mark for "no score given".
    if (aText.empty() || error != std::errc() || stop != end || score < 0)
    {
        return "takes a whole number from 0 to " + std::to_string(std::numeric_limits<std::int64_t>::max()) + ", not " +
               aText;
    }
    return {};
}

std::string ClockShiftCheck(const std::string& aText)
{
    double hours = 0.0;
    std::istringstream text(aText);
    text >> hours;
    const bool whole = text && text.peek() == std::char_traits<char>::eof();
    // Both ends are allowed: 87600 is 3650 days of 24 hours. The sign is free, so -24 moves the
    // clock one day back.
    if (!whole || !std::isfinite(hours) || std::abs(hours) > MAX_CLOCK_SHIFT_HOURS)
    {
        std::ostringstream error;
        error << "takes hours from " << -MAX_CLOCK_SHIFT_HOURS << " to " << MAX_CLOCK_SHIFT_HOURS << ", not " << aText;
        return error.str();
    }
    return {};
}

std::string FolderCheck(const std::string& aText)
{
    // Only emptiness is checked here; the folder need not exist for the line to parse.
    return aText.empty() ? "takes a folder, not an empty text" : std::string();
}

// CLI11 lists the arguments it did not expect as it met them, last first: the user reads
// them in the order typed.
std::string UnexpectedArguments(std::vector<std::string> aUnexpected, const std::vector<std::string>& aArguments)
{
    std::vector<std::string> ordered;
    for (const std::string& argument : aArguments)
    {
        // Each match is erased from the by-value copy, so a repeated argument is listed as often
        // as it was unexpected. With "x y x" typed and all three unexpected, the second x finds
        // the second entry and the result is x y x.
        if (const auto found = std::find(aUnexpected.begin(), aUnexpected.end(), argument); found != aUnexpected.end())
        {
            ordered.push_back(argument);
            aUnexpected.erase(found);
        }
    }
    // Whatever CLI11 reports in a form that equals no typed argument is kept at the end, so
    // nothing unexpected goes unmentioned.
    ordered.insert(ordered.end(), aUnexpected.begin(), aUnexpected.end());
    std::string text =
        ordered.size() == 1 ? "The following argument was not expected:" : "The following arguments were not expected:";
    for (const std::string& argument : ordered)
    {
        text += " " + argument;
    }
    return text;
}

// CLI11 drops the empty value of "--data=" and takes the next argument in its place.
std::string EmptyValue(const std::vector<std::string>& aArguments)
{
    for (const std::string& argument : aArguments)
    {
        // By convention "--" ends the options, so a later text such as "--data=" is an operand and
        // no option without its value.
        if (argument == "--")
        {
            break;
        }
        // Only the last "=" is cut off, so "--data=" is reported as "--data: takes a value, not an
        // empty text".
        if (argument.starts_with("--") && argument.ends_with("="))
        {
            return argument.substr(0, argument.size() - 1) + ": takes a value, not an empty text";
        }
    }
    return {};
}

std::string TrackList()
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code form a missing or unreadable Tracks folder gives an empty loop instead
    // of an exception, and the help then says "(none found)".
    for (const auto& entry : std::filesystem::directory_iterator(AssetsLocation::Find() / "Tracks", error))
    {
        if (entry.path().extension() == ".json")
        {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting keeps the help text the same from one machine to the
    // next.
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names)
    {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list.empty() ? "(none found)" : list;
}

std::string Footer()
{
    return "\nEnvironment:\n"
           "  SNOWBOARD_DATA_DIR  folder for stored settings and profiles (default\n"
           "                      $XDG_DATA_HOME/snowboard, else ~/.local/share/snowboard)\n"
           "  SNOWBOARD_ASSETS    assets folder (default: the installed or built-in one)\n"
           "\nExit codes: 0 success, 1 the run failed or its progress was not saved, 2 usage error,\n"
           "130 or 143 interrupted by SIGINT or SIGTERM (after the saves a quit makes).\n"
           "\nTracks: " +
           TrackList() + "\n";
}

// Shared by the subcommands that run frames.
void AddFrames(CLI::App& aCommand, CommandLine& aLine, const char* aDefault)
{
    // aDefault goes into the help text only. The field stays 0 when the option is absent, which
    // means the command's own limit; 0 is also inside the accepted range, so it can be typed to
    // ask for the same.
    aCommand.add_option("--frames", aLine.frames, std::string("frames to run (default: ") + aDefault + ")")
        ->check(CLI::Range(0, MAX_FRAMES));
}

void AddTimeLimit(CLI::App& aCommand, CommandLine& aLine, const char* aDefault)
{
    aCommand
        .add_option_function<std::string>(
            "--time-limit",
            [&aLine](const std::string& aText) {
                // CLI11 runs the check before this callback, and both read the text through
                // ReadMinutes, so the value stored is the value that was checked. The fallback to
                // the old value only covers a text the check has already refused.
                aLine.timeLimitMinutes = ReadMinutes(aText).value_or(aLine.timeLimitMinutes);
                // Needed because a typed 0.25 looks just like the field's default; this flag alone
                // tells them apart.
                aLine.timeLimitSet = true;
            },
            std::string("the run's time limit in minutes (default ") + aDefault + ")")
        ->check(CLI::Validator(TimeLimitCheck, "MIN"));
}

void AddTrack(CLI::App& aCommand, CommandLine& aLine, const char* aWhat)
{
    // The operand shares the argument field with those of ui and leaderboard. They cannot collide,
    // since ParseOnce allows one subcommand per line.
    aCommand.add_option("track", aLine.argument, aWhat)->required();
}

void AddCommands(CLI::App& aApp, CommandLine& aLine)
{
    // The name given to add_subcommand is also the value ParseOnce stores in CommandLine::command,
    // so renaming one here changes what the rest of the program receives.
    CLI::App* demo = aApp.add_subcommand("demo", "run the engine's demo scene");
    AddFrames(*demo, aLine, "300");

    CLI::App* testtrack =
        aApp.add_subcommand("testtrack", "play one run on the test track: countdown, time limit, replay, exit");
    AddFrames(*testtrack, aLine, "until the session ends");
    AddTimeLimit(*testtrack, aLine, "0.25");

    CLI::App* track = aApp.add_subcommand("track", "build a track scene; print its length, drop, features");
    AddTrack(*track, aLine, "the track scene, for example Level1");

    aApp.add_subcommand("tracks", "list the tracks with their mode, length and features");

    CLI::App* drop = aApp.add_subcommand("drop", "slide a test body down a track from its start");
    AddTrack(*drop, aLine, "the track scene, for example Level1");

    aApp.add_subcommand("profile", "start the game once and show the saved profile and the content");

    CLI::App* ui = aApp.add_subcommand(
        "ui", "open the popup screen and play a UI plan: each popup as shown, each press and callback");
    ui->add_option("plan", aLine.argument, "the UI plan (default UiPlans/popups.json)");

    CLI::App* leaderboard = aApp.add_subcommand(
        "leaderboard", "show the local leaderboards; with --post, send the player's score on a track to the "
                       "leaderboard server and print its answer");
    leaderboard->add_option("track", aLine.argument,
                            "the track of the posted score (default the first freestyle track)");
    leaderboard->add_flag("--post", aLine.post, "post a score record to the server");
    // The check sees the typed text before CLI11 converts it to a number, so an overlong score is
    // refused while its digits are still known.
    leaderboard->add_option("--score", aLine.score, "the score to post (default the best local one)")
        ->check(CLI::Validator(ScoreCheck, "SCORE"));
    leaderboard->add_option("--server", aLine.server, "server host[:port] in place of the configured one");

    CLI::App* platform = aApp.add_subcommand(
        "platform", "show the platform services: the plugins, the device with its class and quality preset, the "
                    "storage permission, the sign-in, the daily reward, the cloud save, the services' start, the "
                    "store's products and prices, the analytics file");
    platform->add_option("--purchase", aLine.purchase,
                         "buy a product through the store (its key, as BUNDLE_PRO_EXP or 6) and print the outcome and "
                         "what it credited");
    // IsMember compares exactly, with no transform for case added: "cancel" passes and "Cancel" is
    // a usage error. The same holds for --mode and --quality.
    platform->add_option("--outcome", aLine.outcome, "the store's answer to the purchase (default: as scripted)")
        ->check(CLI::IsMember({"complete", "cancel", "fail", "never"}));
    platform->add_flag("--watch-video", aLine.watchVideo,
                       "watch a rewarded video through the ad mediator and credit its reward");

    CLI::App* play = aApp.add_subcommand(
        "play", "play a whole session from the first scene under a player plan: menus, popups, the run, its "
                "replay and results, back to the menus, quit (the default)");
    play->add_option("--plan", aLine.plan, "the player plan (default PlayerPlans/session.json)");
    play->add_option("--mode", aLine.mode, "the game mode to play in place of the plan's")
        ->check(CLI::IsMember({"Freestyle", "Halfpipe", "BigAir", "Boardercross"}));
    play->add_option("--track", aLine.track, "the track (id or scene) to play in place of the plan's");
    play->add_option("--rider", aLine.rider, "the rider to ride, by id (default the profile's)");
    // Both ends count, so 1 and 20 are accepted and 0 is refused.
    play->add_option("--runs", aLine.runs, "runs in the session, one after another (default 1)")
        ->check(CLI::Range(1, 20));
    play->add_option("--scene", aLine.scene,
                     "the first scene to load (default Tq_Intro; TestEntry starts the service test harness)");

    CLI::App* ride = aApp.add_subcommand(
        "ride", "put a rider on a track (or on every track in turn) under an input script and report the ride");
    AddTrack(*ride, aLine, "the track scene, or \"all\" for every track");
    ride->add_option("--input", aLine.input, "the input script (default InputScripts/ride_cruise.json)");
    ride->add_flag("--menu-events", aLine.menuEvents,
                   "also print the menu events the input raises (ok, cancel, start, back, the four directions)");
    ride->add_flag("--sounds", aLine.sounds, "also print each sound of the rider starting and stopping");
    ride->add_flag("--cameras", aLine.cameras, "also print the camera that shows the run and the chase camera's modes");
    ride->add_flag("--report", aLine.report,
                   "print per track the figures a player would notice (exits, flicker, respawns, stalls, hard "
                   "landings, grabs, grinds, finish)");
    ride->add_option("--quality", aLine.quality,
                     "ride at a quality preset and print what the effects and the scenery did")
        ->check(CLI::IsMember({"Low", "Med", "High", "Ultra"}));
    // The 5 is help text. Without the option timeLimitMinutes still holds 0.25, so code that runs
    // the ride has to look at timeLimitSet before using it.
    AddTimeLimit(*ride, aLine, "5");
    AddFrames(*ride, aLine, "the time limit and the run's end");
}

// The game's ten languages, by their two-letter codes.
std::string LanguageList()
{
    std::string list;
    for (engine::LanguageCode code : engine::LANGUAGE_CODES)
    {
        list += (list.empty() ? "" : ", ") + engine::LanguageCodeName(code);
    }
    return list;
}

void AddLanguage(CLI::App& aApp, CommandLine& aLine)
{
    // The callback stores an optional: without --language the field stays empty and the profile's
    // language applies.
    aApp.add_option_function<std::string>(
            "--language", [&aLine](const std::string& aText) { aLine.language = engine::LanguageCodeFromName(aText); },
            "the language of texts and numbers: " + LanguageList() + " (default: the profile's)")
        ->check(CLI::Validator(
            [](const std::string& aText) {
                const std::optional<engine::LanguageCode> code = engine::LanguageCodeFromName(aText);
                // A text can name a code and still be refused: it must also pass IsLanguage, and
                // the message then lists the codes to choose from.
                return code && engine::IsLanguage(*code) ? std::string()
                                                         : "\"" + aText + "\" is not one of " + LanguageList();
            },
            "CODE"));
}

void AddGlobalOptions(CLI::App& aApp, CommandLine& aLine)
{
    // Options added here belong to the app itself and not to a subcommand, so each is defined once
    // for every command.
    AddLanguage(aApp, aLine);
    aApp.add_option("--seed", aLine.seed, "seed of the game's random generator (default 1)");
    aApp.add_option("--assets", aLine.assets, "assets folder (default: $SNOWBOARD_ASSETS, else the game's own)");
    aApp.add_option("--data", aLine.data, "folder for stored settings and profiles (default: $SNOWBOARD_DATA_DIR)")
        ->check(CLI::Validator(FolderCheck, "FOLDER"));
    aApp.add_option("--device", aLine.device,
                    "the device the platform plays (phone, oldphone, midphone, bigphone, tablet, tvbox, tvstick, "
                    "shieldtv, shieldconsole; default: a desktop)");
    aApp.add_option("--clock-shift-hours", aLine.clockShiftHours,
                    "move the platform's clock by this many hours (24: the next day's daily reward)")
        ->check(CLI::Validator(ClockShiftCheck, "HOURS"));
    aApp.add_flag("--offline", aLine.offline,
                  "the device has no network: store, game service, cloud save and leaderboards are out of reach");
    aApp.add_flag("--realtime", aLine.realtime, "pace frames by the wall clock instead of a fixed 1/60 s step");
    // The option is kept so that --quiet can exclude it: giving both is a usage error rather than
    // a matter of which came last.
    CLI::Option* verbose = aApp.add_flag_callback(
        "-v,--verbose", [&aLine] { aLine.verbosity = Verbosity::Verbose; }, "also show the game's info lines");
    aApp.add_flag_callback(
            "-q,--quiet", [&aLine] { aLine.verbosity = Verbosity::Quiet; }, "show errors only")
        ->excludes(verbose);
}

std::string UsageError(const std::string& aError)
{
    // The text carries its own line end, so the caller prints it as it is.
    return "snowboard: " + aError + " (see 'snowboard --help')\n";
}

// One parse into aLine: no exit when the line can run; else what to print, and whether
// an option's value was wrong (the kind of error whose order CLI11 does not keep).
struct Attempt
{
    std::optional<CommandLine::Exit> exit;
    bool misvalued = false;
};

Attempt ParseOnce(const std::vector<std::string>& aArguments, CommandLine& aLine)
{
    // This has to look at the raw arguments before CLI11 does. It is marked as a wrong value so
    // that Parse still searches for an earlier one: in "--seed abc --data=" the error shown is the
    // one about --seed.
    if (const std::string problem = EmptyValue(aArguments); !problem.empty())
    {
        return {CommandLine::Exit{CommandLine::USAGE_ERROR, UsageError(problem)}, true};
    }
    CLI::App app("Runs the game headless and prints what a player would notice.", "snowboard");
    // The function itself is passed, not its result, so the Tracks folder is read only when help
    // is printed.
    app.footer(Footer);
    app.set_version_flag("--version", std::string("snowboard ") + SNOWBOARD_VERSION);
    // No subcommand at all is fine and leaves command at its default, "play"; two are an error.
    app.require_subcommand(0, 1);
    // Options of the whole program are accepted after the command too.
    app.fallthrough();
    // These calls come after fallthrough because CLI11 subcommands inherit that setting when they
    // are created. Added earlier, they would not accept a global option typed after the command,
    // as in "ride all --seed 7".
    AddGlobalOptions(app, aLine);
    AddCommands(app, aLine);
    try
    {
        // CLI11 takes the arguments last first.
        std::vector<std::string> reversed(aArguments.rbegin(), aArguments.rend());
        // Help, version and unexpected arguments all arrive as exceptions derived from ParseError,
        // so their handlers must stand before the general one, or a plain --help would end as a
        // usage error.
        app.parse(reversed);
    }
    catch (const CLI::CallForHelp&)
    {
        return {CommandLine::Exit{CommandLine::SUCCESS, app.help()}};
    }
    catch (const CLI::CallForVersion&)
    {
        return {CommandLine::Exit{CommandLine::SUCCESS, std::string("snowboard ") + SNOWBOARD_VERSION + "\n"}};
    }
    catch (const CLI::ExtrasError&)
    {
        // Passing true collects the leftovers of the subcommands as well as those of the app.
        return {CommandLine::Exit{CommandLine::USAGE_ERROR,
                                  UsageError(UnexpectedArguments(app.remaining(true), aArguments))}};
    }
    catch (const CLI::ParseError& error)
    {
        // Only a failed check or a failed conversion is a wrong value. Other errors, such as a
        // missing operand or two options that exclude each other, are final as CLI11 reports them.
        const bool misvalued = dynamic_cast<const CLI::ValidationError*>(&error) != nullptr ||
                               dynamic_cast<const CLI::ConversionError*>(&error) != nullptr;
        return {CommandLine::Exit{CommandLine::USAGE_ERROR, UsageError(error.what())}, misvalued};
    }
    if (!app.get_subcommands().empty())
    {
        aLine.command = app.get_subcommands().front()->get_name();
    }
    return {};
}

} // namespace

// On success aExit is left untouched; when the result is empty, aExit holds the text and the code.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& aArguments, Exit& aExit)
{
    CommandLine line;
    const Attempt whole = ParseOnce(aArguments, line);
    if (!whole.exit)
    {
        return line;
    }
    // Set before the search below, so the error of the whole line stands if no shorter start fails
    // on a value.
    aExit = *whole.exit;
    if (!whole.misvalued)
    {
        return std::nullopt;
    }
    // CLI11 checks the values in the order the options are defined: the first wrong one
    // given is the one that makes the shortest start of the line fail so.
    for (std::size_t count = 1; count < aArguments.size(); ++count)
    {
        CommandLine start;
        // For "--clock-shift-hours x --seed y" the whole line fails on --seed, which is defined
        // first. The one-word start only lacks a value and is passed over; the two-word start
        // fails on the clock shift, and that error is reported. Each try fills a fresh
        // CommandLine, which is then dropped. The loop stops short of the full line because that
        // was parsed above.
        if (const Attempt prefix = ParseOnce({aArguments.begin(), aArguments.begin() + count}, start); prefix.misvalued)
        {
            aExit = *prefix.exit;
            break;
        }
    }
    return std::nullopt;
}
