#include "foundation/XMLParser.h"

#include "foundation/JSON.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

const std::string* Text(const XMLNode& aNode, const char* aKey)
{
    const XMLNode::Value* value = aNode.Find(aKey);
    return value ? std::get_if<std::string>(value) : nullptr;
}

TEST(XMLParserTest, PathLookupReachesAttributesTextsListsAndNodes)
{
    const auto root = XMLParser().Parse("<?xml version=\"1.0\"?><!-- board list --><a><b id=\"1\">one</b>"
                                        "<b id=\"2\"><![CDATA[<two>]]></b></a>");
    ASSERT_NE(root->GetValue("a>0>b>1>@id"), nullptr);
    EXPECT_EQ(*root->GetValue("a>0>b>1>@id"), "2");
    EXPECT_EQ(*root->GetValue("a>0>b>0>_text"), "one");
    EXPECT_EQ(*root->GetValue("a>0>b>1>_text"), "<two>");
    ASSERT_NE(root->GetNodeList("a>0>b"), nullptr);
    EXPECT_EQ(root->GetNodeList("a>0>b")->size(), 2u);
    ASSERT_NE(root->GetNode("a>0>b>0"), nullptr);
    EXPECT_EQ(*Text(*root->GetNode("a>0>b>0"), "_name"), "b");
}

TEST(XMLParserTest, APathThatLeavesTheTreeEarlyLogsTheTruncation)
{
    const auto root = XMLParser().Parse("<a><b>x</b></a>");
    test::LogCapture log;
    EXPECT_EQ(root->GetValue("a>0>c>0>d"), nullptr);
    EXPECT_TRUE(log.Contains("xml path search truncated. Wanted: a>0>c>0>d got: >a>0>c"));
    EXPECT_EQ(root->GetNode("a>9"), nullptr);
}

TEST(XMLParserTest, ForgivingCases)
{
    // One quoted attribute: its key and the empty "@" left by the start tag's end.
    const auto quoted = XMLParser().Parse("<a id=\"7\"></a>");
    const XMLNode* a = quoted->GetNode("a>0");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(*Text(*a, "@id"), "7");
    EXPECT_EQ(*Text(*a, "@"), "");
    EXPECT_EQ(*Text(*a, "_text"), "");

    // An unquoted value is dropped.
    EXPECT_EQ(*XMLParser().Parse("<a id=7></a>")->GetValue("a>0>@id"), "");

    // Without a space before "/>" the slash joins the name and the element stays open.
    const auto noSpace = XMLParser().Parse("<r><e/><f/></r>");
    EXPECT_NE(noSpace->GetNodeList("r>0>e/"), nullptr);
    EXPECT_NE(noSpace->GetNodeList("r>0>e/>0>f/"), nullptr);
    const auto spaced = XMLParser().Parse("<r><e /><f /></r>");
    EXPECT_NE(spaced->GetNodeList("r>0>f"), nullptr);

    // Text before the first tag goes to the root; text after the last tag is lost.
    const auto loose = XMLParser().Parse("lead<a>in</a>tail");
    EXPECT_EQ(*loose->GetValue("_text"), "lead");
    EXPECT_EQ(*loose->GetValue("a>0>_text"), "in");

    // Unbalanced and empty input never fail.
    EXPECT_EQ(*XMLParser().Parse("")->GetValue("_text"), "");
    EXPECT_NE(XMLParser().Parse("</x></y><z"), nullptr);
}

TEST(JSONTest, ReadsFlatTextIntoTablesAndListsOfTexts)
{
    const auto table = JSON::ParseJSON("{\"name\":\"rider\", \"n\": 12, \"list\":[\"a\",\"b\"], \"o\":{\"k\":\"v\"}}");
    EXPECT_EQ(*table->at("name").Text(), "rider");
    EXPECT_EQ(*table->at("n").Text(), " 12") << "an unquoted value keeps the blank before it";
    const JSON::List* list = table->at("list").AsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(*list->at(1).Text(), "b");
    EXPECT_EQ(*table->at("o").AsTable()->at("k").Text(), "v");
    // After a nested close, the comma stores the empty token under the empty key.
    EXPECT_EQ(*table->at("").Text(), "");
}

TEST(JSONTest, ShortAndUnbalancedTexts)
{
    for (const char* text : {"", "{", "{}"})
    {
        const auto table = JSON::ParseJSON(text);
        ASSERT_EQ(table->size(), 1u);
        EXPECT_EQ(*table->at("").Text(), "");
    }
    EXPECT_NE(JSON::ParseJSON("{]]]}}}[[{"), nullptr);
}

} // namespace

namespace
{

TEST(XMLParserTest, DeepDocumentsAreReadAndFreedWithoutExhaustingTheStack)
{
    std::string deep;
    for (int i = 0; i < 200000; ++i)
    {
        deep += "<a>";
    }
    EXPECT_NE(XMLParser().Parse(deep)->GetNodeList("a"), nullptr);
    const auto table = JSON::ParseJSON("{\"k\":" + std::string(200000, '[') + "}");
    EXPECT_NE(table->at("k").AsList(), nullptr);
}

} // namespace
