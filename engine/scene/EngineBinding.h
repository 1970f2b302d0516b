#pragma once

#include "engine/scene/Engine.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace engine
{

// Ties an engine area's process-wide state to the running engine: the area's frame
// hooks are added once per engine, and the area hears when that engine is gone (its
// hooks are freed with it) so the next engine starts from fresh state. Each area keeps
// one static binding.
class EngineBinding
{
public:
    using Hook = std::pair<FramePhase, std::function<void()>>;

    // Adds the hooks to the running engine unless this binding already did; true when it
    // did just now, false without an engine. aOnEngineGone runs when that engine goes.
    bool Bind(std::initializer_list<Hook> aHooks, std::function<void()> aOnEngineGone = {});
    // Frequent callers test this first: building the hooks costs more than the test.
    bool IsBound() const { return m_bound; }

private:
    bool m_bound = false;
};

} // namespace engine
