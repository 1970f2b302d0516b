#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StorageDatabase.h"
#include "engine/storage/StoredSettings.h"

#include "content/SnowboardConst.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace
{

constexpr std::size_t SCHEMA_FORMAT_OFFSET = 44;
constexpr char UNSUPPORTED_FORMAT[] = {0, 0, 0, 5};
// Far longer than a session's start-up and first run take; only a hung game waits it out.
constexpr auto CHILD_TIMEOUT = std::chrono::seconds(300);
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(20);
// A short ride that still reaches its results screen, which saves the profile.
const std::vector<std::string> SHORT_RIDE{"ride", "Level1", "--time-limit", "0.1"};

std::string ReadFile(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string LastLine(std::string aText)
{
    if (aText.ends_with('\n'))
    {
        aText.pop_back();
    }
    const std::size_t start = aText.rfind('\n');
    return start == std::string::npos ? aText : aText.substr(start + 1);
}

// The built game with its data folder in aFolder / "data", stdout and stderr to files there.
class Game
{
public:
    Game(const test::TempDir& aFolder, std::vector<std::string> aArguments)
        : m_out(aFolder / "stdout")
        , m_err(aFolder / "stderr")
    {
        std::vector<std::string> words{SNOWBOARD_EXECUTABLE, "--data", (aFolder / "data").string()};
        words.insert(words.end(), aArguments.begin(), aArguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
        {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        {
            m_pid = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
    }

    ~Game()
    {
        if (m_pid != 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Whether the output so far holds aText; waits for it while the game runs.
    bool WaitForOutput(const std::string& aText) const
    {
        const auto deadline = std::chrono::steady_clock::now() + CHILD_TIMEOUT;
        while (ReadFile(m_out).find(aText) == std::string::npos)
        {
            if (m_pid == 0 || waitpid(m_pid, nullptr, WNOHANG) != 0 || std::chrono::steady_clock::now() > deadline)
            {
                return false;
            }
            std::this_thread::sleep_for(POLL_INTERVAL);
        }
        return true;
    }

    void Signal(int aSignal) const { kill(m_pid, aSignal); }

    // The exit code, or -1 when the game was killed or did not end in time.
    int Wait()
    {
        const auto deadline = std::chrono::steady_clock::now() + CHILD_TIMEOUT;
        int status = 0;
        while (m_pid != 0 && waitpid(m_pid, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                return -1;
            }
            std::this_thread::sleep_for(POLL_INTERVAL);
        }
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Out() const { return ReadFile(m_out); }
    std::string Err() const { return ReadFile(m_err); }

private:
    std::filesystem::path m_out;
    std::filesystem::path m_err;
    pid_t m_pid = 0;
};

struct Outcome
{
    int code = -1;
    std::string out;
    std::string err;
};

Outcome RunGame(const test::TempDir& aFolder, const std::vector<std::string>& aArguments)
{
    Game game(aFolder, aArguments);
    Outcome outcome;
    outcome.code = game.Wait();
    outcome.out = game.Out();
    outcome.err = game.Err();
    return outcome;
}

// Reads and writes the data folder's profile entry as the game does, between runs.
class StoredProfile
{
public:
    explicit StoredProfile(const std::filesystem::path& aData)
    {
        engine::StoredSettings::Open(aData);
        const std::string device = engine::StoredSettings::GetString(SnowboardConst::encryptKey);
        engine::StoredSettings::Close();
        EXPECT_FALSE(device.empty());
        engine::EncryptedStore::Open(aData);
        engine::EncryptedStore::SetKey(device);
    }
    ~StoredProfile() { engine::EncryptedStore::Close(); }
    StoredProfile(const StoredProfile&) = delete;
    StoredProfile& operator=(const StoredProfile&) = delete;

    std::string Get(const std::string& aName = "PROFILES") const
    {
        return engine::EncryptedStore::GetString(aName, "(none)");
    }

    void Set(const std::string& aText) const
    {
        engine::EncryptedStore::SetString("PROFILES", aText);
        EXPECT_TRUE(engine::EncryptedStore::Save());
    }
};

std::string Replaced(std::string aText, const std::string& aFrom, const std::string& aTo)
{
    const std::size_t at = aText.find(aFrom);
    EXPECT_NE(at, std::string::npos) << aFrom;
    return at == std::string::npos ? aText : aText.replace(at, aFrom.size(), aTo);
}

// The ride used to have a loader of its own: it saved a new profile over one it could not
// read, keeping nothing aside, and left the double boost of a document with only the
// quadruple one off until a second save.
TEST(SaveOutcomeTest, RideLoadsTheProfileAsTheStartUpDoes)
{
    test::TempDir folder;
    const std::filesystem::path data = folder / "data";
    ASSERT_EQ(RunGame(folder, {"profile"}).code, 0);
    std::string saved;
    {
        const StoredProfile store(data);
        saved = store.Get();
    }
    const std::string damaged = saved.substr(0, saved.size() / 2);
    const std::string quadrupleOnly =
        Replaced(Replaced(Replaced(Replaced(saved, "<_bool_prof_v1>false</_bool_prof_v1>", ""), "<_bool_prof_v2>false<",
                                   "<_bool_prof_v2>true<"),
                          "<_bool_prof_p1>false</_bool_prof_p1>", ""),
                 "<_bool_prof_p2>false</_bool_prof_p2>", "");

    StoredProfile(data).Set(damaged);
    const Outcome onDamaged = RunGame(folder, SHORT_RIDE);
    EXPECT_EQ(onDamaged.code, 0) << onDamaged.out << onDamaged.err;
    EXPECT_NE(onDamaged.err.find("kept as \"PROFILES_RECOVERY_1\""), std::string::npos) << onDamaged.err;
    {
        const StoredProfile store(data);
        EXPECT_EQ(store.Get("PROFILES_RECOVERY_1"), damaged);
        store.Set(quadrupleOnly);
    }

    const Outcome onQuadruple = RunGame(folder, SHORT_RIDE);
    EXPECT_EQ(onQuadruple.code, 0) << onQuadruple.out << onQuadruple.err;
    EXPECT_NE(onQuadruple.out.find("results screen"), std::string::npos) << onQuadruple.out;
    EXPECT_NE(StoredProfile(data).Get().find("<_bool_prof_v1>true</_bool_prof_v1>"), std::string::npos);
}

// `play` and `ride` used to exit 0 saying "session played" when nothing could be saved.
TEST(SaveOutcomeTest, EveryCommandThatSavesSaysWhenNothingWasSavedAndExitsNonZero)
{
    const std::vector<std::string> commands[] = {{"play"}, SHORT_RIDE, {"profile"}};
    const struct
    {
        const char* what;
        // Makes the prepared data folder fail as the case says.
        void (*spoil)(const std::filesystem::path& aData);
        std::string reason;
        std::string kept;
    } faults[] = {
        {"unsupported store format",
         [](const std::filesystem::path& aData) {
             std::fstream patch(aData / engine::StorageDatabase::FILE_NAME,
                                std::ios::binary | std::ios::in | std::ios::out);
             patch.seekp(SCHEMA_FORMAT_OFFSET);
             patch.write(UNSUPPORTED_FORMAT, sizeof UNSUPPORTED_FORMAT);
         },
         "cannot use '", "; the data folder keeps what was saved before this start"},
        // As a disk that fills up once the game runs: the settings still save, the
        // profile no longer does.
        {"profile saves refused",
         [](const std::filesystem::path& aData) {
             const auto database = engine::StorageDatabase::Open(aData);
             EXPECT_TRUE(database->Execute("CREATE TRIGGER full BEFORE INSERT ON encrypted_entries "
                                           "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
         },
         "database or disk is full; ", "; the data folder keeps the last save that worked ("},
    };
    for (const auto& fault : faults)
    {
        for (const std::vector<std::string>& command : commands)
        {
            SCOPED_TRACE(std::string(fault.what) + ": " + command[0]);
            test::TempDir folder;
            ASSERT_EQ(RunGame(folder, {"profile"}).code, 0);
            fault.spoil(folder / "data");

            const Outcome outcome = RunGame(folder, command);
            EXPECT_EQ(outcome.code, 1) << outcome.out << outcome.err;
            const std::string last = LastLine(outcome.out);
            EXPECT_TRUE(last.starts_with("progress not saved: " + fault.reason)) << outcome.out;
            EXPECT_NE(last.find(fault.kept), std::string::npos) << last;
        }
    }
}

// A signal used to end a run at once, with nothing in a redirected output and no word of
// what the profile kept.
TEST(SaveOutcomeTest, SignalEndsTheRunAtTheNextFrameSavesAndSaysSo)
{
    const struct
    {
        std::vector<std::string> arguments;
        // A line of the run, so that the signal comes in the middle of it.
        std::string runLine;
        int signal;
        int code;
        std::string name;
    } cases[] = {
        {{"play"}, "countdown GO!", SIGTERM, 143, "SIGTERM"},
        {{"ride", "Level1"}, "countdown GO!", SIGINT, 130, "SIGINT"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        test::TempDir folder;
        Game game(folder, entry.arguments);
        ASSERT_TRUE(game.WaitForOutput(entry.runLine)) << game.Out() << game.Err();
        game.Signal(entry.signal);
        EXPECT_EQ(game.Wait(), entry.code) << game.Out() << game.Err();

        const std::string out = game.Out();
        EXPECT_TRUE(out.ends_with('\n')) << out;
        EXPECT_EQ(LastLine(out), "interrupted by " + entry.name +
                                     ": the run ended at the next frame and its progress was saved, as a quit saves it")
            << out;
        const Outcome profile = RunGame(folder, {"profile"});
        EXPECT_EQ(profile.code, 0) << profile.out << profile.err;
        EXPECT_EQ(profile.err.find("cannot be read"), std::string::npos) << profile.err;
    }
}

} // namespace
