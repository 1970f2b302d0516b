/*
 * Holds a small base screen and five plugin test screens built on it. The base registers the
 * drawer, calls Subscribe on enable, draws the derived grid followed by the back control, and
 * undoes the subscriptions on disable. Button actions fetch their plugin through a lookup that
 * throws when it is missing, while the status lines read the registry directly and show False
 * instead. Event handlers write their outcome to the log.
 */
#include "tools/TestManagerGridScreens.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/ui/ImmediateGui.h"

#include "platform/PluginDatabase.h"
#include "platform/TqPlugins.h"
#include "platform/TqPushNotification.h"
#include "platform/TqServicePlugins.h"
#include "platform/TqSharing.h"
#include "tools/TestGrid.h"

#include <any>
#include <stdexcept>

ENGINE_REGISTER_CLASS(TestGridScreen);
ENGINE_REGISTER_CLASS(TestManagerDolby);
ENGINE_REGISTER_CLASS(TestManagerLocalNotification);
ENGINE_REGISTER_CLASS(TestManagerMail);
ENGINE_REGISTER_CLASS(TestManagerPushNotification);
ENGINE_REGISTER_CLASS(TestManagerTwitter);

namespace
{

using namespace TqPlugin;

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

// The registry's plugin of a kind; a missing one is the guarded call's error.
template <class T>
T& Plugin(T* (TqPlugins::*aGetter)() const)
{
    // The getter is a pointer to a TqPlugins member function, and T follows from its return type:
    // passing &TqPlugins::Mail yields the mail plugin. The registry is checked before the getter
    // is called on it, so both a missing registry and a missing plugin reach the throw below.
    const TqPlugins* plugins = TqPlugins::Instance();
    T* plugin = plugins != nullptr ? (plugins->*aGetter)() : nullptr;
    if (plugin == nullptr)
    {
        throw std::runtime_error("the plugin registry has no such plugin");
    }
    return *plugin;
}

// Adds the handler and passes aKeep a closure that removes it again, so a screen needs no token
// field for each event. The closure holds the event by reference, so the event must outlive it;
// the callers here pass static events of the plugin classes.
template <class... Args, class Handler>
void Watch(engine::Event<Args...>& aEvent, Handler aHandler, const std::function<void(std::function<void()>)>& aKeep)
{
    const engine::EventToken token = aEvent.Add(std::move(aHandler));
    aKeep([&aEvent, token] { aEvent.Remove(token); });
}

std::string UserDataText(const TqLocalNotification::UserData& aData)
{
    std::string text = "{";
    for (const auto& [key, value] : aData)
    {
        // The text starts as a single brace, so a size above 1 means an entry has already been
        // written and a comma is due. One pair type/Repeated gives {type: Repeated}, and empty
        // data gives {}.
        text += (text.size() > 1 ? ", " : "") + key + ": " + value;
    }
    return text + "}";
}

std::string ResultText(const std::any& aResult)
{
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a
    // result of another type falls through to the line below.
    if (const std::string* text = std::any_cast<std::string>(&aResult))
    {
        return *text;
    }
    // An empty result prints as null. Other types show just their type name, whose spelling
    // depends on the compiler, so it suits a log but not a comparison.
    return aResult.has_value() ? aResult.type().name() : "null";
}

} // namespace

const engine::ClassInfo& TestGridScreen::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestGridScreen, engine::Component>("TestGridScreen").Build();
    return info;
}

void TestGridScreen::OnEnable()
{
    engine::ImmediateGui::AddDrawer(*this);
    Subscribe();
}

void TestGridScreen::OnDisable()
{
    engine::ImmediateGui::RemoveDrawer(*this);
    // The stored closures remove the handlers added during Subscribe. The list is cleared
    // afterwards because OnEnable subscribes afresh, and a leftover closure would run again at the
    // next disable with an old token.
    for (const std::function<void()>& remove : m_unsubscribe)
    {
        remove();
    }
    m_unsubscribe.clear();
}

void TestGridScreen::OnGUI()
{
    // The derived screen supplies the grid; the back control is added here so that the screens
    // need not draw it themselves.
    DrawGrid();
    TestGrid::Back();
}

const engine::ClassInfo& TestManagerDolby::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerDolby, TestGridScreen>("TestManagerDolby").Build();
    return info;
}

void TestManagerDolby::DrawGrid()
{
    // Read without the throwing lookup, because this runs while drawing and not inside a button
    // action. A missing registry, a missing plugin and an unavailable Dolby all show as False.
    const TqPlugins* plugins = TqPlugins::Instance();
    const TqDolby* dolby = plugins != nullptr ? plugins->Dolby() : nullptr;
    TestGrid::Status(std::string("Dolby Available: ") + BoolText(dolby != nullptr && dolby->IsAvailable()));
}

const engine::ClassInfo& TestManagerLocalNotification::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerLocalNotification, TestGridScreen>("TestManagerLocalNotification")
            .Method("NotificationAction", &TestManagerLocalNotification::NotificationAction)
            .Build();
    return info;
}

void TestManagerLocalNotification::Subscribe()
{
    Watch(
        TqLocalNotification::OnLocalNotificationReceivedEvent,
        [](const TqLocalNotification::UserData& aData) {
            engine::Log::Info("Local notification received - User Info: " + UserDataText(aData));
        },
        [this](std::function<void()> aRemove) { OnDisableRemove(std::move(aRemove)); });
}

void TestManagerLocalNotification::DrawGrid()
{
    TestGrid::Button(0, 0, "Notification After 5 Seconds", [] {
        Plugin(&TqPlugins::LocalNotification)
            .ScheduleAfterSeconds(5, "Test Message", "NotificationAction", {{"type", "Repeated"}});
    });
    TestGrid::Button(0, 1, "Cancel All Notifications",
                     [] { Plugin(&TqPlugins::LocalNotification).CancelAllNotification(); });
    TestGrid::Status("Notification Action Counter: " + std::to_string(counter));
}

const engine::ClassInfo& TestManagerMail::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TestManagerMail, TestGridScreen>("TestManagerMail")
                                              .Field("imageUrl", &TestManagerMail::imageUrl)
                                              .Build();
    return info;
}

void TestManagerMail::Subscribe()
{
    // Shared by the subscriptions below; it hands each removal closure to OnDisableRemove, so the
    // handlers do not stay on the static events after the screen is disabled.
    const auto keep = [this](std::function<void()> aRemove) { OnDisableRemove(std::move(aRemove)); };
    Watch(
        TqMail::OnEmailSharedSucceededEvent, [] { engine::Log::Info("Email share succeeded."); }, keep);
    Watch(
        TqMail::OnEmailSharedFailedEvent,
        [](const std::string& aError) { engine::Log::Error("Email share failed - Error: " + aError); }, keep);
}

void TestManagerMail::DrawGrid()
{
    TestGrid::Button(0, 0, "Share Post", [] { Plugin(&TqPlugins::Mail).SharePost("Test Subject", "Test Message"); });
    // Captures this so that imageUrl is read when the action runs; the other texts are fixed.
    TestGrid::Button(0, 1, "Share Image Post", [this] {
        Plugin(&TqPlugins::Mail).ShareImagePost("Test Subject", "Test Message", imageUrl, "Test Image");
    });
}

const engine::ClassInfo& TestManagerPushNotification::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerPushNotification, TestGridScreen>("TestManagerPushNotification").Build();
    return info;
}

void TestManagerPushNotification::DrawGrid()
{
    TestGrid::Button(0, 0, "Register", [] { Plugin(&TqPlugins::PushNotification).Register(); });
}

const engine::ClassInfo& TestManagerTwitter::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TestManagerTwitter, TestGridScreen>("TestManagerTwitter")
                                              .Field("imageUrl", &TestManagerTwitter::imageUrl)
                                              .Build();
    return info;
}

void TestManagerTwitter::Subscribe()
{
    const auto keep = [this](std::function<void()> aRemove) { OnDisableRemove(std::move(aRemove)); };
    Watch(
        TqTwitter::OnTwitterInitializedEvent, [] { engine::Log::Info("Twitter successfully initialized"); }, keep);
    Watch(
        TqTwitter::OnLoginSucceededEvent,
        [](const std::string& aUser) { engine::Log::Info("Twitter login succeeded - Username: " + aUser); }, keep);
    Watch(
        TqTwitter::OnLoginFailedEvent,
        [](const std::string& aError) { engine::Log::Error("Twitter login failed: " + aError); }, keep);
    // The result arrives as std::any, so ResultText turns it into something printable before it is
    // logged.
    Watch(
        TqTwitter::OnRequestDidFinishEvent,
        [](const std::any& aResult) { engine::Log::Info("On request did finish - Result: " + ResultText(aResult)); },
        keep);
    Watch(
        TqTwitter::OnRequestDidFailEvent,
        [](const std::string& aError) { engine::Log::Error("On request did fail - Error: " + aError); }, keep);
}

void TestManagerTwitter::DrawGrid()
{
    TestGrid::Button(0, 0, "Initialize", [] {
        const PluginDatabase* database = PluginDatabase::Instance();
        // The keys come from the plugin configuration, so its absence is reported before the
        // Twitter plugin is looked up or initialised.
        if (database == nullptr)
        {
            throw std::runtime_error("no plugin configuration");
        }
        Plugin(&TqPlugins::Twitter).Init(database->Twitter().ConsumerKey(), database->Twitter().ConsumerSecret());
    });
    TestGrid::Button(0, 1, "Login", [] { Plugin(&TqPlugins::Twitter).Login(); });
    TestGrid::Button(0, 2, "Logout", [] { Plugin(&TqPlugins::Twitter).Logout(); });
    TestGrid::Button(1, 0, "Perform Get Request", [] { Plugin(&TqPlugins::Twitter).PostStatusUpdate("Test Message"); });
    TestGrid::Button(1, 1, "Text Post", [] {
        // The lambda captures nothing, so count has static storage and keeps its value between
        // clicks. With count at 3, the click posts "Test Message 3" and leaves 4. The number is
        // taken before the plugin lookup, so a click that fails there still uses one up.
        const int number = count++;
        Plugin(&TqPlugins::Twitter).PostStatusUpdate("Test Message " + std::to_string(number));
    });
    TestGrid::Button(1, 2, "Image Post",
                     [this] { Plugin(&TqPlugins::Twitter).PerformImagePostRequest("Test Message", imageUrl); });
    // As on the Dolby screen, the status avoids the throwing lookup, so the line can be drawn
    // without a Twitter plugin.
    const TqPlugins* plugins = TqPlugins::Instance();
    const TqTwitter* twitter = plugins != nullptr ? plugins->Twitter() : nullptr;
    TestGrid::Status(std::string("Twitter Logged In: ") + BoolText(twitter != nullptr && twitter->IsLoggedIn()));
}
