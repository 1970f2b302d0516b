#include "engine/storage/StorageDatabase.h"

#include "RawStoreFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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
