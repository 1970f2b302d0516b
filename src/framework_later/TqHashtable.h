#pragma once

#include "framework_later/support/TqNetworkSerialization.h"

namespace TqGameplay
{

// The table that replication messages carry, as the framework's own classes name it.
using TqHashtable = Support::TqHashtable;
using TqHashValue = Support::TqHashValue;

} // namespace TqGameplay
