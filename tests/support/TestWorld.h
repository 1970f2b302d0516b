#pragma once

#include "engine/scene/Engine.h"

#include "support/LogCapture.h"

#include <memory>

namespace test
{

// A fresh engine on a virtual clock for one test. The default frame is one fixed step
// long (0.02 s), so each frame runs exactly one fixed step.
class TestWorld
{
public:
    explicit TestWorld(double aFrameSeconds = 0.02);
    ~TestWorld();

    engine::Engine& Engine() { return *m_engine; }
    void Step(int aFrames = 1) { m_engine->RunFrames(aFrames); }
    LogCapture& Logs() { return m_logs; }

private:
    LogCapture m_logs;
    std::unique_ptr<engine::Engine> m_engine;
};

} // namespace test
