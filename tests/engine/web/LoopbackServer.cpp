/*
 * Runs a small HTTP server on the loopback address, so client code can be tested against real
 * sockets. One background thread accepts a connection, reads one request, passes it to the
 * handler, sends back the returned bytes and closes, so requests are served strictly one after
 * another. The destructor and Hold share a stop flag and a condition variable, which lets a
 * waiting handler be woken at shutdown. RefusingPort covers the opposite case, a port where nobody
 * listens.
 */
#include "LoopbackServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test
{

namespace
{

// Bounds how long an idle Run takes to notice the stop flag, and so how long the destructor waits
// for it.
constexpr int ACCEPT_POLL_MS = 20;
// Applies to each receive, so a client that goes silent cannot block the only server thread for
// good.
constexpr int RECEIVE_TIMEOUT_SECONDS = 2;
constexpr std::size_t RECEIVE_CHUNK = 4096;
constexpr std::string_view HEADER_END = "\r\n\r\n";

// Binding to port 0 lets the system pick a free port, which getsockname then reads back into
// aPort. The socket is bound but not listening, and the caller must close it.
int OpenLoopbackSocket(int& aPort)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        std::abort();
    }
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    aPort = ntohs(address.sin_port);
    return fd;
}

std::string Lower(std::string aText)
{
    std::transform(aText.begin(), aText.end(), aText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return aText;
}

// Turns " 12 \r" into "12", and a value of spaces alone into an empty string.
std::string Trim(std::string_view aText)
{
    const auto first = aText.find_first_not_of(' ');
    const auto last = aText.find_last_not_of(" \r");
    return first == std::string_view::npos ? std::string() : std::string(aText.substr(first, last - first + 1));
}

// Splits "GET /a?b=1 HTTP/1.1" into method GET, path /a and query b=1, then reads the header lines
// below it.
LoopbackRequest ParseHead(std::string_view aHead)
{
    LoopbackRequest request;
    const auto lineEnd = aHead.find("\r\n");
    const std::string_view requestLine = aHead.substr(0, lineEnd);
    const auto methodEnd = requestLine.find(' ');
    const auto targetEnd = requestLine.find(' ', methodEnd + 1);
    request.method = requestLine.substr(0, methodEnd);
    const std::string_view target = requestLine.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    const auto queryStart = target.find('?');
    request.path = target.substr(0, queryStart);
    request.query = queryStart == std::string_view::npos ? std::string() : std::string(target.substr(queryStart + 1));
    std::size_t position = lineEnd + 2;
    while (position < aHead.size())
    {
        // The head arrives without its closing blank line, so the last header has no line break
        // and ends at the end of the text.
        const auto end = std::min(aHead.find("\r\n", position), aHead.size());
        const std::string_view line = aHead.substr(position, end - position);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos)
        {
            // Header names are case-insensitive in HTTP; storing them in lower case lets
            // ReceiveRequest look up "content-length". A repeated name keeps its last value.
            request.headers[Lower(std::string(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        }
        position = end + 2;
    }
    return request;
}

bool ReceiveRequest(int aConnection, LoopbackRequest& aRequest)
{
    std::string data;
    char chunk[RECEIVE_CHUNK];
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    // Reads until the head is complete and the announced body has arrived: a head of 50 bytes with
    // Content-Length 10 needs 50 + 4 + 10 = 64.
    while (headEnd == std::string::npos || data.size() < headEnd + HEADER_END.size() + wanted)
    {
        const ssize_t received = ::recv(aConnection, chunk, sizeof(chunk), 0);
        // Zero means the peer has closed, and a negative result is an error or the timeout; either
        // way the request is incomplete.
        if (received <= 0)
        {
            return false;
        }
        data.append(chunk, static_cast<std::size_t>(received));
        // Searching all data so far, not just the new chunk, finds a separator split between two
        // receives.
        if (headEnd == std::string::npos && (headEnd = data.find(HEADER_END)) != std::string::npos)
        {
            aRequest = ParseHead(std::string_view(data).substr(0, headEnd));
            const auto length = aRequest.headers.find("content-length");
            wanted = length == aRequest.headers.end() ? 0 : std::stoul(length->second);
        }
    }
    aRequest.body = data.substr(headEnd + HEADER_END.size(), wanted);
    return true;
}

void SendAll(int aConnection, std::string_view aBytes)
{
    while (!aBytes.empty())
    {
        // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error result instead of a signal that would end the process.
        const ssize_t sent = ::send(aConnection, aBytes.data(), aBytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
        {
            return;
        }
        aBytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string LoopbackUrl(int aPort, std::string_view aPath)
{
    return "http://127.0.0.1:" + std::to_string(aPort) + std::string(aPath);
}

} // namespace

LoopbackServer::LoopbackServer(Handler aHandler)
    : m_handler(std::move(aHandler))
{
    // The port is known and listening before the thread starts, so a client may connect as soon as
    // the constructor returns.
    m_listener = OpenLoopbackSocket(m_port);
    ::listen(m_listener, SOMAXCONN);
    m_thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer()
{
    {
        // Setting the flag under the mutex keeps Hold from checking it, missing the notification
        // and then sleeping on. The listener is closed only after the join, since Run still polls
        // it.
        std::lock_guard lock(m_mutex);
        m_isStopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    ::close(m_listener);
}

std::string LoopbackServer::Url(std::string_view aPath) const
{
    return LoopbackUrl(m_port, aPath);
}

// Lets a handler delay its answer, yet returns early at shutdown so the join need not wait out the
// full duration.
void LoopbackServer::Hold(std::chrono::milliseconds aDuration)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, aDuration, [this] { return m_isStopping.load(); });
}

// Each extra header must end with its own line break, because the blank line that closes the head
// follows directly.
std::string LoopbackServer::Reply(int aStatus, std::string_view aBody, std::string_view aExtraHeaders)
{
    return "HTTP/1.1 " + std::to_string(aStatus) +
           " Status\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(aBody.size()) +
           "\r\nConnection: close\r\n" + std::string(aExtraHeaders) + "\r\n" + std::string(aBody);
}

void LoopbackServer::Run()
{
    while (!m_isStopping)
    {
        pollfd listener{m_listener, POLLIN, 0};
        if (::poll(&listener, 1, ACCEPT_POLL_MS) <= 0)
        {
            continue;
        }
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection >= 0)
        {
            Serve(connection);
            ::close(connection);
        }
    }
}

void LoopbackServer::Serve(int aConnection)
{
    const timeval timeout{RECEIVE_TIMEOUT_SECONDS, 0};
    ::setsockopt(aConnection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    LoopbackRequest request;
    if (!ReceiveRequest(aConnection, request))
    {
        return;
    }
    // Counts only requests received in full, and does so before the handler runs, so the handler
    // finds its own request included.
    ++m_requestCount;
    SendAll(aConnection, m_handler(request));
    ::shutdown(aConnection, SHUT_WR);
}

// The socket is bound but never listens, so connections are refused while the port stays reserved
// against other programs until the destructor closes it.
RefusingPort::RefusingPort()
{
    m_socket = OpenLoopbackSocket(m_port);
}

RefusingPort::~RefusingPort()
{
    ::close(m_socket);
}

std::string RefusingPort::Url(std::string_view aPath) const
{
    return LoopbackUrl(m_port, aPath);
}

} // namespace test
