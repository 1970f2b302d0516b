/*
 * Tests the plain settings store, which keeps ints, floats and texts by key, against a real file
 * in a temporary folder. Changes are held back until Save writes them in one go, so many tests set
 * values, save, reopen and compare. Others use a second connection to plant bad rows, make a save
 * fail or count what was stored. The store is static, so each test opens it on its own folder and
 * closes it afterwards.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/storage/DataPaths.h"
#include "engine/storage/StorageDatabase.h"

#include "RawStoreFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace
{

using Settings = engine::StoredSettings;

// These defaults differ from the values the tests store and from the 0 or "" given when no default
// is passed, so a fallback cannot pass for a stored value.
constexpr int INT_DEFAULT = -1;
constexpr float FLOAT_DEFAULT = -1.5f;
constexpr const char* TEXT_DEFAULT = "default";

class StoredSettings : public testing::Test
{
protected:
    void SetUp() override { Settings::Open(m_folder.Path()); }
    void TearDown() override { Settings::Close(); }

    // Whatever was not saved is lost here, so reads after it show the file's content.
    void Reopen()
    {
        Settings::Close();
        Settings::Open(m_folder.Path());
    }

    std::filesystem::path StoreFile() const { return m_folder / engine::StorageDatabase::FILE_NAME; }

    test::TempDir m_folder;
    test::LogCapture m_log;
};

// One key and what each of the three getters must give for it; only the getter of the kind last
// stored may return the value.
struct ReadCase
{
    const char* key;
    int expectedInt;
    float expectedFloat;
    const char* expectedText;
};

// Kinds are not converted: "12" stored as text gives GetInt the default, not 12. An empty text
// counts as stored, so GetString returns "" for it and not the default.
constexpr ReadCase READ_CASES[] = {
    {"missing", INT_DEFAULT, FLOAT_DEFAULT, TEXT_DEFAULT},
    {"int", 7, FLOAT_DEFAULT, TEXT_DEFAULT},
    {"float", INT_DEFAULT, 2.5f, TEXT_DEFAULT},
    {"text", INT_DEFAULT, FLOAT_DEFAULT, "seven"},
    {"numeric text", INT_DEFAULT, FLOAT_DEFAULT, "12"},
    {"empty text", INT_DEFAULT, FLOAT_DEFAULT, ""},
    {"int replaced by text", INT_DEFAULT, FLOAT_DEFAULT, "now text"},
};

// Called once with the changes still pending and once after a reopen, so both sources must give
// the same answers; aWhen tells them apart in a failure.
void ExpectReads(const char* aWhen)
{
    for (const ReadCase& c : READ_CASES)
    {
        SCOPED_TRACE(std::string(aWhen) + ": " + c.key);
        EXPECT_EQ(Settings::GetInt(c.key, INT_DEFAULT), c.expectedInt);
        EXPECT_EQ(Settings::GetFloat(c.key, FLOAT_DEFAULT), c.expectedFloat);
        EXPECT_EQ(Settings::GetString(c.key, TEXT_DEFAULT), c.expectedText);
    }
}

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty vector.
std::vector<char> ReadFile(const std::filesystem::path& aFile)
{
    std::ifstream in(aFile, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(StoredSettings, ReadsOfMissingKeysOrOfAnotherKindGiveTheDefault)
{
    Settings::SetInt("int", 7);
    Settings::SetFloat("float", 2.5f);
    Settings::SetString("text", "seven");
    Settings::SetString("numeric text", "12");
    Settings::SetString("empty text", "");
    Settings::SetInt("int replaced by text", 3);
    // The text replaces the int under the same key, so GetInt must no longer find the 3.
    Settings::SetString("int replaced by text", "now text");
    ExpectReads("before saving");
    ASSERT_TRUE(Settings::Save());
    Reopen();
    ExpectReads("after reopening");
    EXPECT_EQ(Settings::GetInt("missing"), 0);
    EXPECT_EQ(Settings::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Settings::GetString("missing"), "");
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Dump();
}

TEST_F(StoredSettings, HasKeyFollowsSetDeleteAndDeleteAll)
{
    Settings::SetInt("saved", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::SetString("unsaved", "x");
    EXPECT_TRUE(Settings::HasKey("saved"));
    EXPECT_TRUE(Settings::HasKey("unsaved"));
    EXPECT_FALSE(Settings::HasKey("never set"));

    Settings::DeleteKey("unsaved");
    // Deleting an unknown key is allowed and has no effect.
    Settings::DeleteKey("never set");
    EXPECT_FALSE(Settings::HasKey("unsaved"));

    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("saved"));
    // The deletion and this new value go out in one save, so the deletion has to take effect first
    // or it would wipe out the 2.
    Settings::SetInt("after delete all", 2);
    ASSERT_TRUE(Settings::Save());
    Reopen();
    EXPECT_FALSE(Settings::HasKey("saved"));
    EXPECT_EQ(Settings::GetInt("after delete all"), 2);
}

TEST_F(StoredSettings, ChangesSurviveReopenOnlyOnceSaved)
{
    Settings::SetInt("kept", 1);
    Settings::SetInt("deleted", 2);
    ASSERT_TRUE(Settings::Save());
    // After the reopen "kept" is back at 1, not 10, and the pending deletion of "deleted" is
    // forgotten with it.
    Settings::SetInt("kept", 10);
    Settings::SetInt("lost", 3);
    Settings::DeleteKey("deleted");
    Reopen();
    EXPECT_EQ(Settings::GetInt("kept"), 1);
    EXPECT_EQ(Settings::GetInt("deleted"), 2);
    EXPECT_FALSE(Settings::HasKey("lost"));
}

TEST_F(StoredSettings, KeysAndValuesWithQuotesAndSqlTextAreStoredVerbatim)
{
    // The last text is given its length, 3 + 1 + 6 = 10, because a plain literal would end at the
    // NUL. The accented and Chinese characters are written as UTF-8 bytes, so the source file's
    // encoding does not matter.
    const std::vector<std::string> texts = {
        "it's",   "\"quoted\"", "x'); DROP TABLE stored_settings; --",           "' OR '1'='1",
        "%_*?\\", "",           "R\xC3\x89SUM\xC3\x89 \xE5\x90\x8D\xE5\x89\x8D", std::string("nul\0inside", 10),
    };
    for (const std::string& text : texts)
    {
        // The added "!" makes each value differ from its key, and gives the empty key a value that
        // is not the default.
        Settings::SetString(text, text + "!");
    }
    ASSERT_TRUE(Settings::Save());
    Reopen();
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(Settings::GetString(text), text + "!");
    }
    // A key cut off at its NUL would turn up as "nul".
    EXPECT_FALSE(Settings::HasKey("nul"));
    // Eight texts must make eight rows; fewer would mean that two keys were taken for one.
    EXPECT_EQ(RawStoreFile(m_folder.Path()).Count("stored_settings"), static_cast<std::int64_t>(texts.size()));
}

TEST_F(StoredSettings, FloatsSurviveReopenBitForBit)
{
    // Covers a value with no exact decimal form, one near the lowest float, the smallest positive
    // one, infinity and negative zero.
    const float values[] = {0.1f, -3.4e38f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), -0.0f};
    for (std::size_t i = 0; i < std::size(values); ++i)
    {
        Settings::SetFloat("f" + std::to_string(i), values[i]);
    }
    // Kept out of the array because NaN is unequal to itself, so EXPECT_EQ could not check it.
    Settings::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(Settings::Save());
    Reopen();
    for (std::size_t i = 0; i < std::size(values); ++i)
    {
        const float read = Settings::GetFloat("f" + std::to_string(i), FLOAT_DEFAULT);
        EXPECT_EQ(read, values[i]) << i;
        // -0.0f equals 0.0f, so only the sign bit shows whether the minus was kept.
        EXPECT_EQ(std::signbit(read), std::signbit(values[i])) << i;
    }
    EXPECT_TRUE(std::isnan(Settings::GetFloat("nan", FLOAT_DEFAULT)));
}

TEST_F(StoredSettings, SaveWritesAllChangesOrNone)
{
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    // Its name sorts last, so a save that goes in key order has already written "a" and "b" when
    // this one is refused, and must roll them back.
    Settings::SetInt("z poison", 3);
    {
        RawStoreFile raw(m_folder.Path());
        raw.Execute("CREATE TRIGGER poison BEFORE INSERT ON stored_settings WHEN NEW.key = 'z poison' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(m_log.Count(engine::LogType::Error, "save failed (refused)"), 1) << m_log.Dump();
    RawStoreFile raw(m_folder.Path());
    EXPECT_EQ(raw.Count("stored_settings"), 0);

    raw.Execute("DROP TRIGGER poison");
    // The refused changes stayed pending and need not be set again. The sum 1 + 2 + 3 = 6 comes
    // out only if all three arrived, as a missing one reads as 0.
    EXPECT_TRUE(Settings::Save());
    Reopen();
    EXPECT_EQ(Settings::GetInt("a") + Settings::GetInt("b") + Settings::GetInt("z poison"), 6);
}

TEST_F(StoredSettings, BadNumbersInTheFileReadAsTheDefaultWithOneLineEach)
{
    // Closed first, so that the rows are in the file before the store opens it again.
    Settings::Close();
    {
        RawStoreFile raw(m_folder.Path());
        // Kind 1 is an int and 2 a float; 9 is neither of these. 99999999999 is beyond a 32-bit
        // int's 2147483647 and 1e300 beyond a float's roughly 3.4e38, so both must be refused, not
        // cut down to fit.
        raw.Execute("INSERT INTO stored_settings(key, kind, value) VALUES "
                    "('word for int', 1, 'abc'), ('word for float', 2, 'x1.5'), ('huge int', 1, 99999999999), "
                    "('huge float', 2, 1e300), ('unknown kind', 9, 'v'), ('good', 1, 5)");
    }
    Settings::Open(m_folder.Path());
    EXPECT_EQ(Settings::GetInt("word for int", INT_DEFAULT), INT_DEFAULT);
    EXPECT_EQ(Settings::GetFloat("word for float", FLOAT_DEFAULT), FLOAT_DEFAULT);
    EXPECT_EQ(Settings::GetInt("huge int", INT_DEFAULT), INT_DEFAULT);
    EXPECT_EQ(Settings::GetFloat("huge float", FLOAT_DEFAULT), FLOAT_DEFAULT);
    EXPECT_EQ(Settings::GetString("unknown kind", TEXT_DEFAULT), TEXT_DEFAULT);
    EXPECT_EQ(Settings::GetInt("good"), 5);
    for (const char* key : {"'word for int'", "'word for float'", "'huge int'", "'huge float'", "'unknown kind'"})
    {
        EXPECT_EQ(m_log.Count(engine::LogType::Warning, key), 1) << key << "\n" << m_log.Dump();
    }
    // Five bad rows give five lines in all; "good" is read without one.
    EXPECT_EQ(m_log.Lines().size(), 5u) << m_log.Dump();

    Settings::DeleteKey("word for int");
    ASSERT_TRUE(Settings::Save());
    // Six rows less the deleted one. A save leaves the other bad rows in the file and does not
    // clear them out.
    EXPECT_EQ(RawStoreFile(m_folder.Path()).Count("stored_settings"), 5);
}

TEST_F(StoredSettings, DamagedStoreFileIsMovedAsideAndAFreshOneWorks)
{
    struct DamageCase
    {
        const char* name;
        bool isFolder;
    };
    for (const DamageCase c : {DamageCase{"garbage bytes", false}, DamageCase{"a folder in its place", true}})
    {
        SCOPED_TRACE(c.name);
        test::TempDir folder;
        const std::filesystem::path file = folder / engine::StorageDatabase::FILE_NAME;
        // The suffix goes behind the full file name, and the log becomes
        // "settings.db.damaged-1-wal", so it still carries the name SQLite expects beside the
        // moved file.
        const std::filesystem::path aside = folder / "settings.db.damaged-1";
        std::vector<char> damaged;
        if (c.isFolder)
        {
            // SQLite never reads the log beside a file it cannot open, so it must move too.
            std::filesystem::create_directory(file);
            std::ofstream(folder / "settings.db-wal", std::ios::binary) << "log";
        }
        else
        {
            // Enough bytes for a full database header, but not a valid one, so SQLite refuses the
            // file.
            std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a') << "not a database";
            damaged = ReadFile(file);
        }
        m_log.Clear();

        // The fixture's store is still open on its own folder; this Open switches to the new one
        // without a Close between.
        Settings::Open(folder.Path());
        EXPECT_EQ(m_log.Lines().size(), 1u) << m_log.Dump();
        EXPECT_EQ(m_log.Count(engine::LogType::Warning, "moved it to '" + aside.string() + "'"), 1) << m_log.Dump();
        EXPECT_EQ(std::filesystem::is_directory(aside), c.isFolder);
        if (c.isFolder)
        {
            EXPECT_EQ(ReadFile(folder / "settings.db.damaged-1-wal"), std::vector<char>({'l', 'o', 'g'}));
        }
        else
        {
            EXPECT_EQ(ReadFile(aside), damaged);
        }
        EXPECT_EQ(Settings::GetInt("any", INT_DEFAULT), INT_DEFAULT);

        Settings::SetInt("fresh", 4);
        EXPECT_TRUE(Settings::Save());
        Settings::Close();
        Settings::Open(folder.Path());
        EXPECT_EQ(Settings::GetInt("fresh"), 4);
        // Still the one line from the first open: the fresh file is accepted and nothing is moved
        // a second time.
        EXPECT_EQ(m_log.Lines().size(), 1u) << m_log.Dump();
        // Closes before this round's folder goes out of scope. TearDown closes once more, so Close
        // has to accept a store that is already closed.
        Settings::Close();
    }
}

TEST_F(StoredSettings, FirstUseWithoutOpenOpensTheDataFolder)
{
    // The test does not create this folder, so the first use has to make it along with the file.
    const std::filesystem::path dataFolder = m_folder / "data";
    engine::DataPaths::SetDataFolder(dataFolder);
    // Undoes the fixture's Open; SetInt then finds no open store and has to open one itself.
    Settings::Close();
    Settings::SetInt("lazy", 1);
    EXPECT_TRUE(Settings::Save());
    // The data folder is set for the whole process, so it is put back for the tests that run
    // later.
    engine::DataPaths::SetDataFolder({});
    EXPECT_TRUE(std::filesystem::exists(dataFolder / engine::StorageDatabase::FILE_NAME));
}
