/*
 * Drives the shared WebClient against servers and ports on the local machine and checks what each
 * request reports: error text, status, body and log lines. A test usually starts a LoopbackServer
 * whose handler runs on the server's own thread, issues a request, and lets Finish poll the client
 * until the request is done. What the handler saw crosses back to the test thread through
 * SeenRequest, under its mutex. The client is a single instance used by each test, so the fixture
 * sets its timeouts before a test and restores the defaults afterwards. Failures are expected to
 * leave one warning in the log, while success and a deliberate abort leave none.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/WebClient.h"

#include "LoopbackServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Fields = std::vector<std::pair<std::string, std::string>>;
using engine::WebClient;

constexpr double TEST_CONNECT_TIMEOUT_SECONDS = 2.0;
constexpr double TEST_TOTAL_TIMEOUT_SECONDS = 5.0;
constexpr double SHORT_TOTAL_TIMEOUT_SECONDS = 0.5;
constexpr double MAX_WAIT_SECONDS = 5.0;
// Must lie between the short total timeout and the normal one: 0.5 s < 2 s < 5 s. The reply is
// then too late in the timeout test, while under the fixture's own timeouts it would still arrive.
constexpr auto SLOW_SERVER_DELAY = std::chrono::milliseconds(2000);
// Derived from the client's own limit, so the body stays too large if that limit is changed.
constexpr std::size_t OVER_LIMIT_BYTES = WebClient::MAX_REPLY_BYTES + 1024;

int HexValue(char aDigit)
{
    // Expects a valid hex digit and does not check it. Clearing bit 0x20 turns a lower case letter
    // into upper case, so 'a' and 'A' both give 10.
    return aDigit <= '9' ? aDigit - '0' : (aDigit & ~0x20) - 'A' + 10;
}

// The server side's reading of a form body, written apart from the client's encoder.
std::string FormDecode(std::string_view aText)
{
    std::string decoded;
    for (std::size_t i = 0; i < aText.size(); ++i)
    {
        // The plus test looks at the raw text only. A plus that was sent as %2B is appended by the
        // next branch and never turned into a space.
        if (aText[i] == '+')
        {
            decoded += ' ';
        }
        else if (aText[i] == '%' && i + 2 < aText.size())
        {
            // Both digits must lie inside the text, otherwise the percent sign is copied as it
            // stands. For "%2B" at index 0 the check is 2 < 3, and the result is 2 * 16 + 11 = 43,
            // a plus sign.
            decoded += static_cast<char>(HexValue(aText[i + 1]) * 16 + HexValue(aText[i + 2]));
            i += 2;
        }
        else
        {
            decoded += aText[i];
        }
    }
    return decoded;
}

// Splits at the separators first and decodes each half afterwards. Decoding the whole body first
// would turn an escaped & or = inside a value into a false separator.
Fields ParseForm(std::string_view aBody)
{
    Fields fields;
    while (!aBody.empty())
    {
        // The last pair has no & after it, so find returns npos and the minimum makes the pair end
        // with the text.
        const auto end = std::min(aBody.find('&'), aBody.size());
        const std::string_view pair = aBody.substr(0, end);
        const auto equals = pair.find('=');
        fields.emplace_back(FormDecode(pair.substr(0, equals)), FormDecode(pair.substr(equals + 1)));
        // Skips the pair and its separator. After the last pair end + 1 would be one past the
        // size, which remove_prefix does not allow, so the step is limited to what is left.
        aBody.remove_prefix(std::min(end + 1, aBody.size()));
    }
    return fields;
}

// Keeps what the server saw, for checks on the test thread after the reply.
struct SeenRequest
{
    // Guards the request, which is written on the server thread and read on the test thread.
    std::mutex mutex;
    test::LoopbackRequest request;

    void Keep(const test::LoopbackRequest& aRequest)
    {
        std::lock_guard lock(mutex);
        request = aRequest;
    }
    // Returns a copy, so the caller can look through it without holding the lock.
    test::LoopbackRequest Get()
    {
        std::lock_guard lock(mutex);
        return request;
    }
};

// Gives each test its own log capture and known timeouts on the shared client. Tests may change
// the timeouts freely, since TearDown puts the defaults back even after a failed assertion.
class WebRequest : public ::testing::Test
{
protected:
    void SetUp() override { Client().SetTimeouts(TEST_CONNECT_TIMEOUT_SECONDS, TEST_TOTAL_TIMEOUT_SECONDS); }
    void TearDown() override
    {
        Client().SetTimeouts(WebClient::DEFAULT_CONNECT_TIMEOUT_SECONDS, WebClient::DEFAULT_TOTAL_TIMEOUT_SECONDS);
    }

    static WebClient& Client() { return WebClient::Instance(); }
    static void Finish(const engine::WebRequest& aRequest)
    {
        // A fatal assertion leaves only this helper, not the test that called it, so the checks
        // after a Finish that ran out of time still run and may fail too.
        ASSERT_TRUE(Client().PollUntilDone(aRequest, MAX_WAIT_SECONDS)) << aRequest.Url();
    }

    test::LogCapture m_log;
};

} // namespace

TEST_F(WebRequest, GetReturnsTheReplyAndSendsTheQuery)
{
    SeenRequest seen;
    test::LoopbackServer server([&](const test::LoopbackRequest& aRequest) {
        seen.Keep(aRequest);
        return test::LoopbackServer::Reply(200, "hello");
    });
    engine::WebForm query;
    query.AddField("nocache", "2147483646");
    const auto request = Client().Get(server.Url("/version.xml"), query);
    Finish(*request);

    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Text(), "hello");
    EXPECT_EQ(request->Bytes().size(), 5u);
    EXPECT_EQ(seen.Get().method, "GET");
    EXPECT_EQ(seen.Get().path, "/version.xml");
    EXPECT_EQ(seen.Get().query, "nocache=2147483646");
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Dump();
}

// The handler compares the decoded body with the fields sent and returns its verdict as the reply.
// Comparing vectors of pairs covers order as well as content. The values contain the form's own
// separators, a percent sign and multi-byte text, which would break the comparison if left
// unescaped.
TEST_F(WebRequest, PostSendsEncodedFieldsInOrder)
{
    const Fields sent = {
        {"app_name", "snow board"},
        {"data", "a&b=c+d%"},
        {"push_mode", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"},
    };
    SeenRequest seen;
    test::LoopbackServer server([&](const test::LoopbackRequest& aRequest) {
        seen.Keep(aRequest);
        return test::LoopbackServer::Reply(200, ParseForm(aRequest.body) == sent ? "fields ok" : "fields differ");
    });
    engine::WebForm form;
    for (const auto& [name, value] : sent)
    {
        form.AddField(name, value);
    }
    const auto request = Client().Post(server.Url("/update.php"), form);
    Finish(*request);

    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "fields ok") << seen.Get().body;
    EXPECT_EQ(seen.Get().method, "POST");
    EXPECT_EQ(seen.Get().headers["content-type"], "application/x-www-form-urlencoded");
}

// One raw server reply and what the request must report for it. A status of 0 means that no valid
// HTTP status line was received.
struct BadReplyCase
{
    const char* name;
    std::string reply;
    const char* error;
    int status;
    const char* text;
};

// An HTTP error keeps its status and body, so callers can read the server's message. A truncated
// reply keeps the status but gives no text: the header announces 100 bytes, only 9 follow, and the
// partial body is withheld.
TEST_F(WebRequest, BadRepliesFailWithTheirErrorAndOneLogLine)
{
    const BadReplyCase cases[] = {
        {"server error", test::LoopbackServer::Reply(500, "boom"), "HTTP 500", 500, "boom"},
        {"not found", test::LoopbackServer::Reply(404, "gone"), "HTTP 404", 404, "gone"},
        {"not http", "\x01\x02 this is not a web reply\r\n\r\n", "invalid reply", 0, ""},
        {"truncated", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly ten.", "truncated reply",
         200, ""},
        {"empty", "", "empty reply", 0, ""},
    };
    for (const BadReplyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The capture lasts for the whole test, so it is emptied for each case to make the count
        // of one line hold.
        m_log.Clear();
        test::LoopbackServer server([&](const test::LoopbackRequest&) { return c.reply; });
        const auto request = Client().Get(server.Url("/board?player=secret"));
        Finish(*request);

        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Text(), c.text);
        EXPECT_EQ(m_log.Lines().size(), 1u) << m_log.Dump();
        // The expected address is built without the query that was requested, since the log line
        // must leave it out.
        EXPECT_EQ(m_log.Count(engine::LogType::Warning, "GET " + server.Url("/board") + " failed: " + c.error), 1);
        EXPECT_FALSE(m_log.Contains("secret")) << "the query may carry player data";
    }
}

TEST_F(WebRequest, SlowServerHitsTheTotalTimeout)
{
    test::LoopbackServer server([&](const test::LoopbackRequest&) {
        // Hold returns early once the server stops, so the server's destructor need not sit out
        // the full delay after the client has given up.
        server.Hold(SLOW_SERVER_DELAY);
        return test::LoopbackServer::Reply(200, "late");
    });
    // Replaces the total timeout set by the fixture. With 5 s the reply sent after 2 s would
    // arrive and the request would succeed.
    Client().SetTimeouts(TEST_CONNECT_TIMEOUT_SECONDS, SHORT_TOTAL_TIMEOUT_SECONDS);
    const auto request = Client().Get(server.Url("/slow"));
    Finish(*request);

    EXPECT_EQ(request->Error(), "timed out");
    EXPECT_EQ(request->Text(), "");
    EXPECT_EQ(m_log.Count(engine::LogType::Warning, "failed: timed out"), 1) << m_log.Dump();
}

TEST_F(WebRequest, ClosedPortGivesConnectionRefused)
{
    const test::RefusingPort port;
    const auto request = Client().Get(port.Url("/"));
    Finish(*request);

    EXPECT_EQ(request->Error(), "connection refused");
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_EQ(m_log.Count(engine::LogType::Warning, "failed: connection refused"), 1) << m_log.Dump();
}

// The limit must hold in two ways. A length in the header can be refused up front, but a body that
// simply ends when the connection closes must be counted as it arrives. In both cases nothing of
// the body is kept.
TEST_F(WebRequest, ReplyOverTheSizeLimitFails)
{
    const std::string body(OVER_LIMIT_BYTES, 'x');
    const std::pair<const char*, std::string> cases[] = {
        {"announced length", test::LoopbackServer::Reply(200, body)},
        {"unannounced length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body},
    };
    for (const auto& [name, reply] : cases)
    {
        SCOPED_TRACE(name);
        m_log.Clear();
        test::LoopbackServer server([&](const test::LoopbackRequest&) { return reply; });
        const auto request = Client().Get(server.Url("/huge"));
        Finish(*request);

        EXPECT_EQ(request->Error(), "reply too large");
        EXPECT_TRUE(request->Bytes().empty());
        EXPECT_EQ(m_log.Count(engine::LogType::Warning, "failed: reply too large"), 1) << m_log.Dump();
    }
}

TEST_F(WebRequest, RedirectsStayOnWebProtocolsAndAreLimited)
{
    const std::pair<const char*, const char*> cases[] = {
        {"file:///etc/hostname", "protocol not allowed"},
        {"/loop", "too many redirects"},
    };
    for (const auto& [location, error] : cases)
    {
        SCOPED_TRACE(location);
        // Each request gets the same redirect whatever its path, so the relative location leads
        // back to the server without end until the client stops.
        test::LoopbackServer server([&](const test::LoopbackRequest&) {
            return test::LoopbackServer::Reply(302, "", std::string("Location: ") + location + "\r\n");
        });
        const auto request = Client().Get(server.Url("/loop"));
        Finish(*request);

        EXPECT_EQ(request->Error(), error);
        EXPECT_EQ(request->Text(), "");
        // The first request is not a redirect, hence the one added to the limit.
        EXPECT_LE(server.RequestCount(), static_cast<int>(WebClient::MAX_REDIRECTS) + 1);
    }
}

// A redirect cannot be followed from a loopback https server here (its certificate would
// not verify), so the rule is checked as the list libcurl is given, and an https request
// shows that libcurl takes that list: it gets as far as connecting.
TEST_F(WebRequest, RedirectsFromHttpsStayOnHttps)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org/page", "https"},
        {"HTTPS://example.org/page", "https"},
        {"http://example.org/page", "http,https"},
    };
    // The upper case scheme shows that the comparison ignores case. A plain http start may move up
    // to https, but https may not fall back to http.
    for (const auto& [url, protocols] : cases)
    {
        EXPECT_STREQ(WebClient::RedirectProtocols(url), protocols) << url;
    }

    const test::RefusingPort port;
    std::string url = port.Url("/");
    // Only the first four letters are replaced, so the port and path stay. Nothing listens on the
    // port, so a refused connection shows that the request got past the protocol settings without
    // needing a certificate.
    url.replace(0, std::string_view("http").size(), "https");
    const auto request = Client().Get(url);
    Finish(*request);
    EXPECT_EQ(request->Error(), "connection refused") << url;
}

TEST_F(WebRequest, OrdinaryRequestsRefuseOtherSchemesAtOnce)
{
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/file", "127.0.0.1/no-scheme"})
    {
        SCOPED_TRACE(url);
        m_log.Clear();
        const auto request = Client().Get(url);

        // There is no Finish here: a refused scheme must leave the request done as soon as Get
        // returns, with no polling. An address without a scheme is refused as well, not completed
        // by guessing.
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), "protocol not allowed");
        EXPECT_EQ(m_log.Count(engine::LogType::Warning, "failed: protocol not allowed"), 1);
    }
    EXPECT_EQ(Client().ActiveCount(), 0u);
}

TEST_F(WebRequest, GetFileReadsALocalFileAsTextWithoutItsByteOrderMark)
{
    const test::TempDir folder;
    const auto path = folder / "packaged data \xC3\xA9.csv";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the request reads it.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFid,name\n";

    const auto request = Client().GetFile(path.string());
    Finish(*request);

    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_EQ(request->Text(), "id,name\n");
    // Text drops the byte order mark but Bytes keeps the file as it is: 3 bytes of mark and 8 of
    // text.
    EXPECT_EQ(request->Bytes().size(), 11u);
}

TEST_F(WebRequest, GetFileOfAMissingFileFails)
{
    const test::TempDir folder;
    // Passes a file URL, where the test before passes a plain path; GetFile takes both.
    const auto request = Client().GetFile("file://" + (folder / "absent.csv").string());
    Finish(*request);

    EXPECT_EQ(request->Error(), "file not found");
    EXPECT_EQ(m_log.Count(engine::LogType::Warning, "failed: file not found"), 1) << m_log.Dump();
}

TEST_F(WebRequest, AbortEndsARunningTransferWithoutALogLine)
{
    test::LoopbackServer server([&](const test::LoopbackRequest&) {
        server.Hold(SLOW_SERVER_DELAY);
        return test::LoopbackServer::Reply(200, "late");
    });
    const auto request = Client().Get(server.Url("/slow"));
    // One poll gets the transfer going, so that Abort has to end a running one. The request must
    // be done right after Abort, without another poll.
    Client().Poll();
    request->Abort();

    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "aborted");
    EXPECT_EQ(Client().ActiveCount(), 0u);
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Dump();
}

TEST_F(WebRequest, DestroyingARunningRequestReleasesItsTransfer)
{
    test::LoopbackServer server([&](const test::LoopbackRequest&) {
        server.Hold(SLOW_SERVER_DELAY);
        return test::LoopbackServer::Reply(200, "late");
    });
    auto request = Client().Get(server.Url("/slow"));
    Client().Poll();
    request.reset();

    EXPECT_EQ(Client().ActiveCount(), 0u);
    // Polling once more after the request is gone checks that the client no longer works on the
    // destroyed request.
    Client().Poll();
}

// A pair is taken or refused as a whole. With 1.0 and -1.0 the connect value is valid by itself,
// yet both timeouts must keep the fixture's values. NaN and infinity are tried because a plain
// check for a value not above zero would let them through.
TEST_F(WebRequest, TimeoutsMustBePositive)
{
    const double refused[][2] = {{0.0, 1.0}, {1.0, -1.0}, {NAN, 1.0}, {1.0, INFINITY}};
    for (const auto& [connect, total] : refused)
    {
        SCOPED_TRACE(std::to_string(connect) + " / " + std::to_string(total));
        m_log.Clear();
        Client().SetTimeouts(connect, total);

        EXPECT_EQ(Client().ConnectTimeout(), TEST_CONNECT_TIMEOUT_SECONDS);
        EXPECT_EQ(Client().TotalTimeout(), TEST_TOTAL_TIMEOUT_SECONDS);
        EXPECT_EQ(m_log.Count(engine::LogType::Warning, "WebClient: refused timeouts"), 1);
    }
}
