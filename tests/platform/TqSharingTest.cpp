#include "platform/TqSharing.h"

#include "PlatformWorld.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TqPlugin;

namespace
{

// What the sharing services told the screens, in order.
struct Heard
{
    // The handlers capture this object's address, so it must stay where it was built and not be
    // copied. A failed request adds its own error text as the line, while failed mail and failed
    // sign-in drop theirs for a fixed one.
    Heard()
    {
        TqMail::OnEmailSharedSucceededEvent.Add([this] { lines.push_back("mail sent"); });
        TqMail::OnEmailSharedFailedEvent.Add([this](const std::string&) { lines.push_back("mail failed"); });
        TqTwitter::OnLoginSucceededEvent.Add([this](const std::string& aUser) { lines.push_back("in " + aUser); });
        TqTwitter::OnLoginFailedEvent.Add([this](const std::string&) { lines.push_back("sign-in failed"); });
        TqTwitter::OnRequestDidFinishEvent.Add([this](const std::any&) { lines.push_back("posted"); });
        TqTwitter::OnRequestDidFailEvent.Add([this](const std::string& aError) { lines.push_back(aError); });
    }
    // Clearing keeps the static events from calling into a destroyed object. It empties each event
    // completely, so a handler added by anyone else goes too.
    ~Heard()
    {
        TqMail::OnEmailSharedSucceededEvent.Clear();
        TqMail::OnEmailSharedFailedEvent.Clear();
        TqTwitter::OnLoginSucceededEvent.Clear();
        TqTwitter::OnLoginFailedEvent.Clear();
        TqTwitter::OnRequestDidFinishEvent.Clear();
        TqTwitter::OnRequestDidFailEvent.Clear();
    }
    std::vector<std::string> lines;
};

} // namespace

TEST(TqSharingTest, TheHeadlessServicesAnswerAfterTheirDelayAsScripted)
{
    struct Case
    {
        const char* outcome;
        std::vector<std::string> heard;
    };
    // The first line is the refusal of the post made before signing in. With "never", mail and
    // sign-in raise no event at all, which leaves just the two refused posts.
    const Case cases[] = {
        {"success", {"Not signed in.", "mail sent", "in PowderHound", "posted"}},
        {"fail", {"Not signed in.", "mail failed", "sign-in failed", "Not signed in."}},
        {"never", {"Not signed in.", "Not signed in."}},
    };
    for (const Case& entry : cases)
    {
        // The world is declared before the listener, so the listener is destroyed first and its
        // handlers are gone before the world is torn down.
        test::PlatformWorld platform;
        TqPlugins& registry = platform.Registry();
        auto& mail = dynamic_cast<TqMailAndroid&>(*registry.Mail());
        auto& twitter = dynamic_cast<TqTwitterAndroid&>(*registry.Twitter());
        mail.Script().mail = entry.outcome;
        twitter.Script().signIn = entry.outcome;
        Heard heard;
        twitter.PostStatusUpdate("too early");
        mail.SharePost("subject", "body");
        // The refused post is held back too: after 0.1 seconds nothing has been heard, and by 1.1
        // seconds both the refusal and the mail's answer are due.
        platform.Wait(0.1f);
        EXPECT_TRUE(heard.lines.empty()) << "nothing before the delay";
        platform.Wait(1.0f);
        twitter.Login();
        platform.Wait(1.0f);
        EXPECT_EQ(twitter.IsLoggedIn(), std::string(entry.outcome) == "success");
        twitter.PostStatusUpdate("a run");
        platform.Wait(1.0f);
        EXPECT_EQ(heard.lines, entry.heard) << entry.outcome;
        twitter.Logout();
        EXPECT_FALSE(twitter.IsLoggedIn());
    }
}

TEST(TqSharingTest, TheApplicationKeysAreNeverLogged)
{
    test::PlatformWorld platform;
    TqPlugins& registry = platform.Registry();
    registry.Twitter()->Init("consumer-key-1234", "consumer-secret-5678");
    // Finding this notice shows that Init logged something and that the log was captured; without
    // it, the two absence checks would pass on an empty log.
    EXPECT_TRUE(platform.Logs().Contains("Twitter application keys given"));
    EXPECT_FALSE(platform.Logs().Contains("consumer-key-1234"));
    EXPECT_FALSE(platform.Logs().Contains("consumer-secret-5678"));
}
