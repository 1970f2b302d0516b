#pragma once

#include "foundation/TqOverscanHelper.h"

namespace TqGameplay::Support
{

// The TV safe area of 5 % on each side, the fitting of renderers into it and its debug
// drawing: the same geometry as the earlier copy, shared below both.
using TqShared::eOverscanAxis, TqShared::TqCameraDrawOverscan, TqShared::TqOverscanContainer,
    TqShared::TqOverscanHelper;

} // namespace TqGameplay::Support
