#pragma once

#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine
{

// The process's one web client: owns the libcurl multi handle and every running transfer.
// Requests run while Poll is called; the frame loop calls it once per frame and it never
// waits. Ordinary requests may use http and https only (also across redirects, and a
// redirect from https stays on https), with certificates verified; file:// reads go
// through GetFile alone. Main thread only.
class WebClient
{
public:
    static constexpr double DEFAULT_CONNECT_TIMEOUT_SECONDS = 10.0;
    static constexpr double DEFAULT_TOTAL_TIMEOUT_SECONDS = 30.0;
    static constexpr std::size_t MAX_REPLY_BYTES = 8 * 1024 * 1024;
    static constexpr long MAX_REDIRECTS = 5;

    static WebClient& Instance();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::unique_ptr<WebRequest> Get(std::string_view aUrl);
    // aUrl with the query appended after '?' (or '&' when aUrl already has a query).
    std::unique_ptr<WebRequest> Get(std::string_view aUrl, const WebForm& aQuery);
    std::unique_ptr<WebRequest> Post(std::string_view aUrl, const WebForm& aForm);
    // Reads a packaged file: a file:// URL, or a local path that is turned into one.
    std::unique_ptr<WebRequest> GetFile(std::string_view aPathOrUrl);

    // Advances every transfer without waiting and finishes the ones that are done.
    void Poll();
    // For tools and tests: polls, waiting on the sockets in between, until the request is
    // done or aMaxSeconds of real time have passed. Returns IsDone().
    bool PollUntilDone(const WebRequest& aRequest, double aMaxSeconds);

    // Applies to requests started afterwards; non-positive values are refused.
    void SetTimeouts(double aConnectSeconds, double aTotalSeconds);
    double ConnectTimeout() const { return m_connectSeconds; }
    double TotalTimeout() const { return m_totalSeconds; }

    std::size_t ActiveCount() const { return m_active.size(); }

    // The protocols a redirect of a request to aUrl may lead to (libcurl's list): https
    // alone from an https address, so that no redirect drops the secure connection.
    static const char* RedirectProtocols(std::string_view aUrl);

private:
    friend class WebRequest;

    WebClient();

    std::unique_ptr<WebRequest> Start(std::string aUrl, std::string_view aMethod, const std::string* aPostBody,
                                      bool aIsFile);
    void FinishCompleted();
    void Release(WebRequest& aRequest);

    bool m_isCurlReady = false;
    void* m_multi = nullptr; // CURLM handle, owned
    std::vector<WebRequest*> m_active;
    double m_connectSeconds = DEFAULT_CONNECT_TIMEOUT_SECONDS;
    double m_totalSeconds = DEFAULT_TOTAL_TIMEOUT_SECONDS;
};

} // namespace engine
