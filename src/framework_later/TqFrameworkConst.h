#pragma once

#include "foundation/TqRunRecords.h"

namespace TqGameplay
{

// The framework event names, and two profile key names kept for derived profile code.
struct TqFrameworkConst : TqPattern::TqFrameworkEventNames
{
};

} // namespace TqGameplay
