#pragma once

#include "foundation/TqQualityAdjusterBehaviour.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqQualitySettings.h"

namespace Tq_GameplayFramework
{

class TqDynamicQualityAdjuster;

// Watches the frame rate for the life of the process and lowers the quality bias by one
// (re-applying the device's preset) when 5 of the last 8 samples are under 24 frames per
// second. A sample, taken every 0.7 s of game time, averages the last 30 frame times.
class TqDynamicQualityAdjuster
    : public TqShared::TqQualityAdjusterBehaviour<TqDynamicQualityAdjuster, TqFrameworkBehaviour, TqQualitySettings>
{
    ENGINE_CLASS(TqDynamicQualityAdjuster)
};

} // namespace Tq_GameplayFramework
