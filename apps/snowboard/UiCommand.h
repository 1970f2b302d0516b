#pragma once

#include "engine/localization/LanguageCode.h"

#include <optional>
#include <ostream>
#include <string>

namespace engine
{
class Engine;
} // namespace engine

// `snowboard ui [PLAN]`: opens the popup screen in the UI showcase scene and plays the
// plan (default UiPlans/popups.json), printing each popup as a player sees it, every
// press and the callback it sent, with the language and the music of the menus. The game's
// start-up runs first, so the profile's language holds unless aLanguage is given. A plan
// that names a "scene" of the game plays there instead, after the platform services
// started as the loading screen starts them; it may set the profile's "experience" and the
// headless store's answer per product ("store": {KEY: complete|cancel|fail|never}), and
// every change of the experience and of the next run's rider, outfit, board and stats is
// printed. 0 when the whole plan played.
int RunUiCommand(engine::Engine& aEngine, const std::string& aPlan, std::optional<engine::LanguageCode> aLanguage,
                 std::ostream& aOut);
