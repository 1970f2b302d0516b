/*
 * Tests text lookup against small JSON tables in a temporary folder, with the log captured so that
 * complaints can be counted. A lookup tries the current language, then English, then gives back
 * the key itself. Switching the language raises an event once the new language is in force, and
 * setting the tables folder makes the tables be read again. Tests that depend on environment
 * variables replace them for one scope.
 */
#include "engine/localization/Localization.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace
{

using engine::LanguageCode;
using engine::LogType;

constexpr const char* ENGLISH_TABLE =
    R"({"hello": "Hello", "only_english": "Only in English", "format": "{0} of {1}"})";
constexpr const char* FRENCH_TABLE = R"({"hello": "Bonjour", "format": "{0} sur {1}"})";

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedVariable
{
public:
    ScopedVariable(const char* aName, const char* aValue)
        : m_name(aName)
    {
        // The old value is copied before Apply runs, because setenv and unsetenv may invalidate
        // the pointer that getenv returned. A variable that was not set leaves m_old empty.
        if (const char* old = std::getenv(aName))
        {
            m_old = old;
        }
        Apply(aValue);
    }
    // An empty m_old passes null, which removes the variable again; a variable that held an empty
    // string gets that string back.
    ~ScopedVariable() { Apply(m_old ? m_old->c_str() : nullptr); }
    // A copy would restore the old value a second time, possibly over a later setting.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Null means unset, which differs from setting an empty string.
    void Apply(const char* aValue)
    {
        if (aValue)
        {
            ::setenv(m_name, aValue, 1);
        }
        else
        {
            ::unsetenv(m_name);
        }
    }

    // Only the pointer is kept, so the name must outlive this object; the tests pass constants.
    const char* m_name;
    std::optional<std::string> m_old;
};

// The fixture has the same name as the class it tests, so the tests write engine::Localization for
// the real one. Member order matters: m_folder must exist before m_localization takes its path,
// and m_log is there before m_localization and outlives it.
class Localization : public ::testing::Test
{
protected:
    // Members are initialised before this body runs, so the tables are written after
    // m_localization is built. The tests therefore rely on tables being read when first needed,
    // not on construction.
    Localization()
    {
        WriteTable("EN", ENGLISH_TABLE);
        WriteTable("FR", FRENCH_TABLE);
    }

    void WriteTable(const char* aCode, std::string_view aText)
    {
        // The temporary stream closes at the end of the statement, so the text is on file before
        // the next lookup.
        std::ofstream(m_folder / (std::string(aCode) + ".json"), std::ios::binary) << aText;
    }

    test::TempDir m_folder;
    test::LogCapture m_log;
    engine::Localization m_localization{m_folder.Path()};
};

} // namespace

TEST_F(Localization, GetGivesTheTextOfTheCurrentLanguage)
{
    EXPECT_EQ(m_localization.CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(m_localization.Get("hello"), "Hello");

    ASSERT_TRUE(m_localization.SetLanguage(LanguageCode::FR));
    EXPECT_EQ(m_localization.CurrentLanguage(), LanguageCode::FR);
    EXPECT_EQ(m_localization.Get("hello"), "Bonjour");
    EXPECT_EQ(m_localization.Get("format"), "{0} sur {1}");
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Dump();
}

TEST_F(Localization, KeyMissingInALanguageFallsBackToEnglishThenToTheKey)
{
    m_localization.SetLanguage(LanguageCode::FR);

    EXPECT_EQ(m_localization.Get("only_english"), "Only in English");
    EXPECT_EQ(m_localization.Get("nowhere"), "nowhere");
    // HasKey counts the English fallback too, so a key absent from French is still present.
    EXPECT_TRUE(m_localization.HasKey("only_english"));
    EXPECT_FALSE(m_localization.HasKey("nowhere"));
}

TEST_F(Localization, MissingKeyIsLoggedOncePerKey)
{
    for (int lookup = 0; lookup < 3; ++lookup)
    {
        m_localization.Get("absent_title");
        m_localization.Get("absent_desc");
    }
    m_localization.SetLanguage(LanguageCode::FR);
    m_localization.Get("absent_title");

    // Seven lookups of two keys leave two lines. The last one, made in French, adds nothing, so
    // the record of reported keys outlives a language switch.
    EXPECT_EQ(m_log.Lines().size(), 2u) << m_log.Dump();
    EXPECT_EQ(m_log.Count(LogType::Warning, "missing key \"absent_title\" in EN"), 1);
    EXPECT_EQ(m_log.Count(LogType::Warning, "missing key \"absent_desc\" in EN"), 1);
}

TEST_F(Localization, EverySwitchRaisesLanguageChangedAfterTheSwitch)
{
    std::vector<LanguageCode> seen;
    // The listener asks for the current language itself, so the list shows what was in force when
    // each event came. Choosing French twice raises the event twice.
    m_localization.LanguageChanged().Add([&] { seen.push_back(m_localization.CurrentLanguage()); });

    m_localization.SetLanguage(LanguageCode::FR);
    m_localization.SetLanguage(LanguageCode::FR);
    m_localization.SetLanguage(LanguageCode::EN);

    EXPECT_EQ(seen, (std::vector<LanguageCode>{LanguageCode::FR, LanguageCode::FR, LanguageCode::EN}));
}

TEST_F(Localization, CodesThatAreNotLanguagesAreRefused)
{
    int changes = 0;
    m_localization.LanguageChanged().Add([&] { ++changes; });
    // The one accepted switch accounts for the single change expected at the end; a refused code
    // must not raise the event.
    m_localization.SetLanguage(LanguageCode::FR);
    for (const LanguageCode code : {LanguageCode::N, static_cast<LanguageCode>(77)})
    {
        SCOPED_TRACE(static_cast<int>(code));
        m_log.Clear();

        EXPECT_FALSE(m_localization.SetLanguage(code));
        EXPECT_EQ(m_localization.CurrentLanguage(), LanguageCode::FR);
        EXPECT_EQ(m_log.Count(LogType::Warning, "is not a language; keeping FR"), 1) << m_log.Dump();
    }
    EXPECT_EQ(changes, 1);
}

TEST_F(Localization, AFailingListenerIsLoggedAndTheSwitchStands)
{
    // The exception must not leave SetLanguage: it is logged with its message, and the call still
    // returns true.
    m_localization.LanguageChanged().Add([] { throw std::runtime_error("label gone"); });

    EXPECT_TRUE(m_localization.SetLanguage(LanguageCode::FR));
    EXPECT_EQ(m_localization.CurrentLanguage(), LanguageCode::FR);
    EXPECT_EQ(m_log.Count(LogType::Error, "language change listener failed: label gone"), 1) << m_log.Dump();
}

TEST_F(Localization, BadTableIsReportedOnceNamingTheFileAndEnglishIsUsed)
{
    // An object cut short and an empty file fail to parse. The array is valid JSON of the wrong
    // kind, hence the other complaint.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"hello\": \"Bonjour\"", "malformed text table"},
        {"", "malformed text table"},
        {"[\"hello\", \"Bonjour\"]", "is not a JSON object"},
    };
    for (const auto& [text, complaint] : cases)
    {
        SCOPED_TRACE(text);
        WriteTable("FR", text);
        // Setting the same folder again discards the tables already read, so the rewritten French
        // file is used. The log is cleared afterwards to count only what the switch and the
        // lookups write.
        m_localization.SetTablesFolder(m_folder.Path());
        m_log.Clear();

        EXPECT_TRUE(m_localization.SetLanguage(LanguageCode::FR));
        EXPECT_EQ(m_localization.Get("hello"), "Hello");
        // The second lookup shows that a failed table is not read and reported again each time.
        EXPECT_EQ(m_localization.Get("hello"), "Hello");
        EXPECT_EQ(m_log.Lines().size(), 1u) << m_log.Dump();
        EXPECT_EQ(m_log.Count(LogType::Error, complaint), 1);
        EXPECT_EQ(m_log.Count((m_folder / "FR.json").string()), 1);
    }
}

TEST_F(Localization, BadEnglishTableLeavesTheKeys)
{
    // Replaces the good table written by the fixture. With English unusable there is no table left
    // to fall back on, so the key itself is shown.
    WriteTable("EN", "{ not json");
    m_localization.SetTablesFolder(m_folder.Path());

    EXPECT_EQ(m_localization.Get("hello"), "hello");
    EXPECT_EQ(m_log.Count(LogType::Error, "EN.json"), 1) << m_log.Dump();
    EXPECT_TRUE(m_log.Contains("keys are shown instead"));
}

TEST_F(Localization, EntriesThatAreNotTextAreIgnoredWithOneLine)
{
    WriteTable("FR", R"({"hello": "Bonjour", "count": 3, "nested": {"a": "b"}})");
    m_localization.SetLanguage(LanguageCode::FR);

    EXPECT_EQ(m_localization.Get("hello"), "Bonjour");
    // Both bad entries are named in one warning, and the text entry beside them stays usable.
    EXPECT_EQ(m_log.Lines().size(), 1u) << m_log.Dump();
    EXPECT_EQ(m_log.Count(LogType::Warning, "ignores entries that are not text: \"count\", \"nested\""), 1);
}

TEST_F(Localization, LanguageWithoutATableSwitchesAndUsesEnglish)
{
    // A missing table is only a warning and does not block the switch, unlike a code that is not a
    // language.
    EXPECT_TRUE(m_localization.SetLanguage(LanguageCode::JA));
    EXPECT_EQ(m_localization.Get("hello"), "Hello");
    EXPECT_EQ(m_log.Lines().size(), 1u) << m_log.Dump();
    EXPECT_EQ(m_log.Count(LogType::Warning, "no text table " + (m_folder / "JA.json").string()), 1);
}

TEST_F(Localization, TablesAreReadAgainFromANewFolder)
{
    m_localization.SetLanguage(LanguageCode::FR);
    // This lookup gets the first French table read, so a stale copy would show up below as
    // "Bonjour".
    m_localization.Get("hello");
    const test::TempDir other;
    std::ofstream(other / "FR.json") << R"({"hello": "Salut"})";

    m_localization.SetTablesFolder(other.Path());

    EXPECT_EQ(m_localization.Get("hello"), "Salut");
}

TEST_F(Localization, SystemLanguageComesFromTheSettingThenTheEnvironmentThenEnglish)
{
    {
        // Clears any value from the surrounding environment, which would otherwise decide the
        // result.
        const ScopedVariable unset(engine::Localization::SYSTEM_LANGUAGE_VARIABLE, nullptr);
        EXPECT_EQ(m_localization.SystemLanguage(), LanguageCode::EN);
    }
    const ScopedVariable german(engine::Localization::SYSTEM_LANGUAGE_VARIABLE, "de");
    EXPECT_EQ(m_localization.SystemLanguage(), LanguageCode::DE);

    // The explicit setting wins although the variable still says "de".
    m_localization.SetSystemLanguage(LanguageCode::FR);
    EXPECT_EQ(m_localization.SystemLanguage(), LanguageCode::FR);
    EXPECT_TRUE(m_localization.UseSystemLanguage());
    EXPECT_EQ(m_localization.CurrentLanguage(), LanguageCode::FR);
    EXPECT_EQ(m_localization.Get("hello"), "Bonjour");
}

TEST_F(Localization, UnusableSystemLanguagesAreRefusedWithALogLine)
{
    const ScopedVariable dutch(engine::Localization::SYSTEM_LANGUAGE_VARIABLE, "NL");
    EXPECT_EQ(m_localization.SystemLanguage(), LanguageCode::EN);
    // The message spells out the variable's name, so renaming the variable means changing this
    // text too.
    EXPECT_EQ(m_log.Count(LogType::Warning, "SNOWBOARD_LANGUAGE=\"NL\" is not a language code; using EN"), 1)
        << m_log.Dump();

    m_localization.SetSystemLanguage(LanguageCode::N);
    EXPECT_EQ(m_log.Count(LogType::Warning, "system language N is not a language"), 1) << m_log.Dump();
}

TEST_F(Localization, DefaultFolderFollowsTheAssetsVariable)
{
    {
        const ScopedVariable assets(engine::Localization::ASSETS_VARIABLE, "/data/game");
        EXPECT_EQ(engine::Localization::DefaultTablesFolder(), std::filesystem::path("/data/game/Localization"));
    }
    const ScopedVariable unset(engine::Localization::ASSETS_VARIABLE, nullptr);
    // Without the variable the folder is relative, so it depends on the working directory.
    EXPECT_EQ(engine::Localization::DefaultTablesFolder(), std::filesystem::path("assets/Localization"));
}

TEST_F(Localization, ShippedEnglishTableLoads)
{
    // Must be in place before the object below, built without a folder, looks for its tables.
    const ScopedVariable assets(engine::Localization::ASSETS_VARIABLE, SNOWBOARD_TEST_ASSETS);
    engine::Localization shipped;

    EXPECT_EQ(shipped.Get("engine_test_placeholder"), "Placeholder text");
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Dump();
}
