/*
 * Runs the encrypted key-value store against a real file in a temporary folder and checks both
 * what it returns and what bytes it leaves on disk. The fixture opens the store and sets a key
 * before each test; the tests save entries, then read or alter the file through a second
 * connection and look at what the store makes of it. An entry that cannot be deciphered has to
 * read as the default, be logged once and have its original bytes kept in a second table. The
 * store is reached through static calls, so the folder and key set last apply to whatever follows.
 */
#include "engine/storage/EncryptedStore.h"

#include "engine/storage/StoredSettings.h"

#include "RawStoreFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Store = engine::EncryptedStore;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* KEY = "0f4c2e9a-7d1b-4a53-9e86-b2c0d5f17a3e";
constexpr const char* OTHER_KEY = "c81e728d-9d4c-4f63-8a2e-5b7f0d1e6c94";
constexpr const char* PROFILE = "PROFILES";
// Differs from the empty string, so a stored "" can be told from an entry that is not there.
constexpr const char* MISSING = "null";
constexpr const char* SECRET_MARK = "SECRET-PROFILE-TEXT";
constexpr const char* SELECT_KEPT = "SELECT data FROM encrypted_unreadable WHERE name = ?1";

std::string ProfileText()
{
    return std::string("<Profile><name>") + SECRET_MARK + "</name><coins>1200</coins></Profile>";
}

// std::search gives the end iterator when the text does not occur.
bool Contains(const Bytes& aBytes, const std::string& aText)
{
    return std::search(aBytes.begin(), aBytes.end(), aText.begin(), aText.end()) != aBytes.end();
}

class EncryptedStore : public testing::Test
{
protected:
    void SetUp() override
    {
        Store::Open(m_folder.Path());
        Store::SetKey(KEY);
    }
    void TearDown() override { Store::Close(); }

    // Closing drops unsaved changes, so later reads come from the file. The key is not set again:
    // tests that read after this count on it outlasting Close.
    void Reopen()
    {
        Store::Close();
        Store::Open(m_folder.Path());
    }

    // ASSERT_TRUE leaves only this helper when it fails; the calling test runs on.
    void SaveProfile(const std::string& aName = PROFILE)
    {
        Store::SetString(aName, ProfileText());
        ASSERT_TRUE(Store::Save());
    }

    // The log holds one warning about the entry with the reason, and never the secrets.
    void ExpectOneUnreadableWarning(const std::string& aName, const std::string& aReason)
    {
        // Counts the whole log, not just matching lines, so a test that has logged anything
        // earlier must clear it first.
        EXPECT_EQ(m_log.Lines().size(), 1u) << m_log.Dump();
        // The bracket is left open after the reason, so the store may add details behind it.
        EXPECT_EQ(m_log.Count(engine::LogType::Warning, "entry '" + aName + "' is unreadable (" + aReason), 1)
            << m_log.Dump();
        for (const char* secret : {SECRET_MARK, KEY, OTHER_KEY})
        {
            EXPECT_FALSE(m_log.Contains(secret)) << m_log.Dump();
        }
    }

    // TearDown runs before members are destroyed, so the store is closed while its folder and the
    // log capture still exist.
    test::TempDir m_folder;
    test::LogCapture m_log;
};

} // namespace

TEST_F(EncryptedStore, EntryReadsBackAfterSaveAndReopenAndIsEncipheredInTheFile)
{
    SaveProfile();
    Store::SetString("empty", "");
    ASSERT_TRUE(Store::Save());
    Reopen();
    EXPECT_EQ(Store::GetString(PROFILE, MISSING), ProfileText());
    EXPECT_EQ(Store::GetString("empty", MISSING), "");
    const Bytes stored = RawStoreFile(m_folder.Path()).Entry(PROFILE);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front(), 1) << "format version";
    EXPECT_FALSE(Contains(stored, SECRET_MARK));
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Dump();
}

TEST_F(EncryptedStore, MissingEntryReadsAsTheDefaultWithoutAWarning)
{
    EXPECT_EQ(Store::GetString(PROFILE, MISSING), MISSING);
    EXPECT_FALSE(Store::HasKey(PROFILE));
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Dump();
}

// Deleting is held back like setting: without a Save, the reopened store still has "saved" and
// never had "unsaved".
TEST_F(EncryptedStore, ChangesAreSeenAtOnceButSurviveReopenOnlyOnceSaved)
{
    SaveProfile("saved");
    Store::SetString("unsaved", "x");
    Store::DeleteKey("saved");
    EXPECT_TRUE(Store::HasKey("unsaved"));
    EXPECT_FALSE(Store::HasKey("saved"));
    Reopen();
    EXPECT_EQ(Store::GetString("saved", MISSING), ProfileText());
    EXPECT_FALSE(Store::HasKey("unsaved"));

    Store::DeleteKey("saved");
    ASSERT_TRUE(Store::Save());
    Reopen();
    EXPECT_FALSE(Store::HasKey("saved"));
}

// Name, text and key are the same both times, so only a new nonce can make the bytes differ. It
// also shows that saving an unchanged value writes it again.
TEST_F(EncryptedStore, EveryWriteUsesAFreshNonce)
{
    SaveProfile();
    const Bytes first = RawStoreFile(m_folder.Path()).Entry(PROFILE);
    SaveProfile();
    const Bytes second = RawStoreFile(m_folder.Path()).Entry(PROFILE);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
    EXPECT_EQ(Store::GetString(PROFILE, MISSING), ProfileText());
}

TEST_F(EncryptedStore, EntryWrittenUnderAnotherKeyReadsAsMissingAndIsKeptAside)
{
    SaveProfile();
    const Bytes original = RawStoreFile(m_folder.Path()).Entry(PROFILE);
    Reopen();
    Store::SetKey(OTHER_KEY);
    EXPECT_EQ(Store::GetString(PROFILE, MISSING), MISSING);
    // The second read checks that the warning is not repeated; HasKey still says true, so it tells
    // that an entry exists, not that it can be read.
    EXPECT_EQ(Store::GetString(PROFILE, MISSING), MISSING);
    EXPECT_TRUE(Store::HasKey(PROFILE));
    ExpectOneUnreadableWarning(PROFILE, "written under another key");

    Store::SetString(PROFILE, "new profile");
    ASSERT_TRUE(Store::Save());
    RawStoreFile raw(m_folder.Path());
    EXPECT_EQ(raw.Blob(SELECT_KEPT, PROFILE), original);
    // Two failed reads and a replacing save together leave a single copy, not one each.
    EXPECT_EQ(raw.Count("encrypted_unreadable"), 1);
    EXPECT_EQ(Store::GetString(PROFILE, MISSING), "new profile");
    Store::SetKey(KEY);
}

// Nothing reads the entry before it is replaced, so the write path itself has to notice that the
// old bytes are unreadable and keep them.
TEST_F(EncryptedStore, SaveKeepsAnUnreadableEntryAsideBeforeReplacingIt)
{
    SaveProfile();
    const Bytes original = RawStoreFile(m_folder.Path()).Entry(PROFILE);
    Store::SetKey(OTHER_KEY);
    Store::SetString(PROFILE, "replacement");
    ASSERT_TRUE(Store::Save());
    Store::SetKey(KEY);
    EXPECT_EQ(RawStoreFile(m_folder.Path()).Blob(SELECT_KEPT, PROFILE), original);
    ExpectOneUnreadableWarning(PROFILE, "written under another key");
}

TEST_F(EncryptedStore, DamagedEntryReadsAsMissingAndIsKeptAside)
{
    struct DamageCase
    {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    // Byte 0 is the version, byte 10 lies in the nonce and the last byte in the tag. The profile
    // text is 70 bytes long, which puts the middle of the entry in the ciphertext. Each XOR flips
    // one bit and keeps the length, so only authentication can notice. An emptied entry has no
    // version byte, so the length must be checked before the version.
    const DamageCase cases[] = {
        {"flipped ciphertext byte", [](Bytes& aBytes) { aBytes[aBytes.size() / 2] ^= 0x01; }, "damaged or tampered"},
        {"flipped tag byte", [](Bytes& aBytes) { aBytes.back() ^= 0x80; }, "damaged or tampered"},
        {"flipped nonce byte", [](Bytes& aBytes) { aBytes[10] ^= 0x10; }, "damaged or tampered"},
        {"truncated", [](Bytes& aBytes) { aBytes.resize(20); }, "too short"},
        {"emptied", [](Bytes& aBytes) { aBytes.clear(); }, "too short"},
        {"unknown version", [](Bytes& aBytes) { aBytes[0] = 2; }, "unknown format version"},
    };
    for (const DamageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case name doubles as the entry name, so cases sharing this one store do not meet
        // each other's rows.
        SaveProfile(c.name);
        Bytes damaged = RawStoreFile(m_folder.Path()).Entry(c.name);
        c.damage(damaged);
        RawStoreFile(m_folder.Path()).SetEntry(c.name, damaged);
        m_log.Clear();

        // The store was not reopened since it saved the good entry, so this passes only if reads
        // go to the file. The copy is kept by the read itself, with no Save.
        EXPECT_EQ(Store::GetString(c.name, MISSING), MISSING);
        ExpectOneUnreadableWarning(c.name, c.reason);
        EXPECT_EQ(RawStoreFile(m_folder.Path()).Blob(SELECT_KEPT, c.name), damaged);
    }
}

TEST_F(EncryptedStore, EntryCopiedUnderAnotherNameFailsAuthentication)
{
    SaveProfile("first");
    // The bytes are intact and the key is right; they fail only because the name is authenticated
    // along with the data.
    RawStoreFile(m_folder.Path())
        .Execute("INSERT INTO encrypted_entries(name, data) SELECT 'second', data FROM encrypted_entries "
                 "WHERE name = 'first'");
    EXPECT_EQ(Store::GetString("second", MISSING), MISSING);
    ExpectOneUnreadableWarning("second", "damaged or tampered");
    EXPECT_EQ(Store::GetString("first", MISSING), ProfileText());
}

TEST_F(EncryptedStore, SharesTheFileWithTheStoredSettings)
{
    engine::StoredSettings::Open(m_folder.Path());
    engine::StoredSettings::SetString("KEY_NAME", "RIDER");
    SaveProfile();
    ASSERT_TRUE(engine::StoredSettings::Save());
    // DeleteAll must clear the settings alone: the profile sits in the same file and has to
    // survive it.
    engine::StoredSettings::DeleteAll();
    ASSERT_TRUE(engine::StoredSettings::Save());
    engine::StoredSettings::SetString("after", "yes");
    ASSERT_TRUE(engine::StoredSettings::Save());
    engine::StoredSettings::Close();
    Reopen();
    engine::StoredSettings::Open(m_folder.Path());
    EXPECT_EQ(engine::StoredSettings::GetString("after"), "yes");
    EXPECT_EQ(Store::GetString(PROFILE, MISSING), ProfileText());
    engine::StoredSettings::Close();
}
