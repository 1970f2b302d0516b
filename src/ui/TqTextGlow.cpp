/*
 * Draws a second copy of a parent label's text with a glow material and keeps it in step with the
 * parent. Init does the setup: it finds the parent's label and mesh, adds a renderer and a mesh to
 * this object, copies the text style and remembers the material's starting colour. After that the
 * label's text event drives UpdateText, and OnDestroy ends the subscription. A second component
 * holds a table of languages and offsets, whose lengths it compares on Awake.
 */
#include "ui/TqTextGlow.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include <cmath>

ENGINE_REGISTER_CLASS(TqTextGlow);
ENGINE_REGISTER_CLASS(TqTextLanguageOffset);

namespace
{
constexpr float GLOW_Z_OFFSET = 0.5f;
}

const engine::ClassInfo& TqTextGlow::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqTextGlow, engine::Component>("TqTextGlow")
                                              .Method("UpdateText", &TqTextGlow::UpdateText)
                                              .Method("Hide", &TqTextGlow::Hide)
                                              .Method("SetColor", &TqTextGlow::SetColor)
                                              .Build();
    return info;
}

const engine::ClassInfo& TqTextLanguageOffset::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqTextLanguageOffset, engine::Component>("TqTextLanguageOffset")
            .Field("m_arLanguages", &TqTextLanguageOffset::m_arLanguages)
            .Field("m_offsets", &TqTextLanguageOffset::m_offsets)
            .Build();
    return info;
}

// Call it once the object sits under its label, because the parent is looked up here and nowhere
// else. Without a parent the renderer and mesh are still added, but the mesh gets no text and
// follows no event.
void TqTextGlow::Init(engine::Material* glowMaterial)
{
    const engine::Transform* parent = GetTransform().GetParent();
    if (parent != nullptr)
    {
        m_parentTextMesh = parent->GetSceneObject().GetComponent<engine::KitTextMesh>();
        m_parentSpriteText = parent->GetSceneObject().GetComponent<engine::KitText>();
    }
    if (engine::KitText* label = m_parentSpriteText.Get())
    {
        label->TextChanged.Add(this, &TqTextGlow::UpdateText);
    }
    auto* renderer = GetSceneObject().AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = {glowMaterial};
    m_meshRenderer = renderer;
    // With no glow material there is nothing to read, so the colour and offset keep their defaults
    // and the warning below is logged.
    engine::Material* own = glowMaterial != nullptr ? renderer->GetMaterial() : nullptr;
    auto* mesh = GetSceneObject().AddComponent<engine::KitTextMesh>();
    m_textMesh = mesh;
    if (const engine::KitTextMesh* source = m_parentTextMesh.Get())
    {
        mesh->font = source->font;
        mesh->fontSize = source->EffectiveFontSize();
        // Keeps the drawn size equal if the two meshes settle on different font sizes: a character
        // size of 2 at 32 becomes 4 when the copy works at 16. The copy's fontSize has to be set
        // first, since the divisor is read from the copy.
        mesh->characterSize = source->characterSize * static_cast<float>(source->EffectiveFontSize()) /
                              static_cast<float>(mesh->EffectiveFontSize());
        mesh->anchor = source->anchor;
        mesh->alignment = source->alignment;
        mesh->lineSpacing = source->lineSpacing;
        mesh->text = source->text;
    }
    mesh->offsetZ = GLOW_Z_OFFSET;
    if (own != nullptr && own->HasProperty("_Color"))
    {
        m_initColor = own->GetColor("_Color");
    }
    if (own == nullptr || !own->HasProperty("_Offset"))
    {
        engine::Log::Warning("WARNING: Glow material should have _Offset property!", this);
    }
    else
    {
        m_baseOffset = own->GetFloat("_Offset");
    }
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void TqTextGlow::OnDestroy()
{
    if (engine::KitText* label = m_parentSpriteText.Get())
    {
        label->TextChanged.Remove(this, &TqTextGlow::UpdateText);
    }
}

// Reads the parent's mesh, not its label, so the glow takes line breaks and cuts already made
// there. Font, sizes and line spacing stay as Init copied them.
void TqTextGlow::UpdateText()
{
    engine::KitTextMesh* mesh = m_textMesh.Get();
    const engine::KitTextMesh* source = m_parentTextMesh.Get();
    if (mesh != nullptr && source != nullptr)
    {
        mesh->text = source->text;
        mesh->anchor = source->anchor;
        mesh->alignment = source->alignment;
    }
}

// Switches the renderer and leaves the object active, and UpdateText does not look at this state,
// so the glow has current text when it is shown again.
void TqTextGlow::Hide(bool isHidden)
{
    if (engine::MeshRenderer* renderer = m_meshRenderer.Get())
    {
        renderer->SetEnabled(!isHidden);
    }
}

void TqTextGlow::SetColor(engine::Color color)
{
    if (engine::MeshRenderer* renderer = m_meshRenderer.Get())
    {
        // Multiplies the starting colour rather than the current one, so repeated calls do not
        // darken the glow: a red of 0.5 tinted by 0.5 gives 0.25 each time.
        const engine::Color tint(m_initColor.r * color.r, m_initColor.g * color.g, m_initColor.b * color.b,
                                 m_initColor.a * color.a);
        renderer->GetMaterial()->SetColor("_Color", tint);
    }
}

void TqTextLanguageOffset::Awake()
{
    if (!m_arLanguages.empty() && m_arLanguages.size() == m_offsets.size())
    {
        engine::Log::Error("Not Implemented", this);
    }
    else
    {
        engine::Log::Error("Null or not equal lengths!", this);
    }
}
