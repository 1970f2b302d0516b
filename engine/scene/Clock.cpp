/*
 * Paces frames on the steady clock, sleeping until one frame time after the previous frame's end
 * and returning the time that really passed.
 */
#include "engine/scene/Clock.h"

#include <thread>

namespace engine
{

// Zero or negative frame times become 0, which puts the deadline at the previous time, so no sleep
// happens. The first delta counts from this construction.
RealClock::RealClock(double aFrameSeconds)
    : m_frame(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(aFrameSeconds > 0.0 ? aFrameSeconds : 0.0)))
    , m_last(std::chrono::steady_clock::now())
{
}

double RealClock::NextFrameDelta()
{
    auto now = std::chrono::steady_clock::now();
    if (const auto deadline = m_last + m_frame; now < deadline)
    {
        std::this_thread::sleep_until(deadline);
        // Read again because a sleep may overrun; the delta then includes the overrun.
        now = std::chrono::steady_clock::now();
    }
    const double delta = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    return delta;
}

} // namespace engine
