/*
 * Formats debug text with colour tags and reads back the queued lines; the tagged text is
 * discarded as soon as it is built.
 */
#include "foundation/TqDebug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{

constexpr float BYTE_MAX = 255.0f;

int Byte(float aChannel)
{
    // Clamping keeps each channel to two hex digits, as 2.0 would otherwise become 510, or 1FE. A
    // channel of 0.5 gives 127.5, rounded to 128, or 80.
    return static_cast<int>(std::lround(std::clamp(aChannel, 0.0f, 1.0f) * BYTE_MAX));
}

} // namespace

void TqDebug::Log(std::string_view str, engine::Color col)
{
    const std::string tagged = "<color=#" + ColorToHex(col) + ">" + std::string(str) + "</color>";
    static_cast<void>(tagged);
}

void TqDebug::Log(std::string_view /*str*/, const engine::SceneObject* /*go*/) {}

void TqDebug::ConditionLog(std::string_view str, bool condition)
{
    Log(str, condition ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

std::string TqDebug::ColorToHex(engine::Color color)
{
    char text[8];
    std::snprintf(text, sizeof(text), "%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b));
    return text;
}

std::string TqDebug::GetLog()
{
    std::string text;
    for (auto line = m_queue.rbegin(); line != m_queue.rend(); ++line)
    {
        text += *line + "\n";
    }
    return text;
}
