/*
 * Gives the service plugins their class descriptions and their behaviour on a platform without the
 * real services. Most calls do nothing or log an error, while the Android review prompt is written
 * to a request list that can be read back. The busy spinner does more: a public call stores the
 * state and then runs a virtual hook, and Update closes the spinner when its delay has passed. The
 * Android spinner passes the delay on to the device bridge and switches that timer off.
 */
#include "platform/TqServicePlugins.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"

#include "platform/TqEtcetera.h"

#include <cmath>

namespace TqPlugin
{

namespace
{

constexpr const char* SPINNER_TEXT = "Loading...";
constexpr const char* ALERT_NOT_IMPLEMENTED = "TqAlert: not implemented on this platform: ";
constexpr float MILLISECONDS = 1000.0f;

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

} // namespace

// Registers T and defines its StaticClass, with the description built on the first call. The name
// is the prefix plus the class name as text, so TqDolby becomes "TqPlugin.TqDolby"; renaming a
// class therefore changes its registered name too.
#define TQ_PLUGIN_CLASS(T, BASE)                                                                                       \
    ENGINE_REGISTER_CLASS(T);                                                                                          \
    const engine::ClassInfo& T::StaticClass()                                                                          \
    {                                                                                                                  \
        static const engine::ClassInfo info = engine::ClassBuilder<T, BASE>("TqPlugin." #T).Build();                   \
        return info;                                                                                                   \
    }

// The second argument repeats the direct base from the class declaration, so the Android variants
// name their generic class and not TqPluginBase.
TQ_PLUGIN_CLASS(TqMediaPlaylist, TqPluginBase)
TQ_PLUGIN_CLASS(TqDolby, TqPluginBase)
TQ_PLUGIN_CLASS(TqLocalNotification, TqPluginBase)
TQ_PLUGIN_CLASS(TqRecorder, TqPluginBase)
TQ_PLUGIN_CLASS(TqAlert, TqPluginBase)
TQ_PLUGIN_CLASS(TqActivityView, TqPluginBase)
TQ_PLUGIN_CLASS(TqActivityViewAndroid, TqActivityView)
TQ_PLUGIN_CLASS(TqMarketUserReview, TqPluginBase)
TQ_PLUGIN_CLASS(TqMarketUserReviewAndroid, TqMarketUserReview)

#undef TQ_PLUGIN_CLASS

void TqHeadlessServices::Record(std::string aRequest)
{
    // The log line comes first because the next statement moves the text out of aRequest.
    engine::Log::Info("Platform plugin: " + aRequest);
    s_requests.push_back(std::move(aRequest));
}

// The three schedule variants drop their arguments, so no notification is kept or shown later.
void TqLocalNotification::ScheduleAfterSeconds(int /*aAmount*/, const std::string& /*aText*/,
                                               const std::string& /*aAction*/, const UserData& /*aUserData*/)
{
    EmptyMethod();
}

void TqLocalNotification::ScheduleAfterHrs(int /*aAmount*/, const std::string& /*aText*/,
                                           const std::string& /*aAction*/, const UserData& /*aUserData*/)
{
    EmptyMethod();
}

void TqLocalNotification::ScheduleAfterDays(int /*aAmount*/, const std::string& /*aText*/,
                                            const std::string& /*aAction*/, const UserData& /*aUserData*/)
{
    EmptyMethod();
}

// Answers false because the schedule methods above store nothing that could be cancelled.
bool TqLocalNotification::CancelNotification(const std::string& /*aName*/)
{
    EmptyMethod();
    return false;
}

// The handler is dropped, not stored, and the caller gets a default-constructed token.
engine::EventToken TqAlert::SubscribeAlertButtonClicked(std::function<void(const std::string&)> /*aHandler*/)
{
    engine::Log::Error(std::string(ALERT_NOT_IMPLEMENTED) + "alertButtonClickedEvent");
    return {};
}

void TqAlert::UnsubscribeAlertButtonClicked(engine::EventToken /*aToken*/)
{
    engine::Log::Error(std::string(ALERT_NOT_IMPLEMENTED) + "alertButtonClickedEvent");
}

void TqAlert::showAlertWithTitleMessageAndButton(const std::string& /*aTitle*/, const std::string& /*aMessage*/,
                                                 const std::string& /*aButton*/)
{
    engine::Log::Error(std::string(ALERT_NOT_IMPLEMENTED) + "showAlertWithTitleMessageAndButton");
}

void TqAlert::showAlertWithTitleMessageAndButton(const std::string& /*aTitle*/, const std::string& /*aMessage*/,
                                                 const std::vector<std::string>& /*aButtons*/)
{
    engine::Log::Error(std::string(ALERT_NOT_IMPLEMENTED) + "showAlertWithTitleMessageAndButton");
}

void TqRecorder::Initialize()
{
    EmptyMethod();
}

void TqRecorder::SetLowQualityDevice(bool /*aIsLowQuality*/)
{
    EmptyMethod();
}

void TqMarketUserReview::AskForUserReview(const std::string& /*aTitle*/, const std::string& /*aMessage*/,
                                          const std::string& /*aStoreAddress*/)
{
    engine::Log::Error("TqMarketUserReview::AskForUserReview is not implemented on this platform.");
}

void TqMarketUserReview::AskForUserReviewNative()
{
    engine::Log::Error("Not implemented on this platform.");
}

// Records one line and returns at once; title "Rate" with message "Enjoying it?" gives: review
// prompt: "Rate" "Enjoying it?", Google Play. No answer from the player is reported back.
void TqMarketUserReviewAndroid::AskForUserReview(const std::string& aTitle, const std::string& aMessage,
                                                 const std::string& /*aStoreAddress*/)
{
    TqHeadlessServices::Record("review prompt: \"" + aTitle + "\" \"" + aMessage + "\", Google Play");
}

// Each call restarts the timer from the current unscaled time and replaces the earlier delay, so a
// second call while the spinner is shown extends or shortens it.
void TqActivityView::SetActivityViewEnabled(bool aIsEnabled, float aAutoCloseDelay)
{
    // The invariant culture keeps the number's form in the log independent of the device language;
    // "0" stands in when the formatter gives no text.
    const std::string delay =
        engine::NumberFormatter::Format(aAutoCloseDelay, "", engine::Culture::Invariant()).value_or("0");
    engine::Log::Info(std::string("TqActivityView::SetActivityViewEnabled::aIsEnabled:") + BoolText(aIsEnabled) +
                      "::aAutoCloseDelay:" + delay);
    m_lastActiveTime = engine::Time::UnscaledTime();
    m_autoCloseDelay = aAutoCloseDelay;
    m_shown = aIsEnabled;
    // The hook must come after the fields are stored: the Android override clears
    // m_autoCloseDelay, and storing it afterwards would start the base timer again.
    SetActivityViewEnabledImpl(aIsEnabled, aAutoCloseDelay);
}

void TqActivityView::SetActivityViewEnabledImpl(bool /*aIsEnabled*/, float /*aAutoCloseDelay*/)
{
    EmptyMethod();
}

void TqActivityView::Update()
{
    // A delay of 0 means the spinner stays until it is switched off. Shown at 10 s with a delay of
    // 3, it closes on the first Update later than 13 s; a negative delay closes it on the next
    // Update.
    if (m_autoCloseDelay != 0.0f && engine::Time::UnscaledTime() > m_lastActiveTime + m_autoCloseDelay)
    {
        engine::Log::Info("TqActivityView::AutoClose");
        m_autoCloseDelay = 0.0f;
        // Closing takes the same path as a caller's request, so the hook of a derived class also
        // hears of it, and the 0 leaves no timer running.
        SetActivityViewEnabled(false, 0.0f);
    }
}

void TqActivityViewAndroid::SetActivityViewEnabledImpl(bool aIsEnabled, float aAutoCloseDelay)
{
    engine::Log::Info(std::string("TqActivityViewAndroid::SetActivityViewEnabledImpl::aIsEnabled:") +
                      BoolText(aIsEnabled));
    // With the delay at 0, the base Update does not close the spinner a second time; the bridge
    // receives the delay below instead.
    m_autoCloseDelay = 0.0f;
    // The bridge takes whole milliseconds, so 2.5 s is passed as 2500. Rounding keeps a product
    // just under a whole number from losing a millisecond.
    TqEtcetera::SetActivitySpinnerVisible(aIsEnabled, SPINNER_TEXT,
                                          static_cast<int>(std::lround(aAutoCloseDelay * MILLISECONDS)));
}

} // namespace TqPlugin
