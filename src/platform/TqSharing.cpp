/*
 * Stands in for the e-mail composer and the Twitter account by recording each request and
 * answering it as a script asset says. A request is recorded first, then its scripted outcome is
 * looked up, and a success or failure event is queued for a later time. The queued answers run
 * from each plugin's Update, so events are not raised inside the call that asked for them. Posting
 * also depends on the signed-in state, which a successful login answer sets and Logout clears.
 */
#include "platform/TqSharing.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"

#include "platform/TqServicePlugins.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_CLASS(TqPlugin::TqTwitter);
ENGINE_REGISTER_CLASS(TqPlugin::TqMail);
ENGINE_REGISTER_CLASS(TqPlugin::TqMailAndroid);
ENGINE_REGISTER_CLASS(TqPlugin::TqTwitterAndroid);
ENGINE_REGISTER_CLASS(TqPlugin::TqSharingScript);

namespace TqPlugin
{

namespace
{

// These texts are passed to the listeners of the failure events as the reason.
constexpr const char* MAIL_FAILED = "The e-mail could not be sent.";
constexpr const char* POST_FAILED = "The post was refused.";
constexpr const char* NOT_SIGNED_IN = "Not signed in.";
constexpr const char* SIGN_IN_FAILED = "Sign-in refused.";

enum class Outcome
{
    Success,
    Fail,
    // No event follows at all, so a caller waiting for an answer keeps waiting.
    Never,
};

// Turns a scripted word into an outcome. The comparison is exact, so a word in other letter case
// counts as unknown; aWhat only names the script entry in the warning.
Outcome OutcomeOf(const std::string& aScripted, const char* aWhat)
{
    if (aScripted == TqSharingScript::SUCCESS)
    {
        return Outcome::Success;
    }
    if (aScripted == TqSharingScript::NEVER)
    {
        return Outcome::Never;
    }
    // An unknown word is treated as a failure but warned about, so a typing error in the script
    // can be told from an intended failure.
    if (aScripted != TqSharingScript::FAIL)
    {
        engine::Log::Warning(std::string("Sharing script: unknown ") + aWhat + " outcome \"" + aScripted +
                             "\"; it fails");
    }
    return Outcome::Fail;
}

void ReadScriptOnce(TqSharingScript& aScript, bool& aRead)
{
    if (!aRead)
    {
        // Set before loading, so a missing script is looked for and logged once per flag, not on
        // every access.
        aRead = true;
        TqSharingScript::Load(aScript);
    }
}

} // namespace

const engine::ClassInfo& TqTwitter::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqTwitter, TqPluginBase>("TqPlugin.TqTwitter").Build();
    return info;
}

const engine::ClassInfo& TqMail::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqMail, TqPluginBase>("TqPlugin.TqMail").Build();
    return info;
}

const engine::ClassInfo& TqMailAndroid::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqMailAndroid, TqMail>("TqPlugin.TqMailAndroid").Build();
    return info;
}

const engine::ClassInfo& TqTwitterAndroid::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqTwitterAndroid, TqTwitter>("TqPlugin.TqTwitterAndroid").Build();
    return info;
}

const engine::ClassInfo& TqSharingScript::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSharingScript, engine::Asset>("TqPlugin.TqSharingScript")
            .Field("answerDelay", &TqSharingScript::answerDelay)
            .Field("mail", &TqSharingScript::mail)
            .Field("signIn", &TqSharingScript::signIn)
            .Field("post", &TqSharingScript::post)
            .Field("userName", &TqSharingScript::userName)
            .Build();
    return info;
}

// Copies the asset's values into aInto, so the caller does not hold on to the loaded asset. When
// the asset is missing, aInto keeps the values it came with.
void TqSharingScript::Load(TqSharingScript& aInto)
{
    const TqSharingScript* script = engine::Resources::Load<TqSharingScript>(RESOURCE_PATH);
    if (script == nullptr)
    {
        engine::Log::Error("Sharing script missing: Resources/" + std::string(RESOURCE_PATH) +
                           ".json; every share succeeds");
        return;
    }
    // A delay of -2, NaN or infinity becomes 0, while 1.5 stays 1.5. An infinite delay would put
    // the answer at a time that is never reached.
    aInto.answerDelay = std::isfinite(script->answerDelay) ? std::max(0.0f, script->answerDelay) : 0.0f;
    aInto.mail = script->mail;
    aInto.signIn = script->signIn;
    aInto.post = script->post;
    aInto.userName = script->userName;
}

void TqTwitter::Init(const std::string& /*aConsumerKey*/, const std::string& /*aConsumerSecret*/)
{
    EmptyMethod();
}

// The script is read on first use, not at start-up, and reused by later calls.
TqSharingScript& TqMailAndroid::Script()
{
    ReadScriptOnce(m_script, m_scriptRead);
    return m_script;
}

void TqMailAndroid::Start()
{
    engine::Log::Info("<color=green>" + GetClass().Name() + " Module Initialized!</color>");
}

void TqMailAndroid::Update()
{
    // Queued answers run here, so their events are raised on the thread that calls Update, and
    // none arrive while Update is not being called.
    m_pending.RunDue(engine::Time::UnscaledTime());
}

void TqMailAndroid::SharePost(const std::string& aSubject, const std::string& aMessage)
{
    Compose("e-mail composer: subject \"" + aSubject + "\", body \"" + aMessage + "\"");
}

void TqMailAndroid::ShareImagePost(const std::string& aSubject, const std::string& aMessage,
                                   const std::string& aImagePath, const std::string& aImageCaption)
{
    Compose("e-mail composer: subject \"" + aSubject + "\", body \"" + aMessage + "\", image \"" + aImagePath +
            "\" (\"" + aImageCaption + "\")");
}

// Both share calls end here, with or without an image. The request is recorded before the outcome
// is known, so a request scripted to get no answer still appears in the list.
void TqMailAndroid::Compose(std::string aRequest)
{
    TqHeadlessServices::Record(std::move(aRequest));
    const Outcome outcome = OutcomeOf(Script().mail, "mail");
    if (outcome == Outcome::Never)
    {
        return;
    }
    // With a call at 10 s and answerDelay 0.5, the answer is due at 10.5 s. The outcome is
    // captured by value and fixed now, so it does not depend on this function's locals when it
    // runs.
    m_pending.Add(engine::Time::UnscaledTime() + Script().answerDelay, [outcome] {
        if (outcome == Outcome::Success)
        {
            OnEmailSharedSucceededEvent.Raise();
        }
        else
        {
            OnEmailSharedFailedEvent.Raise(MAIL_FAILED);
        }
    });
}

TqSharingScript& TqTwitterAndroid::Script()
{
    ReadScriptOnce(m_script, m_scriptRead);
    return m_script;
}

void TqTwitterAndroid::Start()
{
    engine::Log::Info("<color=green>" + GetClass().Name() + " Module Initialized!</color>");
}

void TqTwitterAndroid::Update()
{
    m_pending.RunDue(engine::Time::UnscaledTime());
}

// Queues an answer on the unscaled clock. The callback runs after the caller has returned, so it
// must own what it uses and not refer to the caller's locals or arguments.
void TqTwitterAndroid::Later(std::function<void()> aAnswer)
{
    m_pending.Add(engine::Time::UnscaledTime() + Script().answerDelay, std::move(aAnswer));
}

// The headless account needs no application keys; only whether they were given is told.
void TqTwitterAndroid::Init(const std::string& aConsumerKey, const std::string& aConsumerSecret)
{
    const bool given = !aConsumerKey.empty() && !aConsumerSecret.empty();
    engine::Log::Info(std::string("Twitter application keys ") + (given ? "given" : "missing"));
}

void TqTwitterAndroid::Login()
{
    TqHeadlessServices::Record("Twitter sign-in");
    switch (OutcomeOf(Script().signIn, "sign-in"))
    {
        case Outcome::Success:
            // The user name is copied now, but the account counts as signed in only when this
            // answer runs; a post made before then is refused. The flag is set before the event,
            // so a listener can post straight from its handler.
            Later([this, user = Script().userName] {
                m_loggedIn = true;
                OnLoginSucceededEvent.Raise(user);
            });
            break;
        case Outcome::Fail:
            Later([] { OnLoginFailedEvent.Raise(SIGN_IN_FAILED); });
            break;
        case Outcome::Never:
            break;
    }
}

// Takes effect at once: no request is recorded and no event is raised.
void TqTwitterAndroid::Logout()
{
    m_loggedIn = false;
}

void TqTwitterAndroid::PostStatusUpdate(const std::string& aMessage)
{
    Post("Twitter status update: \"" + aMessage + "\"", aMessage);
}

void TqTwitterAndroid::PerformImagePostRequest(const std::string& aMessage, const std::string& aImagePath)
{
    Post("Twitter image post: \"" + aMessage + "\", image \"" + aImagePath + "\"", aMessage);
}

void TqTwitterAndroid::Post(std::string aRequest, const std::string& aMessage)
{
    TqHeadlessServices::Record(std::move(aRequest));
    // The state is tested at the time of the call, not when the answer falls due. The refusal
    // comes before the script's post entry is consulted, so even a post scripted to get no answer
    // fails here with a reason.
    if (!m_loggedIn)
    {
        Later([] { OnRequestDidFailEvent.Raise(NOT_SIGNED_IN); });
        return;
    }
    switch (OutcomeOf(Script().post, "post"))
    {
        case Outcome::Success:
            // The message is copied into the callback because aMessage is a reference that may be
            // gone by then. Listeners receive it wrapped in std::any and must take it out as
            // std::string.
            Later([message = aMessage] { OnRequestDidFinishEvent.Raise(std::any(message)); });
            break;
        case Outcome::Fail:
            Later([] { OnRequestDidFailEvent.Raise(POST_FAILED); });
            break;
        case Outcome::Never:
            break;
    }
}

} // namespace TqPlugin
