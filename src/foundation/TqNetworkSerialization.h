#pragma once

#include "engine/reflection/EnumInfo.h"

#include "foundation/TqHashtable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TqShared
{

// The binary table format of replication messages: each entry is the key's UTF-8 bytes
// and a zero byte, a 16-bit little-endian type tag and the value; a table ends with one
// zero byte. Both framework copies carry it; no transport sends it yet.
class TqNetworkSerialization
{
public:
    enum class eCustomSerializedTypes : std::int32_t
    {
        tBool = 0,
        tInt = 1,
        tChar = 2,
        tLong = 3,
        tFloat = 4,
        tDouble = 5,
        tEnum = 6,
        tVector2 = 7,
        tVector3 = 8,
        tQuaternion = 9,
        tString = 10,
        tHashtable = 11,
        tHashtableEnd = 12,
        qty = 13,
    };

    static constexpr std::int32_t BUILDER_CAPACITY = 2048;

    // The table's entries and closing zero byte, with nothing in front.
    static std::vector<std::uint8_t> BytesEncode(const TqHashtable& aTable);
    // None (logged) when the bytes end inside a key, a tag or a value.
    static std::optional<TqHashtable> BytesDecode(std::span<const std::uint8_t> aBytes);

    // The fixed value size of a tag; 0 for texts, tables and unknown tags (logged).
    static std::size_t GetCustomSerializedTypeSize(std::int32_t aType);
    static std::array<std::uint8_t, 2> GetTypeBytes(eCustomSerializedTypes aType);

private:
    class Reader;

    static void serializeValue(const TqHashValue& aValue);
    static void serializeType(const TqHashValue& aValue);
    static void serializeHashtable(const TqHashtable& aTable);
    static void serializeString(std::string_view aString);
    static void WriteType(eCustomSerializedTypes aType);
    template <class T>
    static void WriteLittleEndian(T aValue);

    // The one output buffer of the process, reused by every encode (main thread only).
    static std::vector<std::uint8_t>& memoryStream();
};

ENGINE_ENUM(TqNetworkSerialization::eCustomSerializedTypes, "TqNetworkSerialization.eCustomSerializedTypes", tBool,
            tInt, tChar, tLong, tFloat, tDouble, tEnum, tVector2, tVector3, tQuaternion, tString, tHashtable,
            tHashtableEnd, qty)

// The two entry points on tables.
class TqNetworkSerializationExtensions
{
public:
    static std::vector<std::uint8_t> toBytes(const TqHashtable& aTable)
    {
        return TqNetworkSerialization::BytesEncode(aTable);
    }
    static std::optional<TqHashtable> hashtableFromBytes(std::span<const std::uint8_t> aBytes)
    {
        return TqNetworkSerialization::BytesDecode(aBytes);
    }
};

} // namespace TqShared
