#pragma once

#include <ostream>
#include <string>

namespace engine
{
class Engine;
} // namespace engine

// `snowboard ui [PLAN]`: opens the popup screen in the UI showcase scene and plays the
// plan (default UiPlans/popups.json), printing each popup as a player sees it, every
// press and the callback it sent. 0 when the whole plan played.
int RunUiCommand(engine::Engine& aEngine, const std::string& aPlan, std::ostream& aOut);
