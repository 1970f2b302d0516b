/*
 * Checks the C++ model of Java classes and objects: values and methods are registered on an
 * AndroidJavaObject, published by class name through AndroidBridge, and read back through
 * AndroidJavaClass or NewObject. A name that was not registered, or an answer of another type than
 * the one asked for, throws AndroidJavaException. The bridge and DeviceInfo hold static state that
 * outlives a test, so each test opens with a BridgeReset.
 */
#include "engine/device/AndroidJava.h"

#include "engine/device/DeviceInfo.h"

#include <gtest/gtest.h>

using engine::AndroidBridge;
using engine::AndroidJavaClass;
using engine::AndroidJavaException;
using engine::AndroidJavaObject;

namespace
{

// Declare it first in a test: it is then destroyed last, and it still cleans up when a failed
// ASSERT or an exception leaves the test early.
struct BridgeReset
{
    ~BridgeReset()
    {
        AndroidBridge::Reset();
        engine::DeviceInfo::Reset();
    }
};

} // namespace

TEST(AndroidJava, AnswersWhatWasSetAndFailsLoudlyOtherwise)
{
    BridgeReset reset;
    AndroidJavaObject statics = AndroidJavaObject::Make();
    AndroidJavaObject config = AndroidJavaObject::Make();
    config.SetInt("navigationHidden", 1);
    statics.SetObject("config", config);
    AndroidBridge::DefineClass("org.example.Settings", statics);

    const AndroidJavaClass settings("org.example.Settings");
    EXPECT_EQ(settings.GetObject("config").GetInt("navigationHidden"), 1);
    // Changed through the local handle after the class was published. The class must show the 2,
    // because SetObject keeps a handle to the same object and not a snapshot of it.
    config.SetInt("navigationHidden", 2);
    EXPECT_EQ(settings.GetObject("config").GetInt("navigationHidden"), 2) << "handles share the object";

    EXPECT_THROW(AndroidJavaClass("org.example.Missing"), AndroidJavaException);
    EXPECT_THROW(settings.CallBool("isReady"), AndroidJavaException);
    // A default constructed handle refers to no object, unlike one from Make.
    EXPECT_THROW(AndroidJavaObject().GetInt("x"), AndroidJavaException);
    config.SetFailing("navigationHidden", "dead object");
    EXPECT_THROW(config.GetInt("navigationHidden"), AndroidJavaException);
    config.SetFailing("navigationHidden", "");
    EXPECT_EQ(config.GetInt("navigationHidden"), 2);
}

TEST(AndroidJava, TheEnginePlayerClassExistsOnAndroidOnly)
{
    BridgeReset reset;
    // Has to run before the Set below, since the player class appears once the device facts say
    // Android.
    EXPECT_THROW(AndroidJavaClass(AndroidBridge::PLAYER_CLASS), AndroidJavaException);
    engine::DeviceInfo::Set({"Pixel 7", "Google", true});
    const AndroidJavaClass player(AndroidBridge::PLAYER_CLASS);
    const AndroidJavaObject activity = player.GetObject("currentActivity");
    EXPECT_TRUE(activity.CallBool("hasWindowFocus"));
    EXPECT_EQ(activity.CallObject("getResources").CallObject("getConfiguration").GetInt("navigationHidden"), 2);
    AndroidBridge::SetNavigationHidden(1);
    EXPECT_EQ(AndroidBridge::CurrentConfiguration().GetInt("navigationHidden"), 1);
}

TEST(AndroidJava, MethodsAnswerByArgumentsAndTheUiThreadRunsWhenPumped)
{
    BridgeReset reset;
    AndroidJavaObject plugin = AndroidJavaObject::Make();
    plugin.SetAnswer("DeviceModel", std::string("AFTMM"));
    // 1 << 33 is 8589934592, too large for 32 bits, so narrowing on the way to CallLong would
    // show. The shift must start from a 64-bit 1.
    plugin.SetAnswer("GetSystemAvailableMemory", std::int64_t{1} << 33);
    plugin.SetMethod("CheckApplicationPermission",
                     [](const engine::JavaArgs& aArgs) { return engine::JavaValue(aArgs.at(0) == "granted"); });
    EXPECT_EQ(plugin.CallString("DeviceModel"), "AFTMM");
    EXPECT_EQ(plugin.CallLong("GetSystemAvailableMemory"), std::int64_t{1} << 33);
    EXPECT_TRUE(plugin.CallBool("CheckApplicationPermission", {"granted"}));
    EXPECT_FALSE(plugin.CallBool("CheckApplicationPermission", {"other"}));
    EXPECT_THROW(plugin.CallInt("DeviceModel"), AndroidJavaException) << "a string is no int";
    EXPECT_THROW(plugin.CallString("Missing"), AndroidJavaException);
    // The wrongly typed CallInt is logged too, as the second DeviceModel(), while the call to the
    // unregistered method leaves no entry.
    EXPECT_EQ(plugin.CallLog(), (std::vector<std::string>{"DeviceModel()", "GetSystemAvailableMemory()",
                                                          "CheckApplicationPermission(granted)",
                                                          "CheckApplicationPermission(other)", "DeviceModel()"}));

    struct Listener : engine::AndroidJavaProxy
    {
        void Invoke(std::string_view aMethod, const engine::JavaArgs& aArgs) override
        {
            heard = std::string(aMethod) + ":" + aArgs.at(0);
        }
        std::string heard;
    };
    AndroidBridge::DefineConstructor("org.example.Requester", [](const engine::JavaArgs&, auto aListener) {
        // Calls back while the constructor is still running, so the listener has heard it before
        // NewObject returns.
        aListener->Invoke("onComplete", {"true"});
        return AndroidJavaObject::Make();
    });
    auto listener = std::make_shared<Listener>();
    int ran = 0;
    AndroidBridge::RunOnUiThread([&] {
        ran += AndroidBridge::NewObject("org.example.Requester", {}, listener).IsNull() ? 0 : 1;
        // Runs in the second pass, after the outer lambda has returned. The reference stays valid
        // because ran belongs to the test body.
        AndroidBridge::RunOnUiThread([&] { ++ran; });
    });
    EXPECT_EQ(ran, 0) << "nothing runs until the UI thread does";
    EXPECT_EQ(AndroidBridge::RunUiThreadTasks(), 1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(listener->heard, "onComplete:true");
    EXPECT_EQ(AndroidBridge::RunUiThreadTasks(), 1) << "a task posted by a task runs on the next pass";
    EXPECT_EQ(ran, 2);
    EXPECT_THROW(AndroidBridge::NewObject("org.example.Missing", {}), AndroidJavaException);
}
