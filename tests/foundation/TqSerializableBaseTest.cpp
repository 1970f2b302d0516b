#include "foundation/TqSerializableBase.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> Texts(const test::LogCapture& aLogs)
{
    std::vector<std::string> texts;
    for (const test::LogCapture::Line& line : aLogs.Lines())
    {
        EXPECT_EQ(line.type, engine::LogType::Error);
        texts.push_back(line.text);
    }
    return texts;
}

TEST(TqSerializableBase, DumpWritesTheOuterAndOneInnerBlock)
{
    test::TestWorld world;
    try
    {
        try
        {
            try
            {
                throw std::invalid_argument("deepest");
            }
            catch (...)
            {
                std::throw_with_nested(std::out_of_range("inner"));
            }
        }
        catch (...)
        {
            std::throw_with_nested(TqSerializationError("outer", "engine.serialization", "Reader::Read"));
        }
    }
    catch (const std::exception& error)
    {
        TqSerializableBase::DumpException(error);
    }
    const std::vector<std::string> texts = Texts(world.Logs());
    ASSERT_EQ(texts.size(), 12u) << world.Logs().Dump();
    EXPECT_EQ(texts[0], "--------- Outer Exception Data ---------");
    EXPECT_EQ(texts[1], "Message: outer");
    EXPECT_NE(texts[2].find("Exception Type: "), std::string::npos);
    EXPECT_NE(texts[2].find("TqSerializationError"), std::string::npos);
    EXPECT_EQ(texts[3], "Source: engine.serialization");
    EXPECT_EQ(texts[4].rfind("StrackTrace: ", 0), 0u);
    EXPECT_EQ(texts[5], "TargetSite: Reader::Read");
    EXPECT_EQ(texts[6], "--------- Inner Exception Data ---------");
    EXPECT_EQ(texts[7], "Message: inner");
    EXPECT_FALSE(world.Logs().Contains("deepest"));
}

} // namespace
