#pragma once

#include "foundation/TqHashSerialization.h"
#include "framework/TqHashtable.h"

namespace Tq_GameplayFramework
{

using TqHashSerialization = TqShared::TqHashSerialization;

} // namespace Tq_GameplayFramework
