/*
 * Numbers the ad placements, from banner sizes to reward videos, and repeats the names for the
 * engine's enum reflection.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

namespace TqMediation
{

// The key of the ad networks' placement tables.
enum class ePlacementId : std::int32_t
{
    // Only this value is written out; the rest count up from it, so AdSize_320x50 is 1. Inserting
    // a placement in the middle renumbers those after it, which would change the meaning of
    // numbers already stored.
    None = 0,
    AdSize_320x50,
    AdSize_320x250,
    AdSize_Tablet_320x50,
    AdSize_Tablet_468x60,
    AdSize_Tablet_320x250,
    AdSize_Tablet_728x90,
    AdSize_Tablet_1024x768,
    AdMobInterstitialId,
    AdSize_500x130,
    AdSize_292x60,
    AdSize_300x250,
    AdSize_250x250,
    AdSize_160x600,
    AdSize_WP,
    AdSize_AdDuplexInterstitial,
    AdSize_300x50,
    AdSize_SmaatoInterstitial,
    AdSize_120x600,
    AdSize_480x80,
    AdSize_300x600,
    PubCenterVideo,
    RewardVideo,
    RewardVideoTablet,
    OfferWall,
    RewardVideoTwo,
    RewardVideoTabletTwo,
    // Follows the last placement by itself and comes to 27, with None counted.
    qty,
};

// This list doesn't follow the enum: a new placement must be named here too.
ENGINE_ENUM(TqMediation::ePlacementId, "TqMediation.ePlacementId", None, AdSize_320x50, AdSize_320x250,
            AdSize_Tablet_320x50, AdSize_Tablet_468x60, AdSize_Tablet_320x250, AdSize_Tablet_728x90,
            AdSize_Tablet_1024x768, AdMobInterstitialId, AdSize_500x130, AdSize_292x60, AdSize_300x250, AdSize_250x250,
            AdSize_160x600, AdSize_WP, AdSize_AdDuplexInterstitial, AdSize_300x50, AdSize_SmaatoInterstitial,
            AdSize_120x600, AdSize_480x80, AdSize_300x600, PubCenterVideo, RewardVideo, RewardVideoTablet, OfferWall,
            RewardVideoTwo, RewardVideoTabletTwo, qty)

} // namespace TqMediation
