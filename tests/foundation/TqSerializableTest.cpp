#include "foundation/TqSerializable.h"

#include "engine/reflection/ClassBuilder.h"

#include "foundation/TqSecuredLong.h"
#include "foundation/TqSerializableVector3.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Tq_GameplayFramework::Support::TqSecuredLong;

class SaveRecord : public TqSerializable
{
    ENGINE_CLASS(SaveRecord)

public:
    std::string playerName;
    int score = 0;
    TqSecuredLong points;
    TqSerializableVector3 position;
};

const engine::ClassInfo& SaveRecord::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SaveRecord, TqSerializable>("Tests.SaveRecord")
                                              .Field("playerName", &SaveRecord::playerName)
                                              .Field("score", &SaveRecord::score)
                                              .Field("points", &SaveRecord::points)
                                              .Field("position", &SaveRecord::position)
                                              .Build();
    return info;
}

constexpr const char* OUTER_BLOCK = "--------- Outer Exception Data ---------";

TEST(TqSerializable, XmlTextRoundTripsTheRecord)
{
    test::TestWorld world;
    SaveRecord record;
    record.playerName = "Ann & Bo";
    record.score = -12;
    record.points = TqSecuredLong(100, 7);
    record.position.SetValue({1.0f, 2.0f, 3.0f});

    const std::string xml = record.ToXML();
    EXPECT_NE(xml.find("<SaveRecord"), std::string::npos);
    EXPECT_NE(xml.find("<points>7,99</points>"), std::string::npos);

    const std::unique_ptr<SaveRecord> read = TqSerializable::FromXML<SaveRecord>(xml);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->playerName, "Ann & Bo");
    EXPECT_EQ(read->score, -12);
    EXPECT_EQ(read->points.Data(), 100);
    EXPECT_EQ(read->position.y, 60);
    EXPECT_TRUE(world.Logs().Lines().empty()) << world.Logs().Dump();
}

TEST(TqSerializable, UnreadableTextIsReportedWithoutItsContent)
{
    test::TestWorld world;
    const std::string texts[] = {"", "<SaveRecord><playerName>ann@example.org", "<OtherRecord/>"};
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        world.Logs().Clear();
        EXPECT_EQ(TqSerializable::FromXML<SaveRecord>(text), nullptr);
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Cannot deserialize save:"), 1);
        EXPECT_EQ(world.Logs().Count("\nXML:(" + std::to_string(text.size()) + " characters)"), 1);
        EXPECT_EQ(world.Logs().Count(OUTER_BLOCK), 1);
        EXPECT_EQ(world.Logs().Count("TargetSite: XmlSerializer::FromXml"), 1);
        EXPECT_FALSE(world.Logs().Contains("ann@example.org"));
    }
}

} // namespace
