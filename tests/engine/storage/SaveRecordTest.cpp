/*
 * Checks the shared tally of saves that both stores feed: how many wrote something, how many
 * failed and why, and whether changes are still off the disk. Each test takes a mark, runs saves
 * that work or are made to fail by a trigger or an unusable path, and reads the outcome since that
 * mark.
 */
#include "engine/storage/SaveRecord.h"

#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"

#include "RawStoreFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

using engine::EncryptedStore;
using engine::SaveRecord;
using engine::StoredSettings;

// A save that fails in the middle of a session, then one that works again (a disk that
// filled up and was freed): only a failure no later save made good leaves changes off the
// disk.
TEST(SaveRecord, FailedSaveCountsUntilALaterSaveOfTheSameStoreWritesItsChanges)
{
    test::TempDir folder;
    test::LogCapture logs;
    StoredSettings::Open(folder.Path());
    EncryptedStore::Open(folder.Path());
    EncryptedStore::SetKey("key");
    const SaveRecord::Mark start = SaveRecord::Now();

    EXPECT_TRUE(StoredSettings::Save());
    EXPECT_EQ(SaveRecord::Since(start).saved, 0) << "nothing to write is no save";
    EncryptedStore::SetString("PROFILES", "<first/>");
    ASSERT_TRUE(EncryptedStore::Save());
    {
        RawStoreFile raw(folder.Path());
        // The trigger aborts the INSERT inside the store's own save, and its message comes back as
        // the outcome's reason.
        raw.Execute("CREATE TRIGGER full BEFORE INSERT ON encrypted_entries "
                    "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    }
    EncryptedStore::SetString("PROFILES", "<second/>");
    EXPECT_FALSE(EncryptedStore::Save());
    StoredSettings::SetInt("runs", 2);
    EXPECT_TRUE(StoredSettings::Save());

    SaveRecord::Outcome outcome = SaveRecord::Since(start);
    // The two are the first profile and the settings; the empty save before them adds nothing.
    EXPECT_EQ(outcome.saved, 2);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.reason, "database or disk is full");
    EXPECT_TRUE(outcome.unsaved) << "the settings' save does not write the profile";

    RawStoreFile(folder.Path()).Execute("DROP TRIGGER full");
    // Nothing is set again, so the failed save must have kept "<second/>" pending for this one to
    // write.
    EXPECT_TRUE(EncryptedStore::Save());
    outcome = SaveRecord::Since(start);
    // A later success clears the unsaved flag but does not take back the failure count.
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_FALSE(outcome.unsaved);
    EXPECT_EQ(SaveRecord::Since(SaveRecord::Now()).failed, 0);
    StoredSettings::Close();
    EncryptedStore::Close();
}

TEST(SaveRecord, StoreThatCannotBeWrittenGivesWhatIsWrongWithItsFile)
{
    test::TempDir folder;
    test::LogCapture logs;
    // A plain file where the folder should be means no database can be made beneath it.
    std::ofstream(folder / "data") << "a file, not a folder";
    StoredSettings::Open(folder / "data");
    const SaveRecord::Mark start = SaveRecord::Now();
    StoredSettings::SetInt("runs", 1);

    // Open and SetInt report nothing to the caller; the trouble first shows here, as a false
    // return.
    EXPECT_FALSE(StoredSettings::Save());
    const SaveRecord::Outcome outcome = SaveRecord::Since(start);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_TRUE(outcome.unsaved);
    EXPECT_EQ(outcome.reason, "cannot use '" + (folder / "data" / "settings.db").string() + "' ('" +
                                  (folder / "data").string() + "' is not a folder)");
    StoredSettings::Close();
}

} // namespace
