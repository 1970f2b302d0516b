/*
 * Tests links and underlines that are tied to phrases in a text. A click becomes a character
 * index, the index is compared with the range of each known phrase, and the addresses of matching
 * phrases are opened. The record of opened addresses is static, so the link test clears it before
 * and after its work.
 */
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

#include "support/TestWorld.h"
#include "ui/TqClickableText.h"

#include <gtest/gtest.h>

using TqPlugin::UI::TqUrlText;

namespace
{

// Creates a text on a screen of fixed size, so the layout does not depend on an earlier
// resolution.
engine::UIText* MakeText(const char* aText)
{
    engine::Screen::SetResolution(1280, 720, false);
    engine::SceneObject* object = engine::SceneObject::Create("Link");
    object->AddComponent<engine::RectTransform>();
    auto* text = object->AddComponent<engine::UIText>();
    text->SetText(aText);
    return text;
}

} // namespace

// In "see our site now" the words start at 0, 4, 8 and 13, with spaces at 3, 7 and 12. The indices
// below are chosen from these positions.
TEST(ClickableText, WordsAroundAPressAndPhrasesThatOpenTheirLinks)
{
    test::TestWorld world;
    engine::Application::ClearOpenedURLs();
    engine::UIText* text = MakeText("see our site now");
    auto* links = text->GetSceneObject().AddComponent<TqUrlText>();
    world.Step();
    EXPECT_EQ(links->GetWordAtIndex(0), "see");
    EXPECT_EQ(links->GetWordAtIndex(15), "now");
    EXPECT_EQ(links->GetWordAtIndex(7), "our site") << "a space takes both words";

    links->AddSensitiveTextURL("our site", "https://example.com/site");
    // The phrase starts at 4 and is 8 long, so 4 + 8 = 12 still counts and 13 does not.
    links->OnTextIndexClicked(12);
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 1u) << "the space after the phrase counts";
    links->OnTextIndexClicked(13);
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 1u);

    links->AddSensitiveTextURL("site now", "https://example.com/now");
    // Index 10 lies in both "our site" and "site now", so two more addresses join the one already
    // opened.
    links->OnTextIndexClicked(10);
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 3u) << "overlapping phrases both open";

    const engine::TextLayoutInfo layout = text->GetLayoutInfo();
    ASSERT_GT(layout.characters.size(), 4u);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the middle of the character.
    const engine::Vector2 centre = (layout.characters[4][0] + layout.characters[4][2]) * 0.5f;
    EXPECT_EQ(links->GetIndexOfClick(centre), 4);
    EXPECT_EQ(links->GetIndexOfClick({-50.0f, -50.0f}), -1);
    int start = 0;
    int end = 0;
    links->FindSubstring("absent", start, end);
    EXPECT_EQ(start, -1);
    engine::Application::ClearOpenedURLs();
}

TEST(ClickableText, AnUnderlineLogsTheLinesItsPhraseCoversOrSwitchesOff)
{
    test::TestWorld world;
    engine::UIText* text = MakeText("first line\nsecond line");
    auto* underline = engine::SceneObject::Create("Underline")->AddComponent<TqPlugin::UI::TqUnderlineText>();
    underline->m_textToUnderline = text;
    underline->SetTextToUnderline("second line");
    world.Step(2);
    EXPECT_EQ(world.Logs().Count("Line [1] gets an underline for text [second line]!"), 2);
    EXPECT_EQ(world.Logs().Count("Line [0]"), 0);
    underline->SetTextToUnderline("third");
    world.Step(2);
    EXPECT_EQ(world.Logs().Count("Cannot find text [third]"), 1);
    EXPECT_FALSE(underline->GetSceneObject().IsActiveInHierarchy());
}

// A layout gives a link text its phrases as [phrase, address] pairs; a pair without its
// address is left out.
TEST(ClickableText, ALayoutsPairsFillThePhrases)
{
    test::TestWorld world;
    engine::UIText* text = MakeText("read our terms");
    auto* links = text->GetSceneObject().AddComponent<TqUrlText>();
    links->SetTextUrlPairs({{"terms", "https://example.com/terms"}, {"our"}});
    // "our" has no address and is dropped, so reading the pairs back gives only "terms".
    ASSERT_EQ(links->m_textUrl.size(), 1u);
    EXPECT_EQ(links->m_textUrl.at("terms"), "https://example.com/terms");
    EXPECT_EQ(links->TextUrlPairs(), (std::vector<std::vector<std::string>>{{"terms", "https://example.com/terms"}}));
}
