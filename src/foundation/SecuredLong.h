#pragma once

#include "engine/reflection/Reflected.h"

#include <cstdint>

// A 64-bit value kept XOR-masked in memory, masked as SecuredInt is. The mask is drawn
// from the same 31-bit range, so the upper 32 bits are stored unmasked.
struct SecuredLong
{
    ENGINE_RECORD(SecuredLong)

public:
    explicit SecuredLong(bool useFixedKey = false)
        : _fixedKey(useFixedKey)
    {
    }

    std::int64_t Data() const { return _data ^ _key; }
    void SetData(std::int64_t aValue);

private:
    std::int64_t _data = 0;
    std::int64_t _key = 0;
    bool _fixedKey = false;
};
