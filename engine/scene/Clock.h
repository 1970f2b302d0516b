#pragma once

#include <chrono>

namespace engine
{

// Source of real time for the frame loop. The real clock paces play; the virtual clock
// advances by a fixed amount per frame, so tests, bots and benchmarks are repeatable.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds elapsed since the previous call (the first call gives the first frame's delta).
    virtual double NextFrameDelta() = 0;
};

// With a frame time, each frame waits for its deadline; a frame that ran late sets the
// next deadline from its own end, so a slow frame is never made up by a burst of
// unpaced ones. Without one, frames run as fast as they can.
class RealClock final : public Clock
{
public:
    explicit RealClock(double aFrameSeconds = 0.0);
    double NextFrameDelta() override;

private:
    std::chrono::steady_clock::duration m_frame;
    std::chrono::steady_clock::time_point m_last;
};

class VirtualClock final : public Clock
{
public:
    explicit VirtualClock(double aFrameSeconds = 1.0 / 60.0)
        : m_frameSeconds(aFrameSeconds)
    {
    }
    double NextFrameDelta() override { return m_frameSeconds; }
    void SetFrameSeconds(double aSeconds) { m_frameSeconds = aSeconds; }

private:
    double m_frameSeconds;
};

} // namespace engine
