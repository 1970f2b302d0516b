/*
 * Carries one HTTP or file transfer from set-up to its outcome through libcurl. Open makes the
 * easy handle and ConfigureTransport sets its options; as the transfer runs, OnData gathers the
 * reply in m_body, and Complete turns libcurl's result into a status and, through Fail, an error
 * text. Abort, MarkDetached and the destructor cover a transfer that ends early. The m_client and
 * m_easy pointers tell whether there is still a handle to hand back, and m_isDone guards a
 * finished result from being overwritten by a later abort.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/web/CurlLibrary.h"
#include "engine/web/WebClient.h"

#include <cerrno>
#include <utility>

namespace engine
{

namespace
{

constexpr long HTTP_ERROR_FIRST = 400;
constexpr long VERIFY_HOST_NAME = 2; // CURLOPT_SSL_VERIFYHOST: the certificate must name the host
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

std::string DescribeConnectFailure(long aOsErrno)
{
    return aOsErrno == ECONNREFUSED ? "connection refused" : "could not connect";
}

// Turns a libcurl code into the short text callers see in Error(). The code alone is not always
// enough: a write error means "reply too large" when OnData set the flag, and "could not store
// reply" otherwise.
std::string DescribeFailure(CURLcode aCode, long aStatus, long aOsErrno, bool aIsTooLarge)
{
    switch (aCode)
    {
        case CURLE_OPERATION_TIMEDOUT:
            return "timed out";
        case CURLE_COULDNT_CONNECT:
            return DescribeConnectFailure(aOsErrno);
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "host not found";
        case CURLE_UNSUPPORTED_PROTOCOL:
            // Without any status line the server sent something that is not HTTP at all;
            // otherwise a redirect led to a protocol that is not allowed.
            return aStatus == 0 ? "invalid reply" : "protocol not allowed";
        case CURLE_URL_MALFORMAT:
            return "malformed URL";
        case CURLE_TOO_MANY_REDIRECTS:
            return "too many redirects";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "certificate verification failed";
        case CURLE_SSL_CONNECT_ERROR:
            return "secure connection failed";
        case CURLE_GOT_NOTHING:
            return "empty reply";
        case CURLE_PARTIAL_FILE:
            return "truncated reply";
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
            return "invalid reply";
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return "connection lost";
        case CURLE_FILESIZE_EXCEEDED:
            return "reply too large";
        case CURLE_WRITE_ERROR:
            return aIsTooLarge ? "reply too large" : "could not store reply";
        case CURLE_FILE_COULDNT_READ_FILE:
            return "file not found";
        default:
            return Curl().easy_strerror(aCode);
    }
}

// Cuts at the first '?' or '#', so "/scores?id=7#top" becomes "/scores". With neither present,
// find_first_of gives npos and substr returns the whole address.
std::string WithoutQuery(const std::string& aUrl)
{
    return aUrl.substr(0, aUrl.find_first_of("?#"));
}

// Folds many option calls into one verdict: after the first refusal the && skips the remaining
// calls, so IsOk() is true only if every option was accepted.
class OptionSetter
{
public:
    explicit OptionSetter(CURL* aEasy)
        : m_easy(aEasy)
    {
    }

    // curl_easy_setopt is variadic and reads each value by the option's expected type, so T must
    // already be exact: hence 1L rather than 1, and the casts to curl_off_t and void*.
    template <class T>
    void Set(CURLoption aOption, T aValue)
    {
        m_isOk = m_isOk && Curl().easy_setopt(m_easy, aOption, aValue) == CURLE_OK;
    }
    bool IsOk() const { return m_isOk; }

private:
    CURL* m_easy;
    bool m_isOk = true;
};

} // namespace

WebRequest::WebRequest(WebClient* aClient, std::string aUrl, std::string_view aMethod)
    : m_client(aClient)
    , m_url(std::move(aUrl))
    , m_method(aMethod)
{
    // The header gives the size as a plain 256 and does not include curl, so the two are compared
    // here, where CURL_ERROR_SIZE is known.
    static_assert(CURL_DETAIL_SIZE >= CURL_ERROR_SIZE, "error buffer smaller than libcurl writes");
}

WebRequest::~WebRequest()
{
    // m_easy is null after a failed Open, and both pointers are null after MarkDetached; neither
    // case leaves a handle to release.
    if (m_easy && m_client)
    {
        m_client->Release(*this);
    }
}

std::string_view WebRequest::Text() const
{
    // Only the view skips the mark; m_body is untouched. For the bytes EF BB BF 6F 6B, Text()
    // gives "ok" while Bytes() still gives all five.
    std::string_view text(m_body);
    if (text.starts_with(UTF8_BOM))
    {
        text.remove_prefix(UTF8_BOM.size());
    }
    return text;
}

std::span<const std::uint8_t> WebRequest::Bytes() const
{
    return {reinterpret_cast<const std::uint8_t*>(m_body.data()), m_body.size()};
}

void WebRequest::Abort()
{
    // A request that has finished keeps its result, so aborting it late or twice changes nothing.
    if (m_isDone)
    {
        return;
    }
    if (m_easy && m_client)
    {
        m_client->Release(*this);
    }
    m_body.clear();
    m_error = "aborted";
    m_isDone = true;
}

bool WebRequest::Open(const Settings& aSettings, const std::string* aPostBody)
{
    m_easy = Curl().easy_init();
    if (!m_easy)
    {
        Fail("could not start", "no transfer handle");
        return false;
    }
    if (!ConfigureTransport(aSettings, aPostBody))
    {
        // A refused option could be the protocol or certificate rule; never run without it.
        Curl().easy_cleanup(m_easy);
        m_easy = nullptr;
        Fail("could not start", "transfer options refused");
        return false;
    }
    return true;
}

bool WebRequest::ConfigureTransport(const Settings& aSettings, const std::string* aPostBody)
{
    OptionSetter options(m_easy);
    options.Set(CURLOPT_URL, m_url.c_str());
    // The handle and its callbacks hold this raw pointer, so the request must stay at one address
    // while the transfer runs; the deleted copy operations help keep it there.
    options.Set(CURLOPT_PRIVATE, static_cast<void*>(this));
    options.Set(CURLOPT_ERRORBUFFER, m_curlDetail.data());
    options.Set(CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    options.Set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    options.Set(CURLOPT_NOSIGNAL, 1L);
    // To libcurl a zero is not an immediate timeout: here it selects the default connect limit,
    // and for the total time below it means no limit.
    options.Set(CURLOPT_CONNECTTIMEOUT_MS, aSettings.connectTimeoutMs);
    options.Set(CURLOPT_TIMEOUT_MS, aSettings.totalTimeoutMs);
    // This can refuse a reply by its announced length; OnData counts the bytes that really arrive,
    // for replies that announce none.
    options.Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebClient::MAX_REPLY_BYTES));
    options.Set(CURLOPT_SSL_VERIFYPEER, 1L);
    options.Set(CURLOPT_SSL_VERIFYHOST, VERIFY_HOST_NAME);
    options.Set(CURLOPT_PROTOCOLS_STR, aSettings.isFile ? "file" : "http,https");
    options.Set(CURLOPT_REDIR_PROTOCOLS_STR, aSettings.redirectProtocols);
    options.Set(CURLOPT_FOLLOWLOCATION, aSettings.isFile ? 0L : 1L);
    options.Set(CURLOPT_MAXREDIRS, WebClient::MAX_REDIRECTS);
    // A null pointer leaves the request a GET, while a pointer to an empty string still makes a
    // POST, with a length of 0.
    if (aPostBody)
    {
        // The size goes first so that the copy takes exactly the body.
        options.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(aPostBody->size()));
        options.Set(CURLOPT_COPYPOSTFIELDS, aPostBody->c_str());
    }
    return options.IsOk();
}

// Reads the status and OS error from m_easy, so it must run before the handle is cleaned up. A
// transport failure drops the partial body, whereas a 404 arrives with CURLE_OK and keeps the body
// for the caller.
void WebRequest::Complete(int aCurlCode)
{
    const auto code = static_cast<CURLcode>(aCurlCode);
    long status = 0;
    long osErrno = 0;
    Curl().easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    Curl().easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &osErrno);
    m_statusCode = static_cast<int>(status);
    if (code != CURLE_OK)
    {
        m_body.clear();
        // libcurl's buffer holds the more specific message when it wrote one; it starts zeroed, so
        // an empty first character selects the general text for the code.
        const std::string_view detail = m_curlDetail[0] != '\0' ? m_curlDetail.data() : Curl().easy_strerror(code);
        Fail(DescribeFailure(code, status, osErrno, m_isTooLarge), detail);
    }
    else if (status >= HTTP_ERROR_FIRST)
    {
        Fail("HTTP " + std::to_string(status), {});
    }
    m_isDone = true;
}

void WebRequest::Fail(std::string aError, std::string_view aDetail)
{
    m_error = std::move(aError);
    m_isDone = true;
    // The query and the body may carry player data, so only the address is logged.
    std::string line = "WebRequest: " + m_method + " " + WithoutQuery(m_url) + " failed: " + m_error;
    if (!aDetail.empty())
    {
        line += " (" + std::string(aDetail) + ")";
    }
    Log::Warning(line);
}

// Forgets the client and the handle without releasing either, so the destructor will not call back
// into the client. An unfinished request ends as "aborted"; a finished one keeps its body and
// error.
void WebRequest::MarkDetached()
{
    m_client = nullptr;
    m_easy = nullptr;
    if (!m_isDone)
    {
        m_body.clear();
        m_error = "aborted";
        m_isDone = true;
    }
}

std::size_t WebRequest::OnData(char* aData, std::size_t aSize, std::size_t aCount, void* aSelf)
{
    auto* self = static_cast<WebRequest*>(aSelf);
    const std::size_t bytes = aSize * aCount;
    // Called once per chunk, so the limit applies to the running total. Reaching it exactly is
    // allowed: with a limit of 10 and 8 bytes held, a chunk of 2 is stored and a chunk of 3 is
    // refused whole.
    if (self->m_body.size() + bytes > WebClient::MAX_REPLY_BYTES)
    {
        // Returning less than was offered makes libcurl stop with a write error.
        self->m_isTooLarge = true;
        return 0;
    }
    self->m_body.append(aData, bytes);
    return bytes;
}

} // namespace engine
