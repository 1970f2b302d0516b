/*
 * Checks that JSON text is written from and read into a reflected class. CheatSettings registers
 * its members with the class builder, and that registration decides what is serialised and in
 * which order. One golden text is compared with the output for a filled object and then read back.
 * The other tests feed partial, mistyped or malformed text and check which defaults survive and
 * where the message goes: to the caller's string, or to the log if none is passed.
 */
#include "engine/serialization/JsonUtility.h"

#include "engine/math/Vector3.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace cheats
{

// Fast is 3 and not 1, so the golden text shows that the enum's value is written and not its
// position.
enum class eMode
{
    Off = 0,
    Fast = 3,
};
ENGINE_ENUM(eMode, "Tests.eMode", Off, Fast)

struct Product
{
    ENGINE_RECORD(Product)
    std::string id;
    double price = 0.0;
};

struct CheatSettings
{
    ENGINE_RECORD(CheatSettings)
    int GetDoubled() const { return count * 2; }
    // Writes through to count, so a "Doubled" of 40 taken from the text would turn count into 20.
    // The defaults test relies on count staying 5.
    void SetDoubled(int aValue) { count = aValue / 2; }

    bool unlockAll = false;
    int count = 5;
    float speed = 1.0f;
    eMode mode = eMode::Off;
    engine::Vector3 spawn;
    std::vector<Product> products;
    std::vector<std::uint64_t> ids;
    int transientValue = 0;

private:
    // Both are private, but only m_saved is registered with SerializeField, so it appears in the
    // text and m_hidden does not.
    int m_hidden = 0;
    int m_saved = 0;
};

const engine::ClassInfo& Product::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Product>("Tests.Product")
                                              .Field("id", &Product::id)
                                              .Field("price", &Product::price)
                                              .Build();
    return info;
}

const engine::ClassInfo& CheatSettings::StaticClass()
{
    // The order of the Field calls is the order of members in the text. A new serialised field
    // therefore changes GOLDEN too.
    static const engine::ClassInfo info =
        engine::ClassBuilder<CheatSettings>("Tests.CheatSettings")
            .Field("unlockAll", &CheatSettings::unlockAll)
            .Field("count", &CheatSettings::count)
            .Field("speed", &CheatSettings::speed)
            .Field("mode", &CheatSettings::mode)
            .Field("spawn", &CheatSettings::spawn)
            .Field("products", &CheatSettings::products)
            .Field("ids", &CheatSettings::ids)
            .NonSerialized("transientValue", &CheatSettings::transientValue)
            .Field("m_hidden", &CheatSettings::m_hidden, engine::Visibility::Private)
            .SerializeField("m_saved", &CheatSettings::m_saved)
            .Property("Doubled", &CheatSettings::GetDoubled, &CheatSettings::SetDoubled)
            .Build();
    return info;
}

} // namespace cheats

namespace
{

using cheats::CheatSettings;
using engine::JsonUtility;

constexpr const char* GOLDEN =
    R"({"unlockAll":true,"count":2,"speed":0.1,"mode":3,"spawn":{"x":1.0,"y":-2.5,"z":0.0},)"
    R"("products":[{"id":"xp_small","price":0.99}],"ids":[18446744073709551615],"m_saved":4})";

CheatSettings GoldenSettings()
{
    CheatSettings settings;
    settings.unlockAll = true;
    settings.count = 2;
    settings.speed = 0.1f;
    settings.mode = cheats::eMode::Fast;
    settings.spawn = {1.0f, -2.5f, 0.0f};
    settings.products = {{"xp_small", 0.99}};
    settings.ids = {18446744073709551615u};
    // Differs from the default, so it would show in the text if a non-serialised field were
    // written.
    settings.transientValue = 8;
    const engine::ClassInfo& info = CheatSettings::StaticClass();
    // m_saved is private and has no setter, so it is set through reflection.
    info.SetValue(&settings, *info.FindField("m_saved"), engine::Value(4));
    return settings;
}

TEST(JsonUtility, WritesOneCompactObjectOfSerialisedFields)
{
    EXPECT_EQ(JsonUtility::ToJson(GoldenSettings()), GOLDEN);
}

TEST(JsonUtility, ReadsBackWhatItWrote)
{
    const std::unique_ptr<CheatSettings> read = JsonUtility::FromJson<CheatSettings>(GOLDEN);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->unlockAll);
    EXPECT_EQ(read->count, 2);
    EXPECT_EQ(read->speed, 0.1f);
    EXPECT_EQ(read->mode, cheats::eMode::Fast);
    EXPECT_EQ(read->spawn.y, -2.5f);
    ASSERT_EQ(read->products.size(), 1u);
    EXPECT_EQ(read->products[0].price, 0.99);
    EXPECT_EQ(read->ids, (std::vector<std::uint64_t>{18446744073709551615u}));
    // Writing the object again compares the members not checked one by one, among them the private
    // m_saved.
    EXPECT_EQ(JsonUtility::ToJson(*read), GOLDEN);
}

TEST(JsonUtility, MissingAndUnknownMembersKeepTheDefaults)
{
    const std::unique_ptr<CheatSettings> read =
        JsonUtility::FromJson<CheatSettings>(R"({"speed":2,"other":1,"transientValue":3,"m_hidden":1,"Doubled":40})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->speed, 2.0f);
    EXPECT_EQ(read->count, 5);
    EXPECT_EQ(read->transientValue, 0);
    EXPECT_EQ(JsonUtility::ToJson(*read).find("m_hidden"), std::string::npos);
}

TEST(JsonUtility, MemberOfTheWrongKindIsLoggedAndSkipped)
{
    test::LogCapture log;
    // Text for a number and an object for an array are each skipped with a warning. unlockAll
    // comes after both, which shows that reading goes on.
    const std::unique_ptr<CheatSettings> read =
        JsonUtility::FromJson<CheatSettings>(R"({"count":"many","products":{"id":"x"},"unlockAll":true})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->count, 5);
    EXPECT_TRUE(read->products.empty());
    EXPECT_TRUE(read->unlockAll);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "JsonUtility: cannot read member count of CheatSettings"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "member products"), 1);
}

TEST(JsonUtility, MalformedOrNonObjectTextFailsWithAMessage)
{
    std::string error;
    EXPECT_EQ(JsonUtility::FromJson<CheatSettings>(R"({"count":)", &error), nullptr);
    // rfind with position 0 tests for a prefix, because the parser's own detail follows the colon.
    EXPECT_EQ(error.rfind("the text is not valid JSON: ", 0), 0u);
    EXPECT_EQ(JsonUtility::FromJson<CheatSettings>("[1,2]", &error), nullptr);
    EXPECT_EQ(error, "the JSON text is not an object");

    test::LogCapture log;
    // With no string to receive the message, the failure goes to the log.
    EXPECT_EQ(JsonUtility::FromJson<CheatSettings>(""), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "JsonUtility: the text is not valid JSON"), 1);
}

} // namespace
