#include "engine/device/AndroidJava.h"

#include "engine/device/DeviceInfo.h"

#include <gtest/gtest.h>

using engine::AndroidBridge;
using engine::AndroidJavaClass;
using engine::AndroidJavaException;
using engine::AndroidJavaObject;

namespace
{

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
    config.SetInt("navigationHidden", 2);
    EXPECT_EQ(settings.GetObject("config").GetInt("navigationHidden"), 2) << "handles share the object";

    EXPECT_THROW(AndroidJavaClass("org.example.Missing"), AndroidJavaException);
    EXPECT_THROW(settings.CallBool("isReady"), AndroidJavaException);
    EXPECT_THROW(AndroidJavaObject().GetInt("x"), AndroidJavaException);
    config.SetFailing("navigationHidden", "dead object");
    EXPECT_THROW(config.GetInt("navigationHidden"), AndroidJavaException);
    config.SetFailing("navigationHidden", "");
    EXPECT_EQ(config.GetInt("navigationHidden"), 2);
}

TEST(AndroidJava, TheEnginePlayerClassExistsOnAndroidOnly)
{
    BridgeReset reset;
    EXPECT_THROW(AndroidJavaClass(AndroidBridge::PLAYER_CLASS), AndroidJavaException);
    engine::DeviceInfo::Set({"Pixel 7", "Google", true});
    const AndroidJavaClass player(AndroidBridge::PLAYER_CLASS);
    const AndroidJavaObject activity = player.GetObject("currentActivity");
    EXPECT_TRUE(activity.CallBool("hasWindowFocus"));
    EXPECT_EQ(activity.CallObject("getResources").CallObject("getConfiguration").GetInt("navigationHidden"), 2);
    AndroidBridge::SetNavigationHidden(1);
    EXPECT_EQ(AndroidBridge::CurrentConfiguration().GetInt("navigationHidden"), 1);
}
