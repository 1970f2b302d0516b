/*
 * Holds the one explicit instantiation that the header's extern template declaration relies on.
 */
#include "framework_later/TqQualitySettings.h"

#include "framework_later/TqDynamicQualityAdjuster.h"

template class TqShared::TqQualitySettingsOf<TqGameplay::TqDynamicQualityAdjuster,
                                             TqShared::TqQualityPresets::eUltraTextures::KeptOnLeiaLoft>;
