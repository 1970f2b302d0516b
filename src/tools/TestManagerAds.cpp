/*
 * Drives ad mediation from buttons in two stages. Awake attaches log handlers to the controller
 * and gathers each network's table and switch from the plugin database. DrawAdding offers the
 * usable networks, and its start button sets m_isMediationStarted, after which DrawGUI calls
 * DrawStarted instead. Each subscription leaves a matching removal in m_unsubscribe, which
 * OnDestroy runs. The handlers go on TqMediationController::Instance(), while the buttons act on
 * the controller that TqPlugins holds.
 */
#include "tools/TestManagerAds.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/ui/ImmediateGui.h"

#include "foundation/TqUtils.h"
#include "platform/TqApplication.h"
#include "platform/TqPlugins.h"
#include "tools/TestManager.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER_CLASS(TestManagerAds);

namespace
{

constexpr float BOX_HEIGHT = 0.75f;
constexpr float SMALL_GAP = 3.0f;
constexpr float GROUP_GAP = 10.0f;

// Logs a fixed line whenever the event fires and queues the removal of that handler. The event is
// held by reference and the line by pointer, so the event has to live until the removal runs and
// the line as long as the handler; the callers pass string literals.
template <class... Args>
void LogOn(engine::Event<Args...>& aEvent, std::vector<std::function<void()>>& aUnsubscribe, const char* aLine)
{
    const engine::EventToken token = aEvent.Add([aLine](Args...) { engine::Log::Info(aLine); });
    aUnsubscribe.push_back([&aEvent, token] { aEvent.Remove(token); });
}

} // namespace

const engine::ClassInfo& TestManagerAds::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerAds, TestManagerBase>("TestManagerAds").Build();
    return info;
}

TqMediationController* TestManagerAds::MediationController()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->MediationController() : nullptr;
}

void TestManagerAds::Awake()
{
    TqMediationController::AdDebug = true;
    Subscribe();
    const PluginDatabase* database = PluginDatabase::Instance();
    // The table is read once, here; without a database there is no table, which keeps the network
    // out of DrawAdding.
    const auto table = [database](PluginDatabase::Hashtable (PluginDatabase::*aTable)() const) {
        return database != nullptr ? std::optional((database->*aTable)()) : std::nullopt;
    };
    // The switch, unlike the table, is asked again whenever DrawAdding considers the pair, so the
    // button follows its current value. The function keeps the database pointer, so the database
    // has to outlive the screen's drawing.
    const auto enabled = [database](bool (PluginDatabase::*aSwitch)() const) {
        return std::function<bool()>([database, aSwitch] { return database != nullptr && (database->*aSwitch)(); });
    };
    m_adManagerPair = {
        {eMediator::MoPub, table(&PluginDatabase::MoPubDataHashtable), enabled(&PluginDatabase::MoPubEnabled)},
        {eMediator::IronSource, table(&PluginDatabase::IronSourceDataHashtable),
         enabled(&PluginDatabase::IronSourceEnabled)},
    };
    TestManagerBase::Awake();
}

// The controller outlives the screen: its handlers go with the screen, so a later visit
// does not log each result twice.
void TestManagerAds::Subscribe()
{
    TqMediationController* controller = TqMediationController::Instance();
    if (controller == nullptr)
    {
        engine::Log::Error("TestManagerAds: the mediation controller has no instance");
        return;
    }
    const engine::EventToken reward = controller->OnRewardReceived.Add(
        [](int aAmount) { engine::Log::Info("rewardReceivedEvent::aArg:" + std::to_string(aAmount)); });
    m_unsubscribe.push_back([controller, reward] { controller->OnRewardReceived.Remove(reward); });
    LogOn(controller->videoAdReadyEevent, m_unsubscribe, "videoAdReadyEevent");
    LogOn(controller->videoAdRequestFailedEevent, m_unsubscribe, "videoAdRequestFailedEevent");
    LogOn(controller->offerRequestFailedEevent, m_unsubscribe, "offerRequestFailedEevent");
    LogOn(controller->videoAdRequestCancelledEvent, m_unsubscribe, "videoAdRequestCancelledEvent");
}

void TestManagerAds::OnDestroy()
{
    // The queued removals hold the controller's address. Once the instance is gone they must not
    // run, and there is nothing left to unsubscribe from.
    if (TqMediationController::Instance() == nullptr)
    {
        return;
    }
    for (const std::function<void()>& unsubscribe : m_unsubscribe)
    {
        unsubscribe();
    }
}

void TestManagerAds::DrawGUI()
{
    TqUtils::BeginLayoutBox("TestManagerAds", TqUtils::eLayoutBoxPosition::left_of_screen, BOX_HEIGHT);
    if (!m_isMediationStarted)
    {
        DrawAdding();
    }
    else
    {
        DrawStarted();
    }
    engine::ImmediateGui::Space(GROUP_GAP);
    if (Button("Back to MainTestScene"))
    {
        TqApplication::LoadScene(TestManager::MAIN_TEST_SCENE);
    }
    // DrawAdding and DrawStarted can return early without a controller; the box is closed here in
    // either case, so begin and end stay paired.
    TqUtils::EndLayoutBox();
}

void TestManagerAds::DrawAdding()
{
    TqMediationController* controller = MediationController();
    if (controller == nullptr)
    {
        return;
    }
    for (const AdManagerPair& pair : m_adManagerPair)
    {
        const bool added =
            std::find(m_addedMediators.begin(), m_addedMediators.end(), pair.mediator) != m_addedMediators.end();
        // A network gets a button only with a table, with its switch on and while it is not yet
        // added, so each is added at most once per screen.
        if (!pair.hashtable || !pair.isEnabled() || added)
        {
            continue;
        }
        if (Button("Add mediator:" + engine::EnumName(pair.mediator)))
        {
            m_addedMediators.push_back(pair.mediator);
            // Passes the address of the table inside the pair, not a copy; this class fills
            // m_adManagerPair only in Awake, so the address does not move while the screen draws.
            controller->AddMediator(pair.mediator, &*pair.hashtable);
        }
    }
    if (m_addedMediators.empty())
    {
        return;
    }
    // One added network gives the "without" text and its name; two give the "with" text. The
    // choice affects the label only, as StartMediation takes no argument.
    const std::string start =
        m_addedMediators.size() == 1
            ? "Start Mediation <color=red>without</color> mediation URL for " + engine::EnumName(m_addedMediators[0])
            : std::string("Start Mediation <color=green>with</color> mediation URL");
    if (Button(start))
    {
        controller->StartMediation();
        m_isMediationStarted = true;
    }
}

void TestManagerAds::DrawStarted()
{
    using engine::ImmediateGui;
    TqMediationController* controller = MediationController();
    if (controller == nullptr)
    {
        return;
    }
    if (Button("ShowBannerAd"))
    {
        controller->DEBUG_ShowBannerAd(false);
    }
    if (Button("ShowBannerAd Skip LB"))
    {
        controller->DEBUG_ShowBannerAd(true);
    }
    if (Button("CloseBannerAd"))
    {
        controller->CloseBannerAd();
    }
    ImmediateGui::Space(SMALL_GAP);
    if (Button("ShowFullScreenAd"))
    {
        controller->ShowFullScreenAd();
    }
    if (Button("ShowFullScreenMediumAd"))
    {
        controller->ShowFullScreenMediumAd();
    }
    ImmediateGui::Space(SMALL_GAP);
    ImmediateGui::Label(std::string("HasRewardSupport:") + (controller->HasRewardSupport() ? "True" : "False"));
    if (Button("RequestOffer"))
    {
        controller->RequestOffer();
    }
    if (Button("ShowOffer"))
    {
        controller->ShowOffer();
    }
    if (Button("RequestPendingReward"))
    {
        controller->RequestPendingReward();
    }
    ImmediateGui::Space(SMALL_GAP);
    if (Button("RequestVideoAd"))
    {
        controller->DEBUG_RequestVideoAd(0);
    }
    if (Button("Request Interstitial Ad"))
    {
        controller->DEBUG_RequestInterstitialAd();
    }
    if (Button("ShowVideoAd"))
    {
        controller->ShowVideoAd(0);
    }
}
