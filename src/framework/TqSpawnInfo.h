#pragma once

#include "foundation/TqSpawnInfo.h"

namespace Tq_GameplayFramework
{

using TqSpawnInfo = TqShared::TqSpawnInfo;

} // namespace Tq_GameplayFramework
