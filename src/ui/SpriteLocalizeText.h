#pragma once

#include "engine/core/Ref.h"
#include "engine/localization/LanguageCode.h"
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
} // namespace engine

// Fills the sprite-kit label on its object from a localisation key when it starts, and
// on every enable when asked to.
class SpriteLocalizeText : public engine::Component
{
    ENGINE_CLASS(SpriteLocalizeText)

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Refresh();

    std::string key;
    bool RefreshOnEnable = false;
    engine::Ref<engine::KitText> textSprite;
};

// Gives the kit label on its object another font and material in chosen languages: entry
// i of the three lists belongs together. It chooses again on every text change.
class AutoFont : public engine::Component
{
    ENGINE_CLASS(AutoFont)

public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RefreshFont();

    std::vector<engine::LanguageCode> m_languages;
    std::vector<engine::Ref<engine::KitFont>> m_changedFonts;
    std::vector<engine::Ref<engine::Material>> m_changedFontMats;
    engine::Ref<engine::KitText> m_label;
};

// Gives the text renderer on its object another font size in one language, once.
class LanguageFontHandler : public engine::Component
{
    ENGINE_CLASS(LanguageFontHandler)

public:
    void Awake() override;

    engine::LanguageCode m_language = engine::LanguageCode::EN;
    int m_size = 0;
};
