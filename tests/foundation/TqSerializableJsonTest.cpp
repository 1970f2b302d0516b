#include "foundation/TqSerializableJson.h"

#include "engine/reflection/ClassBuilder.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class CheatRecord : public TqSerializableJson
{
    ENGINE_CLASS(CheatRecord)

public:
    std::string name;
    int lives = 3;
};

const engine::ClassInfo& CheatRecord::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<CheatRecord, TqSerializableJson>("Tests.CheatRecord")
                                              .Field("name", &CheatRecord::name)
                                              .Field("lives", &CheatRecord::lives)
                                              .Build();
    return info;
}

TEST(TqSerializableJson, JsonTextRoundTripsTheRecord)
{
    CheatRecord record;
    record.name = "unlock \"all\"";
    record.lives = 9;
    const std::string json = record.ToJson();
    EXPECT_EQ(json, TqSerializableJson::ToJson(record));

    const std::unique_ptr<CheatRecord> read = TqSerializableJson::FromJson<CheatRecord>(json);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, record.name);
    EXPECT_EQ(read->lives, 9);
}

TEST(TqSerializableJson, MalformedTextIsDumpedUnlessIgnored)
{
    test::TestWorld world;
    EXPECT_EQ(TqSerializableJson::FromJson<CheatRecord>("{\"lives\":", true), nullptr);
    EXPECT_TRUE(world.Logs().Lines().empty()) << world.Logs().Dump();

    EXPECT_EQ(TqSerializableJson::FromJson<CheatRecord>("{\"lives\":"), nullptr);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "--------- Outer Exception Data ---------"), 1);
    EXPECT_EQ(world.Logs().Count("TargetSite: JsonUtility::FromJson"), 1);
    EXPECT_FALSE(world.Logs().Contains("Cannot deserialize save:"));
}

} // namespace
