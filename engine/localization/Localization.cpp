/*
 * Looks up texts by key in tables that are loaded from JSON on first use and then cached. Get and
 * HasKey go through Find to TableFor, which calls LoadTable only for a language that has no cached
 * table yet. SetLanguage stores the code, moves the revision and loads the table before it raises
 * the event, so listeners already read the new texts. SetTablesFolder also moves the revision but
 * raises no event.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/reflection/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine
{

namespace
{

constexpr const char* TABLES_SUBFOLDER = "Localization";
constexpr const char* DEFAULT_TABLES_FOLDER = "assets/Localization";
constexpr const char* TABLE_EXTENSION = ".json";

// English is the last table tried, so when that one fails only the key itself is left to show.
std::string FallbackNote(LanguageCode aCode)
{
    return aCode == Localization::FALLBACK_LANGUAGE ? "keys are shown instead" : "English texts are used instead";
}

// An unset or empty variable counts as no choice and logs nothing. "N" parses as a name, so it
// takes the IsLanguage check to refuse it.
std::optional<LanguageCode> EnvironmentLanguage()
{
    const char* value = std::getenv(Localization::SYSTEM_LANGUAGE_VARIABLE);
    if (!value || *value == '\0')
    {
        return std::nullopt;
    }
    const std::optional<LanguageCode> code = LanguageCodeFromName(value);
    if (!code || !IsLanguage(*code))
    {
        Log::Warning(std::string("Localization: ") + Localization::SYSTEM_LANGUAGE_VARIABLE + "=\"" + value +
                     "\" is not a language code; using " + LanguageCodeName(Localization::DEFAULT_SYSTEM_LANGUAGE));
        return std::nullopt;
    }
    return code;
}

} // namespace

Localization& Localization::Instance()
{
    static Localization localization;
    return localization;
}

std::filesystem::path Localization::DefaultTablesFolder()
{
    const char* assets = std::getenv(ASSETS_VARIABLE);
    if (assets && *assets != '\0')
    {
        return std::filesystem::path(assets) / TABLES_SUBFOLDER;
    }
    return DEFAULT_TABLES_FOLDER;
}

Localization::Localization()
    : Localization(DefaultTablesFolder())
{
}

Localization::Localization(std::filesystem::path aTablesFolder)
    : m_folder(std::move(aTablesFolder))
{
}

// Without a set language the environment is read afresh on each call, so a bad value there is
// logged each time.
LanguageCode Localization::SystemLanguage() const
{
    if (m_systemLanguage)
    {
        return *m_systemLanguage;
    }
    return EnvironmentLanguage().value_or(DEFAULT_SYSTEM_LANGUAGE);
}

// Returns a copy, which stays usable after SetTablesFolder has dropped the tables.
std::string Localization::Get(std::string_view aKey)
{
    if (const std::string* text = Find(m_current, aKey))
    {
        return *text;
    }
    if (const std::string* text = Find(FALLBACK_LANGUAGE, aKey))
    {
        return *text;
    }
    ReportMissing(aKey);
    return std::string(aKey);
}

// Can load up to two tables, hence not const; unlike Get it doesn't report an absent key.
bool Localization::HasKey(std::string_view aKey)
{
    return Find(m_current, aKey) || Find(FALLBACK_LANGUAGE, aKey);
}

void Localization::SetTablesFolder(std::filesystem::path aFolder)
{
    m_folder = std::move(aFolder);
    ++m_revision;
    m_tables.clear();
    // Lets a key that is absent from the new folder too be logged again.
    m_reportedMissing.clear();
}

bool Localization::SetLanguage(LanguageCode aCode)
{
    if (!IsLanguage(aCode))
    {
        Log::Warning("Localization: " + LanguageCodeName(aCode) + " is not a language; keeping " +
                     LanguageCodeName(m_current));
        return false;
    }
    m_current = aCode;
    ++m_revision;
    // Called for its caching alone: a problem with the table is logged at the switch rather than
    // at some later Get.
    TableFor(aCode);
    RaiseLanguageChanged();
    return true;
}

// Only records the choice; the current language stays until UseSystemLanguage is called.
void Localization::SetSystemLanguage(LanguageCode aCode)
{
    if (!IsLanguage(aCode))
    {
        Log::Warning("Localization: system language " + LanguageCodeName(aCode) + " is not a language; keeping " +
                     LanguageCodeName(SystemLanguage()));
        return;
    }
    m_systemLanguage = aCode;
}

bool Localization::UseSystemLanguage()
{
    return SetLanguage(SystemLanguage());
}

// The empty table of a failed load is cached as well, so the file isn't tried again until the
// folder changes. Loading another language leaves the returned reference valid, because std::map
// doesn't move its elements.
const Localization::Table& Localization::TableFor(LanguageCode aCode)
{
    auto found = m_tables.find(aCode);
    if (found == m_tables.end())
    {
        found = m_tables.emplace(aCode, LoadTable(aCode)).first;
    }
    return found->second;
}

Localization::Table Localization::LoadTable(LanguageCode aCode) const
{
    const std::filesystem::path file = m_folder / (LanguageCodeName(aCode) + TABLE_EXTENSION);
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        Log::Warning("Localization: no text table " + file.string() + "; " + FallbackNote(aCode));
        return {};
    }
    nlohmann::json document;
    try
    {
        std::stringstream text;
        text << stream.rdbuf();
        document = ParseJson(text.view());
    }
    catch (const nlohmann::json::exception& error)
    {
        Log::Error("Localization: malformed text table " + file.string() + " (" + error.what() + "); " +
                   FallbackNote(aCode));
        return {};
    }
    // Valid JSON can still be an array or a number, and taking an object reference from that below
    // would throw outside the try block.
    if (!document.is_object())
    {
        Log::Error("Localization: text table " + file.string() + " is not a JSON object; " + FallbackNote(aCode));
        return {};
    }
    Table table;
    std::string skipped;
    // The document's entries come in key order, so each goes at the table's end, its key
    // and text moved rather than copied.
    auto& entries = document.get_ref<nlohmann::json::object_t&>();
    while (!entries.empty())
    {
        // A key inside a map is const; extracting the node is what makes it movable.
        auto entry = entries.extract(entries.begin());
        if (entry.mapped().is_string())
        {
            // The end hint spares a search per entry, as keys arrive in ascending order.
            table.emplace_hint(table.end(), std::move(entry.key()), std::move(entry.mapped().get_ref<std::string&>()));
        }
        else
        {
            skipped += (skipped.empty() ? "\"" : ", \"") + entry.key() + "\"";
        }
    }
    if (!skipped.empty())
    {
        Log::Warning("Localization: text table " + file.string() + " ignores entries that are not text: " + skipped);
    }
    return table;
}

// Null means the key is absent. An empty text counts as found, so Get returns it without trying
// English. The pointer leads into the cached table and lasts until SetTablesFolder clears it.
const std::string* Localization::Find(LanguageCode aCode, std::string_view aKey)
{
    const Table& table = TableFor(aCode);
    const auto found = table.find(aKey);
    return found == table.end() ? nullptr : &found->second;
}

// The record is shared by all languages: a key reported under FR isn't logged again after a switch
// to DE.
void Localization::ReportMissing(std::string_view aKey)
{
    if (m_reportedMissing.contains(aKey))
    {
        return;
    }
    m_reportedMissing.emplace(aKey);
    Log::Warning("Localization: missing key \"" + std::string(aKey) + "\" in " + LanguageCodeName(m_current) +
                 "; showing the key");
}

void Localization::RaiseLanguageChanged()
{
    // Listener exceptions stop here, at the engine boundary; the switch itself is already done.
    try
    {
        m_languageChanged.Raise();
    }
    catch (const std::exception& error)
    {
        Log::Error(std::string("Localization: language change listener failed: ") + error.what());
    }
}

} // namespace engine
