#pragma once

#include "CommandLine.h"

#include <ostream>

namespace engine
{
class Engine;
} // namespace engine

class SnowboardGameDatabase;

// The local boards as the leaderboard screen would show them: every track board that has
// rows, the best-combo board and the career board, each highest first, 15 rows at most.
void PrintLocalLeaderboards(std::ostream& aOut, const SnowboardGameDatabase& aDatabase);

// The `leaderboard` command: prints the local boards; with --post it forms the score
// record of the main player for the track (argument, default the first freestyle track),
// posts it to the configured leaderboard server and prints the reply's outcome.
int RunLeaderboardCommand(const CommandLine& aLine, engine::Engine& aEngine, std::ostream& aOut);
