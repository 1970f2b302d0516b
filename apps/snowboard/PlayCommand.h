#pragma once

#include "RideCommand.h"

#include <ostream>

struct CommandLine;

// `snowboard play [--plan FILE] [--mode M] [--track T] [--rider R] [--runs N]`: boots the
// game's first scene and plays a whole session under a player plan, printing what a
// player notices. 0 when the plan played to its end, 1 when it stopped on something that
// never came, 2 for a plan or choice that cannot be used.
int RunPlayCommand(const CommandLine& aLine, const EngineFactory& aMakeEngine, std::ostream& aOut);
