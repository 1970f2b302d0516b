#pragma once

#include "platform/TqQualitySettingsOf.h"

namespace TqGameplay
{

using eQualityLevel = TqShared::eQualityLevel;

class TqDynamicQualityAdjuster;

// The later copy's own static quality table, filled from the device class's
// preset. The presets are shared with the earlier copy; this table and its bias
// are not, so the two copies never see each other's choices. On a LeiaLoft
// device the Ultra preset leaves the engine's texture settings as they are.
class TqQualitySettings
    : public TqShared::TqQualitySettingsOf<TqDynamicQualityAdjuster,
                                           TqShared::TqQualityPresets::eUltraTextures::KeptOnLeiaLoft>
{
};

} // namespace TqGameplay

extern template class TqShared::TqQualitySettingsOf<TqGameplay::TqDynamicQualityAdjuster,
                                                    TqShared::TqQualityPresets::eUltraTextures::KeptOnLeiaLoft>;
