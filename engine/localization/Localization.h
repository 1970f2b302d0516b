#pragma once

#include "engine/core/Event.h"
#include "engine/localization/LanguageCode.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine
{

// The localisation component: one text table per language, read from
// "<tables folder>/<CODE>.json" (a flat JSON object of key -> text) when the language is
// first needed. Get looks a key up in the current language, then in English, then gives
// the key itself, logging each key found nowhere once. Bad or absent tables are logged
// once and leave the language usable through those fallbacks. The game uses Instance();
// tests make their own. Main thread only.
class Localization
{
public:
    static constexpr LanguageCode FALLBACK_LANGUAGE = LanguageCode::EN;
    static constexpr LanguageCode DEFAULT_SYSTEM_LANGUAGE = LanguageCode::EN;
    // Read when no system language was set; a two-letter code such as "FR".
    static constexpr const char* SYSTEM_LANGUAGE_VARIABLE = "SNOWBOARD_LANGUAGE";
    static constexpr const char* ASSETS_VARIABLE = "SNOWBOARD_ASSETS";

    static Localization& Instance();
    // "$SNOWBOARD_ASSETS/Localization" when that variable is set, else "assets/Localization"
    // relative to the working folder.
    static std::filesystem::path DefaultTablesFolder();

    Localization();
    explicit Localization(std::filesystem::path aTablesFolder);

    const std::filesystem::path& TablesFolder() const { return m_folder; }
    LanguageCode CurrentLanguage() const { return m_current; }
    // Moves whenever a text could change (a new tables folder or language), so a caller
    // keeping a looked-up text can tell it is still current without looking it up again.
    std::uint64_t Revision() const { return m_revision; }
    // The set system language, else the environment's, else English.
    LanguageCode SystemLanguage() const;

    std::string Get(std::string_view aKey);
    // Whether the current language or English has a text for the key.
    bool HasKey(std::string_view aKey);

    // Drops the loaded tables; they are read again from the new folder when needed.
    void SetTablesFolder(std::filesystem::path aFolder);
    // Switches and raises LanguageChanged, also when the language is already current.
    // N and unlisted codes are refused with a log line; returns whether it switched.
    bool SetLanguage(LanguageCode aCode);
    void SetSystemLanguage(LanguageCode aCode);
    bool UseSystemLanguage();

    Event<>& LanguageChanged() { return m_languageChanged; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const Table& TableFor(LanguageCode aCode);
    Table LoadTable(LanguageCode aCode) const;
    const std::string* Find(LanguageCode aCode, std::string_view aKey);
    void ReportMissing(std::string_view aKey);
    void RaiseLanguageChanged();

    std::filesystem::path m_folder;
    LanguageCode m_current = FALLBACK_LANGUAGE;
    std::uint64_t m_revision = 0;
    std::optional<LanguageCode> m_systemLanguage;
    std::map<LanguageCode, Table> m_tables;
    std::set<std::string, std::less<>> m_reportedMissing;
    Event<> m_languageChanged;
};

} // namespace engine
