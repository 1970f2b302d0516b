#pragma once

#include "content/eSnowboardGameMode.h"

#include <memory>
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
    static constexpr const char* EXIT_SCENE = "DemoExit";

    // Loads the scene with the ride pending; false (after the loader's log line) when it
    // does not load.
    static bool Start(const std::string& aScene, double aMinutes, std::unique_ptr<SnowboardPlayerProfile> aProfile);
    // The game mode of a content track's scene; Freestyle for any other scene.
    static eSnowboardGameMode ModeOf(const std::string& aScene);
    // The player skips the intro on every HUD of the running game.
    static void SkipIntro();
    // The rider of the running game's first controller that has one, or null.
    static SnowboardPawn* FindRider();
};
