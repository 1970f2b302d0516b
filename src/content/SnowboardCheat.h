#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

// Registry of the debug cheat menu. Screens register their named cheats while enabled;
// the registry keeps nothing and the menu never opens, so cheats never run.
class SnowboardCheat : public engine::Component
{
    ENGINE_CLASS(SnowboardCheat)

public:
    using Cheat = std::function<void()>;

    static void AddCheat(const std::string& /*cheatName*/, const Cheat& /*cheat*/) {}
    static void RemoveCheat(const std::string& /*cheatName*/) {}
    static void AddKeyCheat(int /*keyCode*/, const Cheat& /*cheat*/) {}
    static void RemoveKeyCheat(int /*keyCode*/) {}
    static bool IsOpen() { return false; }
};
