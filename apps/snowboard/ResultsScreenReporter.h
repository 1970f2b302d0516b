#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <ostream>

namespace engine
{
class Engine;
} // namespace engine

class SessionResultHandler;
class SnowboardPlayerProfile;

// After a ride: the results screen of "session_results" as its player reads it. The
// panels, each popup of the chain answered by its button, the career and experience
// rolls, then a press of continue and the scene it leads to; the profile's totals before
// and after. False when the screen never showed or never let the player go on.
bool ShowResultsScreen(engine::Engine& aEngine, std::ostream& aOut);

// In a session a plan drives: the results screen's panels as it opens, then the career
// and experience it rolled and the profile's totals, without pressing anything.
class ResultsScreenWatcher : public engine::Component
{
    ENGINE_CLASS(ResultsScreenWatcher)

public:
    void LateUpdate() override;
    void SetOutput(std::ostream* aOut) { m_out = aOut; }

private:
    std::ostream* m_out = nullptr;
    engine::Ref<SessionResultHandler> m_screen;
    bool m_rolled = false;
};
