/*
 * Checks font metrics and the text mesh that builds on them. Fonts come from Resources or are set
 * up by hand to point at bad files, and log lines tell a quiet fallback from a real failure. The
 * mesh tests measure one text, then change one property at a time and compare with that first
 * measure, so they hold for whatever widths the font has.
 */
#include "engine/ui/KitFont.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitTextMesh.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

// Sets only the text; font, size and anchor stay at their defaults, which the tests below take as
// their baseline.
engine::KitTextMesh& MakeText(const std::string& aText)
{
    auto* object = engine::SceneObject::Create("Label");
    auto* mesh = object->AddComponent<engine::KitTextMesh>();
    mesh->SetText(aText);
    return *mesh;
}

} // namespace

TEST(KitFont, MeasuresRealGlyphsTheSameOnEveryLoad)
{
    test::TestWorld world;
    const auto* font = engine::Resources::Load<engine::KitFont>("Fonts/DejaVuSans");
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(font->IsLoaded());
    // Proportional: an "i" is much narrower than a "W", and both have room.
    EXPECT_GT(font->Advance(U'W'), font->Advance(U'i') * 2.0f);
    EXPECT_GT(font->Advance(U'i'), 0.0f);
    EXPECT_GT(font->LineHeight(), 32.0f);
    EXPECT_LT(font->LineHeight(), 48.0f);
    // The width is copied out before Clear, so the comparison after reloading does not read
    // through the earlier pointer.
    const float w = font->Advance(U'W');
    engine::Resources::Clear();
    const auto* again = engine::Resources::Load<engine::KitFont>("Fonts/DejaVuSans");
    EXPECT_FLOAT_EQ(again->Advance(U'W'), w);
}

TEST(KitFont, ChineseComesFromTheFallbackAndAMissingGlyphLogsOnce)
{
    test::TestWorld world;
    const auto* font = engine::Resources::Load<engine::KitFont>("Fonts/DejaVuSans");
    ASSERT_NE(font, nullptr);
    // HasGlyph answers for this font alone, while Advance also consults the fallback; hence no
    // glyph here, yet a real width and no log line.
    EXPECT_FALSE(font->HasGlyph(U'雪'));
    EXPECT_GT(font->Advance(U'雪'), 20.0f);
    EXPECT_EQ(world.Logs().Count("no glyph"), 0);
    // A private-use code point no font has: shown as '?', one line however often measured.
    EXPECT_FLOAT_EQ(font->Advance(U'\U000F0001'), font->Advance(U'?'));
    font->Advance(U'\U000F0001');
    EXPECT_EQ(world.Logs().Count("no glyph for U+F0001"), 1);
}

TEST(KitFont, BadFilesLogAndStillLayOut)
{
    test::TestWorld world;
    // A font whose file cannot be opened still returns a positive advance, so text using it keeps
    // a usable layout.
    engine::KitFont missing;
    missing.SetName("Missing");
    missing.file = "nowhere/none.ttf";
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_GT(missing.Advance(U'a'), 0.0f);
    engine::KitFont escaping;
    escaping.SetName("Escaping");
    // A path that climbs out of the font folder is refused with its own message, distinct from the
    // one for a file that cannot be opened.
    escaping.file = "../../etc/passwd";
    EXPECT_FALSE(escaping.IsLoaded());
    EXPECT_TRUE(world.Logs().Contains("Font Missing: cannot open"));
    EXPECT_TRUE(world.Logs().Contains("is not a path inside the font folder"));
}

TEST(KitTextMesh, BoundsFollowTextScaleAnchorAndIgnoreTags)
{
    test::TestWorld world;
    engine::KitTextMesh& mesh = MakeText("Hello");
    // Extents are half sizes. This first measure is the reference for everything that follows.
    const engine::Bounds plain = mesh.GetBounds();
    EXPECT_GT(plain.extents.x, 30.0f);
    // Upper left anchor: the text hangs right and down from the position.
    EXPECT_NEAR(plain.Min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(plain.Max().y, 0.0f, 1e-4f);

    mesh.SetText("<color=red>Hello</color>");
    EXPECT_FLOAT_EQ(mesh.GetBounds().extents.x, plain.extents.x);

    // Width is that of the widest line, so repeating the line leaves it alone and only doubles the
    // height.
    mesh.SetText("Hello\nHello");
    EXPECT_FLOAT_EQ(mesh.GetBounds().extents.x, plain.extents.x);
    EXPECT_FLOAT_EQ(mesh.GetBounds().extents.y, plain.extents.y * 2.0f);

    mesh.SetText("Hello");
    mesh.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(mesh.GetBounds().extents.x, plain.extents.x * 0.5f);
    // The two factors multiply: scale 0.5 times character size 2 is 1, which brings back the first
    // width.
    mesh.characterSize = 2.0f;
    EXPECT_FLOAT_EQ(mesh.GetBounds().extents.x, plain.extents.x);

    mesh.anchor = engine::TextAnchor::MiddleCenter;
    EXPECT_NEAR(mesh.GetBounds().center.x, 0.0f, 1e-4f);
    EXPECT_NEAR(mesh.GetBounds().center.y, 0.0f, 1e-4f);
    mesh.SetText("");
    EXPECT_FLOAT_EQ(mesh.GetBounds().extents.x, 0.0f);
}

// The layout's measure is kept between frames: every change of the text (set or written
// to the field), the font or a size must still show in the next measure.
TEST(KitTextMesh, AKeptMeasureFollowsTextFontAndSize)
{
    test::TestWorld world;
    engine::KitTextMesh& mesh = MakeText("Hello");
    const float hello = mesh.GetWidth();
    // The field is assigned directly here, without SetText, so the kept measure must notice the
    // new text by itself.
    mesh.text = "Hello Hello";
    EXPECT_GT(mesh.GetWidth(), hello * 1.5f);
    mesh.text = "Hello";
    EXPECT_FLOAT_EQ(mesh.GetWidth(), hello);

    // Twice the width at 64 means the default acts as 32. A size of 0 stands for that default, not
    // for text without width.
    mesh.fontSize = 64;
    EXPECT_FLOAT_EQ(mesh.GetWidth(), hello * 2.0f);
    mesh.fontSize = 0;
    EXPECT_FLOAT_EQ(mesh.GetWidth(), hello);

    mesh.font = engine::Resources::Load<engine::KitFont>("Fonts/DejaVuSansMono");
    const float mono = mesh.GetWidth();
    EXPECT_NE(mono, hello);
    // The second call changes nothing in between, so it covers a repeated measure, and LineWidths
    // must agree with it.
    EXPECT_FLOAT_EQ(mesh.GetWidth(), mono);
    EXPECT_EQ(mesh.LineWidths().size(), 1u);
    EXPECT_FLOAT_EQ(mesh.LineWidths().front(), mono);
}
