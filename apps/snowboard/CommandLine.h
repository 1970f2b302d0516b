#pragma once

#include "engine/localization/LanguageCode.h"

#include <optional>
#include <string>
#include <vector>

// How much of the log reaches the console.
enum class Verbosity
{
    Quiet,   // errors only
    Normal,  // warnings and errors
    Verbose, // everything
};

// The options of `snowboard`, parsed once at start-up.
struct CommandLine
{
    // Exit codes shared by every command.
    static constexpr int SUCCESS = 0;
    static constexpr int RUN_FAILED = 1;
    static constexpr int USAGE_ERROR = 2;

    // What the parser asks of main instead of a command: help or version text on stdout
    // with code 0, or a one-line usage error on stderr with code 2.
    struct Exit
    {
        int code = SUCCESS;
        std::string text;
    };

    std::string command = "play";
    // The operand of a command that takes one (the track scene of track, drop and ride).
    std::string argument;
    // Frame limit; 0 takes the command's own (a whole session for testtrack).
    int frames = 0;
    float timeLimitMinutes = 0.25f;
    // Whether --time-limit was given (the ride has its own default).
    bool timeLimitSet = false;
    // The ride's input script; empty takes the default one.
    std::string input;
    // The quality preset of the ride (Low, Med, High or Ultra); empty for the device's own.
    std::string quality;
    // The ride prints its report of figures per track.
    bool report = false;
    double frameSeconds = 1.0 / 60.0;
    bool realtime = false;
    // The ride prints the menu events its input raises.
    bool menuEvents = false;
    // The ride prints each sound starting and stopping.
    bool sounds = false;
    bool cameras = false;
    std::string assets;
    std::string data;
    unsigned seed = 1;
    Verbosity verbosity = Verbosity::Normal;
    // leaderboard: post a score record instead of listing the local boards.
    bool post = false;
    // The score to post; negative takes the best local score of the track.
    long long score = -1;
    // Leaderboard server host (and ":port") in place of the configured one.
    std::string server;
    // The device profile the headless platform plays; empty: a desktop.
    std::string device;
    // platform: the product key to buy, and the store's answer to it.
    std::string purchase;
    std::string outcome;
    // The language of this session's texts and numbers, in place of the profile's.
    std::optional<engine::LanguageCode> language;
    // platform: watch a rewarded video through the ad mediator.
    bool watchVideo = false;
    // Hours the platform's clock is moved by (the daily reward's calendar).
    float clockShiftHours = 0.0f;
    // The device starts without a network (a plan's {"network": "on"} brings it back).
    bool offline = false;
    // play: the player plan, and what it chooses in place of the plan's own choices.
    std::string plan;
    std::string mode;
    std::string track;
    std::string rider;
    int runs = 1;
    // The first scene to load (empty: the intro scene).
    std::string scene;

    // The parsed line, or what to print and the code to exit with.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& aArguments, Exit& aExit);
};
