/*
 * Checks how the text controller fits a label into its limits by wrapping, cutting or shrinking,
 * and how effect copies and a glow follow the label. The fixture uses a monospaced font, which
 * turns widths into plain glyph counts. Setting the label's text triggers the fit at once, so
 * limits and wrap mode have to be set before Fit is called, and the result is read from the mesh.
 * Changes of the effect take hold only with the next world step.
 */
#include "ui/TqTextController.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitFont.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "support/TestWorld.h"
#include "ui/TqTextGlow.h"

#include <gtest/gtest.h>

namespace
{

// A label in the monospaced font, so every glyph is `advance` wide and widths add up.
class FittedLabel : public ::testing::Test
{
protected:
    void Make(float aMaxWidthInGlyphs, float aMaxHeight = 0.0f, engine::Vector3 aScale = {1, 1, 1})
    {
        const auto* font = engine::Resources::Load<engine::KitFont>("Fonts/DejaVuSansMono");
        ASSERT_NE(font, nullptr);
        advance = font->Advance(U'x');
        lineHeight = font->LineHeight();
        engine::SceneObject* object = engine::SceneObject::Create("Label");
        object->GetTransform().SetLocalScale(aScale);
        mesh = object->AddComponent<engine::KitTextMesh>();
        // The loaded font is const while the mesh wants a mutable pointer; the cast only bridges
        // the types.
        mesh->font = const_cast<engine::KitFont*>(font);
        label = object->AddComponent<engine::KitText>();
        label->maxWidth = aMaxWidthInGlyphs * advance;
        label->maxHeight = aMaxHeight;
        // Added last, when the mesh and the label it works on are already on the object.
        controller = object->AddComponent<TqTextController>();
    }
    // Returns the text as the mesh holds it after wrapping or cutting, which can differ from the
    // one handed in.
    std::string Fit(const std::string& aText)
    {
        label->SetText(aText);
        return mesh->GetText();
    }

    test::TestWorld world;
    float advance = 0.0f;
    float lineHeight = 0.0f;
    engine::KitTextMesh* mesh = nullptr;
    engine::KitText* label = nullptr;
    TqTextController* controller = nullptr;
};

} // namespace

TEST_F(FittedLabel, NewlineWrapsAsQuoted)
{
    // Widths are in glyphs, and the halves keep them clear of rounding: 2.5 admits two letters, so
    // "abcdef" becomes three lines. At 8.5, "one two " takes 8 and the "t" would be the ninth, so
    // the break replaces the space. At 0.5 not even one letter fits, and each one gets a break
    // before it.
    struct Case
    {
        float width;
        const char* text;
        const char* expected;
    } cases[] = {
        {8.5f, "one two three", "one two\nthree"},
        // The overflow shows only at the "r": the space after "two" stays on the first line.
        {10.5f, "one two three", "one two \nthree"},
        {20.0f, "a  b", "a  b"},
        {20.0f, "  lead", "  lead"},
        {2.5f, "abcdef", "ab\ncd\nef"},
        {0.5f, "ab", "\na\nb"},
        // Tags take no room and stay with their word.
        {7.5f, "<color=red>one</color> two", "<color=red>one</color> two"},
        {4.5f, "one <b>two</b>", "one\n<b>two</b>"},
        {10.0f, "", ""},
    };
    Make(1.0f);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.text);
        label->maxWidth = test.width * advance;
        EXPECT_EQ(Fit(test.text), test.expected);
    }
    // A tag that is never closed is logged, and the text passes through unchanged instead of being
    // wrapped.
    Fit("open <tag");
    EXPECT_EQ(world.Logs().Count("End of tag not found in text:open <tag"), 1);
    EXPECT_EQ(mesh->GetText(), "open <tag");
}

TEST_F(FittedLabel, CutsKeepTheHeadWithAnEllipsisOrTheTail)
{
    Make(3.5f);
    controller->m_wrapMode = TqTextController::eWrapMode::cutend;
    // Three letters fit into 3.5 glyphs. The dots come on top of them, so the result is six glyphs
    // wide and exceeds the limit; "abc" fits and gets none.
    EXPECT_EQ(Fit("abcdef"), "abc...");
    EXPECT_EQ(Fit("abc"), "abc");
    controller->m_wrapMode = TqTextController::eWrapMode::cutbeginning;
    EXPECT_EQ(Fit("abcdef"), "def");
    // No width limit: the text is left as the label set it.
    label->maxWidth = 0.0f;
    EXPECT_EQ(Fit("abcdef abcdef"), "abcdef abcdef");
}

TEST_F(FittedLabel, ShrinksInHundredthsUpToFiftyStepsThenLogs)
{
    // The uneven start scale shows that fitting sets x and y to one common value, while z keeps
    // its own.
    Make(100.0f, 0.0f, {1, 2, 1});
    // One line at scale 1 is 0.75 line heights tall; this room holds it from 0.99 on.
    label->maxHeight = 0.75f * lineHeight * 0.995f;
    // At scale 1 the line is taller than the room, which holds 0.995 of it, so a single step to
    // 0.99 is enough.
    Fit("snow");
    const engine::Vector3 one = controller->GetTransform().GetLocalScale();
    EXPECT_NEAR(one.x, 0.99f, 1e-5f);
    EXPECT_NEAR(one.y, 0.99f, 1e-5f);
    EXPECT_FLOAT_EQ(one.z, 1.0f);

    label->maxHeight = 1.0f;
    // Fifty steps of 0.01 down from scale 1 end at 0.5. Counted from the 0.99 left by the previous
    // fit they would end at 0.49, so each fit begins again at 1.
    Fit("snow");
    EXPECT_NEAR(controller->GetTransform().GetLocalScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(world.Logs().Count("Cannot adapt text to max height!"), 1);

    // Without a height limit the scale is left alone.
    label->maxHeight = 0.0f;
    Fit("snow");
    EXPECT_NEAR(controller->GetTransform().GetLocalScale().x, 0.5f, 1e-4f);
}

TEST_F(FittedLabel, EffectCopiesFollowTheEffectAndTheColour)
{
    Make(100.0f);
    controller->m_effect = TqTextController::eFontEffect::outline8;
    controller->m_effectOffset = {0.2f, -0.3f};
    // The copies are built during the step, so there is nothing to index before it.
    world.Step();
    ASSERT_EQ(controller->EffectMeshes().size(), 8u);
    Fit("Shop");
    EXPECT_EQ(controller->EffectMeshes()[3]->GetText(), "Shop");
    // Copy 3 has both signs of the offset turned, (0.2, -0.3) becoming (-0.2, 0.3), while copy 6
    // moves along y alone.
    EXPECT_EQ(controller->EffectMeshes()[3]->GetTransform().GetLocalPosition(), engine::Vector3(-0.2f, 0.3f, 0.0f));
    EXPECT_EQ(controller->EffectMeshes()[6]->GetTransform().GetLocalPosition(), engine::Vector3(0.0f, -0.3f, 0.0f));

    controller->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    // The copies take over only the alpha of the label's colour and stay black.
    EXPECT_EQ(controller->EffectMeshes()[0]->color, engine::Color(0.0f, 0.0f, 0.0f, 0.5f));

    controller->m_effect = TqTextController::eFontEffect::none;
    world.Step();
    EXPECT_EQ(controller->GetTransform().Find("EFFECT"), nullptr);
    EXPECT_GE(world.Logs().Count("DestroyImmediate"), 1);
}

TEST(TqTextGlow, CopiesItsParentLabelAndWarnsWithoutAnOffset)
{
    test::TestWorld world;
    engine::SceneObject* parent = engine::SceneObject::Create("Title");
    auto* parentMesh = parent->AddComponent<engine::KitTextMesh>();
    parentMesh->fontSize = 40;
    auto* label = parent->AddComponent<engine::KitText>();
    engine::SceneObject* child = engine::SceneObject::Create("Glow");
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    // A scale other than 1 that Init must reset, so the glow is drawn at its parent's size.
    child->GetTransform().SetLocalScale({3, 3, 3});
    auto* glow = child->AddComponent<TqTextGlow>();
    engine::Material material;
    material.SetColor("_Color", {1.0f, 0.5f, 0.0f, 1.0f});
    glow->Init(&material);
    EXPECT_TRUE(world.Logs().Contains("WARNING: Glow material should have _Offset property!"));
    EXPECT_EQ(glow->m_initColor, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(child->GetTransform().GetLocalScale(), engine::Vector3(1, 1, 1));
    // Set after Init, which proves that the glow follows later changes and does not copy the text
    // just once.
    label->SetText("WINNER");
    EXPECT_EQ(glow->textMesh()->GetText(), "WINNER");
    EXPECT_EQ(glow->textMesh()->fontSize, 40);
    glow->Hide(true);
    EXPECT_FALSE(glow->m_meshRenderer->IsEnabled());

    auto* offsets = engine::SceneObject::Create("Offsets")->AddComponent<TqTextLanguageOffset>();
    (void)offsets;
    EXPECT_TRUE(world.Logs().Contains("Null or not equal lengths!"));
}
