#pragma once

#include "foundation/TqSpawnInfo.h"

namespace TqGameplay
{

// Where a pawn enters the run and how fast it starts.
using TqSpawnInfo = TqShared::TqSpawnInfo;

} // namespace TqGameplay
