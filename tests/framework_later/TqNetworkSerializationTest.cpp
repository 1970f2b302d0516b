/*
 * Pins the byte layout of a serialized hashtable in both directions and checks how the reader
 * treats damaged input. An entry is a zero-terminated key, a two-byte tag and the tag's payload,
 * with numbers low byte first; a single zero byte in place of a key ends the table. The expected
 * bytes are spelled out by hand, so a mistake shared by writer and reader cannot cancel itself
 * out.
 */
#include "framework_later/support/TqNetworkSerialization.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

using TqGameplay::Support::TqEnumValue;
using TqGameplay::Support::TqHashtable;
using TqGameplay::Support::TqHashValue;
using TqGameplay::Support::TqNetworkSerializationExtensions;
using Bytes = std::vector<std::uint8_t>;

// One entry per tag, each under a one-letter key, as a receiver of the later copy sees it.
struct TagBytes
{
    const char* key;
    TqHashValue value;
    // The bytes of the entry alone; the table's end mark is not included and the test appends it.
    Bytes entry;
};

const std::vector<TagBytes>& EveryTag()
{
    // Built once, on the first call. After the key and its zero come the tag, 0 to 10 here, and
    // the payload: -2 as a 32-bit integer is FE FF FF FF, and 1 << 40 sets only the sixth of eight
    // bytes.
    static const std::vector<TagBytes> cases = {
        {"b", true, {'b', 0, 0, 0, 1}},
        {"i", std::int32_t{-2}, {'i', 0, 1, 0, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"c", char16_t{0x20AC}, {'c', 0, 2, 0, 0xAC, 0x20}},
        {"l", std::int64_t{1} << 40, {'l', 0, 3, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"f", 1.5f, {'f', 0, 4, 0, 0, 0, 0xC0, 0x3F}},
        {"d", -2.0, {'d', 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"e", TqEnumValue{nullptr, 3}, {'e', 0, 6, 0, 3, 0, 0, 0}},
        {"u", engine::Vector2(1.0f, 0.0f), {'u', 0, 7, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0}},
        {"v", engine::Vector3(0.0f, 1.0f, 0.0f), {'v', 0, 8, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0}},
        {"q", engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f), {'q', 0, 9, 0, 0, 0, 0, 0, 0,    0,
                                                           0,   0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}},
        {"s", std::string("\xC3\xA9t\xC3\xA9"), {'s', 0, 10, 0, 0xC3, 0xA9, 't', 0xC3, 0xA9, 0}},
    };
    return cases;
}

TEST(TqGameplayNetworkSerialization, EveryTagWritesItsHandWrittenBytesAndReadsBack)
{
    for (const TagBytes& tag : EveryTag())
    {
        TqHashtable table;
        // One entry per table keeps the expected bytes independent of the order in which entries
        // are written.
        table.Set(tag.key, tag.value);
        Bytes expected = tag.entry;
        expected.push_back(0);
        EXPECT_EQ(TqNetworkSerializationExtensions::toBytes(table), expected) << tag.key;

        const auto read = TqNetworkSerializationExtensions::hashtableFromBytes(expected);
        ASSERT_TRUE(read.has_value()) << tag.key;
        const TqHashValue* value = read->Find(tag.key);
        ASSERT_NE(value, nullptr) << tag.key;
        // An enumeration comes back as its 32-bit number; everything else as written.
        const TqHashValue back = tag.value.As<TqEnumValue>() ? TqHashValue(std::int32_t{3}) : tag.value;
        EXPECT_EQ(*value, back) << tag.key;
    }
}

TEST(TqGameplayNetworkSerialization, NestedTableEndsAtItsOwnMarkAndOuterEntriesFollow)
{
    // {"n": {"a": 1}, "z": true}: the nested end mark, then the outer entry, then the outer mark.
    const Bytes bytes = {'n', 0, 11, 0, 'a', 0, 1, 0, 1, 0, 0, 0, 0, 'z', 0, 0, 0, 1, 0};
    // The zero after the four bytes of "a" closes only the nested table, so 'z' is read as a key
    // of the outer one.
    const auto table = TqNetworkSerializationExtensions::hashtableFromBytes(bytes);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->Count(), 2u);
    const TqHashtable* nested = table->Find("n")->As<TqHashtable>();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(*nested->Find("a"), TqHashValue(std::int32_t{1}));
    EXPECT_EQ(*table->Find("z"), TqHashValue(true));
    EXPECT_EQ(TqNetworkSerializationExtensions::toBytes(*table), bytes);

    EXPECT_EQ(TqNetworkSerializationExtensions::toBytes(TqHashtable()), Bytes{0});
    // Bytes after the end mark are not read.
    EXPECT_TRUE(TqNetworkSerializationExtensions::hashtableFromBytes(Bytes{0, 'x', 0, 1})->IsEmpty());
}

TEST(TqGameplayNetworkSerialization, DamagedBytesGiveNoTableAndInvalidTagsAreSkipped)
{
    test::LogCapture log;
    // The cuts fall in four places: in a key with no terminator, halfway through a tag, after two
    // of an integer's four bytes, and in a string with no terminator.
    for (const Bytes& cut : {Bytes{'a'}, Bytes{'a', 0, 1}, Bytes{'a', 0, 1, 0, 1, 0}, Bytes{'a', 0, 10, 0, 'x'}})
    {
        EXPECT_FALSE(TqNetworkSerializationExtensions::hashtableFromBytes(cut).has_value());
    }
    // Tag 12 is warned about by name and its entry left out; reading goes on after the tag.
    const auto table = TqNetworkSerializationExtensions::hashtableFromBytes(Bytes{'a', 0, 12, 0, 'b', 0, 0, 0, 1, 0});
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->Find("a"), nullptr);
    EXPECT_EQ(*table->Find("b"), TqHashValue(true));
    EXPECT_TRUE(log.Contains("Invalid serialized type:tHashtableEnd"));
}

} // namespace
