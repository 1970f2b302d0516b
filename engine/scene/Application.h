#pragma once

#include <string>

namespace engine
{

// Application-wide state as game code reads it.
class Application
{
public:
    // True from the moment the application starts to quit, also inside disable hooks.
    static bool IsQuitting();
    static bool IsPlaying() { return true; }
    static bool IsEditor() { return false; }
    static void Quit();
    static const std::string& Version();
    static void SetVersion(std::string aVersion);
};

} // namespace engine
