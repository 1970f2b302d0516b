#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitTextMesh.h"

#include <vector>

namespace engine
{
class KitButton;
class KitText;
class SceneObject;
} // namespace engine

// The side an aligned element takes of its reference; Count places nothing.
enum class eAlignSide
{
    Before = 0,
    After = 1,
    Count = 2,
};
ENGINE_ENUM(eAlignSide, "eAlignSide", Before, After, Count)

// Keeps its label just after (or before) a reference label, on the x axis, whenever
// either text changes. A reference not laid out yet is tried once more next frame.
class AlignAfterLabel : public engine::Component
{
    ENGINE_CLASS(AlignAfterLabel)

public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Reposition();

    // The own label's anchor for a side: its row stays, the column faces the reference.
    static engine::TextAnchor AnchorFor(engine::TextAnchor aAnchor, eAlignSide aSide);

    eAlignSide m_align = eAlignSide::After;
    engine::Ref<engine::SceneObject> m_refLabelGO;
    float m_forcedOffset = 0.0f;
    engine::Ref<engine::KitText> m_refLabel;
    engine::Ref<engine::KitText> m_myLabel;
    bool m_doRefresh = false;

protected:
    // Finds both labels, follows their texts and sets the own anchor.
    void Bind();
};

// AlignAfterLabel after the widest of several labels, chosen once when it is made.
class AlignAfterLongestLabel : public AlignAfterLabel
{
    ENGINE_CLASS(AlignAfterLongestLabel)

public:
    void Awake() override;

    std::vector<engine::Ref<engine::SceneObject>> m_refLabels;
};

// Spreads two labels symmetrically around its own position, each pushed to its outer end.
class AlignAroundGO : public engine::Component
{
    ENGINE_CLASS(AlignAroundGO)

public:
    static constexpr float IPAD_OFFSET = -0.1066f;
    static constexpr float IPHONE_OFFSET = -0.3f;

    void Awake() override;
    void OnDestroy() override;
    void Reposition();
    void AdjustAlign(engine::KitText* label, bool isLHS);

    engine::Ref<engine::SceneObject> m_lhsObject;
    engine::Ref<engine::SceneObject> m_rhsObject;
    float m_spaceBetween = 0.0f;
    bool m_useOffset = true;
    float m_iPadOffset = IPAD_OFFSET;
    float m_iPhoneOffset = IPHONE_OFFSET;
    engine::Ref<engine::KitText> m_lhsText;
    engine::Ref<engine::KitText> m_rhsText;
};

// Places its kit button beside a reference label, by the anchor the label is taken to
// have, whenever the label's text changes and when the button is enabled.
class AlignButtonWithLabel : public engine::Component
{
    ENGINE_CLASS(AlignButtonWithLabel)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reposition();

    eAlignSide m_align = eAlignSide::After;
    engine::Ref<engine::SceneObject> m_refLabelGO;
    float m_forcedOffset = 0.0f;
    bool m_isActive = true;
    engine::TextAnchor m_labelAnchor = engine::TextAnchor::MiddleCenter;
    engine::Ref<engine::KitText> m_refLabel;
    engine::Ref<engine::KitButton> m_myBtn;

private:
    bool m_bound = false;
};
