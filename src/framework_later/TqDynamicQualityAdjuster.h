#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqQualityAdjusterBehaviour.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqQualitySettings.h"

namespace TqGameplay
{

class TqDynamicQualityAdjuster;

// Watches the frame rate for the life of the process and lowers the later
// copy's quality bias by one (re-applying the device's preset) when 5 of the
// last 8 samples are under 24 frames per second. A sample, taken every 0.7 s of
// game time, averages the last 30 frame times; the bias goes no lower than -4.
class TqDynamicQualityAdjuster
    : public TqShared::TqQualityAdjusterBehaviour<TqDynamicQualityAdjuster, TqFrameworkBehaviour, TqQualitySettings>
{
    ENGINE_CLASS(TqDynamicQualityAdjuster)
};

} // namespace TqGameplay
