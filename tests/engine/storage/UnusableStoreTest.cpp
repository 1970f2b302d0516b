#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StorageDatabase.h"
#include "engine/storage/StoredSettings.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using engine::EncryptedStore;
using engine::StoredSettings;

constexpr const char* KEY = "device key";
// Bytes 44 to 47 of the file header give the schema format; 5 is past any SQLite's.
constexpr std::size_t SCHEMA_FORMAT_OFFSET = 44;
constexpr char UNSUPPORTED_FORMAT[] = {0, 0, 0, 5};
// Who the read-only case runs as when the tests run as root (whom no mode stops).
constexpr uid_t NOBODY = 65534;

std::vector<char> ReadFile(const std::filesystem::path& aFile)
{
    std::ifstream stream(aFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A store file as a started game leaves it: a setting and a profile entry.
void SaveBothStores(const std::filesystem::path& aFolder)
{
    StoredSettings::Open(aFolder);
    StoredSettings::SetInt("runs", 3);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::Close();
    EncryptedStore::Open(aFolder);
    EncryptedStore::SetKey(KEY);
    EncryptedStore::SetString("PROFILES", "<saved/>");
    ASSERT_TRUE(EncryptedStore::Save());
    EncryptedStore::Close();
}

void OpenBothStores(const std::filesystem::path& aFolder)
{
    StoredSettings::Open(aFolder);
    EncryptedStore::Open(aFolder);
    EncryptedStore::SetKey(KEY);
}

void CloseBothStores()
{
    StoredSettings::Close();
    EncryptedStore::Close();
}

// Both stores fail every save, even of nothing, and say why.
void ExpectNothingStored(const std::string& aProblem)
{
    StoredSettings::SetInt("runs", 4);
    EncryptedStore::SetString("PROFILES", "<fresh/>");
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_FALSE(EncryptedStore::Save());
    EXPECT_NE(StoredSettings::StorageProblem().find(aProblem), std::string::npos) << StoredSettings::StorageProblem();
    EXPECT_EQ(EncryptedStore::StorageProblem(), StoredSettings::StorageProblem());
}

// An unsupported schema format used to run both stores in memory silently: every save
// reported success and every start showed a new profile.
TEST(UnusableStore, UnsupportedFormatIsReportedOnceLeftAsItIsAndNothingIsSaved)
{
    test::TempDir folder;
    SaveBothStores(folder.Path());
    const std::filesystem::path file = folder / engine::StorageDatabase::FILE_NAME;
    {
        std::fstream patch(file, std::ios::binary | std::ios::in | std::ios::out);
        patch.seekp(SCHEMA_FORMAT_OFFSET);
        patch.write(UNSUPPORTED_FORMAT, sizeof UNSUPPORTED_FORMAT);
    }
    const std::vector<char> before = ReadFile(file);
    test::LogCapture log;

    OpenBothStores(folder.Path());

    EXPECT_EQ(log.Count(engine::LogType::Error, "unsupported file format"), 1) << log.Dump();
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
    EXPECT_EQ(StoredSettings::GetInt("runs", -1), -1);
    ExpectNothingStored("nothing is read from it or saved");
    CloseBothStores();
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.db.damaged-1"));
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
}

TEST(UnusableStore, DataFolderThatIsARegularFileIsReportedAndNothingIsSaved)
{
    test::TempDir folder;
    const std::filesystem::path notAFolder = folder / "data";
    std::ofstream(notAFolder) << "a file";
    test::LogCapture log;

    OpenBothStores(notAFolder);

    EXPECT_EQ(log.Count(engine::LogType::Error, "'" + notAFolder.string() + "' is not a folder"), 1) << log.Dump();
    ExpectNothingStored("is not a folder");
    CloseBothStores();
    EXPECT_EQ(ReadFile(notAFolder), std::vector<char>({'a', ' ', 'f', 'i', 'l', 'e'}));
}

// A read-only data folder used to show a new profile and save nothing, silently. The
// stored values are now read and every save fails. Runs in a child process, which drops
// root first where needed.
TEST(UnusableStore, ReadOnlyFolderIsReadAndNothingIsSaved)
{
    test::TempDir folder;
    SaveBothStores(folder.Path());
    const std::filesystem::path file = folder / engine::StorageDatabase::FILE_NAME;
    const std::vector<char> before = ReadFile(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const pid_t child = fork();
    if (child == 0)
    {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(NOBODY, NOBODY, NOBODY) != 0 ||
                               setresuid(NOBODY, NOBODY, NOBODY) != 0))
        {
            _exit(10);
        }
        test::LogCapture log;
        OpenBothStores(folder.Path());
        int failures = 0;
        failures += StoredSettings::GetInt("runs", -1) == 3 ? 0 : 1;
        failures += EncryptedStore::GetString("PROFILES", "") == "<saved/>" ? 0 : 2;
        failures += log.Count(engine::LogType::Error, "cannot be written") == 1 && log.Lines().size() == 1 ? 0 : 4;
        StoredSettings::SetInt("runs", 4);
        failures += !StoredSettings::Save() && !EncryptedStore::Save() ? 0 : 8;
        failures += StoredSettings::StorageProblem().find("its stored values are read, but nothing is saved") !=
                            std::string::npos
                        ? 0
                        : 16;
        CloseBothStores();
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks, as bits: 1 setting, 2 entry, 4 one line, 8 saves, 16 problem";
    EXPECT_EQ(ReadFile(file), before);
}

} // namespace
