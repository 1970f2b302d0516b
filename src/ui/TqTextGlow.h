#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class KitText;
class KitTextMesh;
class Material;
class MeshRenderer;
} // namespace engine

// A glowing copy of its parent label, drawn with a glow material.
class TqTextGlow : public engine::Component
{
    ENGINE_CLASS(TqTextGlow)

public:
    void OnDestroy() override;

    void Init(engine::Material* glowMaterial);
    void UpdateText();
    void Hide(bool isHidden);
    void SetColor(engine::Color color);
    engine::KitTextMesh* textMesh() const { return m_textMesh.Get(); }

    engine::Color m_initColor = engine::Color::White();
    float m_baseOffset = 0.0f;
    engine::Ref<engine::KitTextMesh> m_parentTextMesh;
    engine::Ref<engine::KitText> m_parentSpriteText;
    engine::Ref<engine::KitTextMesh> m_textMesh;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
};

// A per-language offset table for a label; it only checks itself.
class TqTextLanguageOffset : public engine::Component
{
    ENGINE_CLASS(TqTextLanguageOffset)

public:
    void Awake() override;

    // Language codes by their stored numbers.
    std::vector<int> m_arLanguages;
    std::vector<engine::Vector3> m_offsets;
};
