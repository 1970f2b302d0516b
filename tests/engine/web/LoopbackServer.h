#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace test
{

struct LoopbackRequest
{
    std::string method;
    std::string path;
    std::string query;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
};

// A minimal HTTP server on 127.0.0.1 and an ephemeral port, serving one connection at a
// time in its own thread. The handler returns the raw bytes sent back before the
// connection is closed, so a test can answer with any reply, well-formed or not.
class LoopbackServer
{
public:
    using Handler = std::function<std::string(const LoopbackRequest&)>;

    explicit LoopbackServer(Handler aHandler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    std::string Url(std::string_view aPath) const;
    int RequestCount() const { return m_requestCount; }

    // For slow handlers: waits up to aDuration, and returns early once the server stops.
    void Hold(std::chrono::milliseconds aDuration);

    static std::string Reply(int aStatus, std::string_view aBody, std::string_view aExtraHeaders = {});

private:
    void Run();
    void Serve(int aConnection);

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_isStopping = false;
    std::atomic<int> m_requestCount = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};

// A bound 127.0.0.1 port that never listens, so connecting to it is refused.
class RefusingPort
{
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url(std::string_view aPath) const;

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace test
