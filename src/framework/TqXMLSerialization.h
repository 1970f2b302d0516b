#pragma once

#include "foundation/TqXMLSerialization.h"

namespace Tq_GameplayFramework::Support
{

using TqXMLSerialization = TqShared::TqXMLSerialization;

} // namespace Tq_GameplayFramework::Support
