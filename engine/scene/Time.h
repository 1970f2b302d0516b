#pragma once

#include <cstdint>

namespace engine
{

class Engine;

// The engine's clocks as game code reads them. Scaled values stop while the time scale
// is 0; unscaled values keep running. Inside a fixed step, DeltaTime() and GameTime()
// give the fixed step and the fixed time, as the game expects.
class Time
{
public:
    // Inline: game code reads it many times a frame.
    static float DeltaTime()
    {
        return static_cast<float>(s_state.inFixedStep ? s_state.fixedDeltaTime : s_state.deltaTime);
    }
    static float UnscaledDeltaTime();
    static float GameTime();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float TimeSinceLevelLoad();
    static float FixedDeltaTime();
    static float FixedTime();
    static float TimeScale();
    static std::int64_t FrameCount();
    static bool InFixedTimeStep();

    static void SetTimeScale(float aScale);
    static void SetFixedDeltaTime(float aStep);

private:
    friend class Engine;

    struct State
    {
        double deltaTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double time = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        double levelLoadTime = 0.0;
        double fixedDeltaTime = 0.02;
        double fixedTime = 0.0;
        double timeScale = 1.0;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static State s_state;
};

} // namespace engine
