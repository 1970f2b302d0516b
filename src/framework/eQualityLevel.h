#pragma once

#include "platform/TqQualityPresets.h"

namespace Tq_GameplayFramework
{

using eQualityLevel = TqShared::eQualityLevel;

} // namespace Tq_GameplayFramework
