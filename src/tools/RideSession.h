#pragma once

#include "framework/eSnowboardGameMode.h"

#include <memory>
#include <optional>
#include <string>

class SnowboardPawn;
class SnowboardPlayerProfile;

// One ride of the shipped rider on a track scene, as the ride command, its benchmark and
// the ride tests start it: a player with the given profile, the ride rules with their own
// time limit, the track's game mode. Input is the caller's (the engine's input backend).
class RideSession
{
public:
    static constexpr const char* RULES = "RideRules";
    // An empty scene: the command's test-track demo keeps "DemoExit", whose reporter class
    // only the command registers.
    static constexpr const char* EXIT_SCENE = "RideExit";

    // Loads the scene with the ride pending; false (after the loader's log line) when it
    // does not load.
    static bool Start(const std::string& aScene, double aMinutes, std::unique_ptr<SnowboardPlayerProfile> aProfile);
    // A run of a content track under its own game mode's rules object (any other scene
    // gets the ride rules); the time limit is the track's unless minutes are given.
    static bool StartRun(const std::string& aScene, std::optional<double> aMinutes,
                         std::unique_ptr<SnowboardPlayerProfile> aProfile);
    // The minutes a run of the scene lasts at most: the given ones, else the longest of
    // the loaded track's time limits.
    static double RunMinutes(std::optional<double> aMinutes);
    // The game mode of a content track's scene; Freestyle for any other scene.
    static eSnowboardGameMode ModeOf(const std::string& aScene);
    // For tools and tests that do not play the intro: every HUD of the running game skips
    // it at once, its fade taken as done, so the countdown begins now. A player leaves
    // the intro through the HUD instead (a tap, the skip key, the fly-by's end).
    static void SkipIntro();
    // The rider of the running game's first controller that has one, or null.
    static SnowboardPawn* FindRider();
};
