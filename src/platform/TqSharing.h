#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include "platform/TqDelayedAnswers.h"
#include "platform/TqPluginBase.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

// The score-sharing services: a short post to the social network and the system's e-mail
// composer. The bases only log that the platform lacks them; the headless platform's
// services answer as their script says.
namespace TqPlugin
{

class TqTwitter : public TqPluginBase
{
    ENGINE_CLASS(TqTwitter)

public:
    static inline engine::Event<> OnTwitterInitializedEvent;
    static inline engine::Event<const std::string&> OnLoginSucceededEvent;
    static inline engine::Event<const std::string&> OnLoginFailedEvent;
    static inline engine::Event<const std::any&> OnRequestDidFinishEvent;
    static inline engine::Event<const std::string&> OnRequestDidFailEvent;

    // The keys are credentials: never echoed, never kept.
    virtual void Init(const std::string& aConsumerKey, const std::string& aConsumerSecret);
    virtual void Login() { EmptyMethod(); }
    virtual void Logout() { EmptyMethod(); }
    virtual bool IsLoggedIn() const { return false; }
    virtual void PostStatusUpdate(const std::string& /*aMessage*/) { EmptyMethod(); }
    virtual void PerformImagePostRequest(const std::string& /*aMessage*/, const std::string& /*aImagePath*/)
    {
        EmptyMethod();
    }
};

class TqMail : public TqPluginBase
{
    ENGINE_CLASS(TqMail)

public:
    static inline engine::Event<> OnEmailSharedSucceededEvent;
    static inline engine::Event<const std::string&> OnEmailSharedFailedEvent;

    virtual void SharePost(const std::string& /*aSubject*/, const std::string& /*aMessage*/) { EmptyMethod(); }
    virtual void ShareImagePost(const std::string& /*aSubject*/, const std::string& /*aMessage*/,
                                const std::string& /*aImagePath*/, const std::string& /*aImageCaption*/)
    {
        EmptyMethod();
    }
};

// How the headless sharing services answer (Resources/Platform/HeadlessSharing.json).
class TqSharingScript : public engine::Asset
{
    ENGINE_CLASS(TqSharingScript)

public:
    static constexpr std::string_view RESOURCE_PATH = "Platform/HeadlessSharing";
    static constexpr const char* SUCCESS = "success";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* NEVER = "never";

    // Copies the project's script into aInto; a missing one leaves the defaults with one
    // log line.
    static void Load(TqSharingScript& aInto);

    // Seconds of unscaled time before each answer.
    float answerDelay = 0.5f;
    // Each outcome is "success", "fail" or "never" (the player closed the view).
    std::string mail = SUCCESS;
    std::string signIn = SUCCESS;
    std::string post = SUCCESS;
    // The account name a sign-in answers with.
    std::string userName;
};

// The composer opens with no recipient; the player sends the mail or gives up, and the
// composer says which once it closes.
class TqMailAndroid : public TqMail
{
    ENGINE_CLASS(TqMailAndroid)

public:
    bool IsImplemented() const override { return true; }
    void Start() override;
    void Update() override;
    void SharePost(const std::string& aSubject, const std::string& aMessage) override;
    // The composer with the image attached; it answers as for a plain mail.
    void ShareImagePost(const std::string& aSubject, const std::string& aMessage, const std::string& aImagePath,
                        const std::string& aImageCaption) override;

    // Read on first use; tests and tools may change it.
    TqSharingScript& Script();

private:
    void Compose(std::string aRequest);

    TqSharingScript m_script;
    bool m_scriptRead = false;
    TqDelayedAnswers m_pending;
};

// A headless account: sign-in and posts answer after the script's delay; the session
// lasts as long as the process, so no token is ever stored.
class TqTwitterAndroid : public TqTwitter
{
    ENGINE_CLASS(TqTwitterAndroid)

public:
    bool IsImplemented() const override { return true; }
    void Start() override;
    void Update() override;
    void Init(const std::string& aConsumerKey, const std::string& aConsumerSecret) override;
    void Login() override;
    void Logout() override;
    bool IsLoggedIn() const override { return m_loggedIn; }
    void PostStatusUpdate(const std::string& aMessage) override;
    // A post with the image: it answers as a status update does.
    void PerformImagePostRequest(const std::string& aMessage, const std::string& aImagePath) override;

    // Read on first use; tests and tools may change it.
    TqSharingScript& Script();

private:
    void Later(std::function<void()> aAnswer);
    void Post(std::string aRequest, const std::string& aMessage);

    TqSharingScript m_script;
    bool m_scriptRead = false;
    TqDelayedAnswers m_pending;
    bool m_loggedIn = false;
};

} // namespace TqPlugin
