#pragma once

#include "engine/math/Color.h"

#include <deque>
#include <string>
#include <string_view>

namespace engine
{
class SceneObject;
} // namespace engine

// Colour-tagged debug lines of the HUD, menus and local leaderboard. They are built and
// dropped: release play writes none of them.
class TqDebug
{
public:
    static constexpr std::size_t maxQueueSize = 100;

    static void Log(std::string_view str, engine::Color col);
    static void Log(std::string_view str, const engine::SceneObject* go = nullptr);
    static void ConditionLog(std::string_view str, bool condition);
    // The red, green and blue bytes as six upper-case hex digits.
    static std::string ColorToHex(engine::Color color);
    // The queued texts, newest first, each followed by a line break.
    static std::string GetLog();

private:
    static inline std::deque<std::string> m_queue;
};
