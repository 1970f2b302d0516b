/*
 * Builds an engine on a virtual clock and destroys it while the log capture still lives.
 */
#include "support/TestWorld.h"

#include "engine/scene/Clock.h"

namespace test
{

TestWorld::TestWorld(double aFrameSeconds)
    : m_engine(std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(aFrameSeconds)))
{
}

TestWorld::~TestWorld()
{
    m_engine.reset();
}

} // namespace test
