/*
 * Checks composite formatting, where numbered items in braces are replaced by arguments, with
 * optional width and item format. Most tests pass the invariant culture explicitly and so do not
 * depend on the current one; the short form reads the current culture, and its test uses a fixture
 * that resets it. Errors take two routes: a bad format text comes back whole and unchanged, while
 * ToString falls back to the value's default form. Both log a warning that the tests compare.
 */
#include "engine/text/TextFormat.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Restores the invariant current culture whatever the test did.
class TextFormatTest : public ::testing::Test
{
protected:
    void TearDown() override { engine::Culture::SetCurrent(engine::Culture::Invariant()); }
};

const engine::Culture& Invariant()
{
    return engine::Culture::Invariant();
}

} // namespace

TEST(TextFormat, FillsItemsByIndexInAnyOrder)
{
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{1} of {0}, {1} again", {3, "two"}), "two of 3, two again");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "no items", {}), "no items");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{0}/{1}/{2}", {1, std::int64_t{2}, 3.5}), "1/2/3.5");
}

TEST(TextFormat, DoubledBracesAreLiteral)
{
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{{0}} is {0}", {5}), "{0} is 5");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "}}{{", {}), "}{");
    // Braces are read from the left: the first two give a literal "{", the third opens the item,
    // the next "}" closes it and the last two give a literal "}".
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{{{0}}}", {5}), "{5}");
}

TEST(TextFormat, ItemFormatsApplyToNumbers)
{
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{0:D2}:{1:D2}", {4, 7}), "04:07");
    // "00" is a minimum width, so 61 is written in full and nothing carries over into the next
    // field.
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{0:00}:{1:00}:{2:00}", {61, 5, 9}), "61:05:09");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{0:N0} pts", {1234567}), "1,234,567 pts");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{0:0.#} KM", {12.34f}), "12.3 KM");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{0:F1}s {1:P0}", {2.25, 0.5}), "2.3s 50 %");
}

TEST(TextFormat, ItemFormatLeavesTextAndBooleansUnchanged)
{
    // Texts that are already formatted pass through "D2" untouched, so numbers and prepared texts
    // can share one format text. An item format on a text or boolean is no error.
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{3} {0:D2}:{1:D2}:{2:D2}", {"05", "07", "09", "2 days"}),
              "2 days 05:07:09");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{0:N2} {1}", {true, false}), "True False");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "{0}{1}", {'A', std::string_view("bc")}), "Abc");
}

TEST(TextFormat, AlignmentPadsToUtf16Width)
{
    // A positive width pads on the left, a negative one on the right. Padding is applied after the
    // item format: 1234 as N0 is "1,234", five units, so width 6 adds one space. A longer value is
    // never cut, as 12345 in width 2 shows.
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "[{0,5}]", {42}), "[   42]");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "[{0,-5}]", {42}), "[42   ]");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "[{0, 6:N0}]", {1234}), "[ 1,234]");
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "[{0,2}]", {12345}), "[12345]");
    // "é" is one unit, the emoji two.
    EXPECT_EQ(engine::TextFormat::Format(Invariant(), "[{0,4}]", {"\xC3\xA9\xF0\x9F\x98\x80"}),
              "[ \xC3\xA9\xF0\x9F\x98\x80]");
}

// This test is in the fixture's own suite because googletest does not allow TEST and TEST_F in the
// same suite.
TEST_F(TextFormatTest, ShortFormUsesTheCurrentCulture)
{
    // Relies on the invariant culture still being current at the start; the second call then shows
    // that the culture is looked up at each call.
    EXPECT_EQ(engine::TextFormat::Format("{0:N0} / {1}", 1234567, 1.5), "1,234,567 / 1.5");
    engine::Culture::SetCurrent(engine::Culture::ForLanguage("FR"));
    EXPECT_EQ(engine::TextFormat::Format("{0:N0} / {1}", 1234567, 1.5), "1\u00A0234\u00A0567 / 1,5");
    EXPECT_EQ(engine::TextFormat::ToString(1234, "N0"), "1\u00A0234");
}

TEST(TextFormat, MalformedFormatLogsOnceAndIsReturnedUnchanged)
{
    // Offsets count from 0 in the format text, so "a } b" fails at 2, and "{" fails at 1, just
    // past its end. The only argument is 5, which makes index 1 out of range.
    const struct
    {
        const char* format;
        const char* reason;
    } cases[] = {
        {"{0", "format item at offset 0 is not closed"},
        {"{", "expected an argument index at offset 1"},
        {"a } b", "unmatched '}' at offset 2"},
        {"{a}", "expected an argument index at offset 1"},
        {"{0:N0", "format item is not closed"},
        {"{1}", "argument index 1 is out of range (1 arguments)"},
        {"{0,}", "expected an alignment width at offset 3"},
        {"{0 x}", "format item at offset 0 is not closed"},
        {"{0:a{b}", "unexpected '{' in item format at offset 4"},
        {"{0:Q}", "item format \"Q\" is not valid for its argument"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.format);
        test::LogCapture log;
        // One bad item cancels the whole replacement: the caller gets the raw format text back,
        // not a partly filled one.
        EXPECT_EQ(engine::TextFormat::Format(Invariant(), c.format, {5}), c.format);
        // An assertion that stops the test is needed here, because the next checks index the first
        // line.
        ASSERT_EQ(log.Lines().size(), 1u) << log.Dump();
        EXPECT_EQ(log.Lines()[0].type, engine::LogType::Warning);
        EXPECT_EQ(log.Lines()[0].text,
                  std::string("TextFormat: ") + c.reason + " in \"" + c.format + "\"; format text used unchanged");
    }
}

TEST(TextFormat, ToStringWithInvalidFormatLogsAndGivesDefaultForm)
{
    // The log stays at one line to the end: "D2" is invalid for 2.5, but for a text it is ignored
    // without a warning.
    test::LogCapture log;
    EXPECT_EQ(engine::TextFormat::ToString(Invariant(), 2.5, "D2"), "2.5");
    EXPECT_TRUE(log.Contains("TextFormat: format \"D2\" is not valid for the value; default form used")) << log.Dump();
    EXPECT_EQ(engine::TextFormat::ToString(Invariant(), "text", "D2"), "text");
    EXPECT_EQ(log.Lines().size(), 1u);
}
