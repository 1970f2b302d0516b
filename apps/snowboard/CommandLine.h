#pragma once

#include <optional>
#include <string>
#include <vector>

// The options of `snowboard`, parsed once at start-up.
struct CommandLine
{
    std::string command = "testtrack";
    // The operand of a command that takes one (the track scene of track and drop).
    std::string argument;
    // Frame limit; 0 takes the command's own (a whole session for testtrack).
    int frames = 0;
    float timeLimitMinutes = 0.25f;
    // Whether --time-limit was given (the ride has its own default).
    bool timeLimitSet = false;
    // The ride's input script; empty takes the default one.
    std::string input;
    double frameSeconds = 1.0 / 60.0;
    bool realtime = false;
    // The ride prints the menu events its input raises.
    bool menuEvents = false;
    std::string assets;
    std::string data;
    unsigned seed = 1;
    bool help = false;
    bool version = false;

    // Null and an error text in aError when the arguments do not parse.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& aArguments, std::string& aError);
    static const char* Usage();
};
