#pragma once

#include <ostream>

namespace engine
{
class Engine;
} // namespace engine

class SnowboardPlayerProfile;

// After a ride: the results screen of "session_results" as its player reads it. The
// panels, each popup of the chain answered by its button, the career and experience
// rolls, then a press of continue and the scene it leads to; the profile's totals before
// and after. False when the screen never showed or never let the player go on.
bool ShowResultsScreen(engine::Engine& aEngine, std::ostream& aOut);
