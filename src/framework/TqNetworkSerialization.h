#pragma once

#include "foundation/TqNetworkSerialization.h"
#include "framework/TqHashtable.h"

namespace Tq_GameplayFramework::Support
{

using TqNetworkSerialization = TqShared::TqNetworkSerialization;
using TqNetworkSerializationExtensions = TqShared::TqNetworkSerializationExtensions;

} // namespace Tq_GameplayFramework::Support
