/*
 * Plays the leaderboard's server side for tests. Each request reaches Handle through the loopback
 * server's callback; a POST goes through Check, which undoes the client's work in reverse: form,
 * hex, Triple DES, fields, MD5. The outcome is stored under the mutex for the test to read, and
 * then the reply is picked, a damaged one if the test asked for it. The answer kind is atomic
 * because a test may change it while the server is running.
 */
#include "LeaderboardServer.h"

#include "engine/crypto/Hex.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/TripleDes.h"

#include <chrono>

namespace test
{

namespace
{

constexpr std::size_t RECORD_FIELDS = 13;
constexpr const char* FORM_PREFIX = "data=";
// Longer than the half second the time-out test allows its client, so the client gives up first.
constexpr auto SILENCE = std::chrono::milliseconds(3000);

// Keeps empty parts, which the field count relies on: "a##b" gives "a", "", "b", a trailing
// separator adds an empty last part, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& aText, char aSeparator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t mark; (mark = aText.find(aSeparator, start)) != std::string::npos; start = mark + 1)
    {
        parts.push_back(aText.substr(start, mark - start));
    }
    parts.push_back(aText.substr(start));
    return parts;
}

} // namespace

// The loopback server is the last member declared, so it starts after the keys, mutex and answer
// that Handle uses, and is destroyed before them.
LeaderboardServer::LeaderboardServer(std::string aKey, std::string aIv, std::string aHashKey)
    : m_key(std::move(aKey))
    , m_iv(std::move(aIv))
    , m_hashKey(std::move(aHashKey))
    , m_server([this](const LoopbackRequest& aRequest) { return Handle(aRequest); })
{
}

std::string LeaderboardServer::Host() const
{
    return "127.0.0.1:" + std::to_string(m_server.Port());
}

std::vector<std::string> LeaderboardServer::LastRecord() const
{
    std::lock_guard lock(m_mutex);
    return m_lastRecord;
}

std::string LeaderboardServer::LastRefusal() const
{
    std::lock_guard lock(m_mutex);
    return m_lastRefusal;
}

// Returns why the record is refused, or an empty text when it passes. The fields are filled as
// soon as the record is split, even if a later check fails, so the caller must look at the result
// first.
std::string LeaderboardServer::Check(const std::string& aBody, std::vector<std::string>& aFields) const
{
    if (!aBody.starts_with(FORM_PREFIX) || aBody.find('&') != std::string::npos)
    {
        return "the form is not the one field data";
    }
    const std::optional<std::string> cipher = engine::Hex::Decode(aBody.substr(std::string_view(FORM_PREFIX).size()));
    if (!cipher || cipher->empty())
    {
        return "data is not hex";
    }
    const std::optional<std::string> plain = engine::TripleDes::Decrypt(*cipher, m_key, m_iv);
    if (!plain)
    {
        return "data does not decipher";
    }
    std::string record = *plain;
    // Triple DES works on blocks of 8 bytes, so a shorter end is padded; left on, the zero bytes
    // would become part of the last field.
    while (!record.empty() && record.back() == '\0')
    {
        record.pop_back();
    }
    aFields = Split(record, '#');
    // Has to come before the checks below, which index up to field 10.
    if (aFields.size() != RECORD_FIELDS)
    {
        return "the record has " + std::to_string(aFields.size()) + " fields";
    }
    if (aFields[9] != "phone" || (aFields[8] != "getdata" && aFields[8] != "postdata") ||
        (aFields[7] != "score" && aFields[7] != "combo" && aFields[7] != "career"))
    {
        return "the record's kind fields are wrong";
    }
    // The digest covers field 2, field 0 and the hash key, joined in that order with nothing
    // between them.
    if (aFields[10] != engine::Md5::HexDigest(aFields[2] + aFields[0] + m_hashKey))
    {
        return "the check value does not match";
    }
    return {};
}

std::string LeaderboardServer::Handle(const LoopbackRequest& aRequest)
{
    std::vector<std::string> fields;
    // Other methods than POST are not checked: they leave both the refusal and the fields empty
    // and, under the normal answer, get the plain rank reply below.
    const std::string refusal = aRequest.method == "POST" ? Check(aRequest.body, fields) : std::string();
    {
        // The lock ends with this block, so a test can read the outcome while a silent answer is
        // still being held. A refusal also clears the stored record.
        std::lock_guard lock(m_mutex);
        m_lastRefusal = refusal;
        m_lastRecord = refusal.empty() ? fields : std::vector<std::string>();
    }
    switch (m_answer.load())
    {
        case Answer::Garbage:
            return LoopbackServer::Reply(200, "<html>\x01\x02 not json");
        case Answer::TruncatedJson:
            return LoopbackServer::Reply(200, "{\"rank\": 3, \"entries\": [{\"name\": \"Ki");
        case Answer::CutTransfer:
            // The header promises 500 bytes and 10 follow, so the client sees a transfer that
            // breaks off.
            return "HTTP/1.1 200 OK\r\nContent-Length: 500\r\nConnection: close\r\n\r\n{\"rank\": 3";
        case Answer::Empty:
            return LoopbackServer::Reply(200, "");
        case Answer::Silent:
            m_server.Hold(SILENCE);
            return {};
        case Answer::Normal:
            break;
    }
    if (!refusal.empty())
    {
        return LoopbackServer::Reply(403, "{\"error\": \"" + refusal + "\"}");
    }
    if (fields.empty() || fields[8] == "postdata")
    {
        return LoopbackServer::Reply(200, "{\"rank\": 4}");
    }
    // The second row repeats the sender's name and leaves out char_name, so the client's reading
    // of a missing member gets tested.
    return LoopbackServer::Reply(200, "{\"rank\": 2, \"entries\": [{\"name\": \"Ana\", \"score\": 9100, \"date\": "
                                      "\"7/4/2024\", \"char_name\": \"RIDER_ANA\"}, {\"name\": \"" +
                                          fields[2] + "\", \"score\": 4200, \"date\": \"7/5/2024\"}]}");
}

} // namespace test
