/*
 * Checks which separators each language code gives and what happens when a code is not known. A
 * culture is looked up by its code and then either read directly or installed as the current one.
 * The current culture is state shared by the whole process, so the test that changes it also puts
 * the invariant one back.
 */
#include "engine/text/Culture.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(Culture, LanguageCodesGiveTheirSeparators)
{
    const struct
    {
        const char* code;
        const char* group;
        const char* decimal;
    } cases[] = {
        {"EN", ",", "."},      {"FR", "\u00A0", ","}, {"DE", ".", ","}, {"ES", ".", ","}, {"IT", ".", ","},
        {"RU", "\u00A0", ","}, {"PT", ".", ","},      {"KO", ",", "."}, {"ZH", ",", "."}, {"JA", ",", "."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        const engine::Culture& culture = engine::Culture::ForLanguage(c.code);
        EXPECT_EQ(culture.Code(), c.code);
        EXPECT_EQ(culture.GroupSeparator(), c.group);
        EXPECT_EQ(culture.DecimalSeparator(), c.decimal);
    }
}

TEST(Culture, UnknownCodeLogsAndGivesInvariant)
{
    // Codes match by exact case, so "fr" is as unknown as "XX" although "FR" exists.
    for (const char* code : {"XX", "fr", ""})
    {
        SCOPED_TRACE(code);
        test::LogCapture log;
        // Addresses are compared: the fallback must be the Invariant() object itself, not an equal
        // copy.
        EXPECT_EQ(&engine::Culture::ForLanguage(code), &engine::Culture::Invariant());
        EXPECT_EQ(log.Count(engine::LogType::Warning, "Culture: unknown language code"), 1) << log.Dump();
    }
}

TEST(Culture, CurrentStartsInvariantAndFollowsSetCurrent)
{
    EXPECT_EQ(engine::Culture::Current().Code(), "");
    EXPECT_EQ(engine::Culture::Current().DecimalSeparator(), ".");
    engine::Culture::SetCurrent(engine::Culture::ForLanguage("DE"));
    EXPECT_EQ(engine::Culture::Current().Code(), "DE");
    EXPECT_EQ(engine::Culture::Current().GroupSeparator(), ".");
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    EXPECT_EQ(engine::Culture::Current().Code(), "");
}
