/*
 * Runs web and file requests side by side on one libcurl multi handle. The public starters build a
 * URL and go through Start, which returns a request in every case, already failed if it could not
 * be queued. Queued transfers advance when Poll runs; FinishCompleted then hands each finished one
 * its result, and Release takes it out of the queue. m_active holds plain pointers to requests
 * that the callers own, so an entry must be gone before its request is destroyed.
 */
#include "engine/web/WebClient.h"

#include "engine/core/Log.h"
#include "engine/web/CurlLibrary.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <utility>

namespace engine
{

namespace
{

constexpr double MILLISECONDS_PER_SECOND = 1000.0;
constexpr int POLL_WAIT_SLICE_MS = 50;
constexpr std::string_view FILE_SCHEME = "file://";

bool HasScheme(std::string_view aUrl, std::string_view aScheme)
{
    if (aUrl.size() < aScheme.size())
    {
        return false;
    }
    return std::equal(aScheme.begin(), aScheme.end(), aUrl.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsWebUrl(std::string_view aUrl)
{
    return HasScheme(aUrl, "http://") || HasScheme(aUrl, "https://");
}

// Path bytes other than '/' and the unreserved set are escaped, so that spaces and
// non-ASCII names survive libcurl's URL parser; a space is %20 here, never '+'.
std::string FileUrlFromPath(std::string_view aPath)
{
    // A relative path is resolved against the current working directory.
    const std::string absolute = std::filesystem::absolute(std::filesystem::path(aPath)).generic_string();
    std::string url(FILE_SCHEME);
    for (const char c : absolute)
    {
        if (c == '/')
        {
            url += c;
        }
        else if (c == ' ')
        {
            url += "%20";
        }
        else
        {
            // Works byte by byte, so an é in UTF-8 becomes %C3%A9.
            url += WebForm::Escape(std::string_view(&c, 1));
        }
    }
    return url;
}

long ToMilliseconds(double aSeconds)
{
    // At least 1, because libcurl's timeout options do not read 0 as a very short limit: 0.0002 s
    // rounds to 0 and becomes 1, while 1.5 s gives 1500.
    return std::max(1L, std::lround(aSeconds * MILLISECONDS_PER_SECOND));
}

bool IsValidTimeout(double aSeconds)
{
    return std::isfinite(aSeconds) && aSeconds > 0.0;
}

} // namespace

WebClient& WebClient::Instance()
{
    static WebClient client;
    return client;
}

WebClient::WebClient()
{
    // Get is tested first because Curl() dereferences its result. The call also completes the
    // static table before this client is constructed, so the table outlives the client and the
    // destructor can still use it.
    m_isCurlReady = CurlLibrary::Get() && Curl().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!m_isCurlReady)
    {
        Log::Error("WebClient: libcurl did not start; every request will fail");
        return;
    }
    m_multi = Curl().multi_init();
    if (!m_multi)
    {
        Log::Error("WebClient: no transfer queue; every request will fail");
    }
}

WebClient::~WebClient()
{
    // Iterates over a copy, because Release erases from m_active. The requests themselves belong
    // to the callers and may outlive the client.
    for (WebRequest* request : std::vector<WebRequest*>(m_active))
    {
        Release(*request);
        request->MarkDetached();
    }
    // The order matters: easy handles leave the multi handle first, then the multi handle goes,
    // and libcurl's global state comes last.
    if (m_multi)
    {
        Curl().multi_cleanup(m_multi);
    }
    if (m_isCurlReady)
    {
        Curl().global_cleanup();
    }
}

std::unique_ptr<WebRequest> WebClient::Get(std::string_view aUrl)
{
    return Start(std::string(aUrl), "GET", nullptr, false);
}

std::unique_ptr<WebRequest> WebClient::Get(std::string_view aUrl, const WebForm& aQuery)
{
    std::string url(aUrl);
    if (!aQuery.IsEmpty())
    {
        url += url.find('?') == std::string::npos ? '?' : '&';
        url += aQuery.Encode();
    }
    return Start(std::move(url), "GET", nullptr, false);
}

std::unique_ptr<WebRequest> WebClient::Post(std::string_view aUrl, const WebForm& aForm)
{
    // An empty form still passes a body, an empty one, rather than the nullptr that the GET calls
    // use.
    const std::string body = aForm.Encode();
    return Start(std::string(aUrl), "POST", &body, false);
}

std::unique_ptr<WebRequest> WebClient::GetFile(std::string_view aPathOrUrl)
{
    std::string url = HasScheme(aPathOrUrl, FILE_SCHEME) ? std::string(aPathOrUrl) : FileUrlFromPath(aPathOrUrl);
    return Start(std::move(url), "GET", nullptr, true);
}

void WebClient::Poll()
{
    // Also keeps a null multi handle from being used, since a request becomes active only when the
    // handle exists.
    if (m_active.empty())
    {
        return;
    }
    int running = 0;
    const CURLMcode code = Curl().multi_perform(m_multi, &running);
    if (code != CURLM_OK)
    {
        Log::Error(std::string("WebClient: transfer step failed: ") + Curl().multi_strerror(code));
    }
    // Runs after a failed step too, so transfers that have already ended are still collected.
    FinishCompleted();
}

bool WebClient::PollUntilDone(const WebRequest& aRequest, double aMaxSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(aMaxSeconds);
    // Polls once before looking at the clock, so even an aMaxSeconds of 0 advances the transfers
    // one step.
    Poll();
    while (!aRequest.IsDone() && Clock::now() < deadline)
    {
        // Waits at most 50 ms at a time, so the deadline can be passed by about one slice.
        Curl().multi_poll(m_multi, nullptr, 0, POLL_WAIT_SLICE_MS, nullptr);
        Poll();
    }
    return aRequest.IsDone();
}

void WebClient::SetTimeouts(double aConnectSeconds, double aTotalSeconds)
{
    // Both values are checked before either is stored, so one bad value leaves the old pair in
    // place. NaN and infinity are refused as well.
    if (!IsValidTimeout(aConnectSeconds) || !IsValidTimeout(aTotalSeconds))
    {
        Log::Warning("WebClient: refused timeouts " + std::to_string(aConnectSeconds) + " s / " +
                     std::to_string(aTotalSeconds) + " s; keeping " + std::to_string(m_connectSeconds) + " s / " +
                     std::to_string(m_totalSeconds) + " s");
        return;
    }
    m_connectSeconds = aConnectSeconds;
    m_totalSeconds = aTotalSeconds;
}

std::unique_ptr<WebRequest> WebClient::Start(std::string aUrl, std::string_view aMethod, const std::string* aPostBody,
                                             bool aIsFile)
{
    std::unique_ptr<WebRequest> request(new WebRequest(this, std::move(aUrl), aMethod));
    if (!aIsFile && !IsWebUrl(request->Url()))
    {
        request->Fail("protocol not allowed", "only http and https addresses are requested");
        return request;
    }
    if (!m_multi)
    {
        request->Fail("could not start", "libcurl is not available");
        return request;
    }
    const WebRequest::Settings settings{ToMilliseconds(m_connectSeconds), ToMilliseconds(m_totalSeconds), aIsFile,
                                        RedirectProtocols(request->Url())};
    if (!request->Open(settings, aPostBody))
    {
        return request;
    }
    if (Curl().multi_add_handle(m_multi, request->m_easy) != CURLM_OK)
    {
        // Release does not fit here: the handle never joined the multi handle and the request is
        // not in m_active yet, so it is just freed and cleared.
        Curl().easy_cleanup(request->m_easy);
        request->m_easy = nullptr;
        request->Fail("could not start", "the transfer queue refused the request");
        return request;
    }
    // Added only once libcurl has accepted the handle, so an active entry has an easy handle for
    // Release to remove.
    m_active.push_back(request.get());
    return request;
}

const char* WebClient::RedirectProtocols(std::string_view aUrl)
{
    return HasScheme(aUrl, "https://") ? "https" : "http,https";
}

void WebClient::FinishCompleted()
{
    int queued = 0;
    while (CURLMsg* message = Curl().multi_info_read(m_multi, &queued))
    {
        if (message->msg != CURLMSG_DONE)
        {
            continue;
        }
        // The message dies with the handle, so take what it says first.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        void* owner = nullptr;
        // The handle's private pointer leads from libcurl's message back to the request; it must
        // hold that WebRequest, as the cast is unchecked.
        Curl().easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        auto* request = static_cast<WebRequest*>(owner);
        // Complete comes before Release, while the easy handle still exists and can be queried.
        request->Complete(result);
        Release(*request);
    }
}

// Ends the transfer without deleting the request. The handle must leave the multi handle before it
// is freed.
void WebClient::Release(WebRequest& aRequest)
{
    Curl().multi_remove_handle(m_multi, aRequest.m_easy);
    Curl().easy_cleanup(aRequest.m_easy);
    aRequest.m_easy = nullptr;
    std::erase(m_active, &aRequest);
}

} // namespace engine
