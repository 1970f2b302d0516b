#pragma once

#include "foundation/TqHashtable.h"
#include "framework/TqNetworkHash.h"

namespace Tq_GameplayFramework
{

using TqHashtable = TqShared::TqHashtable;
using TqHashValue = TqShared::TqHashValue;
using TqHashtableEntry = TqShared::TqHashtableEntry;

// A replication message's data as a table.
TqHashtable ToHashtable(const TqNetworkTable& aTable);

} // namespace Tq_GameplayFramework
