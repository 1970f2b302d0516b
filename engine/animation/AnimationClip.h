#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include <string>
#include <vector>

namespace engine
{

// What happens when a clip's time passes its length. Default defers to the clip (and
// behaves as Once on a clip).
enum class WrapMode
{
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};
ENGINE_ENUM(WrapMode, "Engine.WrapMode", Default, Once, Clamp, Loop, PingPong, ClampForever)

// A call by method name at a time of a clip. When the receiving method takes an
// argument it gets the text parameter if that is set, else the int parameter if that
// is not zero, else the float parameter.
struct AnimationEvent
{
    ENGINE_RECORD(AnimationEvent)

    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// A clip as data: a name, a length in seconds and its events. No curves headless.
struct AnimationClip
{
    ENGINE_RECORD(AnimationClip)

    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events;
};

} // namespace engine
