/*
 * Checks a language code against the supported list, switches the localization singleton, then
 * notifies listeners.
 */
#include "ui/UILanguage.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

#include <algorithm>
#include <exception>

namespace Pk::UI
{

bool UILanguage::IsSupportedLanguage(engine::LanguageCode aLanguageCode)
{
    return std::find(SUPPORTED_LANGUAGES.begin(), SUPPORTED_LANGUAGES.end(), aLanguageCode) !=
           SUPPORTED_LANGUAGES.end();
}

void UILanguage::SetLanguage(engine::LanguageCode aLanguageCode)
{
    if (!IsSupportedLanguage(aLanguageCode))
    {
        engine::Log::Error("Invalid language:" + engine::LanguageCodeName(aLanguageCode));
        return;
    }
    // Switched before the event is raised, so listeners already read the new language.
    engine::Localization::Instance().SetLanguage(aLanguageCode);
    if (!OnLanguageChange.HasListeners())
    {
        return;
    }
    try
    {
        OnLanguageChange.Raise();
    }
    catch (const std::exception& error)
    {
        // The switch stays in effect after a listener fails. Only exceptions derived from
        // std::exception are caught.
        engine::Log::Error(std::string("Language change error:") + error.what());
    }
}

} // namespace Pk::UI
