#include "ui/SpriteLocalizeText.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitFont.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

// The language codes' names for the font lists.
#include "content/SnowboardPlayerProfile.h"

ENGINE_REGISTER_CLASS(SpriteLocalizeText);
ENGINE_REGISTER_CLASS(AutoFont);
ENGINE_REGISTER_CLASS(LanguageFontHandler);

const engine::ClassInfo& SpriteLocalizeText::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SpriteLocalizeText, engine::Component>("SpriteLocalizeText")
            .Field("key", &SpriteLocalizeText::key)
            .Field("RefreshOnEnable", &SpriteLocalizeText::RefreshOnEnable)
            .Method("Refresh", &SpriteLocalizeText::Refresh)
            .Build();
    return info;
}

void SpriteLocalizeText::Awake()
{
    textSprite = GetSceneObject().GetComponent<engine::KitText>();
}

void SpriteLocalizeText::Start()
{
    Refresh();
}

void SpriteLocalizeText::OnEnable()
{
    if (RefreshOnEnable)
    {
        Refresh();
    }
}

void SpriteLocalizeText::Refresh()
{
    if (engine::KitText* label = textSprite.Get())
    {
        label->SetText(engine::Localization::Instance().Get(key));
    }
}

const engine::ClassInfo& AutoFont::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AutoFont, engine::Component>("AutoFont")
                                              .Field("m_languages", &AutoFont::m_languages)
                                              .Field("m_changedFonts", &AutoFont::m_changedFonts)
                                              .Field("m_changedFontMats", &AutoFont::m_changedFontMats)
                                              .Method("RefreshFont", &AutoFont::RefreshFont)
                                              .Build();
    return info;
}

void AutoFont::Awake()
{
    m_label = GetSceneObject().GetComponent<engine::KitText>();
    if (engine::KitText* label = m_label.Get())
    {
        label->TextChanged.Add(this, &AutoFont::RefreshFont);
    }
}

void AutoFont::Start()
{
    RefreshFont();
}

void AutoFont::OnDestroy()
{
    if (engine::KitText* label = m_label.Get())
    {
        label->TextChanged.Remove(this, &AutoFont::RefreshFont);
    }
}

void AutoFont::RefreshFont()
{
    engine::KitText* label = m_label.Get();
    engine::KitTextMesh* mesh = label != nullptr ? label->TextMesh() : nullptr;
    if (mesh == nullptr)
    {
        return;
    }
    const engine::LanguageCode current = engine::Localization::Instance().CurrentLanguage();
    for (std::size_t i = 0; i < m_languages.size(); ++i)
    {
        if (m_languages[i] != current)
        {
            continue;
        }
        // The lists are the layout's; a short one gives what it has.
        if (i < m_changedFonts.size())
        {
            mesh->font = m_changedFonts[i];
        }
        if (i < m_changedFontMats.size())
        {
            mesh->SetSharedMaterial(m_changedFontMats[i].Get());
        }
        return;
    }
}

const engine::ClassInfo& LanguageFontHandler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<LanguageFontHandler, engine::Component>("LanguageFontHandler")
            .Field("m_language", &LanguageFontHandler::m_language)
            .Field("m_size", &LanguageFontHandler::m_size)
            .Build();
    return info;
}

void LanguageFontHandler::Awake()
{
    auto* mesh = GetSceneObject().GetComponent<engine::KitTextMesh>();
    if (mesh != nullptr && engine::Localization::Instance().CurrentLanguage() == m_language)
    {
        mesh->fontSize = m_size;
    }
}
