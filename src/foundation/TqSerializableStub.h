#pragma once

#include "foundation/TqSerializableBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Base for records of a byte serializer that is not present: every operation gives
// nothing.
class TqSerializableStub : public TqSerializableBase
{
    ENGINE_CLASS(TqSerializableStub)

public:
    template <class T>
    static std::optional<std::vector<std::uint8_t>> Serialize(const T& /*aValue*/)
    {
        return std::nullopt;
    }

    template <class T>
    static std::unique_ptr<T> FromSerialization(const std::vector<std::uint8_t>& /*aSerialization*/)
    {
        return nullptr;
    }
};
