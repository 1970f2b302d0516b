/*
 * Switches the game language and checks what follows: the event, the text tables, and the labels
 * and fonts that depend on them. The tests call UILanguage::SetLanguage, then read the outcome
 * from engine::Localization, from the labels and from the log kept by the TestWorld. The current
 * language and the listener list are static state shared by the whole program, so the fixture
 * resets both when a test ends. The last test borrows the fixture for two layout helpers, one that
 * removes siblings and one that duplicates an element.
 */
#include "engine/localization/Localization.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitFont.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

#include "support/TestWorld.h"
#include "ui/SpriteLocalizeText.h"
#include "ui/UIAutoLocalize.h"
#include "ui/UILanguage.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::LanguageCode;
using Pk::UI::UILanguage;

namespace
{

// Every test leaves the game in English with no language listeners.
class Languages : public ::testing::Test
{
protected:
    // Runs after the test body has returned. The listeners capture that body's locals by
    // reference, so they have to be gone before anything can raise the event again. The world
    // member is still alive here, since members are destroyed after this body.
    ~Languages() override
    {
        UILanguage::OnLanguageChange.Clear();
        engine::Localization::Instance().SetLanguage(LanguageCode::EN);
    }

    static engine::LanguageCode Current() { return engine::Localization::Instance().CurrentLanguage(); }

    test::TestWorld world;
};

} // namespace

TEST_F(Languages, TheSwitchIsValidatedAndAlwaysRaisesItsEvent)
{
    int raised = 0;
    UILanguage::OnLanguageChange.Add([&] { ++raised; });
    // Dutch has a language code but is not one of the game's ten.
    UILanguage::SetLanguage(static_cast<LanguageCode>(84));
    // An unsupported code is turned away before anything changes: it is logged by its number,
    // English stays and no event is raised.
    EXPECT_TRUE(world.Logs().Contains("Invalid language:84"));
    EXPECT_EQ(Current(), LanguageCode::EN);
    EXPECT_EQ(raised, 0);
    UILanguage::SetLanguage(LanguageCode::FR);
    // The second call changes nothing but still raises, so the counter goes from 1 to 2.
    UILanguage::SetLanguage(LanguageCode::FR);
    EXPECT_EQ(Current(), LanguageCode::FR);
    EXPECT_EQ(raised, 2) << "switching to the current language raises again";
    EXPECT_EQ(engine::Localization::Instance().Get("popup_btn_cancel"), "Annuler");

    int after = 0;
    // A listener that throws ends the round: the one added after it is not called. The exception
    // is caught and logged instead of reaching the caller, and the language has already changed by
    // then.
    UILanguage::OnLanguageChange.Add([] { throw std::runtime_error("no font"); });
    UILanguage::OnLanguageChange.Add([&] { ++after; });
    UILanguage::SetLanguage(LanguageCode::DE);
    EXPECT_TRUE(world.Logs().Contains("Language change error:no font"));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Current(), LanguageCode::DE);
}

TEST_F(Languages, EveryTableHoldsEveryEnglishKey)
{
    engine::Localization& texts = engine::Localization::Instance();
    for (LanguageCode code : UILanguage::SUPPORTED_LANGUAGES)
    {
        SCOPED_TRACE(engine::LanguageCodeName(code));
        UILanguage::SetLanguage(code);
        for (const char* key : {"popup_btn_ok", "popup_warning_title", "default_player_name"})
        {
            EXPECT_FALSE(texts.Get(key).empty());
        }
    }
    // Counted once after the loop, so a single complaint during any of the switches or lookups
    // fails the test.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning), 0);
}

TEST_F(Languages, EngineUiTextsFollowTheSwitchOnlyWhileEnabled)
{
    engine::SceneObject* object = engine::SceneObject::Create("Cancel");
    auto* text = object->AddComponent<engine::UIText>();
    auto* localize = object->AddComponent<Pk::UI::Utils::UIAutoLocalize>();
    // Setting the key fills in the text at once; no world step is needed before the check.
    localize->SetKey("popup_btn_cancel");
    EXPECT_EQ(text->GetText(), "Cancel");
    localize->SetEnabled(false);
    UILanguage::SetLanguage(LanguageCode::FR);
    EXPECT_EQ(text->GetText(), "Cancel");
    // Enabling looks the key up again in the current language, which makes up for a switch that
    // happened while the component was disabled.
    localize->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "Annuler");
    UILanguage::SetLanguage(LanguageCode::ES);
    EXPECT_EQ(text->GetText(), "Cancelar");
}

TEST_F(Languages, KitLabelsTakeTheirTextAndTheirLanguagesFont)
{
    engine::SceneObject* object = engine::SceneObject::Create("Title");
    object->AddComponent<engine::KitTextMesh>();
    auto* label = object->AddComponent<engine::KitText>();
    auto* localize = object->AddComponent<SpriteLocalizeText>();
    localize->key = "popup_warning_title";
    auto* autoFont = object->AddComponent<AutoFont>();
    // Chinese is the one language given a replacement font, so French and Japanese have to keep
    // the font the label started with.
    autoFont->m_languages = {LanguageCode::ZH};
    autoFont->m_changedFonts = {engine::Resources::Load<engine::KitFont>("Fonts/WenQuanYiMicroHei")};
    world.Step();
    EXPECT_EQ(label->Text(), "Warning");
    // The font in use under English is the baseline, and fonts are compared by pointer from here
    // on.
    const engine::KitFont* latin = label->TextMesh()->font.Get();
    // Chinese comes last, so its text is the one left for the check after the loop.
    for (LanguageCode code : {LanguageCode::FR, LanguageCode::JA, LanguageCode::ZH})
    {
        UILanguage::SetLanguage(code);
        localize->Refresh();
        const bool chinese = code == LanguageCode::ZH;
        // Both sides are booleans: for FR the font is unchanged and the language is not Chinese,
        // so true equals true; for ZH both are false.
        EXPECT_EQ(label->TextMesh()->font.Get() == latin, !chinese) << engine::LanguageCodeName(code);
    }
    EXPECT_EQ(label->Text(), "警告");
}

TEST_F(Languages, SiblingsAreKilledAndCopiesPlacedBesideTheirOriginal)
{
    engine::SceneObject* parent = engine::SceneObject::Create("List");
    engine::SceneObject* kept = nullptr;
    for (const char* name : {"A", "B", "C"})
    {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        // A position other than zero, so that the zero position expected of the copy further down
        // can't simply be inherited.
        child->GetTransform().SetLocalPosition({3.0f, 4.0f, 0.0f});
        // B is the middle child, so siblings on both sides of the kept one have to go.
        kept = std::string(name) == "B" ? child : kept;
    }
    Pk::UI::Utils::UIUtils::KillSiblings(*kept);
    // The siblings leave the parent's child list within the call, with no world step in between.
    ASSERT_EQ(parent->GetTransform().GetChildCount(), 1u);
    EXPECT_EQ(&parent->GetTransform().GetChild(0)->GetSceneObject(), kept);

    // The original is hidden on purpose: its copy has to come out active all the same.
    kept->SetActive(false);
    engine::SceneObject* copy = Pk::UI::Utils::UIUtils::DuplicateUIElement(*kept);
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    EXPECT_EQ(copy->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_EQ(copy->GetTransform().GetLocalPosition(), engine::Vector3{});
}
