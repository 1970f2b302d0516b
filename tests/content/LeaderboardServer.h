#pragma once

#include "LoopbackServer.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace test
{

// The leaderboard server as the game's client meets it, on the loopback server: it
// deciphers the posted "data" field with the shared key and IV, checks the record's 13
// fields and its MD5 check value, and answers with the JSON the leaderboard screen reads,
// or with the damaged answer a test asks for.
class LeaderboardServer
{
public:
    enum class Answer
    {
        Normal,
        Garbage,
        TruncatedJson,
        CutTransfer,
        Empty,
        Silent,
    };

    LeaderboardServer(std::string aKey, std::string aIv, std::string aHashKey);

    std::string Host() const;
    void SetAnswer(Answer aAnswer) { m_answer = aAnswer; }
    // The fields of the last record that passed the checks.
    std::vector<std::string> LastRecord() const;
    // Why the last record was refused; empty when it passed.
    std::string LastRefusal() const;
    int RequestCount() const { return m_server.RequestCount(); }

private:
    std::string Handle(const LoopbackRequest& aRequest);
    std::string Check(const std::string& aBody, std::vector<std::string>& aFields) const;

    std::string m_key;
    std::string m_iv;
    std::string m_hashKey;
    std::atomic<Answer> m_answer = Answer::Normal;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lastRecord;
    std::string m_lastRefusal;
    LoopbackServer m_server;
};

} // namespace test
