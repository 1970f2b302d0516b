// The options screen's language tab.
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardPlayerProfile.h"
#include "menus/OptionMenuHandler.h"
#include "ui/PopUpController.h"
#include "ui/UIButtonExtention.h"
#include "ui/UILanguage.h"
#include "ui/Utils.h"

#include <array>
#include <utility>

namespace
{

using engine::LanguageCode;

// In the order the tab configures them.
constexpr std::array<std::pair<LanguageCode, const char*>, 10> TOGGLES = {{
    {LanguageCode::DE, "SwitchToDutch"},
    {LanguageCode::EN, "SwitchToEnglish"},
    {LanguageCode::ES, "SwitchToEspano"},
    {LanguageCode::FR, "SwitchToFrench"},
    {LanguageCode::IT, "SwitchToItalian"},
    {LanguageCode::ZH, "SwitchToChinese"},
    {LanguageCode::KO, "SwitchToKorean"},
    {LanguageCode::PT, "SwitchToPortugues"},
    {LanguageCode::RU, "SwitchToRussian"},
    {LanguageCode::JA, "SwitchToJap"},
}};

// Switches between the hover and the normal look. A null toggle, or one without a
// UIButtonExtention, is ignored, so callers can pass lookup results unchecked.
void Look(engine::SceneObject* aToggle, bool aHover)
{
    if (auto* extension = aToggle != nullptr ? aToggle->GetComponent<UIButtonExtention>() : nullptr)
    {
        if (aHover)
        {
            extension->SetHover();
        }
        else
        {
            extension->SetNormal();
        }
    }
}

LanguageCode CurrentLanguage()
{
    return engine::Localization::Instance().CurrentLanguage();
}

} // namespace

// Binds each language toggle and turns it off, then turns on the one for the current language.
// That order matters: the loop would otherwise clear the current toggle again. The toggles are
// found by the name of their language code.
void OptionMenuHandler::ConfigLanguages()
{
    engine::SceneObject* languages = langGO.Get();
    if (languages == nullptr)
    {
        return;
    }
    for (const auto& [code, method] : TOGGLES)
    {
        engine::SceneObject* toggle = Child(engine::LanguageCodeName(code), languages, true);
        Look(toggle, false);
        Bind(languages, engine::LanguageCodeName(code), method);
        SetToggle(toggle, TOGGLE_OFF);
    }
    engine::SceneObject* current = Child(engine::LanguageCodeName(CurrentLanguage()), languages, true);
    Look(current, true);
    SetToggle(current, TOGGLE_ON);
    RegisterLanguageNavigation();
}

// Two columns, from top to bottom: EN, IT, DE, PT, ZH on the left and FR, ES, RU, KO, JA on the
// right. The tab button lies above both, and the back button below.
void OptionMenuHandler::RegisterLanguageNavigation()
{
    engine::SceneObject* l = langGO.Get();
    const auto t = [this, l](const char* aName) { return Child(aName, l, true); };
    engine::SceneObject* back = Child("BTN_BACK", buttonsGO.Get());
    engine::SceneObject* buyPts = Child("BTN_BUY_PTS", buttonsGO.Get(), true);
    engine::SceneObject* tab = Child("LANGUAGES_BTN", buttonsGO.Get());
    AddNav(t("EN"), {back}, {t("FR")}, {tab}, {t("IT")}, "SwitchToEnglish");
    AddNav(t("IT"), {back}, {t("ES")}, {t("EN")}, {t("DE")}, "SwitchToItalian");
    AddNav(t("DE"), {back}, {t("RU")}, {t("IT")}, {t("PT")}, "SwitchToDutch");
    AddNav(t("PT"), {back}, {t("KO")}, {t("DE")}, {t("ZH")}, "SwitchToPortugues");
    AddNav(t("ZH"), {back}, {t("JA")}, {t("PT")}, {back}, "SwitchToChinese");
    AddNav(t("FR"), {t("EN")}, {}, {tab}, {t("ES")}, "SwitchToFrench");
    AddNav(t("ES"), {t("IT")}, {}, {t("FR")}, {t("RU")}, "SwitchToEspano");
    AddNav(t("RU"), {t("DE")}, {}, {t("ES")}, {t("KO")}, "SwitchToRussian");
    AddNav(t("KO"), {t("PT")}, {}, {t("RU")}, {t("JA")}, "SwitchToKorean");
    AddNav(t("JA"), {t("ZH")}, {}, {t("KO")}, {buyPts, back}, "SwitchToJap");
}

void OptionMenuHandler::ShowLangSettings()
{
    ShowTab("language_languages", true, false, false);
}

bool OptionMenuHandler::IsCurrentLanguageGO(const engine::SceneObject* go) const
{
    // The null test is needed because the lookup can itself yield null; without it, a null
    // argument would count as the current language when that toggle is missing.
    return go != nullptr && go == Child(engine::LanguageCodeName(CurrentLanguage()), langGO.Get(), true);
}

// OnChangeNavigation calls this with a null aEntered when the highlight leaves a language toggle,
// and again with the new toggle when it arrives on one. In the first case the toggle left behind
// goes off unless it is the current language, which is set on again.
void OptionMenuHandler::LanguageLook(engine::SceneObject* aLeft, engine::SceneObject* aEntered)
{
    engine::SceneObject* current = Child(engine::LanguageCodeName(CurrentLanguage()), langGO.Get(), true);
    if (aEntered == nullptr)
    {
        if (aLeft != nullptr && aLeft != current)
        {
            SetToggle(aLeft, TOGGLE_OFF);
        }
        SetToggle(current, TOGGLE_ON);
        Look(current, true);
        return;
    }
    SetToggle(aEntered, TOGGLE_OFF);
    if (aLeft == current)
    {
        SetToggle(current, TOGGLE_ON);
        Look(current, true);
    }
}

// An unsupported code changes nothing, and the language already in use just has its toggle set on.
// A real change updates the localization, then the profile, and reloads the screen last.
void OptionMenuHandler::SwitchLanguage(engine::LanguageCode code)
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
    if (!Pk::UI::UILanguage::IsSupportedLanguage(code))
    {
        engine::Log::Warning("OptionMenuHandler: language " + engine::LanguageCodeName(code) +
                                 " is not one of the game's; nothing changed",
                             this);
        return;
    }
    // Looked up before SetLanguage, because afterwards CurrentLanguage names the new language and
    // the old toggle could no longer be found this way.
    engine::SceneObject* current = Child(engine::LanguageCodeName(CurrentLanguage()), langGO.Get(), true);
    if (code == CurrentLanguage())
    {
        SetToggle(current, TOGGLE_ON);
        return;
    }
    SetToggle(current, TOGGLE_OFF);
    engine::Localization::Instance().SetLanguage(code);
    if (currentProfile != nullptr)
    {
        currentProfile->profileLanguage = code;
    }
    ReloadLanguageTemplates();
}

// Runs after the language has changed, so the default name given to a player without a valid one
// comes out in the new language. Switching to the options screen again rebuilds its texts.
void OptionMenuHandler::ReloadLanguageTemplates()
{
    if (currentProfile != nullptr && !Utils::IsValidPlayerName(currentProfile->GetPlayerName()))
    {
        RenameMainPlayer(Text("default_player_name"));
    }
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->RemakeTemplate();
    }
    SwitchTo(SnowboardConst::OPTION_MENU);
}
