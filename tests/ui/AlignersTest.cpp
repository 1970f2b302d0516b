/*
 * Checks the components that place or scale interface elements relative to labels, the UI class
 * and the screen ratio. Label makes text of a known width, so the expected positions can be worked
 * out by hand. Most tests switch the object off, fill in the aligner's fields and switch it on
 * again, since activation is what runs the alignment. No world step is needed for that; only the
 * timed sweep at the end advances the clock.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "content/SnowboardConst.h"
#include "support/TestWorld.h"
#include "ui/AlignAfterLabel.h"
#include "ui/UIKeepAspectRatio.h"

#include <gtest/gtest.h>

namespace
{

// A label at x whose text is exactly aWidth wide.
engine::KitText* Label(const char* aName, const char* aText, float aX, float aWidth)
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    object->AddComponent<engine::KitTextMesh>();
    auto* label = object->AddComponent<engine::KitText>();
    label->SetText(aText);
    object->GetTransform().SetPosition({aX, 2.0f, 0.0f});
    // Stretches the text to the wanted width: a natural width of 2 and a target of 0.5 give a
    // scale of 0.25. Empty text has no width and would divide by zero, so it keeps its scale.
    if (label->TotalWidth() > 0.0f)
    {
        object->GetTransform().SetLocalScale({aWidth / label->TotalWidth(), 1.0f, 1.0f});
    }
    return label;
}

float X(const engine::Component* aComponent)
{
    return aComponent->GetTransform().GetPosition().x;
}

// Restores the UI class and ratios the tests change.
struct UiClass
{
    ~UiClass()
    {
        SnowboardConst::GAME_UI = UIType::UIIphone;
        SnowboardConst::DELTA_RATIO = 1.0f;
    }
};

} // namespace

TEST(Aligners, ALabelFollowsItsReferenceAndTakesTheFacingAnchor)
{
    test::TestWorld world;
    engine::KitText* reference = Label("Ref", "Score", 1.0f, 0.5f);
    engine::KitText* own = Label("Own", "1,200", 0.0f, 0.3f);
    own->TextMesh()->anchor = engine::TextAnchor::LowerCenter;
    // Off before the component is added, so that it first runs with its reference and offset
    // already set.
    own->GetSceneObject().SetActive(false);
    auto* after = own->GetSceneObject().AddComponent<AlignAfterLabel>();
    after->m_refLabelGO = &reference->GetSceneObject();
    after->m_forcedOffset = 0.1f;
    own->GetSceneObject().SetActive(true);
    // Reference at 1.0, plus its width 0.5, plus the offset 0.1.
    EXPECT_NEAR(X(own), 1.6f, 1e-4f);
    // Only the horizontal half of the anchor changes: text that stands after its reference grows
    // to the right, so centre becomes left while lower stays.
    EXPECT_EQ(own->TextMesh()->anchor, engine::TextAnchor::LowerLeft);
    EXPECT_EQ(own->GetTransform().GetPosition().y, 2.0f) << "only x moves";

    reference->SetText("");
    // The label has moved without a step or a call from the test, so changing the reference's text
    // is enough to realign it: 1.0 + 0 + 0.1.
    EXPECT_NEAR(X(own), 1.1f, 1e-4f) << "an empty reference is no width";
    EXPECT_FALSE(after->m_doRefresh);
    EXPECT_EQ(AlignAfterLabel::AnchorFor(engine::TextAnchor::UpperCenter, eAlignSide::Before),
              engine::TextAnchor::UpperRight);
    EXPECT_EQ(AlignAfterLabel::AnchorFor(engine::TextAnchor::MiddleRight, eAlignSide::After),
              engine::TextAnchor::MiddleLeft);
}

TEST(Aligners, TheWidestLabelIsTheReferenceTheFirstOnATie)
{
    test::TestWorld world;
    engine::KitText* first = Label("First", "Long", 0.0f, 0.8f);
    engine::KitText* second = Label("Second", "Long", 5.0f, 0.8f);
    engine::KitText* own = Label("Own", "x", 0.0f, 0.1f);
    own->GetSceneObject().SetActive(false);
    auto* after = own->GetSceneObject().AddComponent<AlignAfterLongestLabel>();
    // Both are 0.8 wide, so the list order decides and not the order of creation: second is listed
    // first and wins.
    after->m_refLabels = {&second->GetSceneObject(), &first->GetSceneObject()};
    own->GetSceneObject().SetActive(true);
    EXPECT_EQ(after->m_refLabelGO.Get(), &second->GetSceneObject());
    // 5.0 plus the width 0.8; the offset is left at its default, which adds nothing.
    EXPECT_NEAR(X(own), 5.8f, 1e-4f);
}

TEST(Aligners, TwoLabelsSpreadAroundTheirCentreByUiClass)
{
    test::TestWorld world;
    const UiClass restore;
    const struct
    {
        UIType ui;
        float x;
    } cases[] = {{UIType::UIIpad, -0.1066f}, {UIType::UIIphone, -0.3f}};
    for (const auto& test : cases)
    {
        // Must be set before the centre is activated, as the alignment reads it then.
        SnowboardConst::GAME_UI = test.ui;
        engine::KitText* left = Label("Left", "Name", 0.0f, 0.4f);
        engine::KitText* right = Label("Right", "XP", 0.0f, 0.2f);
        engine::SceneObject* centre = engine::SceneObject::Create("Centre");
        centre->SetActive(false);
        auto* around = centre->AddComponent<AlignAroundGO>();
        around->m_lhsObject = &left->GetSceneObject();
        around->m_rhsObject = &right->GetSceneObject();
        around->m_spaceBetween = 0.2f;
        centre->SetActive(true);
        EXPECT_NEAR(centre->GetTransform().GetLocalPosition().x, test.x, 1e-5f);
        // The whole group is 0.4 + 0.2 + 0.2 = 0.8 wide, so its outer edges lie 0.4 either side of
        // the centre. The right label is anchored on its right edge and the left one on its left,
        // so their positions are those edges.
        EXPECT_NEAR(X(right), test.x + 0.4f, 1e-4f);
        EXPECT_NEAR(X(left), test.x - 0.4f, 1e-4f);
        EXPECT_EQ(left->TextMesh()->alignment, engine::TextAlignment::Left);
        EXPECT_EQ(right->TextMesh()->anchor, engine::TextAnchor::UpperRight);
    }
}

TEST(Aligners, AButtonSitsBesideItsLabelByTheLabelsAnchor)
{
    test::TestWorld world;
    engine::KitText* label = Label("Price", "2,500", 1.0f, 0.6f);
    // With the label at 1.0 and 0.6 wide, a centred anchor puts its right edge at 1.3; adding the
    // offset 0.05 and the button's width 0.2 gives 1.55. Anchored right, the label spans 0.4 to
    // 1.0, and a button before it lands at 0.4 - 0.05 - 0.2 = 0.15.
    const struct
    {
        engine::TextAnchor anchor;
        eAlignSide side;
        float x;
    } cases[] = {
        {engine::TextAnchor::MiddleLeft, eAlignSide::After, 1.0f + 0.2f - 0.6f + 0.05f},
        {engine::TextAnchor::MiddleCenter, eAlignSide::After, 1.0f + 0.2f + 0.3f + 0.05f},
        {engine::TextAnchor::MiddleRight, eAlignSide::Before, 1.0f - 0.2f - 0.6f - 0.05f},
    };
    for (const auto& test : cases)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Buy");
        object->SetActive(false);
        object->AddComponent<engine::KitButton>()->SetWidth(0.2f);
        auto* align = object->AddComponent<AlignButtonWithLabel>();
        align->m_refLabelGO = &label->GetSceneObject();
        // The anchor is set on the aligner and not on the label's text mesh, so one label serves
        // all the cases.
        align->m_labelAnchor = test.anchor;
        align->m_align = test.side;
        align->m_forcedOffset = 0.05f;
        object->SetActive(true);
        EXPECT_NEAR(object->GetTransform().GetPosition().x, test.x, 1e-4f);
    }
    // Created active and without a label, the aligner must report both fields and its object's
    // name instead of failing on the null reference.
    engine::SceneObject* lost = engine::SceneObject::Create("Lost");
    lost->AddComponent<AlignButtonWithLabel>();
    EXPECT_TRUE(world.Logs().Contains("m_refLabelGO and m_myLabel are missing on Lost"));
}

TEST(Aligners, KeepingTheAspectUndoesOrAppliesTheRatio)
{
    test::TestWorld world;
    const UiClass restore;
    SnowboardConst::DELTA_RATIO = 1.2f;
    auto* grow = engine::SceneObject::Create("Grow")->AddComponent<UIKeepAspectRatio>();
    grow->m_type = UIKeepAspectRatio::eType::grow;
    auto* shrink = engine::SceneObject::Create("Shrink")->AddComponent<UIKeepAspectRatio>();
    grow->KeepAspectRatio();
    shrink->KeepAspectRatio();
    // The grow type divides by the ratio, 1 / 1.2 = 0.8333. The other object keeps the default
    // type, which multiplies by it and gives 1.2.
    EXPECT_NEAR(grow->GetTransform().GetLocalScale().x, 0.8333f, 1e-4f);
    EXPECT_FLOAT_EQ(shrink->GetTransform().GetLocalScale().y, 1.2f);
}

TEST(Aligners, AutoScaleSweepsAndGrowsOverItsPeriod)
{
    test::TestWorld world(0.25);
    auto* camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->orthographicSize = 4.0f;
    engine::SceneObject* logo = engine::SceneObject::Create("Logo");
    auto* scale = engine::SceneObject::Create("Sweep")->AddComponent<AutoScale>();
    scale->m_fScaleTime = 2.0f;
    scale->m_v3MinScale = {1.0f, 1.0f, 1.0f};
    scale->m_v3MaxScale = {2.0f, 2.0f, 2.0f};
    // The component sits on one object and drives the transform of another, so the logo is the one
    // to read.
    scale->m_ScaledTransform = &logo->GetTransform();
    world.Step(2);
    EXPECT_NEAR(logo->GetTransform().GetLocalPosition().x, 3.0f, 1e-4f);
    // Two steps of 0.25 s are a quarter of the 2 s period, so the scale is a quarter of the way
    // from 1 to 2.
    EXPECT_NEAR(logo->GetTransform().GetLocalScale().x, 1.25f, 1e-4f);
}
