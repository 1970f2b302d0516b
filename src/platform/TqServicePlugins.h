#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "platform/TqCloud.h"
#include "platform/TqPluginBase.h"
#include "platform/TqPushNotification.h"
#include "platform/TqScreen.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The plugin kinds whose services are not built yet: each is the base (or platform
// class) the registry creates, with the answers its neighbours already ask for.
namespace TqPlugin
{

// What the headless platform's alerts, e-mail and review-prompt plugin was asked to do,
// one line per request, in order.
class TqHeadlessServices
{
public:
    static void Record(std::string aRequest);
    static const std::vector<std::string>& Requests() { return s_requests; }
    static void Clear() { s_requests.clear(); }

private:
    static inline std::vector<std::string> s_requests;
};

class TqMediaPlaylist : public TqPluginBase
{
    ENGINE_CLASS(TqMediaPlaylist)

public:
    virtual bool IsDeviceMusicPlaying() const { return false; }
};

class TqDolby : public TqPluginBase
{
    ENGINE_CLASS(TqDolby)

public:
    virtual bool IsAvailable() const { return false; }
};

class TqLocalNotification : public TqPluginBase
{
    ENGINE_CLASS(TqLocalNotification)

public:
    using UserData = std::map<std::string, std::string>;

    static inline engine::Event<const UserData&> OnLocalNotificationReceivedEvent;

    virtual void ScheduleAfterSeconds(int aAmount, const std::string& aText, const std::string& aAction,
                                      const UserData& aUserData);
    virtual void ScheduleAfterHrs(int aAmount, const std::string& aText, const std::string& aAction,
                                  const UserData& aUserData);
    virtual void ScheduleAfterDays(int aAmount, const std::string& aText, const std::string& aAction,
                                   const UserData& aUserData);
    virtual void CancelAllNotification() { EmptyMethod(); }
    virtual bool CancelNotification(const std::string& aName);

    bool autoScheduling = false;
};

// Screen recording of a run; no platform here records, so it is never supported.
class TqRecorder : public TqPluginBase
{
    ENGINE_CLASS(TqRecorder)

public:
    static inline engine::Event<> OnRecordingStartedEvent;
    static inline engine::Event<> OnRecordingStoppedEvent;
    static inline engine::Event<int> OnUploadStartedEvent;
    static inline engine::Event<> OnRecorderHideEvent;

    virtual void Initialize();
    virtual void SetLowQualityDevice(bool aIsLowQuality);
    virtual bool IsSupported() const { return false; }
    // Plain stored values, apart from isEnabled and isBlocked.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool aEnabled) { enabled = aEnabled; }
    bool Blocked() const { return blocked; }
    void SetBlocked(bool aBlocked) { blocked = aBlocked; }
    virtual void SetDeviceBlackList(const std::vector<std::string>& /*aDevices*/) { EmptyMethod(); }
    virtual bool IsBlackListedDevice(const std::string& /*aDevice*/) const { return false; }
    virtual void SetMaximumRecordMinutes(int /*aMinutes*/) { EmptyMethod(); }
    virtual void StartRecording() { EmptyMethod(); }
    virtual void PauseRecording() { EmptyMethod(); }
    virtual void ResumeRecording() { EmptyMethod(); }
    virtual void StopRecording() { EmptyMethod(); }
    virtual void Show() { EmptyMethod(); }
    virtual void ShowSharingModal() { EmptyMethod(); }
    virtual void SetMetadata(const std::map<std::string, std::any>& /*aMetadata*/) { EmptyMethod(); }

    bool isRecording = false;
    bool isPaused = false;
    bool isRecordingFinished = false;
    bool isBlocked = false;
    bool isEnabled = true;
    std::vector<std::string> deviceBlackList;

private:
    bool enabled = false;
    bool blocked = false;
};

// No platform here has native alerts: each call logs that it is not implemented.
class TqAlert : public TqPluginBase
{
    ENGINE_CLASS(TqAlert)

public:
    engine::Event<const std::string&> alertButtonClickedEvent;

    virtual engine::EventToken SubscribeAlertButtonClicked(std::function<void(const std::string&)> aHandler);
    virtual void UnsubscribeAlertButtonClicked(engine::EventToken aToken);
    virtual void showAlertWithTitleMessageAndButton(const std::string& aTitle, const std::string& aMessage,
                                                    const std::string& aButton);
    virtual void showAlertWithTitleMessageAndButton(const std::string& aTitle, const std::string& aMessage,
                                                    const std::vector<std::string>& aButtons);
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

public:
    // The base has no review prompt: it logs an error and shows nothing.
    virtual void AskForUserReview(const std::string& aTitle, const std::string& aMessage,
                                  const std::string& aStoreAddress);
    virtual void AskForUserReviewNative();
};

class TqMarketUserReviewAndroid : public TqMarketUserReview
{
    ENGINE_CLASS(TqMarketUserReviewAndroid)

public:
    bool IsImplemented() const override { return true; }
    // The platform prompt at once, for the Google Play store; the address is not used.
    void AskForUserReview(const std::string& aTitle, const std::string& aMessage,
                          const std::string& aStoreAddress) override;
};

} // namespace TqPlugin
