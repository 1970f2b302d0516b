#pragma once

#include "foundation/TqHashtable.h"
#include "foundation/TqNetworkSerialization.h"

namespace TqGameplay::Support
{

// The later copy carries its tables in the same binary form as the earlier one; the
// codec lives below both.
using TqHashtable = TqShared::TqHashtable;
using TqHashValue = TqShared::TqHashValue;
using TqHashtableEntry = TqShared::TqHashtableEntry;
using TqEnumValue = TqShared::TqEnumValue;
using TqNetworkSerialization = TqShared::TqNetworkSerialization;
using TqNetworkSerializationExtensions = TqShared::TqNetworkSerializationExtensions;

} // namespace TqGameplay::Support
