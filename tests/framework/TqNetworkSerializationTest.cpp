/*
 * Fixes the byte format of TqNetworkSerialization by comparing encoded tables with hand-written
 * bytes and then decoding those bytes back. A table is a run of entries closed by one zero byte,
 * and a nested table is written the same way inside its parent's entry. Input that breaks off
 * gives an empty optional, while a value or tag that cannot be used costs only its own entry and a
 * warning. The last test starts one level higher, with a reflected object that TqHashSerialization
 * turns into a table.
 */
#include "framework/TqNetworkSerialization.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqHashSerialization.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

// A small reflected type with an integer, a text and a vector. The object test uses a default-made
// one, so these initial values are the ones it expects in the table; change both together.
struct SampleRecord
{
    // Supplies the declaration of StaticClass, which is defined outside the struct below.
    ENGINE_RECORD(SampleRecord)

public:
    std::int32_t count = 7;
    std::string label = "rail";
    engine::Vector3 position{1.0f, 2.0f, 3.0f};
};

const engine::ClassInfo& SampleRecord::StaticClass()
{
    // Built once, on the first call. The strings given to Field become the keys of the table, so
    // they must match the ones the object test looks for.
    static const engine::ClassInfo info = engine::ClassBuilder<SampleRecord>("SampleRecord")
                                              .Field("count", &SampleRecord::count)
                                              .Field("label", &SampleRecord::label)
                                              .Field("position", &SampleRecord::position)
                                              .Build();
    return info;
}

using Tq_GameplayFramework::TqEnumValue;
using Tq_GameplayFramework::TqHashtable;
using Tq_GameplayFramework::TqHashValue;
using Tq_GameplayFramework::Support::TqNetworkSerialization;
using Bytes = std::vector<std::uint8_t>;

// Lets a case be written as literal pairs. Entries are set in the order given, and the expected
// bytes of cases with two entries follow that same order.
TqHashtable Table(std::initializer_list<std::pair<const char*, TqHashValue>> aEntries)
{
    TqHashtable table;
    for (const auto& [key, value] : aEntries)
    {
        table.Set(key, value);
    }
    return table;
}

// The table and the bytes must describe the same data, because each case is checked in both
// directions. That rules out values that do not come back as they went in, such as enumerations,
// which have a test of their own.
struct ByteCase
{
    const char* name;
    TqHashtable table;
    Bytes bytes;
};

// Byte strings written by hand from the format: key, zero, 16-bit tag, little-endian value.
const std::vector<ByteCase>& Cases()
{
    // In the int case, 6E 00 is the key n with its end byte, 01 00 the tag, 05 00 00 00 the value
    // 5, and the last 00 closes the table. Text has an end byte of its own, so the text case
    // finishes with two zeros. In the nested case the 00 just before 7A closes the inner table,
    // and the final one closes the outer.
    static const std::vector<ByteCase> cases = {
        {"empty", {}, {0x00}},
        {"bool", Table({{"a", true}}), {0x61, 0x00, 0x00, 0x00, 0x01, 0x00}},
        {"int", Table({{"n", std::int32_t{5}}}), {0x6E, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00}},
        {"negative int", Table({{"n", std::int32_t{-2}}}), {0x6E, 0x00, 0x01, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {"char", Table({{"c", char16_t{0x20AC}}}), {0x63, 0x00, 0x02, 0x00, 0xAC, 0x20, 0x00}},
        {"long",
         Table({{"l", std::int64_t{0x0102030405060708}}}),
         {0x6C, 0x00, 0x03, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00}},
        {"float", Table({{"f", 1.0f}}), {0x66, 0x00, 0x04, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00}},
        {"double",
         Table({{"d", -2.0}}),
         {0x64, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00}},
        {"vector3",
         Table({{"v", engine::Vector3(1.0f, 2.0f, 0.0f)}}),
         {0x76, 0x00, 0x08, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"text", Table({{"s", "hi"}}), {0x73, 0x00, 0x0A, 0x00, 0x68, 0x69, 0x00, 0x00}},
        {"utf-8 key then more",
         Table({{"\xC3\xA9", std::int32_t{1}}, {"b", false}}),
         {0xC3, 0xA9, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x62, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"nested",
         Table({{"t", Table({{"a", true}})}, {"z", false}}),
         {0x74, 0x00, 0x0B, 0x00, 0x61, 0x00, 0x00, 0x00, 0x01, 0x00, 0x7A, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    return cases;
}

TEST(TqNetworkSerializationTest, EncodesAndDecodesTheHandWrittenBytes)
{
    for (const ByteCase& entry : Cases())
    {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(TqNetworkSerialization::BytesEncode(entry.table), entry.bytes);
        const auto decoded = TqNetworkSerialization::BytesDecode(entry.bytes);
        // Decoding reports failure as an empty optional, so the test must stop here before the
        // result is dereferenced.
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, entry.table);
    }
}

TEST(TqNetworkSerializationTest, EnumerationsComeBackAsTheirIntegers)
{
    // The enumeration type may be null because only the number is written. The reader therefore
    // cannot tell which enumeration it was and returns a plain integer.
    const TqHashtable table = Table({{"mode", TqEnumValue{nullptr, 3}}});
    const Bytes bytes = TqNetworkSerialization::BytesEncode(table);
    // The value 3 takes four little-endian bytes just like an int, but under tag 6 and not tag 1.
    EXPECT_EQ(bytes, (Bytes{0x6D, 0x6F, 0x64, 0x65, 0x00, 0x06, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00}));
    const auto decoded = TqNetworkSerialization::BytesDecode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded->Find("mode"), TqHashValue(std::int32_t{3}));
}

TEST(TqNetworkSerializationTest, NoneValuesAreLeftOutWithAWarning)
{
    test::LogCapture log;
    // The entry is skipped whole, key included, which leaves just the end byte of an empty table.
    EXPECT_EQ(TqNetworkSerialization::BytesEncode(Table({{"gone", TqHashValue()}})), Bytes{0x00});
    EXPECT_EQ(log.Count("Trying to serialize null value with key:gone"), 1);
}

TEST(TqNetworkSerializationTest, ReaderStopsAtTheFirstEndByteAndReadsAnyNonZeroBoolAsTrue)
{
    // The value byte 02 reads as true. The 00 after it closes the table, so the bytes 62 00 that
    // follow are never looked at; read as another entry, they would count as cut-off data.
    const auto decoded = TqNetworkSerialization::BytesDecode(Bytes{0x61, 0x00, 0x00, 0x00, 0x02, 0x00, 0x62, 0x00});
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, Table({{"a", true}}));
}

TEST(TqNetworkSerializationTest, InvalidTagsWarnAndReadingGoesOnAfterTheTag)
{
    test::LogCapture log;
    // Tag 12 then a valid entry; tag 13 warns twice (reader and size lookup).
    const Bytes bytes = {0x61, 0x00, 0x0C, 0x00, 0x62, 0x00, 0x00, 0x00, 0x01, 0x63, 0x00, 0x0D, 0x00, 0x00};
    // The reader does not skip any value bytes for a bad tag and carries on right behind it: a is
    // dropped, b is read as true, c is dropped, and the last 00 ends the table.
    const auto decoded = TqNetworkSerialization::BytesDecode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, Table({{"b", true}}));
    EXPECT_EQ(log.Count("Invalid serialized type:tHashtableEnd"), 1);
    EXPECT_EQ(log.Count("Invalid serialized type:qty"), 2);
}

TEST(TqNetworkSerializationTest, TruncatedDataGivesNothingAndALogLine)
{
    const std::vector<Bytes> damaged = {
        {0x61},                               // key without its end byte
        {0x61, 0x00, 0x01},                   // half a tag
        {0x6E, 0x00, 0x01, 0x00, 0x05, 0x00}, // int cut short
        {0x73, 0x00, 0x0A, 0x00, 0x68},       // text without its end byte
    };
    for (const Bytes& bytes : damaged)
    {
        // A new capture for each row, so a warning from an earlier row cannot add to the count of
        // exactly one.
        test::LogCapture log;
        EXPECT_FALSE(TqNetworkSerialization::BytesDecode(bytes).has_value());
        EXPECT_EQ(log.Count(engine::LogType::Warning, "damaged table data"), 1);
    }
}

TEST(TqNetworkSerializationTest, DeepNestingIsRefusedInsteadOfOverflowingTheStack)
{
    Bytes bytes;
    // Each group of four bytes opens a table under the key t inside the one before, and none is
    // closed. A reader that called itself for each level without a limit would go 100000 calls
    // deep.
    for (int i = 0; i < 100000; ++i)
    {
        bytes.insert(bytes.end(), {0x74, 0x00, 0x0B, 0x00});
    }
    test::LogCapture log;
    EXPECT_FALSE(TqNetworkSerialization::BytesDecode(bytes).has_value());
}

TEST(TqNetworkSerializationTest, AnObjectTravelsAsTheTableOfItsFields)
{
    const TqHashtable fields = Tq_GameplayFramework::TqHashSerialization::ToHash(SampleRecord());
    EXPECT_EQ(fields, Table({{"count", std::int32_t{7}}, {"label", "rail"}, {"position", engine::Vector3(1, 2, 3)}}));
    // The fields are wrapped under a key of their own, so they travel as a nested table.
    const auto decoded =
        TqNetworkSerialization::BytesDecode(TqNetworkSerialization::BytesEncode(Table({{"spawn", fields}})));
    ASSERT_TRUE(decoded.has_value());
    // What comes back is a table, not a SampleRecord: the bytes hold the three fields and no type
    // name.
    EXPECT_EQ(*decoded->Find("spawn"), TqHashValue(fields));
}

} // namespace
