/*
 * Hands out the engine's one set of clock values, kept as doubles and narrowed to float only on
 * return. Nothing here advances a clock; the setters change just the time scale and the fixed
 * step, each after a range check.
 */
#include "engine/scene/Time.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine
{

namespace
{
// Below this a fixed step would spin the frame loop; the engine refuses it.
constexpr double MIN_FIXED_STEP = 0.0001;
} // namespace

Time::State Time::s_state;

float Time::UnscaledDeltaTime()
{
    return static_cast<float>(s_state.unscaledDeltaTime);
}

float Time::GameTime()
{
    return static_cast<float>(s_state.inFixedStep ? s_state.fixedTime : s_state.time);
}

float Time::UnscaledTime()
{
    return static_cast<float>(s_state.unscaledTime);
}

float Time::RealtimeSinceStartup()
{
    return static_cast<float>(s_state.realtime);
}

float Time::TimeSinceLevelLoad()
{
    // Subtracts in double before narrowing, so a short span late in a long run keeps its
    // precision.
    return static_cast<float>(s_state.time - s_state.levelLoadTime);
}

float Time::FixedDeltaTime()
{
    return static_cast<float>(s_state.fixedDeltaTime);
}

float Time::FixedTime()
{
    return static_cast<float>(s_state.fixedTime);
}

float Time::TimeScale()
{
    return static_cast<float>(s_state.timeScale);
}

std::int64_t Time::FrameCount()
{
    return s_state.frameCount;
}

bool Time::InFixedTimeStep()
{
    return s_state.inFixedStep;
}

void Time::SetTimeScale(float aScale)
{
    // NaN would pass the sign test, hence the finite check. Zero is accepted and pauses scaled
    // time.
    if (!std::isfinite(aScale) || aScale < 0.0f)
    {
        Log::Warning("Time: time scale must be finite and not negative; keeping " + std::to_string(s_state.timeScale));
        return;
    }
    s_state.timeScale = aScale;
}

void Time::SetFixedDeltaTime(float aStep)
{
    // A step of 0.00005 is refused and the previous one stays.
    if (!std::isfinite(aStep) || aStep < MIN_FIXED_STEP)
    {
        Log::Warning("Time: fixed step too small; keeping " + std::to_string(s_state.fixedDeltaTime));
        return;
    }
    s_state.fixedDeltaTime = aStep;
}

} // namespace engine
