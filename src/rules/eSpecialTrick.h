#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

// The named special tricks, in the order of their points in the scoring definition;
// qty is their number.
enum class eSpecialTrick : std::int32_t
{
    none = -1,
    crippler = 0,
    wild_cat = 1,
    tamedog = 2,
    mctwist = 3,
    haakon_flip = 4,
    lando_roll = 5,
    misty_flip = 6,
    chicane = 7,
    rodeo_flip = 8,
    ninety_roll = 9,
    chucky_flip = 10,
    rip_flip = 11,
    sato_flip = 12,
    corkscrew = 13,
    qty = 14,
};

ENGINE_ENUM(eSpecialTrick, "eSpecialTrick", none, crippler, wild_cat, tamedog, mctwist, haakon_flip, lando_roll,
            misty_flip, chicane, rodeo_flip, ninety_roll, chucky_flip, rip_flip, sato_flip, corkscrew, qty)
