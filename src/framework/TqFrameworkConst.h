#pragma once

#include "foundation/TqRunRecords.h"

namespace Tq_GameplayFramework
{

// The framework event names every framework component may receive (the resize event
// carries a one-element array: the new UI scale as a Vector3), and the profile names of
// the saved profile store (the main player's profile is saved under PROFILE_KEY_LIST).
struct TqFrameworkConst : TqPattern::TqFrameworkEventNames
{
};

} // namespace Tq_GameplayFramework
