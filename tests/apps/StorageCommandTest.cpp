#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StorageDatabase.h"
#include "engine/storage/StoredSettings.h"

#include "content/SnowboardConst.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// Who the read-only case runs as when the tests run as root (whom no mode stops), with
// its group, so that the root group's bits do not apply either.
constexpr uid_t NOBODY = 65534;
// The child's exit code when the game could not be started at all.
constexpr int EXEC_FAILED = 127;
constexpr std::size_t SCHEMA_FORMAT_OFFSET = 44;
constexpr char UNSUPPORTED_FORMAT[] = {0, 0, 0, 5};

struct GameRun
{
    int exitCode = -1;
    std::string output;
};

// Runs the game with the arguments, stdout and stderr together; as nobody when asked
// and running as root.
GameRun RunGame(const std::vector<std::string>& aArguments, bool aAsNobody = false)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
    {
        return {};
    }
    const pid_t child = fork();
    if (child == 0)
    {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        if (aAsNobody && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(NOBODY, NOBODY, NOBODY) != 0 ||
             setresuid(NOBODY, NOBODY, NOBODY) != 0))
        {
            _exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(SNOWBOARD_EXECUTABLE)};
        for (const std::string& argument : aArguments)
        {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(SNOWBOARD_EXECUTABLE, argv.data());
        _exit(EXEC_FAILED);
    }
    close(pipeEnds[1]);
    GameRun run;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    {
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool Has(const GameRun& aRun, const std::string& aText)
{
    return aRun.output.find(aText) != std::string::npos;
}

std::string ReadFile(const std::filesystem::path& aFile)
{
    std::ifstream stream(aFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// An infinite or huge time limit used to be accepted; the ride then converted an infinite
// frame count to an integer and rode 0 frames, exit 1, without a word.
TEST(StorageCommandTest, TimeLimitOutsideItsRangeIsRefusedNamingTheBound)
{
    for (const char* minutes : {"inf", "1e30", "600000", "nan", "0", "-1"})
    {
        const GameRun run = RunGame({"ride", "tutorial", "--time-limit", minutes});
        EXPECT_EQ(run.exitCode, 2) << minutes << '\n' << run.output;
        EXPECT_TRUE(Has(run, "--time-limit: takes minutes above 0 and at most 120")) << run.output;
    }
}

// A missing or unreadable script used to ride without input and exit 0.
TEST(StorageCommandTest, InputScriptThatCannotBeReadIsRefused)
{
    test::TempDir folder;
    for (const std::filesystem::path& script : {folder / "missing.json", folder.Path()})
    {
        const GameRun run = RunGame({"ride", "tutorial", "--input", script.string()});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(Has(run, "cannot read the input script " + script.string())) << run.output;
        EXPECT_FALSE(Has(run, "summary")) << run.output;
    }
}

// A store that cannot be used used to show a new profile, save nothing and exit 0.
TEST(StorageCommandTest, ProfileSaysWhenNothingCanBeStoredAndExitsNonZero)
{
    test::TempDir folder;
    const std::filesystem::path notAFolder = folder / "file";
    std::ofstream(notAFolder) << "x";
    const GameRun onFile = RunGame({"profile", "--data", notAFolder.string()});
    EXPECT_EQ(onFile.exitCode, 2) << onFile.output;
    EXPECT_TRUE(Has(onFile, "snowboard: cannot use the data folder " + notAFolder.string())) << onFile.output;

    const std::filesystem::path data = folder / "data";
    ASSERT_EQ(RunGame({"profile", "--data", data.string()}).exitCode, 0);
    const std::filesystem::path file = data / engine::StorageDatabase::FILE_NAME;
    {
        std::fstream patch(file, std::ios::binary | std::ios::in | std::ios::out);
        patch.seekp(SCHEMA_FORMAT_OFFSET);
        patch.write(UNSUPPORTED_FORMAT, sizeof UNSUPPORTED_FORMAT);
    }
    const std::string unsupported = ReadFile(file);
    const GameRun onUnsupported = RunGame({"profile", "--data", data.string()});
    EXPECT_EQ(onUnsupported.exitCode, 1) << onUnsupported.output;
    EXPECT_TRUE(Has(onUnsupported, "(unsupported file format); it is left as it is, and nothing is read from it"))
        << onUnsupported.output;
    EXPECT_EQ(ReadFile(file), unsupported);
}

TEST(StorageCommandTest, ProfileInAReadOnlyFolderShowsTheSavedOneAndExitsNonZero)
{
    test::TempDir folder;
    const std::filesystem::path data = folder / "data";
    ASSERT_EQ(RunGame({"profile", "--data", data.string()}).exitCode, 0);
    const std::string saved = ReadFile(data / engine::StorageDatabase::FILE_NAME);
    using std::filesystem::perms;
    std::filesystem::permissions(folder.Path(), perms::owner_all | perms::others_read | perms::others_exec);
    std::filesystem::permissions(data, perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);

    const GameRun run = RunGame({"profile", "--data", data.string()}, true);
    std::filesystem::permissions(data, perms::owner_all);
    if (run.exitCode == EXEC_FAILED)
    {
        GTEST_SKIP() << "the built game cannot be started as nobody from this folder";
    }

    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run, "cannot be written")) << run.output;
    // The second start of the game: the saved run count was read.
    EXPECT_TRUE(Has(run, "start 2 of the game")) << run.output;
    EXPECT_FALSE(Has(run, "cannot be read")) << run.output;
    EXPECT_EQ(ReadFile(data / engine::StorageDatabase::FILE_NAME), saved);
}

// The outfit is shown counted from 1; index 2147483647 used to overflow doing so.
TEST(StorageCommandTest, ProfileWithTheLargestOutfitIndexPrintsIt)
{
    test::TempDir folder;
    const std::filesystem::path data = folder / "data";
    ASSERT_EQ(RunGame({"profile", "--data", data.string()}).exitCode, 0);
    engine::StoredSettings::Open(data);
    const std::string device = engine::StoredSettings::GetString(SnowboardConst::encryptKey);
    engine::StoredSettings::Close();
    ASSERT_FALSE(device.empty());
    engine::EncryptedStore::Open(data);
    engine::EncryptedStore::SetKey(device);
    engine::EncryptedStore::SetString("PROFILES", ReadFile(std::filesystem::path(SNOWBOARD_TEST_SOURCES) /
                                                           "../fuzz/regressions/ProfileXml/outfit_index_max.xml"));
    ASSERT_TRUE(engine::EncryptedStore::Save());
    engine::EncryptedStore::Close();

    const GameRun run = RunGame({"profile", "--data", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, ", outfit 2147483648, ")) << run.output;
}

} // namespace
