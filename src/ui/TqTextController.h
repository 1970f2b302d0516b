/*
 * Declares the component that fits a label's text, with its settings public and its wrapping state
 * private. The label component supplies the source text and the limits, and the text mesh receives
 * the result. UpdateText is the full fit, while AdaptTextToMaxWidth does the width alone at the
 * current scale. Both rely on references that Awake, Start or LateUpdate have looked up.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine
{
class KitFont;
class KitText;
class KitTextMesh;
class Material;
class SceneObject;
} // namespace engine

// Makes a sprite-text label's rendered text fit the room its layout gives it: wrapped
// or cut to the label's maximum width, shrunk in steps of 0.01 to its maximum height,
// with optional shadow or outline copies under it.
class TqTextController : public engine::Component
{
    ENGINE_CLASS(TqTextController)

public:
    // How a text that is too wide is handled: broken into lines, or cut at its start or its end.
    // The numbers are explicit, so a new mode should not renumber these.
    enum class eWrapMode
    {
        newline = 0,
        cutbeginning = 1,
        cutend = 2,
    };
    // The kind decides how many copies of the text are made: 0, 1, 4 or 8.
    enum class eFontEffect
    {
        none = 0,
        shadow = 1,
        outline4 = 2,
        outline8 = 3,
    };

    static inline const std::string EFFECT_ROOT_NAME = "EFFECT";
    static constexpr float EFFECT_Z_OFFSET = 0.5f;
    // Upper bound on the shrinking steps in UpdateText, which keeps a text that cannot fit from
    // looping forever.
    static inline int c_failsafeCount = 50;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    float TextWidth() const;
    float TextHeight() const;
    float MaxWidth() const;
    float MaxHeight() const;

    void UpdateText();
    void AdaptTextToMaxWidth();
    void SetColor(engine::Color color);
    float GetFirstCharacterHeight();
    engine::Vector3 GetEffectOffset(int index) const;
    void UpdateLanguageSettings() {}
    bool NeedsUpdate();
    const std::vector<engine::Ref<engine::KitTextMesh>>& EffectMeshes() const { return m_effectMeshes; }

    eWrapMode m_wrapMode = eWrapMode::newline;
    eFontEffect m_effect = eFontEffect::none;
    engine::Color m_effectColor = engine::Color::Black();
    engine::Vector2 m_effectOffset{0.1f, -0.1f};
    engine::Ref<engine::Material> m_effectMaterial;
    // Characters laid out once when the mesh is first found; if this or the key list is filled,
    // font texture rebuilds are logged.
    std::string m_cachedCharacters;
    std::vector<std::string> m_cachedLocalizedKeys;

private:
    void VerifyMembers();
    float GetWordWidth(const std::string& aWord);
    float GetSpaceWidth();
    void UpdateNewLine(const std::string& aBaseText);
    void UpdateCutBeginning(const std::string& aBaseText);
    void UpdateCutEnd(const std::string& aBaseText);
    void AddSpaces();
    void AddNewWord();
    void NewLine();
    void CutNewWord();
    void CreateEffectRoot();
    void AddShadow(int aIndex);
    void DestroyEffectRoot();
    void UpdateEffect();
    int EffectCount() const;
    void OnTextureRebuilt(const engine::KitFont& aFont);

    // Scale from before any shrinking, the starting point of each fit under a height limit.
    engine::Vector3 m_initScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::KitTextMesh> m_textMesh;
    engine::Ref<engine::KitText> m_spriteText;
    // Width limit at the last fit, compared by NeedsUpdate.
    float m_lastMaxWidth = 0.0f;
    float m_lastUpdateTime = 0.0f;
    engine::Ref<engine::SceneObject> m_effectRoot;
    std::vector<engine::Ref<engine::KitTextMesh>> m_effectMeshes;
    std::string m_wrappedText;
    std::string m_curChar = " ";
    std::string m_curWord;
    float m_spaceWidth = 0.0f;
    // Spaces read but not yet written, so that a line break can drop them.
    int m_spaceCount = 0;
    // Width already written to the current line; the unfinished word is counted apart in
    // m_wordWidthSum.
    float m_lineWidthSum = 0.0f;
    float m_wordWidthSum = 0.0f;
    engine::Ref<engine::KitFont> m_rebuildFont;
    // The label's world x scale while one width fit measures.
    float m_measureScale = 1.0f;
};
// The listed names have to match the enumerators above.
ENGINE_ENUM(TqTextController::eWrapMode, "TqTextController.eWrapMode", newline, cutbeginning, cutend)
ENGINE_ENUM(TqTextController::eFontEffect, "TqTextController.eFontEffect", none, shadow, outline4, outline8)
