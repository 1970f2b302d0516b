/*
 * Drives the leaderboard client over real loopback HTTP against the test server, and checks the
 * records it builds, the cipher, the job list and how failures reach the callback. A record is
 * built by SCORE, enciphered and posted by the manager, checked by the server, and its reply comes
 * back through a callback. Web transfers move on only when a frame runs, so a test must step the
 * world after posting. The settings store and the web client are shared state that the fixture
 * sets up and puts back.
 */
#include "content/ServerManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/DateText.h"
#include "engine/web/WebClient.h"

#include "LeaderboardServer.h"
#include "content/KEYS.h"
#include "content/LeaderboardReply.h"
#include "content/SCORE.h"
#include "foundation/Encription.h"
#include "platform/TqEtcetera.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace
{

using Answer = test::LeaderboardServer::Answer;

constexpr const char* DEVICE_ID = "uuid-1";
// Has to equal the key the game hashes its records with; otherwise the server refuses each record
// with 403.
constexpr const char* HASH_KEY = "Zr4Qp8";
constexpr const char* SCORE_PATH = "/quillonstudio/leaderboards/lb_zandrel2_live/viewscore.php";

// Splits a record at its separators and keeps empty parts, so the empty last field of a career
// record still counts towards the 13.
std::vector<std::string> Fields(const std::string& aRecord)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t mark; (mark = aRecord.find('#', start)) != std::string::npos; start = mark + 1)
    {
        parts.push_back(aRecord.substr(start, mark - start));
    }
    parts.push_back(aRecord.substr(start));
    return parts;
}

// Joins a stepped world, a temporary settings folder and a leaderboard server that shares the
// client's keys.
class ServerManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the game does: web transfers advance once per frame.
        m_world.Engine().AddPhaseHook(engine::FramePhase::EarlyFrame, [] { engine::WebClient::Instance().Poll(); });
        engine::StoredSettings::Open(m_data.Path());
        // A fixed device id makes field 0 and the MD5 value that covers it predictable. The
        // settings must already be open.
        engine::StoredSettings::SetString("TqUUID", DEVICE_ID);
        m_manager = engine::SceneObject::Create("ServerManager")->AddComponent<ServerManager>();
    }
    void TearDown() override
    {
        // The web client is one shared instance, so the short limits of the time-out test would
        // otherwise carry over into later tests.
        engine::WebClient::Instance().SetTimeouts(engine::WebClient::DEFAULT_CONNECT_TIMEOUT_SECONDS,
                                                  engine::WebClient::DEFAULT_TOTAL_TIMEOUT_SECONDS);
        engine::StoredSettings::Close();
    }

    // Runs frames (with real time passing for the sockets) until the condition holds.
    bool RunUntil(const std::function<bool()>& aDone)
    {
        // The limit of 10 seconds turns a reply that never arrives into a failed test instead of a
        // hang.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!aDone() && std::chrono::steady_clock::now() < end)
        {
            m_world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a condition met by the very last frame still counts.
        return aDone();
    }

    std::string Url() const { return "http://" + m_server.Host() + SCORE_PATH; }

    // Posts a record and waits for the callback; the reply and error texts it saw.
    std::pair<std::string, std::string> Post(const std::string& aRecord)
    {
        bool done = false;
        std::pair<std::string, std::string> seen;
        // The callback fires during a later frame, not inside this call, so the texts are copied
        // out there and the flag ends the wait below.
        m_manager->UpdateLeaderBoard(
            aRecord,
            [&](sServerResponse aResponse) {
                seen = {std::string(aResponse.m_requestedWWW->Text()), aResponse.m_requestedWWW->Error()};
                done = true;
            },
            Url(), Encription::COMMON_KEY(), Encription::COMMON_IV());
        // Not an ASSERT, because those can only be used in functions returning void. After a
        // time-out both texts come back empty.
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return seen;
    }

    test::TestWorld m_world;
    test::TempDir m_data;
    test::LeaderboardServer m_server{Encription::COMMON_KEY(), Encription::COMMON_IV(), HASH_KEY};
    ServerManager* m_manager = nullptr;
};

TEST_F(ServerManagerTest, CareerGetDataRecordFields)
{
    const std::vector<std::string> fields = Fields(SCORE::FormattedGetDataForCareer("Rider"));
    // Stops the test before the indexing below could run past the end of a shorter record.
    ASSERT_EQ(fields.size(), 13u);
    EXPECT_EQ(fields[0], DEVICE_ID);
    EXPECT_EQ(fields[1], TqEtcetera::Facts().deviceModel);
    EXPECT_EQ(fields[2], "Rider");
    EXPECT_EQ(fields[3], "0");
    EXPECT_EQ(fields[4], "0");
    EXPECT_EQ(fields[5], "0");
    EXPECT_EQ(fields[6], "0");
    EXPECT_EQ(fields[7], "career");
    EXPECT_EQ(fields[8], "getdata");
    EXPECT_EQ(fields[9], "phone");
    // md5 of "Rider" + "uuid-1" + "Zr4Qp8", computed outside the game.
    EXPECT_EQ(fields[10], "d957c5d24b330ec3d76d5656c48097f2");
    // The date is written in the current culture's short form, so the expected text is built the
    // same way instead of being a literal.
    EXPECT_EQ(fields[11], engine::DateText::ShortDate(engine::Culture::Current(), engine::DateText::Today()));
    // Track records carry the rider here, as the next test shows; a career record leaves it empty
    // but keeps the separator.
    EXPECT_EQ(fields[12], "");
}

TEST_F(ServerManagerTest, TheNameLosesItsSeparatorsButTheCheckCoversItAsGiven)
{
    const std::vector<std::string> fields =
        Fields(SCORE::FormattedPostDataForTrack("a#b", "DB_BIGAIR_ALPS_01", 1200, 300, 45000, "RIDER_KIM"));
    ASSERT_EQ(fields.size(), 13u);
    // Left in the name, the separator would have split this record into 14 fields and moved all
    // those after the name by one.
    EXPECT_EQ(fields[2], "ab");
    EXPECT_EQ(fields[10], "81c60370b9912d2b61831304582c6ac7");
    EXPECT_EQ(fields[3], "DB_BIGAIR_ALPS_01");
    EXPECT_EQ(fields[4], "1200");
    EXPECT_EQ(fields[5], "300");
    EXPECT_EQ(fields[6], "45000");
    EXPECT_EQ(fields[7], "score");
    EXPECT_EQ(fields[8], "postdata");
    EXPECT_EQ(fields[12], "RIDER_KIM");
}

TEST_F(ServerManagerTest, TheCipherMatchesTripleDesComputedOutsideTheGame)
{
    // The text has 17 characters, which pad to three blocks of 8, so 24 bytes come out as 48
    // upper-case hex digits.
    EXPECT_EQ(Encription::SimpleTripleDes("hello#leaderboard", Encription::COMMON_KEY(), Encription::COMMON_IV()),
              "E1773BC078422731AAB2BD8201BE1232B7BC1A20DAE934FA");
}

TEST_F(ServerManagerTest, TheServerDeciphersAndChecksAPostedRecordAndAnswers)
{
    // Posting a score is answered with a rank alone; the request for the combo board further down
    // gets rows as well.
    const auto [text, error] =
        Post(SCORE::FormattedPostDataForTrack("Kim", "DB_FREESTYLE_ROCKIES_01", 5400, 800, 61000, "RIDER_KIM"));
    EXPECT_EQ(error, "");
    EXPECT_EQ(m_server.LastRefusal(), "");
    const std::vector<std::string> record = m_server.LastRecord();
    ASSERT_EQ(record.size(), 13u);
    EXPECT_EQ(record[2], "Kim");
    EXPECT_EQ(record[4], "5400");
    const std::optional<LeaderboardReply> reply = LeaderboardReply::Parse(text);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->rank, 4);

    const auto [board, boardError] = Post(SCORE::FormattedGetDataForCombo("Kim"));
    const std::optional<LeaderboardReply> rows = LeaderboardReply::Parse(board);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->entries.size(), 2u);
    EXPECT_EQ(rows->entries[0].name, "Ana");
    EXPECT_EQ(rows->entries[0].score, 9100);
    // The server leaves char_name out of its second row, and a missing member reads as an empty
    // text, not as a failed parse.
    EXPECT_EQ(rows->entries[1].char_name, "");
}

TEST_F(ServerManagerTest, ARecordWithTheWrongHashKeyIsRefusedByTheServer)
{
    // The cipher keys match and only the hash key differs, so the record deciphers and passes the
    // field checks, and fails at the last one. Post is tied to the fixture's server, hence the
    // call written out below.
    test::LeaderboardServer strict(Encription::COMMON_KEY(), Encription::COMMON_IV(), "Other1");
    bool done = false;
    std::string error;
    m_manager->UpdateLeaderBoard(
        SCORE::FormattedGetDataForCareer("Kim"),
        [&](sServerResponse aResponse) {
            error = aResponse.m_requestedWWW->Error();
            done = true;
        },
        "http://" + strict.Host() + SCORE_PATH, Encription::COMMON_KEY(), Encription::COMMON_IV());
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The error comes from the status code; the reason in the reply's JSON body does not show up
    // in it.
    EXPECT_EQ(error, "HTTP 403");
    EXPECT_EQ(strict.LastRefusal(), "the check value does not match");
}

TEST_F(ServerManagerTest, JobsAreNumberedAndARemovedCallbackIsNotCalled)
{
    int firstCalls = 0;
    int secondCalls = 0;
    const std::string record = SCORE::FormattedGetDataForCareer("Kim");
    const auto first = m_manager->UpdateLeaderBoard(
        record, [&](sServerResponse) { ++firstCalls; }, Url(), Encription::COMMON_KEY(), Encription::COMMON_IV());
    // Adds 1 if the callback gets the number after the first job's and 100 if not, so a total of 1
    // proves both a single call and the right number.
    const auto second = m_manager->UpdateLeaderBoard(
        record, [&](sServerResponse aResponse) { secondCalls += aResponse.m_jobId == first->JobId() + 1 ? 1 : 100; },
        Url(), Encription::COMMON_KEY(), Encription::COMMON_IV());
    EXPECT_EQ(second->JobId(), first->JobId() + 1);
    EXPECT_EQ(ServerManager::m_jobList().size(), 2u);
    // No frame has run since the two posts, so neither callback can have been called yet.
    first->RemoveCallBack();
    // The first job can no longer report through its callback, so the wait asks the jobs
    // themselves.
    ASSERT_TRUE(RunUntil([&] { return !first->IsWaiting() && !second->IsWaiting(); }));
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_TRUE(ServerManager::m_jobList().empty());
    // Removing a callback does not cancel its request: the server received both, and the finished
    // jobs have left the list.
    EXPECT_EQ(m_server.RequestCount(), 2);
}

TEST_F(ServerManagerTest, DamagedRepliesReachTheCallbackAndReadAsNothing)
{
    const std::string record = SCORE::FormattedGetDataForTrack("Kim", "DB_FREESTYLE_ROCKIES_01");
    for (Answer answer : {Answer::Garbage, Answer::TruncatedJson, Answer::Empty, Answer::CutTransfer})
    {
        m_server.SetAnswer(answer);
        const auto [text, error] = Post(record);
        // Starts capturing after the post, so the single warning expected below can only come from
        // the parse.
        test::LogCapture log;
        EXPECT_FALSE(LeaderboardReply::Parse(text).has_value());
        EXPECT_EQ(log.Count(engine::LogType::Warning, "Leaderboard reply unreadable"), 1);
        // The other replies arrive whole with status 200 and are merely unreadable; a body shorter
        // than announced is a transfer error too.
        if (answer == Answer::CutTransfer)
        {
            EXPECT_NE(error, "");
        }
    }
}

TEST_F(ServerManagerTest, AReplyThatNeverComesEndsWithTheTimeOutError)
{
    // Half a second is well below both the server's 3 seconds of silence and the 10 seconds that
    // RunUntil waits, so it is the client's own limit that ends the job.
    engine::WebClient::Instance().SetTimeouts(0.5, 0.5);
    m_server.SetAnswer(Answer::Silent);
    const auto [text, error] = Post(SCORE::FormattedGetDataForCareer("Kim"));
    EXPECT_EQ(text, "");
    EXPECT_EQ(error, "timed out");
}

TEST_F(ServerManagerTest, VersionChecksGoPastCachesAndServerAddressesUseTheSettings)
{
    std::vector<std::string> targets;
    for (int i = 0; i < 2; ++i)
    {
        bool done = false;
        m_manager->GetVersion(
            [&](sServerResponse aResponse) {
                // The address is read from the finished request, so it includes what the manager
                // appended to the one passed in.
                targets.push_back(aResponse.m_requestedWWW->Url());
                done = true;
            },
            "http://" + m_server.Host() + "/versions.xml");
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_TRUE(targets[0].starts_with("http://" + m_server.Host() + "/versions.xml?nocache="));
    // The value after nocache differs between two calls for the same file, so a cache cannot
    // answer the second with its copy of the first.
    EXPECT_NE(targets[0], targets[1]);
    EXPECT_EQ(KEYS::SCORE_URL_LIVE(), std::string("http://leaderboards.example.com") + SCORE_PATH);
    EXPECT_TRUE(KEYS::VERSION_URL().starts_with("https://leaderboards.example.com/"));
    EXPECT_EQ(KEYS::SERVER_HASH_KEY().size(), 6u);
}

} // namespace
