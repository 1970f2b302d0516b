#pragma once

#include "foundation/TqHashSerialization.h"
#include "framework_later/support/TqNetworkSerialization.h"

namespace TqGameplay::Support
{

// Objects to field tables and back, as the earlier copy does it.
using TqHashSerialization = TqShared::TqHashSerialization;

} // namespace TqGameplay::Support
