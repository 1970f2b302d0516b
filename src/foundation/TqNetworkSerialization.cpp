/*
 * Turns a table into one flat run of bytes and back. Encoding clears a shared buffer, appends the
 * entries with nested tables written inline by recursion, and returns a copy; decoding walks the
 * bytes with a single index that nested calls advance by reference. Both directions depend on the
 * same tag order and value widths, so a new type has to enter the tag list, the size list, the
 * reader's switch and the writer's visitor together. Input that breaks off, or nests too deeply,
 * throws from whatever depth it is found at, and the decoding entry point turns that into a logged
 * empty result.
 */
#include "foundation/TqNetworkSerialization.h"

#include "engine/core/Log.h"

#include <bit>
#include <stdexcept>
#include <type_traits>

namespace TqShared
{

namespace
{

using Type = TqNetworkSerialization::eCustomSerializedTypes;

// Deeper nesting than any message needs; a longer chain is damaged or hostile input.
constexpr int MAX_NESTING = 64;

// Falls back to the number when the value has no name, as for a tag of 500 met in the input, so
// that the warning still says which value it was.
std::string TypeName(std::int64_t aType)
{
    const std::string name = engine::EnumOf<Type>().NameOf(aType);
    return name.empty() ? std::to_string(aType) : name;
}

void WarnInvalidType(std::int64_t aType)
{
    engine::Log::Warning("Invalid serialized type:" + TypeName(aType));
}

// Damaged input: the bytes end inside an entry.
struct TruncatedData : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace

// Keeps only a view of the bytes, so they must outlive the reader. Each position comes from the
// caller's index, which lets nested tables continue in the same data.
class TqNetworkSerialization::Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> aBytes)
        : m_bytes(aBytes)
    {
    }

    // Reads entries until a closing zero byte or the end of the data, and leaves the index behind
    // the table. The outermost table has depth 0, so depth 64 is still read and depth 65 throws.
    TqHashtable parseHashtable(std::size_t& aIndex, int aDepth)
    {
        if (aDepth > MAX_NESTING)
        {
            throw TruncatedData("tables nested deeper than " + std::to_string(MAX_NESTING));
        }
        TqHashtable table;
        while (aIndex < m_bytes.size())
        {
            // Keys are never written empty, so a zero byte where a key would start can only be the
            // end of this table.
            if (m_bytes[aIndex] == 0)
            {
                break;
            }
            std::string key = DecodeString(aIndex);
            // The extra 1 skips the key's end byte, which is not part of the decoded string.
            aIndex += key.size() + 1;
            const std::int32_t tag = Read<std::uint16_t>(aIndex);
            aIndex += 2;
            // Tags 12 and above carry no value that could be stored. Such an entry is dropped with
            // a warning, and since its size counts as 0, reading goes on right behind the tag.
            if (tag > static_cast<std::int32_t>(Type::tHashtable))
            {
                WarnInvalidType(tag);
            }
            else
            {
                table.Set(std::move(key), ReadValue(static_cast<Type>(tag), aIndex, aDepth));
            }
            // A text has already moved the index past its own end byte. A nested table has done so
            // too, and its listed size of 0 adds nothing here.
            if (tag != static_cast<std::int32_t>(Type::tString))
            {
                aIndex += GetCustomSerializedTypeSize(tag);
            }
        }
        // The closing byte is consumed so that an enclosing table resumes at its next key. When
        // the data simply ends between two entries there is no such byte, and the entries read so
        // far are still returned.
        if (aIndex < m_bytes.size() && m_bytes[aIndex] == 0)
        {
            ++aIndex;
        }
        return table;
    }

private:
    // A text value advances the index itself; every other value is advanced past by the caller.
    TqHashValue ReadValue(Type aType, std::size_t& aIndex, int aDepth)
    {
        // The caller has ruled out tags above the table tag, so the default branch can only mean a
        // nested table.
        switch (aType)
        {
            case Type::tBool:
                return Read<std::uint8_t>(aIndex) != 0;
            case Type::tInt:
            case Type::tEnum:
                // An enumeration value comes back as a plain 32-bit integer; encoding the decoded
                // table again would therefore tag it as an integer.
                return Read<std::int32_t>(aIndex);
            case Type::tChar:
                return static_cast<char16_t>(Read<std::uint16_t>(aIndex));
            case Type::tLong:
                return Read<std::int64_t>(aIndex);
            case Type::tFloat:
                return Read<float>(aIndex);
            case Type::tDouble:
                return Read<double>(aIndex);
            case Type::tVector2:
                return engine::Vector2(Read<float>(aIndex), Read<float>(aIndex + 4));
            case Type::tVector3:
                return engine::Vector3(Read<float>(aIndex), Read<float>(aIndex + 4), Read<float>(aIndex + 8));
            case Type::tQuaternion:
                return engine::Quaternion(Read<float>(aIndex), Read<float>(aIndex + 4), Read<float>(aIndex + 8),
                                          Read<float>(aIndex + 12));
            case Type::tString: {
                std::string text = DecodeString(aIndex);
                aIndex += text.size() + 1;
                return text;
            }
            default:
                return parseHashtable(aIndex, aDepth + 1);
        }
    }

    // Takes the index by value and leaves moving it to the caller. The search for the zero byte
    // stops at the end of the data, so an unterminated text throws instead of reading on.
    std::string DecodeString(std::size_t aIndex) const
    {
        for (std::size_t end = aIndex; end < m_bytes.size(); ++end)
        {
            if (m_bytes[end] == 0)
            {
                return std::string(reinterpret_cast<const char*>(m_bytes.data()) + aIndex, end - aIndex);
            }
        }
        throw TruncatedData("a text without its end byte at " + std::to_string(aIndex));
    }

    template <class T>
    T Read(std::size_t aIndex) const
    {
        // The first test keeps the subtraction from wrapping around when the index already lies
        // past the end. With 10 bytes and index 8, a 2-byte value fits and a 4-byte value throws.
        if (aIndex > m_bytes.size() || m_bytes.size() - aIndex < sizeof(T))
        {
            throw TruncatedData("the data ends inside a value at " + std::to_string(aIndex));
        }
        using Bits =
            std::conditional_t<sizeof(T) == 1, std::uint8_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
        Bits bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
        {
            // Assembling the value by shifts makes the result independent of the machine's byte
            // order: the bytes 2C 01 give 0x2C + 0x01 * 256 = 300.
            bits |= static_cast<Bits>(static_cast<Bits>(m_bytes[aIndex + i]) << (8 * i));
        }
        return std::bit_cast<T>(bits);
    }

    std::span<const std::uint8_t> m_bytes;
};

// Built and reserved on first use. Clearing a vector keeps its capacity, so later encodes seldom
// need to allocate while they append.
std::vector<std::uint8_t>& TqNetworkSerialization::memoryStream()
{
    static std::vector<std::uint8_t> buffer = [] {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(BUILDER_CAPACITY);
        return bytes;
    }();
    return buffer;
}

// Only this entry point clears the buffer; the recursive calls append to it. The returned vector
// is a copy, so the next encode does not disturb it.
std::vector<std::uint8_t> TqNetworkSerialization::BytesEncode(const TqHashtable& aTable)
{
    memoryStream().clear();
    serializeHashtable(aTable);
    return memoryStream();
}

// An empty span gives an empty table, not a failure. Bytes behind the outermost closing zero are
// ignored, and after an error the entries already read are discarded with the rest.
std::optional<TqHashtable> TqNetworkSerialization::BytesDecode(std::span<const std::uint8_t> aBytes)
{
    try
    {
        std::size_t index = 0;
        return Reader(aBytes).parseHashtable(index, 0);
    }
    catch (const TruncatedData& error)
    {
        engine::Log::Warning(std::string("TqNetworkSerialization: damaged table data, nothing read: ") + error.what());
        return std::nullopt;
    }
}

std::size_t TqNetworkSerialization::GetCustomSerializedTypeSize(std::int32_t aType)
{
    // Indexed by the tag, so the order must match the enumeration. The last three zeros stand for
    // text, table and table end, whose length is not fixed by the tag.
    static constexpr std::size_t SIZES[] = {1, 4, 2, 8, 4, 8, 4, 8, 12, 16, 0, 0, 0};
    if (aType < 0 || aType > static_cast<std::int32_t>(Type::tHashtableEnd))
    {
        WarnInvalidType(aType);
        return 0;
    }
    return SIZES[aType];
}

std::array<std::uint8_t, 2> TqNetworkSerialization::GetTypeBytes(eCustomSerializedTypes aType)
{
    const auto value = static_cast<std::uint16_t>(aType);
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

void TqNetworkSerialization::WriteType(eCustomSerializedTypes aType)
{
    const auto bytes = GetTypeBytes(aType);
    memoryStream().insert(memoryStream().end(), bytes.begin(), bytes.end());
}

template <class T>
void TqNetworkSerialization::WriteLittleEndian(T aValue)
{
    using Bits =
        std::conditional_t<sizeof(T) == 1, std::uint8_t,
                           std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                              std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    // Works on the raw bits, so floats and negative integers take the same path. The 32-bit value
    // 258 is written as 02 01 00 00.
    const auto bits = std::bit_cast<Bits>(aValue);
    for (std::size_t i = 0; i < sizeof(T); ++i)
    {
        memoryStream().push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void TqNetworkSerialization::serializeString(std::string_view aString)
{
    memoryStream().insert(memoryStream().end(), aString.begin(), aString.end());
    memoryStream().push_back(0);
}

// Writes nothing but a warning for an empty value, which would leave the entry without its tag;
// the table writer therefore skips such values beforehand.
void TqNetworkSerialization::serializeType(const TqHashValue& aValue)
{
    if (aValue.IsNone())
    {
        engine::Log::Warning("Null serialized type!");
        return;
    }
    // The variant's alternatives follow the tag order, after the none slot.
    WriteType(static_cast<Type>(aValue.data.index() - 1));
}

void TqNetworkSerialization::serializeValue(const TqHashValue& aValue)
{
    std::visit(
        [](const auto& aItem) {
            using T = std::decay_t<decltype(aItem)>;
            if constexpr (std::is_same_v<T, std::monostate>)
            {
                engine::Log::Warning("Null serialized value!");
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                // Booleans are handled ahead of the general arithmetic branch, which would also
                // match them; this fixes them at one byte holding 0 or 1.
                WriteLittleEndian<std::uint8_t>(aItem ? 1 : 0);
            }
            else if constexpr (std::is_same_v<T, char16_t>)
            {
                WriteLittleEndian(static_cast<std::uint16_t>(aItem));
            }
            else if constexpr (std::is_arithmetic_v<T>)
            {
                WriteLittleEndian(aItem);
            }
            else if constexpr (std::is_same_v<T, TqEnumValue>)
            {
                WriteLittleEndian(aItem.value);
            }
            else if constexpr (std::is_same_v<T, engine::Vector2>)
            {
                WriteLittleEndian(aItem.x);
                WriteLittleEndian(aItem.y);
            }
            else if constexpr (std::is_same_v<T, engine::Vector3>)
            {
                WriteLittleEndian(aItem.x);
                WriteLittleEndian(aItem.y);
                WriteLittleEndian(aItem.z);
            }
            else if constexpr (std::is_same_v<T, engine::Quaternion>)
            {
                WriteLittleEndian(aItem.x);
                WriteLittleEndian(aItem.y);
                WriteLittleEndian(aItem.z);
                WriteLittleEndian(aItem.w);
            }
            else if constexpr (std::is_same_v<T, std::string>)
            {
                serializeString(aItem);
            }
            else
            {
                serializeHashtable(aItem);
            }
        },
        aValue.data);
}

// A table with the key "hp" and the integer 300 becomes 68 70 00, then the tag 01 00, then 2C 01
// 00 00, then the closing 00: ten bytes in all. An empty table is the closing byte alone.
void TqNetworkSerialization::serializeHashtable(const TqHashtable& aTable)
{
    for (const TqHashtableEntry& entry : aTable)
    {
        // Checked before the key is written, because a key without a tag and value would make the
        // reader misread everything after it.
        if (entry.value.IsNone())
        {
            engine::Log::Warning("Trying to serialize null value with key:" + entry.key);
            continue;
        }
        // An empty key would read back as the table's end and lose the entries after it.
        if (entry.key.empty())
        {
            engine::Log::Warning("Trying to serialize an entry with an empty key; left out");
            continue;
        }
        serializeString(entry.key);
        serializeType(entry.value);
        serializeValue(entry.value);
    }
    memoryStream().push_back(0);
}

} // namespace TqShared
