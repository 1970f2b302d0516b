#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"
#include "engine/web/WebForm.h"

#include "platform/TqPluginBase.h"

#include <any>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace TqPlugin
{

// Where the maker's web server takes push registrations, and the record cipher's IV
// (Resources/Platform/PushNotificationServer.json). The key is the leaderboard cipher's.
// Neither cipher value is ever logged.
class TqPushNotificationServer : public engine::Asset
{
    ENGINE_CLASS(TqPushNotificationServer)

public:
    static constexpr std::string_view RESOURCE_PATH = "Platform/PushNotificationServer";

    // Scheme and host (and ":port"), without a path.
    std::string serverAddress;
    // 8 ASCII characters.
    std::string cipherIv;
};

// Push notifications: the platform's push service reports a registration, and the
// plugin sends it, enciphered, to the maker's web server.
class TqPushNotification : public TqPluginBase
{
    ENGINE_CLASS(TqPushNotification)

public:
    static inline std::string APP_NAME;
    static inline std::string SERVER_URL;

    virtual void Register() { EmptyMethod(); }
    virtual bool IsRegistered() const = 0;
    virtual std::string Token() const = 0;
};

class TqPushNotificationAndroid : public TqPushNotification
{
    ENGINE_CLASS(TqPushNotificationAndroid)

public:
    enum class ePushNotificationMode : std::int32_t
    {
        dev = 0,
        prod = 1,
        qty = 2,
    };

    static constexpr std::int32_t VALID_DAYS = 10;
    static constexpr const char* KEY_VALID_TIME = "GoogleCloudMessage_Saved_Time";
    static constexpr const char* REGISTRATION_PATH = "/quillonstudio/push_notification_android/save_apn_data.php";
    static constexpr char FIELD_END = '#';

    bool IsImplemented() const override { return true; }
    void Start() override;
    bool IsRegistered() const override { return true; }
    std::string Token() const override { return {}; }

    // The push service's answers; nothing here connects a push service to them.
    void registrationSucceededEvent(const std::string& aRegistrationId);
    void registrationFailedEvent(const std::string& aError);
    void unregistrationSucceededEvent();
    void unregistrationFailedEvent(const std::string& aError);
    void notificationReceivedEvent(const std::map<std::string, std::any>& aPayload);

    // True until a registration reached the server, and again VALID_DAYS later.
    bool IsCacheExpire() const;
    engine::Routine StartJob(engine::WebForm aForm);

    // "device#sender#registration#model#date#system#".
    std::string BuildRecord(const std::string& aRegistrationId) const;
    // Upper-case hex of the triple-DES cipher text; empty when the cipher is not configured.
    static std::string SimpleTripleDes(const std::string& aRecord);
    static std::string OperatingSystem();

    // Serial form of a local date-time: ticks since 0001-01-01 with the local kind on top.
    static std::int64_t ToBinary(std::chrono::local_seconds aTime);
    static std::chrono::local_seconds FromBinary(std::int64_t aBinary);

    std::string SENDER_ID;
    // Whether the last post finished, and how.
    bool IsPosting() const { return m_isPosting; }
    const std::string& LastPostError() const { return m_lastPostError; }

private:
    bool m_isPosting = false;
    std::string m_lastPostError;
};

ENGINE_ENUM(TqPlugin::TqPushNotificationAndroid::ePushNotificationMode,
            "TqPlugin.TqPushNotificationAndroid+ePushNotificationMode", dev, prod, qty)

} // namespace TqPlugin
