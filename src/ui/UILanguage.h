#pragma once

#include "engine/core/Event.h"
#include "engine/localization/LanguageCode.h"

#include <array>

namespace Pk::UI
{

// The ten languages of the game and the validated switch between them.
class UILanguage
{
public:
    static constexpr std::array<engine::LanguageCode, 10> SUPPORTED_LANGUAGES = {
        engine::LanguageCode::EN, engine::LanguageCode::FR, engine::LanguageCode::DE, engine::LanguageCode::ES,
        engine::LanguageCode::IT, engine::LanguageCode::RU, engine::LanguageCode::PT, engine::LanguageCode::KO,
        engine::LanguageCode::ZH, engine::LanguageCode::JA,
    };

    static bool IsSupportedLanguage(engine::LanguageCode aLanguageCode);
    // An unsupported code is logged and changes nothing. Otherwise the language switches
    // (again, when it is already current) and OnLanguageChange is raised; a listener that
    // throws is logged and the listeners after it are not called.
    static void SetLanguage(engine::LanguageCode aLanguageCode);

    static inline engine::Event<> OnLanguageChange;
};

} // namespace Pk::UI
