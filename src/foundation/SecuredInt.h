#pragma once

#include "engine/reflection/Reflected.h"

#include <cstdint>

// A 32-bit value kept XOR-masked in memory. Without the fixed-key flag every write
// draws a new mask; with it, the first write that draws a non-zero mask keeps it.
struct SecuredInt
{
    ENGINE_RECORD(SecuredInt)

public:
    explicit SecuredInt(bool useFixedKey = false)
        : _fixedKey(useFixedKey)
    {
    }

    std::int32_t Data() const { return _data ^ _key; }
    void SetData(std::int32_t aValue);

private:
    std::int32_t _data = 0;
    std::int32_t _key = 0;
    bool _fixedKey = false;
};
