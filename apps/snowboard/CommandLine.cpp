#include "CommandLine.h"

#include <charconv>

namespace
{

// Upper bound for --frames, so a typo cannot keep a headless run busy for days.
constexpr int MAX_FRAMES = 10'000'000;

template <class T>
bool ParseNumber(const std::string& aText, T& aValue)
{
    const char* end = aText.data() + aText.size();
    const auto result = std::from_chars(aText.data(), end, aValue);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& aArguments, std::string& aError)
{
    CommandLine line;
    bool hasCommand = false;
    for (std::size_t i = 0; i < aArguments.size(); ++i)
    {
        const std::string& arg = aArguments[i];
        const bool hasValue = i + 1 < aArguments.size();
        auto value = [&]() -> const std::string& { return aArguments[++i]; };
        if (arg == "--help" || arg == "-h")
        {
            line.help = true;
        }
        else if (arg == "--version")
        {
            line.version = true;
        }
        else if (arg == "--realtime")
        {
            line.realtime = true;
        }
        else if (arg == "--frames" && hasValue)
        {
            if (!ParseNumber(value(), line.frames) || line.frames < 0 || line.frames > MAX_FRAMES)
            {
                aError = "--frames takes a whole number from 0 to " + std::to_string(MAX_FRAMES);
                return std::nullopt;
            }
        }
        else if (arg == "--time-limit" && hasValue)
        {
            if (!ParseNumber(value(), line.timeLimitMinutes) || !(line.timeLimitMinutes > 0.0f))
            {
                aError = "--time-limit takes a positive number of minutes";
                return std::nullopt;
            }
            line.timeLimitSet = true;
        }
        else if (arg == "--seed" && hasValue)
        {
            if (!ParseNumber(value(), line.seed))
            {
                aError = "--seed takes a whole number";
                return std::nullopt;
            }
        }
        else if (arg == "--assets" && hasValue)
        {
            line.assets = value();
        }
        else if (arg == "--input" && hasValue)
        {
            line.input = value();
        }
        else if (arg == "--data" && hasValue)
        {
            line.data = value();
        }
        else if (!arg.empty() && arg[0] != '-' && !hasCommand)
        {
            line.command = arg;
            hasCommand = true;
        }
        else if (!arg.empty() && arg[0] != '-' && line.argument.empty())
        {
            line.argument = arg;
        }
        else
        {
            aError = "unknown option or missing value: " + arg;
            return std::nullopt;
        }
    }
    return line;
}

const char* CommandLine::Usage()
{
    return "usage: snowboard [COMMAND] [OPTIONS]\n"
           "\n"
           "Runs the game headless and prints what a player would notice.\n"
           "\n"
           "commands:\n"
           "  demo              run the engine's demo scene\n"
           "  testtrack         play one run on the test track: countdown, time limit, replay, exit\n"
           "                    (the default)\n"
           "  track NAME        build a track scene; print its length, drop, features and triangles\n"
           "  drop NAME         slide a test body down a track from its start; print where it stops\n"
           "  profile           start the game once and show the saved profile and the content\n"
           "  ride NAME|all     put a rider on a track (or on every track in turn) under an input\n"
           "                    script; print its mode changes, jumps, landings, grinds, bails and\n"
           "                    respawns, and a summary\n"
           "  ui [PLAN]         open the popup screen and play a UI plan (default\n"
           "                    UiPlans/popups.json): each popup as shown, each press and callback\n"
           "\n"
           "options:\n"
           "  --frames N        frames to run (default: demo 300, testtrack until the session ends)\n"
           "  --time-limit MIN  the run's time limit in minutes (default: testtrack 0.25, ride 1)\n"
           "  --input FILE      the ride's input script (default InputScripts/ride_cruise.json)\n"
           "  --realtime        pace frames by the wall clock instead of a fixed 1/60 s step\n"
           "  --seed N          seed of the game's random generator (default 1)\n"
           "  --assets PATH     assets folder (default: the one built with the game)\n"
           "  --data PATH       folder for stored settings and profiles\n"
           "  --version         print the version and exit\n"
           "  --help            print this text and exit\n";
}
