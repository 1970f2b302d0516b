/*
 * Checks the form encoder byte by byte and then as whole forms, where the pairs must come out in
 * the order they were added.
 */
#include "engine/web/WebForm.h"

#include <gtest/gtest.h>

namespace
{

struct EscapeCase
{
    const char* text;
    const char* escaped;
};

// A space becomes a plus, so a literal plus must become %2B. Text outside ASCII is escaped per
// UTF-8 byte, giving two escapes for é.
constexpr EscapeCase ESCAPE_CASES[] = {
    {"plain-Text_0.9~", "plain-Text_0.9~"},
    {"a b", "a+b"},
    {"a&b=c+d", "a%26b%3Dc%2Bd"},
    {"100%", "100%25"},
    {"\xC3\xA9", "%C3%A9"},        // é as UTF-8
    {"\xE6\x97\xA5", "%E6%97%A5"}, // 日 as UTF-8
    {"#?/", "%23%3F%2F"},
    {"", ""},
};

} // namespace

TEST(WebForm, EscapesEveryByteOutsideTheUnreservedSet)
{
    for (const EscapeCase& c : ESCAPE_CASES)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::WebForm::Escape(c.text), c.escaped);
    }
}

TEST(WebForm, EncodesFieldsInInsertionOrder)
{
    engine::WebForm form;
    form.AddField("push_mode", "1");
    form.AddField("app_name", "snow board");
    form.AddField("data", "A=B");
    EXPECT_EQ(form.Encode(), "push_mode=1&app_name=snow+board&data=A%3DB");
}

TEST(WebForm, EmptyFormEncodesToNothing)
{
    EXPECT_EQ(engine::WebForm().Encode(), "");
}
