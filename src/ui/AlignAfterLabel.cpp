/*
 * Places objects horizontally by the measured widths of text labels and places them again when a
 * watched text changes. Each component finds its labels and subscribes to TextChanged while
 * waking, works out a new world x in Reposition, and unsubscribes in OnDestroy. AlignAfterLabel
 * and AlignAroundGO also move label anchors to an edge column, so that a text grows from its fixed
 * point in a known direction. The longest-label variant only picks the reference, then relies on
 * its base class for binding and placement.
 */
#include "ui/AlignAfterLabel.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"

ENGINE_REGISTER_CLASS(AlignAfterLabel);
ENGINE_REGISTER_CLASS(AlignAfterLongestLabel);
ENGINE_REGISTER_CLASS(AlignAroundGO);
ENGINE_REGISTER_CLASS(AlignButtonWithLabel);

namespace
{

constexpr int ANCHOR_COLUMNS = 3;

// 0 the upper row, 2 the lower, 1 for every other anchor.
int RowOf(engine::TextAnchor aAnchor)
{
    const int value = static_cast<int>(aAnchor);
    if (value >= 6 && value <= 8)
    {
        return 2;
    }
    return value >= 0 && value <= 2 ? 0 : 1;
}

// Anchors count row by row, three to a row: row 2, column 1 gives 2 * 3 + 1 = 7. Rows come from
// RowOf, columns run from 0 to 2.
engine::TextAnchor AnchorAt(int aRow, int aColumn)
{
    return static_cast<engine::TextAnchor>(aRow * ANCHOR_COLUMNS + aColumn);
}

void SetWorldX(engine::Transform& aTransform, float aX)
{
    engine::Vector3 position = aTransform.GetPosition();
    position.x = aX;
    aTransform.SetPosition(position);
}

float WorldX(const engine::Component& aComponent)
{
    return aComponent.GetTransform().GetPosition().x;
}

// The label's laid-out width; an empty text has none.
float WidthOf(const engine::KitText* aLabel)
{
    return aLabel != nullptr && !aLabel->Text().empty() ? aLabel->TotalWidth() : 0.0f;
}

} // namespace

const engine::ClassInfo& AlignAfterLabel::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AlignAfterLabel, engine::Component>("AlignAfterLabel")
                                              .Field("m_align", &AlignAfterLabel::m_align)
                                              .Field("m_refLabelGO", &AlignAfterLabel::m_refLabelGO)
                                              .Field("m_forcedOffset", &AlignAfterLabel::m_forcedOffset)
                                              .Method("Reposition", &AlignAfterLabel::Reposition)
                                              .Build();
    return info;
}

// Keeps the anchor's row and swaps only its column: anchor 4 becomes 3 for After and 5 for the
// other side. Any side but After takes the last column, so Bind rules out Count before calling.
engine::TextAnchor AlignAfterLabel::AnchorFor(engine::TextAnchor aAnchor, eAlignSide aSide)
{
    return AnchorAt(RowOf(aAnchor), aSide == eAlignSide::After ? 0 : ANCHOR_COLUMNS - 1);
}

void AlignAfterLabel::Awake()
{
    Bind();
}

// Finds both labels, watches them and fixes this label's anchor. Kept apart from Awake because
// AlignAfterLongestLabel must choose m_refLabelGO first. A missing reference label leaves
// m_refLabel null, which makes Reposition do nothing.
void AlignAfterLabel::Bind()
{
    engine::SceneObject* reference = m_refLabelGO.Get();
    m_refLabel = reference != nullptr ? reference->GetComponent<engine::KitText>() : nullptr;
    m_myLabel = GetSceneObject().GetComponent<engine::KitText>();
    // This object's own label is watched too, so a change to either text places the object again.
    for (engine::KitText* label : {m_refLabel.Get(), m_myLabel.Get()})
    {
        if (label != nullptr)
        {
            label->TextChanged.Add(this, &AlignAfterLabel::Reposition);
        }
    }
    engine::KitTextMesh* mesh = m_myLabel ? m_myLabel->TextMesh() : nullptr;
    if (mesh != nullptr && m_align != eAlignSide::Count)
    {
        mesh->anchor = AnchorFor(mesh->anchor, m_align);
    }
}

void AlignAfterLabel::OnEnable()
{
    if (m_refLabel)
    {
        Reposition();
    }
}

void AlignAfterLabel::Update()
{
    if (m_doRefresh)
    {
        Reposition();
        // Cleared after the call, because Reposition raises the flag again while the width is
        // still zero. That limits the wait to one retry; later placing comes from a text change or
        // OnEnable.
        m_doRefresh = false;
    }
}

void AlignAfterLabel::OnDestroy()
{
    for (engine::KitText* label : {m_refLabel.Get(), m_myLabel.Get()})
    {
        if (label != nullptr)
        {
            label->TextChanged.Remove(this, &AlignAfterLabel::Reposition);
        }
    }
}

void AlignAfterLabel::Reposition()
{
    const engine::KitText* reference = m_refLabel.Get();
    if (reference == nullptr || m_align == eAlignSide::Count)
    {
        return;
    }
    float width = 0.0f;
    if (!reference->Text().empty())
    {
        width = reference->TotalWidth();
        // Not laid out yet: once more next frame.
        if (width == 0.0f)
        {
            m_doRefresh = true;
        }
    }
    // An empty reference leaves just the forced offset. With the reference at x = 10, width 4 and
    // offset 1, After gives 15 and the other side gives 5, so a positive offset widens the gap on
    // both sides.
    const float gap = width + m_forcedOffset;
    SetWorldX(GetTransform(), WorldX(*reference) + (m_align == eAlignSide::After ? gap : -gap));
}

const engine::ClassInfo& AlignAfterLongestLabel::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<AlignAfterLongestLabel, AlignAfterLabel>("AlignAfterLongestLabel")
            .Field("m_refLabels", &AlignAfterLongestLabel::m_refLabels)
            .Build();
    return info;
}

// Replaces the base Awake, so nothing is bound until a reference is chosen. The choice is made
// once, from the widths at this moment; later text changes move the object but do not pick another
// label.
void AlignAfterLongestLabel::Awake()
{
    float widest = 0.0f;
    for (const engine::Ref<engine::SceneObject>& candidate : m_refLabels)
    {
        const engine::KitText* label = candidate ? candidate->GetComponent<engine::KitText>() : nullptr;
        const float width = label != nullptr ? label->TotalWidth() : 0.0f;
        // The strict comparison keeps the first of equally wide labels and passes over those of
        // zero width.
        if (width > widest)
        {
            widest = width;
            m_refLabelGO = candidate;
        }
    }
    // With no measurable label Bind is skipped, m_refLabel stays null and the inherited OnEnable
    // places nothing.
    if (widest > 0.0f)
    {
        Bind();
    }
}

const engine::ClassInfo& AlignAroundGO::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AlignAroundGO, engine::Component>("AlignAroundGO")
                                              .Field("m_lhsObject", &AlignAroundGO::m_lhsObject)
                                              .Field("m_rhsObject", &AlignAroundGO::m_rhsObject)
                                              .Field("m_spaceBetween", &AlignAroundGO::m_spaceBetween)
                                              .Field("m_useOffset", &AlignAroundGO::m_useOffset)
                                              .Field("m_iPadOffset", &AlignAroundGO::m_iPadOffset)
                                              .Field("m_iPhoneOffset", &AlignAroundGO::m_iPhoneOffset)
                                              .Method("Reposition", &AlignAroundGO::Reposition)
                                              .Build();
    return info;
}

void AlignAroundGO::Awake()
{
    // The offset has to be applied before the Reposition at the end, which takes this object's
    // world x as the centre of the pair. Only the local x is replaced.
    if (m_useOffset)
    {
        const bool tablet =
            SnowboardConst::GAME_UI == UIType::UIIpad || SnowboardConst::GAME_UI == UIType::UIIpadRetina;
        engine::Vector3 local = GetTransform().GetLocalPosition();
        local.x = tablet ? m_iPadOffset : m_iPhoneOffset;
        GetTransform().SetLocalPosition(local);
    }
    m_lhsText = m_lhsObject ? m_lhsObject->GetComponent<engine::KitText>() : nullptr;
    m_rhsText = m_rhsObject ? m_rhsObject->GetComponent<engine::KitText>() : nullptr;
    // Anchors are set before placing, since Reposition treats each label's position as the outer
    // edge of the pair.
    AdjustAlign(m_lhsText.Get(), true);
    AdjustAlign(m_rhsText.Get(), false);
    // Both labels share one handler, because a change in either width shifts both of them.
    for (engine::KitText* label : {m_lhsText.Get(), m_rhsText.Get()})
    {
        if (label != nullptr)
        {
            label->TextChanged.Add(this, &AlignAroundGO::Reposition);
        }
    }
    Reposition();
}

void AlignAroundGO::OnDestroy()
{
    for (engine::KitText* label : {m_lhsText.Get(), m_rhsText.Get()})
    {
        if (label != nullptr)
        {
            label->TextChanged.Remove(this, &AlignAroundGO::Reposition);
        }
    }
}

// The left label is pinned at its left edge and the right label at its right edge, so both texts
// grow inwards. The anchor's row is kept, leaving the vertical placement alone.
void AlignAroundGO::AdjustAlign(engine::KitText* label, bool isLHS)
{
    engine::KitTextMesh* mesh = label != nullptr ? label->TextMesh() : nullptr;
    if (mesh == nullptr)
    {
        return;
    }
    mesh->anchor = AnchorAt(RowOf(mesh->anchor), isLHS ? 0 : ANCHOR_COLUMNS - 1);
    mesh->alignment = isLHS ? engine::TextAlignment::Left : engine::TextAlignment::Right;
}

void AlignAroundGO::Reposition()
{
    const float span = (WidthOf(m_lhsText.Get()) + WidthOf(m_rhsText.Get())) * SnowboardConst::WIDTH_RATIO;
    const float centre = WorldX(*this);
    // Centres the two texts and the space between them as one block. With scaled widths 4 and 6, a
    // space of 2 and the centre at 0, half is 6: the left text covers -6 to -2 and the right one 0
    // to 6.
    const float half = (span + m_spaceBetween) * 0.5f;
    if (engine::KitText* right = m_rhsText.Get())
    {
        SetWorldX(right->GetTransform(), centre + half);
    }
    if (engine::KitText* left = m_lhsText.Get())
    {
        SetWorldX(left->GetTransform(), centre - half);
    }
}

const engine::ClassInfo& AlignButtonWithLabel::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<AlignButtonWithLabel, engine::Component>("AlignButtonWithLabel")
            .Field("m_align", &AlignButtonWithLabel::m_align)
            .Field("m_refLabelGO", &AlignButtonWithLabel::m_refLabelGO)
            .Field("m_forcedOffset", &AlignButtonWithLabel::m_forcedOffset)
            .Field("m_isActive", &AlignButtonWithLabel::m_isActive)
            .Field("m_labelAnchor", &AlignButtonWithLabel::m_labelAnchor)
            .Method("Reposition", &AlignButtonWithLabel::Reposition)
            .Build();
    return info;
}

void AlignButtonWithLabel::Awake()
{
    if (!m_refLabelGO)
    {
        const engine::Transform* parent = GetTransform().GetParent();
        engine::Log::Error("AlignButtonWithLabel: m_refLabelGO and m_myLabel are missing on " +
                               GetSceneObject().GetName() + " under " +
                               (parent != nullptr ? parent->GetSceneObject().GetName() : std::string("no parent")),
                           this);
        // Leaves m_bound false, which turns both OnEnable and Reposition into no-ops for this
        // component.
        return;
    }
    m_refLabel = m_refLabelGO->GetComponent<engine::KitText>();
    m_myBtn = GetSceneObject().GetComponent<engine::KitButton>();
    if (engine::KitText* label = m_refLabel.Get())
    {
        label->TextChanged.Add(this, &AlignButtonWithLabel::Reposition);
    }
    // Set even when the reference object has no text or this object has no button; Reposition then
    // counts the missing width as zero.
    m_bound = true;
}

void AlignButtonWithLabel::OnEnable()
{
    if (m_bound)
    {
        Reposition();
    }
}

void AlignButtonWithLabel::OnDestroy()
{
    if (engine::KitText* label = m_refLabel.Get())
    {
        label->TextChanged.Remove(this, &AlignButtonWithLabel::Reposition);
    }
}

void AlignButtonWithLabel::Reposition()
{
    const engine::SceneObject* reference = m_refLabelGO.Get();
    if (!m_isActive || !m_bound || reference == nullptr || m_align == eAlignSide::Count)
    {
        return;
    }
    const float w = WidthOf(m_refLabel.Get());
    // The position comes from the reference object itself, so it is available even without a text
    // on it.
    const float r = reference->GetTransform().GetPosition().x;
    const float b = m_myBtn ? m_myBtn->GetWidth() : 0.0f;
    const float f = m_forcedOffset;
    // The remainder drops the row: anchors 1, 4 and 7 all give column 1.
    const int column = static_cast<int>(m_labelAnchor) % ANCHOR_COLUMNS;
    // How much of the label lies on the button's side of its anchor point.
    const float towards = column == 0 ? -w : (column == 1 ? w * 0.5f : w);
    // The two sides mirror each other about the reference. For a middle-column anchor with r = 10,
    // b = 3, w = 4 and f = 1, After gives 10 + 3 + 2 + 1 = 16 and the other side 10 - 3 - 2 - 1 =
    // 4.
    const float x = m_align == eAlignSide::After ? r + b + towards + f : r - b - towards - f;
    SetWorldX(GetTransform(), x);
}
