/*
 * Kills a process while it is saving to the encrypted store, again and again, and checks that what
 * remains is one whole committed entry. Each round forks a child that saves increasing counters
 * and reports each committed one through a pipe. The parent kills it after a random delay, takes
 * the last report, then opens the same folder and reads the entry. The counter found becomes the
 * starting point of the next round, so all rounds work on one growing history.
 */
#include "engine/storage/EncryptedStore.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

using Store = engine::EncryptedStore;

constexpr int KILLS = 200;
constexpr int MAX_DELAY_US = 20000;
// A fixed seed gives the same delays on each run with the same library, though where a kill lands
// still depends on the machine.
constexpr unsigned SEED = 1406;
constexpr std::size_t FILLER_SIZE = 4096;
constexpr int ALPHABET_SIZE = 26;
// Far more saves than fit in the longest delay; the child never gets there.
constexpr std::int64_t MAX_CHILD_SAVES = 1000000;
constexpr int SAVE_FAILED_EXIT = 3;
constexpr std::int64_t NONE = -1;
constexpr const char* KEY = "5e2b8c41-0a7d-4f96-b3e1-9c6d2a8f0b57";
constexpr const char* PROFILE = "PROFILES";
constexpr const char* MISSING = "null";
constexpr const char* COUNTER_OPEN = "<Profile counter=\"";

// The filler depends on the counter, so a mix of two saves matches neither of them.
std::string ProfileFor(std::int64_t aCounter)
{
    std::string text = COUNTER_OPEN + std::to_string(aCounter) + "\">";
    for (std::size_t i = 0; i < FILLER_SIZE; ++i)
    {
        // Each counter shifts the alphabet by 7 letters: 0 starts at a, 1 at h, 2 at o.
        // Neighbouring saves therefore differ in every filler letter.
        text += static_cast<char>('a' + (static_cast<std::size_t>(aCounter) * 7 + i) % ALPHABET_SIZE);
    }
    return text + "</Profile>";
}

std::optional<std::int64_t> CounterOf(const std::string& aText)
{
    if (aText.rfind(COUNTER_OPEN, 0) != 0)
    {
        return std::nullopt;
    }
    // stoll stops at the closing quote, so the rest of the entry does not matter here.
    return std::stoll(aText.substr(std::strlen(COUNTER_OPEN)));
}

// The child: saves counters from aFirst on, reporting each one once it is committed.
[[noreturn]] void RunSaver(const std::filesystem::path& aFolder, std::int64_t aFirst, int aReport)
{
    Store::Open(aFolder);
    Store::SetKey(KEY);
    for (std::int64_t counter = aFirst; counter < aFirst + MAX_CHILD_SAVES; ++counter)
    {
        Store::SetString(PROFILE, ProfileFor(counter));
        // Saved before it is reported. The other way round, a kill between the two would leave a
        // report for an entry that was never committed.
        if (!Store::Save())
        {
            // _exit ends the child without running the exit handlers and buffers it inherited from
            // the test process.
            _exit(SAVE_FAILED_EXIT);
        }
        // A pipe write this small is atomic, so the parent does not find half a counter.
        if (write(aReport, &counter, sizeof counter) != sizeof counter)
        {
            _exit(SAVE_FAILED_EXIT);
        }
    }
    _exit(0);
}

std::int64_t LastReported(int aPipe)
{
    std::int64_t last = NONE;
    std::int64_t counter = 0;
    // Ends when the pipe is empty and no process holds its write end.
    while (read(aPipe, &counter, sizeof counter) == sizeof counter)
    {
        last = counter;
    }
    return last;
}

// Starts a saver, kills it after aDelay and gives the last counter it reported.
std::int64_t KillSaverAfter(const std::filesystem::path& aFolder, std::int64_t aFirst, std::chrono::microseconds aDelay)
{
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0)
    {
        close(report[0]);
        RunSaver(aFolder, aFirst, report[1]);
    }
    // If the parent kept its copy of the write end, LastReported would wait forever for the end of
    // the pipe.
    close(report[1]);
    std::this_thread::sleep_for(aDelay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Killed or finished normally are both fine; a failed save exits with its own code and is
    // caught here.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    // Reports written before the kill stay in the pipe after the child is gone.
    const std::int64_t last = LastReported(report[0]);
    close(report[0]);
    return last;
}

std::string ReadStored(const std::filesystem::path& aFolder)
{
    test::LogCapture log;
    Store::Open(aFolder);
    Store::SetKey(KEY);
    std::string text = Store::GetString(PROFILE, MISSING);
    Store::Close();
    // Opening after a kill must log nothing, so a recovery that warns counts as a failure.
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
    return text;
}

} // namespace

TEST(EncryptedStoreCrash, KilledSaverLeavesTheLastOrThePreviousCommittedEntry)
{
    test::TempDir folder;
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> delay(0, MAX_DELAY_US);
    std::int64_t stored = NONE;
    // The helpers use EXPECT, which does not stop the loop, so HasFailure ends it after the first
    // bad round.
    for (int kill = 0; kill < KILLS && !testing::Test::HasFailure(); ++kill)
    {
        SCOPED_TRACE(kill);
        const std::int64_t reported =
            KillSaverAfter(folder.Path(), stored + 1, std::chrono::microseconds(delay(random)));
        // A child killed before its first report gives NONE, and the entry from the earlier rounds
        // must then still be there.
        const std::int64_t committed = std::max(stored, reported);
        const std::string text = ReadStored(folder.Path());
        // A missing entry is accepted only as long as nothing has been committed.
        if (committed == NONE && text == MISSING)
        {
            continue;
        }
        const std::optional<std::int64_t> counter = CounterOf(text);
        ASSERT_TRUE(counter.has_value()) << text.substr(0, 40);
        ASSERT_EQ(text, ProfileFor(*counter));
        // The child may have committed one more than it managed to report.
        ASSERT_TRUE(*counter == committed || *counter == committed + 1) << *counter << " vs " << committed;
        // If the child started at 5 and last reported 7, the store may hold 7 or 8, and the next
        // child starts one above whichever was found.
        stored = *counter;
    }
    // Guards against a run in which each child was killed too early to save anything of use.
    EXPECT_GT(stored, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.db.damaged-1"));
}
