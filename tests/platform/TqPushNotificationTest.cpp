#include "platform/TqPushNotification.h"

#include "engine/crypto/Hex.h"
#include "engine/crypto/TripleDes.h"
#include "engine/scene/Engine.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/Culture.h"
#include "engine/text/DateText.h"
#include "engine/web/WebClient.h"

#include "LoopbackServer.h"
#include "PlatformWorld.h"
#include "foundation/EncriptionSettings.h"
#include "foundation/TqSystemInfo.h"
#include "platform/PluginDatabase.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace TqPlugin;

namespace
{

constexpr const char* REGISTRATION_ID = "APA91bHun4MxP5egoKMwt2KZFBaFUH";
constexpr auto REAL_WAIT = std::chrono::seconds(10);
constexpr auto POLL_STEP = std::chrono::milliseconds(5);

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

// The maker's registration server on loopback: it deciphers the record as the real one
// does and keeps its fields, or answers as the test tells it.
class RegistrationServer
{
public:
    explicit RegistrationServer(std::function<std::string()> aReply = {})
        : m_reply(std::move(aReply))
        , m_server([this](const test::LoopbackRequest& aRequest) { return Handle(aRequest); })
    {
    }

    std::string Url() const { return m_server.Url(TqPushNotificationAndroid::REGISTRATION_PATH); }
    test::LoopbackServer& Server() { return m_server; }
    std::vector<std::string> Form() const
    {
        std::lock_guard lock(m_mutex);
        return m_form;
    }
    std::vector<std::string> Record() const
    {
        std::lock_guard lock(m_mutex);
        return m_record;
    }

private:
    std::string Handle(const test::LoopbackRequest& aRequest)
    {
        if (m_reply)
        {
            return m_reply();
        }
        std::lock_guard lock(m_mutex);
        m_form = Split(aRequest.body, '&');
        if (aRequest.method != "POST" || m_form.size() != 3 || !m_form[1].starts_with("data="))
        {
            return test::LoopbackServer::Reply(400, "bad form");
        }
        const std::optional<std::string> cipher = engine::Hex::Decode(m_form[1].substr(5));
        const std::optional<std::string> plain =
            cipher ? engine::TripleDes::Decrypt(*cipher, EncriptionSettings::CommonKey(), "Lx3vR8nQ") : std::nullopt;
        if (!plain)
        {
            return test::LoopbackServer::Reply(400, "bad data");
        }
        std::string record = *plain;
        while (!record.empty() && record.back() == '\0')
        {
            record.pop_back();
        }
        m_record = Split(record, '#');
        return test::LoopbackServer::Reply(200, "saved");
    }

    std::function<std::string()> m_reply;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_form;
    std::vector<std::string> m_record;
    test::LoopbackServer m_server;
};

class TqPushNotificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PluginDatabase::Instance()->GooglePlay.pushNotificationEnabled = true;
        TqPlugins& registry = platform.Registry();
        PluginDatabase::Instance()->GooglePlay.pushNotificationEnabled = false;
        push = registry.PushNotification();
        ASSERT_NE(push, nullptr);
        // The game's frame loop polls the web transfers.
        platform.World().Engine().AddPhaseHook(engine::FramePhase::EarlyFrame,
                                               [] { engine::WebClient::Instance().Poll(); });
        platform.World().Step(1);
    }
    void TearDown() override
    {
        engine::WebClient::Instance().SetTimeouts(engine::WebClient::DEFAULT_CONNECT_TIMEOUT_SECONDS,
                                                  engine::WebClient::DEFAULT_TOTAL_TIMEOUT_SECONDS);
    }
    // Registers and runs frames until the post is over, on real time for the server.
    void Register(const std::string& aUrl)
    {
        TqPushNotification::SERVER_URL = aUrl;
        push->registrationSucceededEvent(REGISTRATION_ID);
        const auto giveUp = std::chrono::steady_clock::now() + REAL_WAIT;
        while (push->IsPosting() && std::chrono::steady_clock::now() < giveUp)
        {
            platform.World().Step(1);
            std::this_thread::sleep_for(POLL_STEP);
        }
        ASSERT_FALSE(push->IsPosting());
    }

    test::PlatformWorld platform;
    TqPushNotificationAndroid* push = nullptr;
};

} // namespace

TEST_F(TqPushNotificationTest, TheCipherFillsTheLastBlockWithZerosOnly)
{
    EXPECT_EQ(TqPushNotificationAndroid::SimpleTripleDes("dev#snd#reg#mdl#1/2/2025#os#"),
              "501BED73D0741464D354BD54C3D944E601F1B07AB85E968A66B5D5445A15475F")
        << "28 characters fill 32 bytes";
    EXPECT_EQ(TqPushNotificationAndroid::SimpleTripleDes(std::string(32, 'a')).size(), 64u) << "no block added";
    EXPECT_EQ(TqPushNotificationAndroid::SimpleTripleDes(std::string(33, 'a')).size(), 80u);
    EXPECT_FALSE(platform.Logs().Contains("Lx3vR8nQ"));
    EXPECT_FALSE(platform.Logs().Contains(EncriptionSettings::CommonKey()));
}

TEST_F(TqPushNotificationTest, TheServerGetsTheEncipheredRecordAndTheRegistrationStaysFreshTenDays)
{
    EXPECT_TRUE(push->IsCacheExpire()) << "fresh install";
    EXPECT_EQ(TqPushNotification::APP_NAME, "Snowboard");
    RegistrationServer server;
    Register(server.Url());
    EXPECT_EQ(push->LastPostError(), "");
    EXPECT_EQ(server.Form()[0], "app_name=Snowboard");
    EXPECT_EQ(server.Form()[2], "push_mode=prod");
    const std::vector<std::string> expected = {
        TqSystemInfo::deviceUniqueIdentifier(),
        push->SENDER_ID,
        REGISTRATION_ID,
        "Headless Desktop",
        engine::DateText::ShortDate(engine::Culture::Current(), engine::DateText::Today()),
        TqPushNotificationAndroid::OperatingSystem(),
        "",
    };
    EXPECT_EQ(server.Record(), expected) << "six fields, each ended by #";
    EXPECT_FALSE(push->IsCacheExpire());
    EXPECT_FALSE(platform.Logs().Contains(REGISTRATION_ID)) << "the registration id is not logged whole";

    const TqDateTime now = TqTime::DeviceNow();
    TqTime::SetDeviceClock([now] { return now + std::chrono::days(9); });
    EXPECT_FALSE(push->IsCacheExpire());
    TqTime::SetDeviceClock([now] { return now + std::chrono::days(11); });
    EXPECT_TRUE(push->IsCacheExpire());
    TqTime::SetDeviceClock(nullptr);

    const TqDateTime date = TqTime::MakeDate(2025, 3, 4);
    EXPECT_LT(TqPushNotificationAndroid::ToBinary(date), 0) << "the local kind sits in the top bits";
    EXPECT_EQ(TqPushNotificationAndroid::FromBinary(TqPushNotificationAndroid::ToBinary(date)), date);
    engine::StoredSettings::SetString(TqPushNotificationAndroid::KEY_VALID_TIME, "tomorrow");
    EXPECT_TRUE(push->IsCacheExpire());
}

TEST_F(TqPushNotificationTest, AFailedPostIsOneLineAndLeavesTheRegistrationDue)
{
    engine::WebClient::Instance().SetTimeouts(1.0, 1.0);
    const std::vector<std::pair<const char*, std::function<std::string()>>> replies = {
        {"server error", [] { return test::LoopbackServer::Reply(500, "down"); }},
        {"garbage", [] { return std::string("\x16\x03 no http here"); }},
        {"truncated", [] { return std::string("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nsav"); }},
    };
    for (const auto& [name, reply] : replies)
    {
        RegistrationServer server(reply);
        Register(server.Url());
        EXPECT_NE(push->LastPostError(), "") << name;
    }
    RegistrationServer sleepy([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return test::LoopbackServer::Reply(200, "late");
    });
    Register(sleepy.Url());
    EXPECT_NE(push->LastPostError(), "") << "timed out";
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "registering with the server failed"), 4);
    EXPECT_TRUE(push->IsCacheExpire());
}
