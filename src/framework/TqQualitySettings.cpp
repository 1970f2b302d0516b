/*
 * Instantiates the quality table's template once, with the adjuster's header included.
 */
#include "framework/TqQualitySettings.h"

#include "framework/TqDynamicQualityAdjuster.h"

template class TqShared::TqQualitySettingsOf<Tq_GameplayFramework::TqDynamicQualityAdjuster,
                                             TqShared::TqQualityPresets::eUltraTextures::Always>;
