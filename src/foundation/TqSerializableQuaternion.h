#pragma once

#include "engine/math/Quaternion.h"
#include "engine/reflection/Reflected.h"

// A rotation kept as whole numbers: each component (not normalised) times
// decimals × 10, rounded half to even. A scale of 0 stores zeros and reads back zeros.
class TqSerializableQuaternion
{
    ENGINE_RECORD(TqSerializableQuaternion)

public:
    static constexpr int DEFAULT_DECIMALS = 3;

    TqSerializableQuaternion() = default;
    explicit TqSerializableQuaternion(int aDecimals)
        : decimals(aDecimals)
    {
    }

    float Factor() const;
    engine::Quaternion Value() const;
    void SetValue(const engine::Quaternion& aValue);

    int decimals = DEFAULT_DECIMALS;
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;
};
