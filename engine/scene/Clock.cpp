#include "engine/scene/Clock.h"

namespace engine
{

RealClock::RealClock()
    : m_last(std::chrono::steady_clock::now())
{
}

double RealClock::NextFrameDelta()
{
    const auto now = std::chrono::steady_clock::now();
    const double delta = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    return delta;
}

} // namespace engine
