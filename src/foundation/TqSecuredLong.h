#pragma once

#include "engine/reflection/Reflected.h"

#include <cstdint>
#include <string>

namespace TqShared
{

// Shared by both framework copies. A 64-bit value kept XOR-masked under a key of 1..2147483646 that is never 0. In XML
// (and through the field tables) it is the text "key,data", both signed decimals.
class TqSecuredLong
{
    ENGINE_RECORD(TqSecuredLong)

public:
    explicit TqSecuredLong(std::int64_t initData = 0, std::int64_t initKey = 0);

    std::int64_t Data() const { return _data ^ _key; }
    void SetData(std::int64_t aValue);
    operator std::int64_t() const { return Data(); }

    // The sum of the plain values (wrapping) under a fresh key.
    friend TqSecuredLong operator+(const TqSecuredLong& a, const TqSecuredLong& b);

    std::string WriteXmlText() const;
    // Leaves the value unchanged and returns false unless the text is "key,data".
    bool ReadXmlText(const std::string& aText);

private:
    std::int64_t _data = 0;
    std::int64_t _key = 0;
};

} // namespace TqShared

namespace Tq_GameplayFramework::Support
{
using TqSecuredLong = TqShared::TqSecuredLong;
} // namespace Tq_GameplayFramework::Support
