#include "platform/TqPushNotification.h"

#include "engine/core/Log.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/TripleDes.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/Culture.h"
#include "engine/text/DateText.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"

#include "foundation/EncriptionSettings.h"
#include "foundation/TqSystemInfo.h"
#include "platform/PluginDatabase.h"
#include "platform/TqEtcetera.h"
#include "platform/TqTime.h"

#include <charconv>

ENGINE_REGISTER_CLASS(TqPlugin::TqPushNotificationServer);

namespace TqPlugin
{

ENGINE_REGISTER_CLASS(TqPushNotificationAndroid);

namespace
{

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
// Seconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t EPOCH_SECONDS = 62'135'596'800;
constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t LOCAL_KIND = std::uint64_t{2} << 62;
// A registration id is a credential of the device: the log shows only its start.
constexpr std::size_t SHOWN_ID_CHARACTERS = 6;
constexpr const char* HEADLESS_SYSTEM = "Linux (headless desktop)";
constexpr const char* ANDROID_SYSTEM = "Android OS API-";

std::string Shown(const std::string& aId)
{
    return aId.size() <= SHOWN_ID_CHARACTERS
               ? std::string(aId.size(), '*')
               : aId.substr(0, SHOWN_ID_CHARACTERS) + "... (" + std::to_string(aId.size()) + " characters)";
}

const TqPushNotificationServer* Server()
{
    return engine::Resources::Load<TqPushNotificationServer>(TqPushNotificationServer::RESOURCE_PATH);
}

} // namespace

const engine::ClassInfo& TqPushNotificationServer::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPushNotificationServer, engine::Asset>("TqPlugin.TqPushNotificationServer")
            .Field("serverAddress", &TqPushNotificationServer::serverAddress)
            .Field("cipherIv", &TqPushNotificationServer::cipherIv)
            .Build();
    return info;
}

const engine::ClassInfo& TqPushNotification::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPushNotification, TqPluginBase>("TqPlugin.TqPushNotification").Build();
    return info;
}

const engine::ClassInfo& TqPushNotificationAndroid::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPushNotificationAndroid, TqPushNotification>("TqPlugin.TqPushNotificationAndroid")
            .Field("SENDER_ID", &TqPushNotificationAndroid::SENDER_ID)
            .Build();
    return info;
}

void TqPushNotificationAndroid::Start()
{
    const TqPushNotificationServer* server = Server();
    if (server == nullptr || server->serverAddress.empty())
    {
        engine::Log::Error("TqPushNotificationAndroid: no registration server (Resources/" +
                           std::string(TqPushNotificationServer::RESOURCE_PATH) + ".json); nothing will be posted");
        SERVER_URL.clear();
    }
    else
    {
        SERVER_URL = server->serverAddress + REGISTRATION_PATH;
    }
    if (const PluginDatabase* database = PluginDatabase::Instance())
    {
        APP_NAME = database->PushNotification().AppName();
        SENDER_ID = database->PushNotification().SenderID();
    }
    engine::Log::Info("<color=green>" + GetClass().Name() + " Module Initialized!</color>");
}

std::string TqPushNotificationAndroid::OperatingSystem()
{
    const TqEtcetera::DeviceFacts& facts = TqEtcetera::Facts();
    return facts.isAndroid ? ANDROID_SYSTEM + std::to_string(facts.osSdkVersion) : HEADLESS_SYSTEM;
}

std::string TqPushNotificationAndroid::BuildRecord(const std::string& aRegistrationId) const
{
    const std::string fields[] = {
        TqSystemInfo::deviceUniqueIdentifier(),
        SENDER_ID,
        aRegistrationId,
        TqEtcetera::Facts().deviceModel,
        engine::DateText::ShortDate(engine::Culture::Current(), engine::DateText::Today()),
        OperatingSystem(),
    };
    std::string record;
    for (const std::string& field : fields)
    {
        record += field;
        record += FIELD_END;
    }
    return record;
}

std::string TqPushNotificationAndroid::SimpleTripleDes(const std::string& aRecord)
{
    const TqPushNotificationServer* server = Server();
    if (server == nullptr || server->cipherIv.size() != engine::TripleDes::IV_SIZE)
    {
        engine::Log::Error("TqPushNotificationAndroid: the record cipher's IV is not configured");
        return {};
    }
    return engine::TripleDes::EncryptTextToHex(aRecord, EncriptionSettings::CommonKey(), server->cipherIv);
}

void TqPushNotificationAndroid::registrationSucceededEvent(const std::string& aRegistrationId)
{
    engine::Log::Info("registrationSucceededEvent: " + Shown(aRegistrationId));
    const std::string data = SimpleTripleDes(BuildRecord(aRegistrationId));
    if (data.empty() || SERVER_URL.empty())
    {
        engine::Log::Error("TqPushNotificationAndroid: the registration cannot be sent");
        return;
    }
    engine::WebForm form;
    form.AddField("app_name", APP_NAME);
    form.AddField("data", data);
    form.AddField("push_mode", engine::EnumName(ePushNotificationMode::prod));
    StartCoroutine(StartJob(std::move(form)));
}

engine::Routine TqPushNotificationAndroid::StartJob(engine::WebForm aForm)
{
    m_isPosting = true;
    std::unique_ptr<engine::WebRequest> request = engine::WebClient::Instance().Post(SERVER_URL, aForm);
    co_await engine::WaitFor(*request);
    m_isPosting = false;
    m_lastPostError = request->Error();
    if (!m_lastPostError.empty())
    {
        engine::Log::Error("TqPushNotificationAndroid: registering with the server failed: " + m_lastPostError);
        co_return;
    }
    // Only a registration the server took counts as fresh.
    const std::chrono::local_seconds limit = TqTime::DeviceNow() + std::chrono::days(VALID_DAYS);
    engine::StoredSettings::SetString(KEY_VALID_TIME, std::to_string(ToBinary(limit)));
    engine::StoredSettings::Save();
    engine::Log::Info("TqPushNotificationAndroid: the device is registered with the server");
}

void TqPushNotificationAndroid::registrationFailedEvent(const std::string& aError)
{
    engine::Log::Info("registrationFailedEvent: " + aError);
}

void TqPushNotificationAndroid::unregistrationSucceededEvent()
{
    engine::Log::Info("UnregistrationSucceededEvent");
}

void TqPushNotificationAndroid::unregistrationFailedEvent(const std::string& aError)
{
    engine::Log::Info("unregistrationFailedEvent: " + aError);
}

void TqPushNotificationAndroid::notificationReceivedEvent(const std::map<std::string, std::any>& aPayload)
{
    std::string entries;
    for (const auto& [key, value] : aPayload)
    {
        const std::string* text = std::any_cast<std::string>(&value);
        entries += "\n" + key + ": " + (text != nullptr ? *text : std::string(value.type().name()));
    }
    engine::Log::Info("notificationReceivedEvent" + entries);
}

std::int64_t TqPushNotificationAndroid::ToBinary(std::chrono::local_seconds aTime)
{
    const std::int64_t ticks = (aTime.time_since_epoch().count() + EPOCH_SECONDS) * TICKS_PER_SECOND;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & TICKS_MASK) | LOCAL_KIND);
}

std::chrono::local_seconds TqPushNotificationAndroid::FromBinary(std::int64_t aBinary)
{
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(aBinary) & TICKS_MASK);
    return std::chrono::local_seconds(std::chrono::seconds(ticks / TICKS_PER_SECOND - EPOCH_SECONDS));
}

bool TqPushNotificationAndroid::IsCacheExpire() const
{
    if (!engine::StoredSettings::HasKey(KEY_VALID_TIME))
    {
        return true;
    }
    const std::string stored = engine::StoredSettings::GetString(KEY_VALID_TIME);
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), binary);
    if (error != std::errc() || end != stored.data() + stored.size())
    {
        engine::Log::Warning(std::string("TqPushNotificationAndroid: ") + KEY_VALID_TIME +
                             " is not a date; the registration counts as expired");
        return true;
    }
    return TqTime::DeviceNow() > FromBinary(binary);
}

} // namespace TqPlugin
