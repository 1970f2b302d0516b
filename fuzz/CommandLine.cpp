// The command line: the input is an argument vector (the arguments after the program's
// name, each ended by a NUL byte or the input's end), parsed as `snowboard` parses it.
// The parse either gives a line of a known command, its counts in their ranges, or says
// what to print and exits 0 (help, version) or 2 (a usage error, ending its line).
#include "CommandLine.h"

#include "support/FuzzSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr std::array<std::string_view, 11> COMMANDS = {"play",    "demo", "testtrack",   "track",    "tracks", "drop",
                                                       "profile", "ui",   "leaderboard", "platform", "ride"};

std::vector<std::string> Arguments(std::string_view aText)
{
    std::vector<std::string> arguments;
    while (!aText.empty())
    {
        const std::size_t end = std::min(aText.find('\0'), aText.size());
        arguments.emplace_back(aText.substr(0, end));
        aText.remove_prefix(std::min(end + 1, aText.size()));
    }
    return arguments;
}

bool IsSound(const CommandLine& aLine)
{
    return std::find(COMMANDS.begin(), COMMANDS.end(), aLine.command) != COMMANDS.end() && aLine.frames >= 0 &&
           aLine.runs >= 1 && std::isfinite(aLine.timeLimitMinutes) && aLine.timeLimitMinutes > 0.0f &&
           aLine.frameSeconds > 0.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    CommandLine::Exit exit;
    const std::optional<CommandLine> line = CommandLine::Parse(Arguments(fuzz::Text(aData, aSize)), exit);
    if (line)
    {
        if (!IsSound(*line))
        {
            std::abort();
        }
        return 0;
    }
    const bool known = exit.code == CommandLine::SUCCESS || exit.code == CommandLine::USAGE_ERROR;
    if (!known || exit.text.empty() || exit.text.back() != '\n')
    {
        std::abort();
    }
    return 0;
}
