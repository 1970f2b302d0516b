/*
 * Checks which folder the game's data goes to and that each test gets an empty one. The tests
 * change process-wide environment variables and a folder override, so the DataPaths fixture saves
 * the variables before each test and puts them back afterwards. A table of cases covers the order
 * in which the variables are tried, and a parameterised test runs twice to show that no data
 * folder is shared.
 */
#include "engine/storage/DataPaths.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Listed in the order they are tried. The tests set them by index, and the fixture saves and
// restores them by the same index, so the order matters.
constexpr const char* VARIABLES[] = {"SNOWBOARD_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// A null value removes the variable, which is not the same as setting it to an empty string.
void SetVariable(const char* aName, const char* aValue)
{
    if (aValue == nullptr)
    {
        unsetenv(aName);
    }
    else
    {
        setenv(aName, aValue, 1);
    }
}

// Restores the variables the tests change, and the folder override.
class DataPaths : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : VARIABLES)
        {
            const char* value = std::getenv(name);
            // Copied into a string, because the text getenv points to may change once the variable
            // is set again. An empty optional records that the variable was not set.
            m_saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(VARIABLES); ++i)
        {
            SetVariable(VARIABLES[i], m_saved[i] ? m_saved[i]->c_str() : nullptr);
        }
        engine::DataPaths::SetDataFolder({});
    }

    std::vector<std::optional<std::string>> m_saved;
};

// A null pointer stands for a variable that is unset, and "" for one that is set but empty.
struct FolderCase
{
    const char* dataDir;
    const char* dataHome;
    const char* home;
    const char* expected;
};

// An empty variable counts as unset: with "" for the first, the second one decides. The first is
// used as it is, the second gets /snowboard added, and HOME gets the longer path.
constexpr FolderCase FOLDER_CASES[] = {
    {"/d", "/x", "/h", "/d"},
    {"", "/x", "/h", "/x/snowboard"},
    {nullptr, "/x", "/h", "/x/snowboard"},
    {nullptr, "", "/h", "/h/.local/share/snowboard"},
    {nullptr, nullptr, "/h", "/h/.local/share/snowboard"},
};

} // namespace

TEST_F(DataPaths, FolderComesFromTheFirstVariableThatIsSet)
{
    for (const FolderCase& c : FOLDER_CASES)
    {
        SCOPED_TRACE(c.expected);
        SetVariable(VARIABLES[0], c.dataDir);
        SetVariable(VARIABLES[1], c.dataHome);
        SetVariable(VARIABLES[2], c.home);
        EXPECT_EQ(engine::DataPaths::ResolveDataFolder(), std::filesystem::path(c.expected));
    }
}

TEST_F(DataPaths, SetFolderOverridesTheEnvironmentUntilCleared)
{
    SetVariable(VARIABLES[0], "/d");
    engine::DataPaths::SetDataFolder("/chosen");
    EXPECT_EQ(engine::DataPaths::ResolveDataFolder(), std::filesystem::path("/chosen"));
    engine::DataPaths::SetDataFolder({});
    EXPECT_EQ(engine::DataPaths::ResolveDataFolder(), std::filesystem::path("/d"));
}

TEST_F(DataPaths, DataFolderIsCreatedWhenMissing)
{
    test::TempDir root;
    // Two levels are missing, so the parent has to be created as well.
    const std::filesystem::path folder = root / "a" / "b";
    SetVariable(VARIABLES[0], folder.c_str());
    EXPECT_EQ(engine::DataPaths::DataFolder(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(engine::DataPaths::PersistentDataPath(), folder.string());
}

// The test programs' main gives each test an empty data folder of its own, away from the
// user's: both tests below find it empty and leave a file in it, so whichever runs second
// would fail if they shared one.
class TestDataFolder : public testing::TestWithParam<int>
{
protected:
    static std::filesystem::path UsersFolder()
    {
        if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0')
        {
            return std::filesystem::path(dataHome) / "snowboard";
        }
        // Reached when XDG_DATA_HOME is unset or empty, the same order as in the cases above.
        const char* home = std::getenv("HOME");
        return std::filesystem::path(home != nullptr ? home : "") / ".local/share/snowboard";
    }
};

TEST_P(TestDataFolder, IsEmptyAndNotTheUsersFolder)
{
    const std::filesystem::path folder = engine::DataPaths::DataFolder();
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << folder;
    // A folder outside the user's gives a path that starts with "..", and one inside gives a path
    // such as "." or "a/b". The result is empty if no relative path exists, which also means it is
    // not inside.
    const std::filesystem::path fromUsers = folder.lexically_relative(UsersFolder());
    EXPECT_TRUE(fromUsers.empty() || *fromUsers.begin() == "..") << folder << " is the user's folder";
    // The temporary stream closes at the end of the statement, so the file is on disk for the
    // other run to trip over.
    std::ofstream(folder / "settings.db") << "left by a test";
}

// The values are not read; they only make the test run twice.
INSTANTIATE_TEST_SUITE_P(TwoTests, TestDataFolder, testing::Values(1, 2));
