#pragma once

#include "foundation/TqOverscanHelper.h"

namespace Tq_GameplayFramework::Support
{

using eOverscanAxis = TqShared::eOverscanAxis;
using TqCameraDrawOverscan = TqShared::TqCameraDrawOverscan;
using TqOverscanContainer = TqShared::TqOverscanContainer;
using TqOverscanHelper = TqShared::TqOverscanHelper;

} // namespace Tq_GameplayFramework::Support
