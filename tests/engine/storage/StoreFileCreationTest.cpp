#include "engine/storage/StorageDatabase.h"

#include "RawStoreFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace
{

// Bytes 18 and 19 of the file header: 2 and 2 once the file runs with a write-ahead log.
constexpr std::streamoff WRITE_VERSION_OFFSET = 18;
constexpr char WAL_VERSIONS[] = {2, 2};

std::set<std::string> Names(const std::filesystem::path& aFolder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(aFolder))
    {
        names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace

// A first open makes the whole store file at once, with the write-ahead log on and every
// store's table, and leaves nothing of its making beside it; a build a killed start left
// behind under another process's name is not taken for the store.
TEST(StoreFileCreation, AFirstOpenMakesTheWholeFileAndLeavesNothingElse)
{
    const test::TempDir root;
    const std::filesystem::path folder = root / "data";
    std::filesystem::create_directories(folder);
    const std::string stale = std::string(engine::StorageDatabase::FILE_NAME) + ".new-1";
    std::ofstream(folder / stale) << "half a build";
    {
        const auto database = engine::StorageDatabase::Open(folder);
        ASSERT_TRUE(database->CanStore());
        RawStoreFile raw(folder);
        EXPECT_EQ(raw.Count("stored_settings"), 0);
        EXPECT_EQ(raw.Count("encrypted_entries"), 0);
        EXPECT_EQ(raw.Count("encrypted_unreadable"), 0);
        EXPECT_FALSE(database
                         ->RunTransaction([&database] {
                             return database->Execute(
                                 "INSERT INTO stored_settings(key, kind, value) VALUES('k', 1, 7)");
                         })
                         .has_value());
        EXPECT_EQ(raw.Count("stored_settings"), 1);
    }
    EXPECT_EQ(Names(folder), (std::set<std::string>{engine::StorageDatabase::FILE_NAME, stale}));
    std::ifstream file(folder / engine::StorageDatabase::FILE_NAME, std::ios::binary);
    char versions[2] = {};
    file.seekg(WRITE_VERSION_OFFSET);
    file.read(versions, sizeof versions);
    EXPECT_EQ(std::string(versions, 2), std::string(WAL_VERSIONS, 2));
    const auto reopened = engine::StorageDatabase::Open(folder);
    RawStoreFile raw(folder);
    EXPECT_EQ(raw.Count("stored_settings"), 1);
}

// The stores of a folder share one connection. A file made by the open holds nothing to
// lose, so its first commit waits on no sync (the next commit's sync takes it along); every
// later commit, and every commit to a file that was there before, is synced in full.
TEST(StoreFileCreation, OnlyTheFirstCommitToAFileMadeHereWaitsOnNoSync)
{
    constexpr std::int64_t SYNC_OFF = 0;
    constexpr std::int64_t SYNC_FULL = 2;
    const auto syncLevel = [](engine::StorageDatabase& aDatabase) {
        engine::StorageStatement pragma = aDatabase.Prepare("PRAGMA synchronous");
        return pragma.Next() == engine::StorageStatement::Step::Row ? pragma.Int(0) : -1;
    };
    const auto commit = [](engine::StorageDatabase& aDatabase, const char* aKey) {
        return !aDatabase
                    .RunTransaction([&] {
                        engine::StorageStatement insert =
                            aDatabase.Prepare("INSERT INTO stored_settings(key, kind, value) VALUES(?1, 1, 7)");
                        insert.BindText(1, aKey);
                        return insert.Next() == engine::StorageStatement::Step::Done;
                    })
                    .has_value();
    };
    const test::TempDir root;
    const std::filesystem::path folder = root / "data";
    {
        const auto database = engine::StorageDatabase::Open(folder);
        EXPECT_EQ(engine::StorageDatabase::Open(folder).get(), database.get());
        EXPECT_EQ(syncLevel(*database), SYNC_OFF);
        ASSERT_TRUE(commit(*database, "first"));
        EXPECT_EQ(syncLevel(*database), SYNC_FULL);
        ASSERT_TRUE(commit(*database, "second"));
        EXPECT_EQ(syncLevel(*database), SYNC_FULL);
    }
    const auto reopened = engine::StorageDatabase::Open(folder);
    EXPECT_EQ(syncLevel(*reopened), SYNC_FULL);
    EXPECT_EQ(RawStoreFile(folder).Count("stored_settings"), 2);
}
