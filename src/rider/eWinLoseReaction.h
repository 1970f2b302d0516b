/*
 * Orders the end-of-run reactions from worst to best: losses are 1 to 3, wins 4 to 6.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"

// The rider's end-of-run reaction.
enum class eWinLoseReaction
{
    None = 0,
    LoseBad = 1,
    LoseMediocre = 2,
    LoseNotBad = 3,
    WinDecent = 4,
    WinGood = 5,
    WinExcellent = 6,
};

ENGINE_ENUM(eWinLoseReaction, "Tq_SnowboardGame.eWinLoseReaction", None, LoseBad, LoseMediocre, LoseNotBad, WinDecent,
            WinGood, WinExcellent)
