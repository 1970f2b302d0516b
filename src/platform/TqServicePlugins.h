#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "platform/TqPluginBase.h"

#include <cstdint>
#include <string>

// The plugin kinds whose services are not built yet: each is the base (or platform
// class) the registry creates, with the answers its neighbours already ask for.
namespace TqPlugin
{

class TqTwitter : public TqPluginBase
{
    ENGINE_CLASS(TqTwitter)

public:
    // The keys are never echoed: they are credentials.
    virtual void Init(const std::string& aConsumerKey, const std::string& aConsumerSecret);
};

class TqMail : public TqPluginBase
{
    ENGINE_CLASS(TqMail)
};

class TqMailAndroid : public TqMail
{
    ENGINE_CLASS(TqMailAndroid)

public:
    bool IsImplemented() const override { return true; }
    void Start() override;
};

class TqScreen : public TqPluginBase
{
    ENGINE_CLASS(TqScreen)

public:
    virtual bool CanScreenResize() const { return false; }
};

class TqScreenAndroid : public TqScreen
{
    ENGINE_CLASS(TqScreenAndroid)

public:
    bool CanScreenResize() const override { return true; }
};

class TqMediaPlaylist : public TqPluginBase
{
    ENGINE_CLASS(TqMediaPlaylist)
};

class TqDolby : public TqPluginBase
{
    ENGINE_CLASS(TqDolby)
};

class TqLocalNotification : public TqPluginBase
{
    ENGINE_CLASS(TqLocalNotification)
};

class TqPushNotificationAndroid : public TqPluginBase
{
    ENGINE_CLASS(TqPushNotificationAndroid)
};

// Screen recording of a run; no platform here records, so it is never supported.
class TqRecorder : public TqPluginBase
{
    ENGINE_CLASS(TqRecorder)

public:
    virtual void Initialize();
    virtual bool IsSupported() const { return false; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool aEnabled) { enabled = aEnabled; }
    virtual void StartRecording() {}
    virtual void StopRecording() {}

private:
    bool enabled = false;
};

class TqCloud : public TqPluginBase
{
    ENGINE_CLASS(TqCloud)

public:
    enum class eTqCloudState : std::int32_t
    {
        idle = 0,
        downloading = 1,
        uploading = 2,
    };
    enum class eTqCloudSaveUploadError : std::int32_t
    {
        none = 0,
        serialization = 1,
        native = 2,
        nointernet = 3,
        timeout = 4,
    };

    bool IsImplemented() const override { return isDebug; }
    eTqCloudState State() const { return m_state; }

    static inline engine::Event<> OnCloudSaveUploaded;
    static inline engine::Event<eTqCloudSaveUploadError, const std::string&> OnCloudSaveUploadError;

    bool isDebug = false;

protected:
    eTqCloudState m_state = eTqCloudState::idle;
};

class TqCloudGooglePlayAndroid : public TqCloud
{
    ENGINE_CLASS(TqCloudGooglePlayAndroid)

public:
    bool IsImplemented() const override { return true; }
};

class TqAlert : public TqPluginBase
{
    ENGINE_CLASS(TqAlert)
};

// The busy spinner. The base closes itself after the delay (on unscaled time).
class TqActivityView : public TqPluginBase
{
    ENGINE_CLASS(TqActivityView)

public:
    void SetActivityViewEnabled(bool aIsEnabled, float aAutoCloseDelay);
    bool IsShown() const { return m_shown; }
    void Update() override;

protected:
    virtual void SetActivityViewEnabledImpl(bool aIsEnabled, float aAutoCloseDelay);

    float m_lastActiveTime = 0.0f;
    float m_autoCloseDelay = 0.0f;
    bool m_shown = false;
};

// The native spinner through the device bridge, which closes itself.
class TqActivityViewAndroid : public TqActivityView
{
    ENGINE_CLASS(TqActivityViewAndroid)

public:
    bool IsImplemented() const override { return true; }

protected:
    void SetActivityViewEnabledImpl(bool aIsEnabled, float aAutoCloseDelay) override;
};

class TqMarketUserReview : public TqPluginBase
{
    ENGINE_CLASS(TqMarketUserReview)
};

class TqMarketUserReviewAndroid : public TqMarketUserReview
{
    ENGINE_CLASS(TqMarketUserReviewAndroid)

public:
    bool IsImplemented() const override { return true; }
};

ENGINE_ENUM(TqPlugin::TqCloud::eTqCloudSaveUploadError, "TqPlugin.TqCloud+eTqCloudSaveUploadError", none, serialization,
            native, nointernet, timeout)

} // namespace TqPlugin
