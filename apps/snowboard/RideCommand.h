#pragma once

#include <functional>
#include <memory>
#include <ostream>

namespace engine
{
class Engine;
} // namespace engine

struct CommandLine;

using EngineFactory = std::function<std::unique_ptr<engine::Engine>()>;

// `snowboard ride NAME|all [--input SCRIPT] [--report]`: puts a rider on the track (or on every
// track of the content database in turn) under the input script, plays one run and
// prints what the rider does and a summary (with --report, only the summary and the
// report figures). 0 when a rider rode every track.
int RunRideCommand(const CommandLine& aLine, const EngineFactory& aMakeEngine, std::ostream& aOut);
