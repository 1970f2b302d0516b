#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <functional>
#include <set>
#include <string>

// Registry of the debug cheat menu. Screens register their named cheats while enabled;
// the menu never opens, so cheats never run: the registry keeps their names only, for
// whoever asks which cheats a screen offers.
class SnowboardCheat : public engine::Component
{
    ENGINE_CLASS(SnowboardCheat)

public:
    using Cheat = std::function<void()>;

    static void AddCheat(const std::string& cheatName, const Cheat& /*cheat*/) { s_names.insert(cheatName); }
    static void RemoveCheat(const std::string& cheatName) { s_names.erase(cheatName); }
    static bool IsRegistered(const std::string& aCheatName) { return s_names.contains(aCheatName); }
    static void AddKeyCheat(int /*keyCode*/, const Cheat& /*cheat*/) {}
    static void RemoveKeyCheat(int /*keyCode*/) {}
    static bool IsOpen() { return false; }

private:
    static inline std::set<std::string> s_names;
};
