#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine
{

class WebClient;

// One transfer, created by WebClient and advanced by WebClient::Poll. The caller owns it;
// destroying it before it is done aborts the transfer. Main thread only.
//
// Outcome: Error() is empty on success. A transport failure gives a short text ("timed
// out", "connection refused", ...) and no reply body; an HTTP status of 400 or more gives
// "HTTP <code>" and keeps the body the server sent.
class WebRequest
{
public:
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // What a routine waits on; true once the transfer succeeded, failed or was aborted.
    bool IsDone() const { return m_isDone; }

    const std::string& Url() const { return m_url; }
    // The reply as UTF-8 text without a leading byte-order mark; valid while the request lives.
    std::string_view Text() const;
    std::span<const std::uint8_t> Bytes() const;
    const std::string& Error() const { return m_error; }
    // The HTTP status of the last reply; 0 when none arrived or for file reads.
    int StatusCode() const { return m_statusCode; }

    // Stops the transfer; the request is then done with the error "aborted".
    void Abort();

private:
    friend class WebClient;

    static constexpr std::size_t CURL_DETAIL_SIZE = 256; // libcurl's CURL_ERROR_SIZE

    struct Settings
    {
        long connectTimeoutMs = 0;
        long totalTimeoutMs = 0;
        bool isFile = false;
        const char* redirectProtocols = "";
    };

    WebRequest(WebClient* aClient, std::string aUrl, std::string_view aMethod);

    bool Open(const Settings& aSettings, const std::string* aPostBody);
    bool ConfigureTransport(const Settings& aSettings, const std::string* aPostBody);
    void Complete(int aCurlCode);
    void Fail(std::string aError, std::string_view aDetail);
    void MarkDetached();

    static std::size_t OnData(char* aData, std::size_t aSize, std::size_t aCount, void* aSelf);

    WebClient* m_client;
    void* m_easy = nullptr; // CURL easy handle, owned; null once finished
    std::string m_url;
    std::string m_method;
    std::string m_body;
    std::string m_error;
    int m_statusCode = 0;
    bool m_isDone = false;
    bool m_isTooLarge = false;
    std::array<char, CURL_DETAIL_SIZE> m_curlDetail{}; // CURLOPT_ERRORBUFFER
};

} // namespace engine
