#pragma once

#include "engine/math/Mathf.h"

// The whole-number scaling shared by the serialisable vector and rotation.
class SerializedScale
{
public:
    // The scale is decimals × 10 (not a power of ten): that is the stored format.
    static constexpr int DECIMAL_SCALE = 10;

    static float Factor(int aDecimals) { return static_cast<float>(aDecimals * DECIMAL_SCALE); }
    static int Store(float aComponent, float aFactor) { return engine::Mathf::RoundToInt(aComponent * aFactor); }
    // A zero scale reads as 0 rather than an infinity or not-a-number.
    static float Load(int aStored, float aFactor)
    {
        return aFactor == 0.0f ? 0.0f : static_cast<float>(aStored) / aFactor;
    }
};
