#pragma once

#include "content/SnowboardDefinition.h"

// Tuning of the big-head rider modifier.
class SnowboardModifierDefinition : public SnowboardDefinition
{
    ENGINE_RECORD(SnowboardModifierDefinition)

public:
    float BigHeadScale() const { return bigHeadScale; }
    int BigHeadLogoTapCount() const { return bigHeadLogoTapCount; }

    // Uniform scale of the rider's head bone while the modifier is on.
    float bigHeadScale = 2.5f;
    // Every this many taps on the main menu logo toggle the modifier.
    int bigHeadLogoTapCount = 5;
};
