/*
 * Drives the leaderboard screen, the option screen's e-mail post and the reply parser, mostly
 * through a real HTTP exchange on the loopback interface. A test opens a screen and steps the
 * world; the web client is polled in each early frame, so a request reaches the server, which
 * deciphers it, notes its fields and replies. The test then compares labels, log lines and the
 * noted fields. The server's handler and the test share that record under a mutex. The host, the
 * timeouts and the current view are process-wide, so the fixture sets what a test relies on and
 * puts these three back afterwards.
 */
#include "engine/crypto/Hex.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/TripleDes.h"
#include "engine/web/WebClient.h"

#include "LoopbackServer.h"
#include "MenuFixture.h"
#include "content/ServerManager.h"
#include "content/ServerSettings.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardLocalLeaderboard.h"
#include "foundation/Encription.h"
#include "menus/LeaderBoardHandler.h"
#include "menus/OnlineBoardReply.h"
#include "menus/OptionMenuHandler.h"
#include "platform/TqApplication.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace
{

using LBState = LeaderBoardHandler::LBState;

// The rows differ on purpose: the first date is a string and the second a number, and only the
// first row has a char_name. Both must parse.
constexpr const char* BOARD_REPLY =
    R"({"rank": "7", "payload": [{"name": "ANA", "score": "912345", "date": "7/4/2024", "char_name": "RIDER_ANA"},)"
    R"( {"name": "KIM", "score": "4200", "date": 20240705}]})";

// The leaderboard server on the loopback interface: it deciphers the posted record,
// checks its fields and its check value, and answers as a test asks.
class BoardServer
{
public:
    BoardServer()
        : m_server([this](const test::LoopbackRequest& aRequest) { return Handle(aRequest); })
    {
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(m_server.Port()); }
    // Takes a whole raw response, status line and headers included, so that a test can also send
    // headers that don't match the body. It is used only for requests that pass the check in
    // Handle.
    void Answer(std::string aRaw)
    {
        std::lock_guard lock(m_mutex);
        m_answer = std::move(aRaw);
    }
    void Silent(bool aSilent) { m_silent = aSilent; }
    // The fields of the latest request, as a copy made under the lock. The list is empty when that
    // request failed the check, so a size of 13 also proves that it was deciphered and its digest
    // matched.
    std::vector<std::string> LastRecord() const
    {
        std::lock_guard lock(m_mutex);
        return m_record;
    }
    std::string LastPath() const
    {
        std::lock_guard lock(m_mutex);
        return m_path;
    }
    int Requests() const { return m_server.RequestCount(); }

private:
    // Undoes the client's packing step by step: hex text, cipher, zero bytes at the end, fields
    // parted by '#', then the digest. A body that fails at one of the first steps leaves no field
    // or a single empty one, so it ends as refused rather than as an error here.
    std::string Handle(const test::LoopbackRequest& aRequest)
    {
        std::vector<std::string> fields;
        const std::string body = aRequest.body;
        if (body.starts_with("data="))
        {
            // The 5 skips the length of "data=".
            const auto cipher = engine::Hex::Decode(body.substr(5));
            const auto plain =
                cipher ? engine::TripleDes::Decrypt(*cipher, Encription::COMMON_KEY(), Encription::COMMON_IV())
                       : std::nullopt;
            std::string record = plain.value_or("");
            // Zero bytes left at the end would otherwise count as part of the last field.
            while (!record.empty() && record.back() == '\0')
            {
                record.pop_back();
            }
            // Empty fields are kept, so each field holds its position: "a#b##" gives "a", "b", ""
            // and "". After the last field mark is npos and start wraps round to 0, but the loop
            // ends before start is used again.
            for (std::size_t start = 0, mark = 0; mark != std::string::npos; start = mark + 1)
            {
                mark = record.find('#', start);
                fields.push_back(record.substr(start, mark == std::string::npos ? mark : mark - start));
            }
        }
        // The size is tested first, so a shorter record is never indexed at 10. The digest covers
        // field 2, then field 0, then the key, in that order; changing the order on one side only
        // would refuse all requests.
        const bool checked =
            fields.size() == 13 && fields[10] == engine::Md5::HexDigest(fields[2] + fields[0] + KEYS_HASH);
        {
            // The block ends the lock before the hold below; otherwise a test reading the record
            // would wait as long as the silent answer does.
            std::lock_guard lock(m_mutex);
            m_record = checked ? fields : std::vector<std::string>();
            m_path = aRequest.path;
        }
        if (m_silent)
        {
            // The hold of 1.5 s outlasts the 1.0 s timeouts that the silent test sets, so the
            // client gives up first.
            m_server.Hold(std::chrono::milliseconds(1500));
            return {};
        }
        std::lock_guard lock(m_mutex);
        // A record that fails the check gets 403 whatever answer the test chose, so a test can't
        // pass on a badly packed request.
        return checked ? m_answer : test::LoopbackServer::Reply(403, "refused");
    }

    static inline const std::string KEYS_HASH = ServerSettings::DEFAULT_SERVER_HASH_KEY;
    mutable std::mutex m_mutex;
    std::string m_answer = test::LoopbackServer::Reply(200, BOARD_REPLY);
    std::vector<std::string> m_record;
    std::string m_path;
    // Atomic because Handle reads it without taking the mutex.
    std::atomic<bool> m_silent = false;
    // Declared last: members are built in order of declaration, so the mutex, the answer and the
    // flag exist before the server can call Handle, and they are destroyed only after it is gone.
    test::LoopbackServer m_server;
};

class LeaderBoardTest : public test::MenuFixture
{
protected:
    LeaderBoardTest()
    {
        // The view is static and outlives a screen, so one left by an earlier test would decide
        // how the next board opens.
        LeaderBoardHandler::currentState = LBState::NotDefine;
        // Polling inside the frame means that replies are handled during world.Step(), on the
        // thread of the test, and not while the test reads labels.
        world.Engine().AddPhaseHook(engine::FramePhase::EarlyFrame, [] { engine::WebClient::Instance().Poll(); });
        engine::SceneObject::Create("ServerManager")->AddComponent<ServerManager>();
        // The port is known only once the server member is built, which the language guarantees
        // before this body runs.
        ServerSettings::Instance()->SERVER_HOST = server.Host();
        TqApplication::SetInternetReachability(TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~LeaderBoardTest() override
    {
        // The server member is destroyed after this body, so the settings stop pointing at its
        // port before it closes.
        ServerSettings::Instance()->SERVER_HOST = ServerSettings::DEFAULT_SERVER_HOST;
        engine::WebClient::Instance().SetTimeouts(engine::WebClient::DEFAULT_CONNECT_TIMEOUT_SECONDS,
                                                  engine::WebClient::DEFAULT_TOTAL_TIMEOUT_SECONDS);
        LeaderBoardHandler::currentState = LBState::NotDefine;
    }

    LeaderBoardHandler* OpenBoard() { return Open<LeaderBoardHandler>("LeaderBoardHandler"); }
    static engine::SceneObject* Layout(LeaderBoardHandler* aScreen) { return aScreen->templateGO.Get(); }
    // Counts the rows whose place label exists and isn't hidden. A row missing from the layout
    // counts as not shown instead of stopping the test.
    static int ShownRows(LeaderBoardHandler* aScreen)
    {
        int shown = 0;
        for (int row = 1; row <= LeaderBoardHandler::MAX_ROWS; ++row)
        {
            const engine::SceneObject* place = Find(Layout(aScreen), "TOP_LIST/" + std::to_string(row) + "/1_PLACE");
            const auto* widget = place != nullptr ? place->GetComponent<engine::KitWidget>() : nullptr;
            shown += widget != nullptr && !widget->IsHidden() ? 1 : 0;
        }
        return shown;
    }
    // Runs frames, with real time for the sockets, until the condition holds.
    bool RunUntil(const std::function<bool()>& aDone, int aSeconds = 10)
    {
        // The limit is in real time, since the sockets don't follow the world's frames. The
        // condition is tested once more after the loop, so one met in the very last frame still
        // counts.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(aSeconds);
        while (!aDone() && std::chrono::steady_clock::now() < end)
        {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return aDone();
    }
    // Waits for the log line that ends a request, failed ones included: the timeout test relies on
    // it too. The line stays in the log, so a test with several requests must clear the log first
    // or this returns at once.
    bool Answered()
    {
        return RunUntil([this] { return world.Logs().Contains("Response time: "); });
    }

    BoardServer server;
};

TEST_F(LeaderBoardTest, TheRingRunsCareerEveryTrackOfFourModesAndBestComboAndWraps)
{
    LeaderBoardHandler* screen = OpenBoard();
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    ASSERT_NE(database, nullptr);
    int tracks = 0;
    for (auto mode : {eSnowboardGameMode::Freestyle, eSnowboardGameMode::BigAir, eSnowboardGameMode::Halfpipe,
                      eSnowboardGameMode::Boardercross})
    {
        tracks += database->GetModeLevelCount(mode);
    }
    // Guards the checks below: without tracks the list would hold just its two fixed boards, and
    // the step after the career board would not reach a track.
    ASSERT_GT(tracks, 0);
    EXPECT_EQ(static_cast<int>(screen->m_arLeaderboardIdList.size()), tracks + 2);
    EXPECT_EQ(screen->m_arLeaderboardIdList.front(), "CAREER");
    EXPECT_EQ(screen->m_arLeaderboardIdList.back(), "BESTCOMBO");
    EXPECT_EQ(screen->currentIndex, 0) << "from the main menu: the career board";
    EXPECT_EQ(LeaderBoardHandler::currentState, LBState::Local) << "the profile's default view";
    // One step back from index 0 wraps to the last board, one step forward wraps to 0 again, and
    // the next one reaches 1, the first track. With 12 tracks, for example, the best combo board
    // would sit at 13.
    screen->OnPrevStage();
    EXPECT_EQ(screen->currentIndex, screen->BestComboIndex());
    EXPECT_EQ(Label(Layout(screen), "TEXT_LEVEL_TITLE"),
              engine::Localization::Instance().Get("popup_best_combo_title"));
    screen->OnNextStage();
    EXPECT_EQ(screen->currentIndex, screen->CareerIndex());
    screen->OnNextStage();
    EXPECT_TRUE(screen->IsLevelIndex(screen->currentIndex));
    EXPECT_EQ(LeaderBoardHandler::CachedHelper().LastIndex, 1);
}

TEST_F(LeaderBoardTest, TheLocalViewShowsTheStoredRecordsHighestFirstAtMostFifteen)
{
    // Saved in rising order, so the top row shows the sorting and not the order of saving. Of
    // 1,000 to 20,000 the fifteen highest fit, down to 6,000.
    for (int run = 1; run <= 20; ++run)
    {
        SnowboardLocalLeaderboard::SaveLocalCareerScore("RIDER", run * 1000);
    }
    LeaderBoardHandler* screen = OpenBoard();
    EXPECT_EQ(ShownRows(screen), 15);
    EXPECT_EQ(Label(Layout(screen), "TOP_LIST/1/3_HIGH_SCORE"), "20,000");
    EXPECT_EQ(Label(Layout(screen), "TOP_LIST/1/2_NAME"), "RIDER");

    // Index 0 is the career board, so 1 is the first track, the same board that OnNextStage()
    // reaches below.
    const std::string track = screen->m_arLeaderboardIdList[1];
    for (int run = 1; run <= 3; ++run)
    {
        SnowboardLocalLeaderboard::SaveLocalScore("RIDER", track, run * 700, "char_selection_darryl_title");
    }
    // The lowest of the four scores, so the record with the unknown rider key lands in row 4. All
    // four are saved while the screen is open, which shows that changing the board reads the store
    // again.
    SnowboardLocalLeaderboard::SaveLocalScore("RIDER", track, 50, "no_such_rider_key");
    screen->OnNextStage();
    EXPECT_EQ(ShownRows(screen), 4);
    // A track board shows its score in another label than the career board, whose score was read
    // from 3_HIGH_SCORE above.
    EXPECT_EQ(Label(Layout(screen), "TOP_LIST/1/3_HIGH_SCORE_SHIFT"), "2,100");
    EXPECT_EQ(Label(Layout(screen), "TOP_LIST/1/5_CHAR_NAME"),
              engine::Localization::Instance().Get("char_selection_darryl_title"));
    EXPECT_EQ(Label(Layout(screen), "TOP_LIST/4/5_CHAR_NAME"), "") << "a key whose text is missing shows nothing";
}

TEST_F(LeaderBoardTest, TheOnlineViewPostsTheEncipheredRequestAndShowsTheReply)
{
    LeaderBoardHandler* screen = OpenBoard();
    screen->OnOnline();
    ASSERT_TRUE(Answered());
    const std::vector<std::string> record = server.LastRecord();
    // Must stop the test on failure, since a refused request leaves an empty record and the lines
    // below index into it.
    ASSERT_EQ(record.size(), 13u) << "the server deciphered and checked the record";
    EXPECT_EQ(record[2], "RIDER");
    EXPECT_EQ(record[7], "career");
    EXPECT_EQ(record[8], "getdata");
    EXPECT_EQ(server.LastPath(), "/quillonstudio/leaderboards/lb_zandrel2_live/viewscore.php");
    EXPECT_EQ(ShownRows(screen), 2);
    EXPECT_EQ(Label(Layout(screen), "TOP_LIST/1/3_HIGH_SCORE"), "912,345");
    // The second date came as a JSON number and is shown as its digits.
    EXPECT_EQ(Label(Layout(screen), "TOP_LIST/2/4_DATE"), "20240705");
    EXPECT_EQ(Label(Layout(screen), "LB_INFO/TEXT_RANK"), "7");

    // The view stays online across the change of board, so this step alone posts a second request,
    // now with "score" where the career board sent "career".
    screen->OnNextStage();
    ASSERT_TRUE(RunUntil([this] { return server.Requests() == 2 && server.LastRecord().size() == 13; }));
    EXPECT_EQ(server.LastRecord()[7], "score");
    EXPECT_EQ(server.LastRecord()[3], screen->m_arLeaderboardKeyList[1]) << "a track board asks by the track's key";
}

TEST_F(LeaderBoardTest, ABadReplyShowsOnlyTheRowsReadBeforeItsFaultAndKeepsTheRankAtZero)
{
    struct Case
    {
        std::string answer;
        int rows;
        const char* log;
    };
    // All cases run on one open screen, so each also shows that the rows of the case before are
    // gone. The third announces 500 bytes, sends 12 and closes, which makes it a failed transfer
    // and not a parsing fault.
    const Case cases[] = {
        {test::LoopbackServer::Reply(200, "<html>\x01\x02 not json"), 0, "Bad data and Hashtable is null!"},
        {test::LoopbackServer::Reply(200, R"({"rank": "3", "payload": [{"name": "Ki)"), 0,
         "Bad data and Hashtable is null!"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\nConnection: close\r\n\r\n{\"rank\": \"3\"", 0, "ERROR:"},
        {test::LoopbackServer::Reply(200, ""), 0, "ERROR:"},
        {test::LoopbackServer::Reply(200, R"({"rank": "3", "payload": [{"name": "ANA", "score": 9100, "date": "x"}]})"),
         0, "decimal digits"},
        {test::LoopbackServer::Reply(200, R"({"rank": 3, "payload": []})"), 0, "the rank is not a string"},
        // Two good rows, then one whose score is a number: the two stay shown.
        {test::LoopbackServer::Reply(200, R"({"rank": "3", "payload": [{"name": "ANA", "score": "9100", "date": "x"},)"
                                          R"( {"name": "KIM", "score": "800", "date": "y"},)"
                                          R"( {"name": "LEE", "score": 7, "date": "z"}]})"),
         2, "decimal digits"},
    };
    LeaderBoardHandler* screen = OpenBoard();
    for (const Case& test : cases)
    {
        server.Answer(test.answer);
        // Cleared before the request; otherwise the response line of the previous case would end
        // the wait early.
        world.Logs().Clear();
        // Leaving the online view and coming back is what makes each case send a request of its
        // own.
        screen->OnLocal();
        screen->OnOnline();
        ASSERT_TRUE(Answered()) << test.answer;
        EXPECT_EQ(ShownRows(screen), test.rows) << test.answer;
        EXPECT_TRUE(world.Logs().Contains(test.log)) << test.answer;
        // Holds even for replies that carry a valid rank of "3": the rank is shown only for a
        // reply read to its end.
        EXPECT_EQ(Label(Layout(screen), "LB_INFO/TEXT_RANK"), "0") << test.answer;
    }
    // The last case stopped at its third row, so the second one is still on the screen.
    EXPECT_EQ(Label(Layout(screen), "TOP_LIST/2/2_NAME"), "KIM");
}

TEST_F(LeaderBoardTest, ASilentServerTimesOutAndAStaleReplyIsIgnored)
{
    // Both limits are shorter than the server's hold; with the defaults the wait could depend on
    // the hold instead.
    engine::WebClient::Instance().SetTimeouts(1.0, 1.0);
    server.Silent(true);
    LeaderBoardHandler* screen = OpenBoard();
    screen->OnOnline();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(ShownRows(screen), 0);
    EXPECT_TRUE(world.Logs().Contains("ERROR:"));

    server.Silent(false);
    world.Logs().Clear();
    // The three calls run without a frame between them, so the request is out but its reply can
    // only arrive after the view is local again.
    screen->OnLocal();
    screen->OnOnline();
    screen->OnLocal();
    ASSERT_TRUE(RunUntil([this] { return world.Logs().Contains("Job id is different!"); }))
        << "a reply for a view the player left";
    // No local record was saved, so a row here could only come from the stale reply.
    EXPECT_EQ(ShownRows(screen), 0);
}

TEST_F(LeaderBoardTest, OfflineTheOnlineViewShowsTheNoConnectionPopup)
{
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::NotReachable);
    LeaderBoardHandler* screen = OpenBoard();
    screen->OnOnline();
    EXPECT_TRUE(popup->IsPopupActive());
    // Gives a request 20 frames to leave before the count is read; checking at once would prove
    // little.
    world.Step(20);
    EXPECT_EQ(server.Requests(), 0);
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// Needs no fixture, as the parser works on text alone.
TEST(OnlineBoardReply, ReadsThePartsFormatAndRefusesEverythingElse)
{
    const OnlineBoardReply good = OnlineBoardReply::Parse(BOARD_REPLY);
    ASSERT_TRUE(good.ok) << good.failure;
    EXPECT_EQ(good.rank, "7");
    ASSERT_EQ(good.rows.size(), 2u);
    EXPECT_EQ(good.rows[0].score, 912345);
    EXPECT_EQ(good.rows[0].char_name, "RIDER_ANA");
    EXPECT_EQ(good.rows[1].date, "20240705");
    struct Case
    {
        const char* text;
        const char* why;
    };
    // The faults go from the outside in: the text, the rank, the payload, then the fields of a
    // row. The long run of nines has only digits but exceeds a signed 64-bit integer, and is
    // refused for the same reason as "12a".
    const Case bad[] = {
        {"", "empty reply"},
        {"[1, 2]", "not a JSON object"},
        {R"({"rank": 7, "payload": []})", "the rank is not a string"},
        {R"({"rank": "7"})", "the payload is not a list"},
        {R"({"rank": "7", "payload": [3]})", "a row that is not an object"},
        {R"({"rank": "7", "payload": [{"score": "1", "date": "x"}]})", "a row without a name"},
        {R"({"rank": "7", "payload": [{"name": "A", "score": "12a", "date": "x"}]})", "decimal digits"},
        {R"({"rank": "7", "payload": [{"name": "A", "score": "99999999999999999999", "date": "x"}]})",
         "decimal digits"},
        {R"({"rank": "7", "payload": [{"name": "A", "score": "1"}]})", "a row without a date"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "nested too deeply"},
    };
    for (const Case& test : bad)
    {
        const OnlineBoardReply reply = OnlineBoardReply::Parse(test.text);
        EXPECT_FALSE(reply.ok) << test.text;
        // Looks for a part of the message, so the parser may add detail around it.
        EXPECT_NE(reply.failure.find(test.why), std::string::npos) << test.text << ": " << reply.failure;
        // Empty because in each case the fault lies in the first row or before it.
        EXPECT_TRUE(reply.rows.empty());
    }
    const OnlineBoardReply partway = OnlineBoardReply::Parse(
        R"({"rank": "7", "payload": [{"name": "A", "score": "5", "date": "x"}, {"name": "B", "score": "5"}]})");
    EXPECT_FALSE(partway.ok);
    // A fault inside a row and a text that isn't an object both clear ok; isObject tells them
    // apart.
    EXPECT_TRUE(partway.isObject);
    ASSERT_EQ(partway.rows.size(), 1u) << "the row before the fault is kept";
    EXPECT_EQ(partway.rows[0].name, "A");
    EXPECT_FALSE(OnlineBoardReply::Parse("[1, 2]").isObject);
}

} // namespace

namespace
{

TEST_F(LeaderBoardTest, FromTrackSelectionTheCurrentTracksBoardShows)
{
    // The previous scene decides which board opens first, so it and the current track must be set
    // before OpenBoard().
    SnowboardMenuHelper::Instance().KEY_PREV_SCENE = SnowboardConst::LEVEL_SELECTION;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* track = database->GetOrderedLevelDefinition(1, eSnowboardGameMode::BigAir);
    ASSERT_NE(track, nullptr);
    profile->SetCurrentTrack(track->ID());
    LeaderBoardHandler* screen = OpenBoard();
    // Stops the test before the cast below, which would turn a negative index into a huge one.
    ASSERT_TRUE(screen->IsLevelIndex(screen->currentIndex));
    EXPECT_EQ(screen->m_arLeaderboardIdList[static_cast<std::size_t>(screen->currentIndex)], track->ID());
    EXPECT_EQ(LeaderBoardHandler::CachedHelper().LastIndex, screen->currentIndex);
    EXPECT_EQ(Label(Layout(screen), "TEXT_LEVEL_TITLE"), track->LeaderboardName());
}

// The e-mail post, seen by a loopback server that deciphers its one field.
TEST_F(LeaderBoardTest, TheEmailPostCarriesTheLowerCaseAddressWithoutSeparatorsOrCaret)
{
    // Declared before the server, whose handler holds references to them, so they outlive it.
    std::mutex mutex;
    std::string posted;
    std::string path;
    test::LoopbackServer mail([&](const test::LoopbackRequest& aRequest) {
        // Takes what follows the first '=', whatever the field is called. Without one, npos + 1 is
        // 0 and the whole body is read.
        const auto cipher = engine::Hex::Decode(aRequest.body.substr(aRequest.body.find('=') + 1));
        const auto plain = cipher
                               ? engine::TripleDes::Decrypt(*cipher, Encription::COMMON_KEY(), Encription::COMMON_IV())
                               : std::nullopt;
        std::lock_guard lock(mutex);
        posted = plain.value_or("");
        // For an empty text, or one of zero bytes only, the search gives npos, and npos + 1 erases
        // from 0.
        posted.erase(posted.find_last_not_of('\0') + 1);
        path = aRequest.path;
        return test::LoopbackServer::Reply(200, "OK");
    });
    // Replaces the fixture's own server for this test; the fixture's destructor puts the default
    // host back.
    ServerSettings::Instance()->SERVER_HOST = "127.0.0.1:" + std::to_string(mail.Port());
    auto* screen = Open<OptionMenuHandler>("OptionMenuHandler");
    screen->OnEmailEditConfirm("Snow#Fox@Example.COM|");
    ASSERT_TRUE(RunUntil([&] { return world.Logs().Contains("E-mail post"); }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(path, "/quillonstudio/leaderboards/lb_zandrel2_live/update_email.php");
    EXPECT_NE(posted.find("#snowfox@example.com##"), std::string::npos) << posted;
    EXPECT_EQ(profile->GetPlayerEmail(), "Snow#Fox@Example.COM");
}

} // namespace
