#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

// A vector kept as whole numbers: each component times decimals × 10, rounded half to
// even. A scale of 0 stores zeros and reads back the zero vector.
class TqSerializableVector3
{
    ENGINE_RECORD(TqSerializableVector3)

public:
    static constexpr int DEFAULT_DECIMALS = 3;

    TqSerializableVector3() = default;
    explicit TqSerializableVector3(int aDecimals)
        : decimals(aDecimals)
    {
    }

    engine::Vector3 Value() const;
    void SetValue(const engine::Vector3& aValue);

    int decimals = DEFAULT_DECIMALS;
    int x = 0;
    int y = 0;
    int z = 0;
};
