/*
 * Gives the store products fixed numeric values and registers their names for reflection.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

// The store products the game refers to; the bundles are listed alphabetically, not by size.
class IAPKeys
{
public:
    enum class ProductKeys : std::int32_t
    {
        BUNDLE_AMATEUR_EXP = 0,
        BUNDLE_HALL_OF_FAME_EXP = 1,
        BUNDLE_LEGEND_EXP = 2,
        BUNDLE_MASTER_EXP = 3,
        BUNDLE_NOVICE_EXP = 4,
        BUNDLE_POSEUR_EXP = 5,
        BUNDLE_PRO_EXP = 6,
        BUNDLE_SEMI_PRO_EXP = 7,
        BUNDLE_DOUBLE_GEN_EXP = 8,
        BUNDLE_QUAD_GEN_EXP = 9,
        BUNDLE_UNLIMITED_EXP = 10,
        BUNDLE_UNLOCK_LOCATIONS = 11,
        BUNDLE_UNLOCK_BOARDS = 12,
        BUNDLE_UNLOCK_CHARACTERS = 13,
        // The values jump from 13 to 16, so 14 and 15 name no product and this value is not the
        // product count.
        IAP_INVALID = 16,
    };
};
// The macro gets just the names listed here, so a new product needs an entry in this list too.
ENGINE_ENUM(IAPKeys::ProductKeys, "IAPKeys.ProductKeys", BUNDLE_AMATEUR_EXP, BUNDLE_HALL_OF_FAME_EXP, BUNDLE_LEGEND_EXP,
            BUNDLE_MASTER_EXP, BUNDLE_NOVICE_EXP, BUNDLE_POSEUR_EXP, BUNDLE_PRO_EXP, BUNDLE_SEMI_PRO_EXP,
            BUNDLE_DOUBLE_GEN_EXP, BUNDLE_QUAD_GEN_EXP, BUNDLE_UNLIMITED_EXP, BUNDLE_UNLOCK_LOCATIONS,
            BUNDLE_UNLOCK_BOARDS, BUNDLE_UNLOCK_CHARACTERS, IAP_INVALID)
