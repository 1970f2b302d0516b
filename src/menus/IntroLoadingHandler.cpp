/*
 * Takes the game from launch to the main menu through a small state machine that Update drives. It
 * starts the plugins, waits a minimum time, then polls the game network and the store until both
 * have settled or a timeout passes, and goes on through GDPRLoading to loadGame. Login events
 * arrive alongside the polling and share its m_isGameNetworkLoaded flag, so either route can end
 * the wait. A plugin that fails or never answers delays the start but does not stop it.
 */
#include "menus/IntroLoadingHandler.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "platform/DEVICE.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/UIOverscan.h"
#include "ui/Utils.h"

ENGINE_REGISTER_CLASS(IntroLoadingHandler);

using TqPlugin::TqGameNetwork;
using TqPlugin::TqPattern::TqState;
using LoginState = TqGameNetwork::eGameNetworkLoginState;

namespace
{

// Yields null while there is no plugin registry, so callers test the result before using it.
TqGameNetwork* GameNetwork()
{
    const TqPlugin::TqPlugins* registry = TqPlugin::TqPlugins::Instance();
    return registry != nullptr ? registry->GameNetwork() : nullptr;
}

TqPlugin::TqIAP* Store()
{
    const TqPlugin::TqPlugins* registry = TqPlugin::TqPlugins::Instance();
    return registry != nullptr ? registry->IAP() : nullptr;
}

} // namespace

const engine::ClassInfo& IntroLoadingHandler::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<IntroLoadingHandler, UIController>("IntroLoadingHandler")
                                              .Field("m_gdpr", &IntroLoadingHandler::m_gdpr)
                                              .Build();
    return info;
}

void IntroLoadingHandler::Awake()
{
    templateName = LAYOUT_PREFIX;
    // The panel is switched off before the base Awake, so it is hidden from the beginning.
    if (UIGDPR* gdpr = m_gdpr.Get())
    {
        gdpr->GetSceneObject().SetActive(false);
    }
    UIController::Awake();
}

void IntroLoadingHandler::Start()
{
    UIController::Start();
    if (UIOverscan::DeviceHasOverscan())
    {
        AdaptElementsForTV();
    }
    // The states are registered before SetState at the end enters the first one. Each takes an
    // entry function and, where it has to wait for something, one that runs on updates; the
    // lambdas hold this, so the machine must not outlive the handler.
    m_stateMachine.AddState(eUIState::loadPlugins,
                            TqState([this] { InitLoadPlugins(); }, [this] { UpdateLoadPlugins(); }));
    m_stateMachine.AddState(eUIState::validatePlugins,
                            TqState([this] { InitValidatePlugins(); }, [this] { UpdateValidatePlugins(); }));
    m_stateMachine.AddState(eUIState::GDPRLoading,
                            TqState([this] { InitGDPRLoading(); }, [this] { UpdateGDPRLoading(); }));
    m_stateMachine.AddState(eUIState::GDPRShowing,
                            TqState([this] { InitGDPRShowing(); }, [this] { UpdateGDPRShowing(); }));
    // Has no update function: the scene load is requested on entry and not repeated.
    m_stateMachine.AddState(eUIState::loadGame, TqState([this] { InitLoadGame(); }));
    m_stateMachine.SetState(eUIState::loadPlugins);
}

void IntroLoadingHandler::AdaptElementsForTV()
{
    MoveGroupInsideOverscan({"SPINNER", "TITLE_TEXT"}, {"SPINNER"}, UIOverscan::eOverscanAxis::XY);
}

// Looks both elements up by path under the layout and skips one that is not found, so either can
// be absent.
void IntroLoadingHandler::SetLoadingTextActive(bool aIsActive)
{
    engine::SceneObject* layout = templateGO.Get();
    if (layout == nullptr)
    {
        return;
    }
    for (const char* path : {"BG_IMAGE_SKATE/TITLE_TEXT", "SPINNER"})
    {
        if (engine::Transform* found = layout->GetTransform().Find(path))
        {
            found->GetSceneObject().SetActive(aIsActive);
        }
    }
}

void IntroLoadingHandler::Update()
{
    m_stateMachine.UpdateState();
}

void IntroLoadingHandler::EnableImpl()
{
    // The events are static and the callbacks capture this, so the tokens have to be kept:
    // DisableImpl uses them to unsubscribe, and without that a login result could reach a
    // destroyed handler.
    m_loggedInToken = TqGameNetwork::OnLoggedInEvent.Add([this] { OnGameNetworkSuccessEvent(); }, this);
    m_loginFailedToken = TqGameNetwork::OnLoginFailedEvent.Add([this] { OnGameNetworkFailedEvent(); }, this);
}

void IntroLoadingHandler::DisableImpl()
{
    TqGameNetwork::OnLoggedInEvent.Remove(m_loggedInToken);
    TqGameNetwork::OnLoginFailedEvent.Remove(m_loginFailedToken);
}

// Starts the work and does not wait for it; the results are looked at later, in validatePlugins.
void IntroLoadingHandler::InitLoadPlugins()
{
    if (SnowboardPluginHandler* glue = SnowboardPluginHandler::GetInstance())
    {
        glue->Initialize();
    }
    Utils::LogEventWithParameter("DeviceClassGroup", "DeviceClass", engine::EnumName(DEVICE::DEVICE_CLASS));
    if (TqPlugin::TqIAP* store = Store())
    {
        // The product identifiers are refreshed before the list is requested, so the request
        // follows the current set. CheckIAPLoaded later polls for the answer.
        store->RefreshProductIdentifiers();
        store->SendProductListRequest();
    }
    InitAndroid();
}

void IntroLoadingHandler::InitAndroid()
{
    const char* type = "Phone";
    // Size is tested first, so a device that counts as both large and a TV is reported as
    // "Tablet".
    if (TqEtcetera::isLargeDevice())
    {
        type = "Tablet";
    }
    else if (TqEtcetera::IsAmazonFireTV() || TqEtcetera::IsGoogleTV())
    {
        type = "TV";
    }
    Utils::LogEventWithParameter("Device Type", "Type", type);
}

void IntroLoadingHandler::UpdateLoadPlugins()
{
    // Measures time alone; whether the plugins are ready is judged in the next state.
    if (m_stateMachine.StateActiveTime() > LOAD_PLUGINS_MIN_TIME)
    {
        m_stateMachine.SetState(eUIState::validatePlugins);
    }
}

void IntroLoadingHandler::InitValidatePlugins()
{
    const LoginState state = TqGameNetwork::GameNetworkLoginState();
    engine::Log::Info("SnowboardPluginHandler.GameNetworkLoginState:" + engine::EnumName(state), this);
    // A player recorded as logged out is not asked to log in again: with the flag already set,
    // CheckGameNetworkLoaded returns before it reaches Login.
    if (state == LoginState::userLogout)
    {
        m_isGameNetworkLoaded = true;
    }
}

// The first launch has its own limit; a run count other than 1 gets the normal one.
float IntroLoadingHandler::ValidationTimeout()
{
    return SnowboardConst::APP_RUN_COUNT == 1 ? FIRST_LAUNCH_TIMEOUT : NORMAL_TIMEOUT;
}

void IntroLoadingHandler::UpdateValidatePlugins()
{
    const float now = engine::Time::UnscaledTime();
    // Limits the checks, and their log lines, to one round per CHECK_LOAD_PLUGINS_DELTA.
    if (now > m_lastCheckTime + CHECK_LOAD_PLUGINS_DELTA)
    {
        m_lastCheckTime = now;
        engine::Log::Info("Validating plugins ...", this);
        CheckGameNetworkLoaded();
        CheckIAPLoaded();
    }
    // Tested on every update and not just after a poll, so a login event that arrives between two
    // polls can end the wait at once.
    if (ArePluginsLoaded())
    {
        engine::Log::Info("LoadPlugins all loaded!", this);
        m_stateMachine.SetState(eUIState::GDPRLoading);
    }
    else if (m_stateMachine.StateActiveTime() >= ValidationTimeout())
    {
        engine::Log::Warning("LoadPlugins timeout.", this);
        m_stateMachine.SetState(eUIState::GDPRLoading);
    }
}

// Sets the flag once the player is signed in with a known alias, and otherwise tries to bring that
// about. Both the polling and the login event call it, so it returns early when the flag is set.
void IntroLoadingHandler::CheckGameNetworkLoaded()
{
    if (m_isGameNetworkLoaded)
    {
        return;
    }
    engine::Log::Info("Checking GameNetwork ...", this);
    TqGameNetwork* network = GameNetwork();
    if (network == nullptr)
    {
        return;
    }
    if (network->IsAuthenticated())
    {
        const std::string alias = network->GetPlayerAlias();
        // A signed-in player whose alias has not arrived yet is still pending; a later poll looks
        // again.
        if (alias.empty())
        {
            return;
        }
        engine::Log::Info("GameNetwork Loaded!", this);
        engine::Log::Info("TqPlugins.GetInstance().GameNetwork.GetPlayerAlias()=" + alias, this);
        m_isGameNetworkLoaded = true;
    }
    else if (network->LoginFailedCount() == 0)
    {
        engine::Log::Info("CheckGameNetworkLoaded::GameNetwork.Login", this);
        network->Login();
    }
}

void IntroLoadingHandler::CheckIAPLoaded()
{
    if (m_isIAPLoaded)
    {
        return;
    }
    engine::Log::Info("Checking IAP ...", this);
    const TqPlugin::TqIAP* store = Store();
    if (store != nullptr && store->HasInitialized() && store->HasProductList())
    {
        engine::Log::Info("IAP Loaded!", this);
        m_isIAPLoaded = true;
    }
}

// Records the login and checks at once instead of waiting for the next poll. With an empty alias
// the flag stays clear and the polling carries on.
void IntroLoadingHandler::OnGameNetworkSuccessEvent()
{
    engine::Log::Info("OnGameNetworkSuccessEvent", this);
    TqGameNetwork::SetGameNetworkLoginState(LoginState::userLogin);
    CheckGameNetworkLoaded();
}

void IntroLoadingHandler::OnGameNetworkFailedEvent()
{
    engine::Log::Info("OnGameNetworkFailedEvent", this);
    // Only an undecided state turns into userLogout. An earlier userLogin is kept, because
    // userLogout makes InitValidatePlugins skip the login.
    if (TqGameNetwork::GameNetworkLoginState() == LoginState::none)
    {
        TqGameNetwork::SetGameNetworkLoginState(LoginState::userLogout);
    }
    // The flag means that the question is settled, not that the login worked, so a failure ends
    // the wait as well.
    m_isGameNetworkLoaded = true;
}

// Moves on to loadGame on entry, without waiting for anything.
void IntroLoadingHandler::InitGDPRLoading()
{
    m_stateMachine.SetState(eUIState::loadGame);
}

void IntroLoadingHandler::UpdateGDPRLoading()
{
    const float now = engine::Time::UnscaledTime();
    // m_lastCheckTime is shared with UpdateValidatePlugins, so this delay counts from the last
    // plugin check and not from entry into the state.
    if (now > m_lastCheckTime + CHECK_GDPR_DELTA)
    {
        m_lastCheckTime = now;
        m_stateMachine.SetState(eUIState::loadGame);
    }
}

void IntroLoadingHandler::InitGDPRShowing()
{
    engine::Log::Info("Showing GDPR", this);
}

void IntroLoadingHandler::UpdateGDPRShowing()
{
    m_stateMachine.SetState(eUIState::loadGame);
}

void IntroLoadingHandler::InitLoadGame()
{
    TqApplication::LoadScene(SnowboardConst::MAIN_MENU);
}
