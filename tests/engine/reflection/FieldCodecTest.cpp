/*
 * Checks how FieldCodec moves data between typed C++ fields and the loosely typed Value. Get turns
 * a field into a Value, while Set converts a Value into the field and reports whether that worked.
 * The tests go from numbers and text to lists, math types, object references and records with
 * their own text form. A recurring rule is that a refused value leaves the field as it was.
 */
#include "engine/reflection/FieldCodec.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/reflection/Reflected.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{

using engine::FieldCodec;
using engine::TypeKind;
using engine::Value;

TEST(FieldCodec, NamesTypesAsTheXmlItemElements)
{
    EXPECT_EQ(engine::TypeOf<bool>().name, "boolean");
    EXPECT_EQ(engine::TypeOf<std::int32_t>().name, "int");
    EXPECT_EQ(engine::TypeOf<std::int64_t>().name, "long");
    EXPECT_EQ(engine::TypeOf<std::uint32_t>().name, "unsignedInt");
    EXPECT_EQ(engine::TypeOf<float>().name, "float");
    EXPECT_EQ(engine::TypeOf<double>().name, "double");
    EXPECT_EQ(engine::TypeOf<std::string>().name, "string");
    EXPECT_EQ(engine::TypeOf<std::vector<std::string>>().name, "ArrayOfString");
    // The list type points to the very description that TypeOf gives for its element, so there is
    // one description per type and addresses can be compared.
    EXPECT_EQ(engine::TypeOf<std::vector<std::string>>().element, &engine::TypeOf<std::string>());
    EXPECT_EQ(engine::TypeOf<engine::Vector3>().kind, TypeKind::Vector3);
    EXPECT_EQ(engine::TypeOf<engine::Color>().name, "Color");
}

TEST(FieldCodec, NarrowingOutOfRangeFailsAndKeepsTheTarget)
{
    std::int32_t number = 7;
    EXPECT_FALSE(FieldCodec<std::int32_t>::Set(number, Value(std::numeric_limits<std::int64_t>::max())));
    // The limit applies after rounding to the nearest whole number. 2147483647.6 rounds up past
    // the largest int and is refused, whereas -2147483648.4 below rounds to the smallest int and
    // is stored.
    EXPECT_FALSE(FieldCodec<std::int32_t>::Set(number, Value(2147483647.6)));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(FieldCodec<std::int32_t>::Set(number, Value(-2147483648.4)));
    EXPECT_EQ(number, std::numeric_limits<std::int32_t>::min());

    std::uint8_t small = 1;
    // Both values are just outside 0 to 255. They are refused, not wrapped to 0 and 255, and the
    // upper limit itself is accepted even as text.
    EXPECT_FALSE(FieldCodec<std::uint8_t>::Set(small, Value(256)));
    EXPECT_FALSE(FieldCodec<std::uint8_t>::Set(small, Value(-1)));
    EXPECT_TRUE(FieldCodec<std::uint8_t>::Set(small, Value("255")));
    EXPECT_EQ(small, 255);
}

TEST(FieldCodec, FloatsAndTextConvertIntoEachOther)
{
    float speed = 1.0f;
    EXPECT_FALSE(FieldCodec<float>::Set(speed, Value("abc")));
    EXPECT_EQ(speed, 1.0f);
    EXPECT_TRUE(FieldCodec<float>::Set(speed, Value("2.25")));
    EXPECT_EQ(speed, 2.25f);

    std::string text;
    EXPECT_TRUE(FieldCodec<std::string>::Set(text, Value(2.5)));
    EXPECT_EQ(text, "2.5");
    // Booleans become text with a capital letter.
    EXPECT_TRUE(FieldCodec<std::string>::Set(text, Value(true)));
    EXPECT_EQ(text, "True");
    EXPECT_TRUE(FieldCodec<std::string>::Set(text, Value()));
    EXPECT_EQ(text, "");
}

TEST(FieldCodec, ListsAreReplacedWholeOrNotAtAll)
{
    std::vector<int> numbers = {1, 2};
    // Elements are converted one by one, so a number and a numeric text may stand in the same
    // list.
    EXPECT_TRUE(FieldCodec<std::vector<int>>::Set(numbers, Value(Value::List{Value(3), Value("4")})));
    EXPECT_EQ(numbers, (std::vector<int>{3, 4}));
    // The 5 is valid but the "x" is not. Nothing is written, so a failure cannot leave a
    // half-replaced list.
    EXPECT_FALSE(FieldCodec<std::vector<int>>::Set(numbers, Value(Value::List{Value(5), Value("x")})));
    EXPECT_EQ(numbers, (std::vector<int>{3, 4}));
    EXPECT_EQ(FieldCodec<std::vector<int>>::Get(numbers), Value(Value::List{Value(3), Value(4)}));
}

TEST(FieldCodec, MathTypesAreRecordsOfTheirComponents)
{
    engine::Vector3 position{1.0f, 2.0f, 3.0f};
    const Value value = FieldCodec<engine::Vector3>::Get(position);
    ASSERT_NE(value.Member("z"), nullptr);
    EXPECT_EQ(*value.Member("z"), Value(3.0));
    // A record may name only some components. Here y becomes 5 while x keeps its value.
    EXPECT_TRUE(FieldCodec<engine::Vector3>::Set(position, Value(Value::Record{{"y", Value(5)}})));
    EXPECT_EQ(position.x, 1.0f);
    EXPECT_EQ(position.y, 5.0f);
    EXPECT_FALSE(FieldCodec<engine::Vector3>::Set(position, Value(Value::Record{{"x", Value("bad")}})));
    EXPECT_EQ(position.x, 1.0f);
}

// This class and the next differ only in type, which is what the reference test needs for a live
// object of the wrong class.
class Target : public engine::Object
{
};

class Other : public engine::Object
{
};

TEST(FieldCodec, ReferencesTakeLiveObjectsOfTheirClass)
{
    Target target;
    Other other;
    engine::Ref<Target> ref;
    // A reference travels as the instance id of its object, and the id is resolved when it is set.
    EXPECT_TRUE(FieldCodec<engine::Ref<Target>>::Set(ref, Value(target.GetInstanceId())));
    EXPECT_EQ(ref.Get(), &target);
    // The id belongs to a live object, but one of another class, so the reference keeps its old
    // target.
    EXPECT_FALSE(FieldCodec<engine::Ref<Target>>::Set(ref, Value(other.GetInstanceId())));
    EXPECT_FALSE(FieldCodec<engine::Ref<Target>>::Set(ref, Value(3)));
    EXPECT_EQ(ref.Get(), &target);
    EXPECT_EQ(FieldCodec<engine::Ref<Target>>::Get(ref), Value(target.GetInstanceId()));
    // An empty Value is a valid input that clears the reference, in contrast to the refused ids
    // above.
    EXPECT_TRUE(FieldCodec<engine::Ref<Target>>::Set(ref, Value()));
    EXPECT_FALSE(ref.IsAlive());
}

// Keeps a number as "key,data" text, as masked values do.
struct Masked
{
    ENGINE_RECORD(Masked)
    std::string WriteXmlText() const { return std::to_string(key) + "," + std::to_string(data); }
    // Splits at the first comma, so "3,9" gives key 3 and data 9. Text without a comma returns
    // false before either member is touched.
    bool ReadXmlText(const std::string& aText)
    {
        const std::size_t comma = aText.find(',');
        if (comma == std::string::npos)
        {
            return false;
        }
        key = std::stoi(aText.substr(0, comma));
        data = std::stoi(aText.substr(comma + 1));
        return true;
    }
    int key = 0;
    int data = 0;
};

const engine::ClassInfo& Masked::StaticClass()
{
    // No fields are registered. The pair of text methods carries the whole content, and the record
    // counts as Custom.
    static const engine::ClassInfo info = engine::ClassBuilder<Masked>("Tests.Masked").Build();
    return info;
}

TEST(FieldCodec, CustomTextRecordsTravelAsTheirText)
{
    EXPECT_EQ(engine::TypeOf<Masked>().kind, TypeKind::Custom);
    Masked masked;
    EXPECT_TRUE(FieldCodec<Masked>::Set(masked, Value("3,9")));
    EXPECT_EQ(masked.data, 9);
    // Get gives back the same text that Set took, so the value survives the round trip.
    EXPECT_EQ(FieldCodec<Masked>::Get(masked), Value("3,9"));
    EXPECT_FALSE(FieldCodec<Masked>::Set(masked, Value("39")));
}

} // namespace
