#pragma once

#include "foundation/TqSecuredLong.h"

namespace TqGameplay::Support
{

// The masked 64-bit value and its "key,data" XML text, shared with the earlier copy.
using TqSecuredLong = TqShared::TqSecuredLong;

} // namespace TqGameplay::Support
