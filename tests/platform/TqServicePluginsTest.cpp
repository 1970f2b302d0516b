/*
 * Checks the service plugins, which record a request or log an error in place of a real service,
 * and the deep links, which try an app address before a web address. Requests go in through the
 * registry or the link singleton, and the results are read from the recorded requests, the
 * captured log and the last opened address.
 */
#include "platform/TqServicePlugins.h"

#include "engine/scene/Engine.h"

#include "PlatformWorld.h"
#include "platform/TqApplication.h"
#include "platform/TqDeepLinks.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>

using namespace TqPlugin;
using Social = TqApplication::eSocialPlatform;

TEST(TqServicePluginsTest, TheAndroidServicesRecordTheirRequestsAndTheOthersAnswerNeutrally)
{
    test::PlatformWorld platform;
    platform.UseDevice("phone");
    TqPlugins& registry = platform.Registry();
    registry.MarketUserReview()->AskForUserReview("Rate us", "Enjoying the ride?", "https://example.com/app");
    registry.MarketUserReview()->AskForUserReviewNative();
    // The registry hands mail out as a more general type, and this cast is unchecked, so it relies
    // on the phone's mail plugin being a TqMail.
    static_cast<TqMail&>(*registry.Mail()).SharePost("My run", "<b>12,400</b> points");
    // Three calls leave two entries. The native review prompt records nothing, and the three calls
    // together log one error.
    EXPECT_EQ(TqHeadlessServices::Requests(),
              (std::vector<std::string>{"review prompt: \"Rate us\" \"Enjoying the ride?\", Google Play",
                                        "e-mail composer: subject \"My run\", body \"<b>12,400</b> points\""}));
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Not implemented on this platform."), 1);

    TqRecorder& recorder = *registry.Recorder();
    // Enabled is a stored switch that is independent of support: it reads back true on a device
    // where recording is unsupported.
    recorder.SetEnabled(true);
    EXPECT_TRUE(recorder.Enabled());
    EXPECT_FALSE(recorder.IsSupported());
    EXPECT_FALSE(recorder.IsBlackListedDevice("Moto E"));
    EXPECT_FALSE(registry.MediaPlaylist()->IsDeviceMusicPlaying());
    EXPECT_FALSE(registry.LocalNotification()->CancelNotification("daily"));
    registry.Alert()->showAlertWithTitleMessageAndButton("Title", "Text", "OK");
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "TqAlert: not implemented"), 1);
}

TEST(TqServicePluginsTest, ASocialLinkOpensTheAppAndFallsBackToTheWebUnlessTheAppTookTheFocus)
{
    test::PlatformWorld platform;
    TqDeepLinks& links = *TqDeepLinks::Instance();
    links.SetSocialLinks(Social::youtube, {"youtube://channel/snow", "https://youtube.example/snow"});
    // A second pair for the same platform is refused with an error and the first pair stays, which
    // is why the addresses opened below are the first ones.
    links.SetSocialLinks(Social::youtube, {"youtube://other", "https://other.example"});
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Platform deep links already loaded.youtube"), 1);
    links.OpenSocialLink(Social::discord);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "no deep links loaded for platform : discord"), 1);

    links.OpenSocialLink(Social::youtube);
    EXPECT_EQ(TqApplication::LastOpenedURL(), "youtube://channel/snow");
    platform.Wait(1.5f);
    EXPECT_EQ(TqApplication::LastOpenedURL(), "https://youtube.example/snow") << "the app did not open";

    // The last address is now the web one, so reading the app address at the end shows two things:
    // the app link was opened again, and losing the focus within the wait cancelled the web
    // fallback.
    links.OpenSocialLink(Social::youtube);
    links.OnApplicationFocus(false);
    platform.Wait(1.5f);
    EXPECT_EQ(TqApplication::LastOpenedURL(), "youtube://channel/snow") << "the app took the focus";
}
