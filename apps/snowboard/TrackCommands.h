#pragma once

#include <ostream>
#include <string>

namespace engine
{
class Engine;
} // namespace engine

// `snowboard track NAME`: builds the track scene and prints its summary.
int RunTrackCommand(const std::string& aScene, std::ostream& aOut);
// `snowboard tracks`: builds every track of the content database in turn and prints a
// line each with its mode, length and features.
int RunTracksCommand(std::ostream& aOut);
// `snowboard drop NAME`: builds the track scene, slides the test body down it from the
// start and prints where it stopped; 0 when it reached the finish.
int RunDropCommand(engine::Engine& aEngine, const std::string& aScene, std::ostream& aOut);
