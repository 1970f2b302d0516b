// The headless publisher SDK's ad script (Resources/Platform/HeadlessAds.json): how its
// ads load and end. The mediator asks for every kind of ad and shows what loads.
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"

#include "platform/OstrelBridge.h"
#include "platform/OstrelEvents.h"
#include "platform/OstrelHeadlessSdk.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "support/FuzzSupport.h"

#include <filesystem>

namespace
{
// Used twice, once for loading and once for showing; with the two start-up frames a run lasts 402
// frames.
constexpr int FRAMES = 200;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    // The script is staged before the engine and the plugins are made, so it is already in place
    // whenever they come to read it.
    fuzz::StagePlatformScript("HeadlessAds.json", fuzz::Text(aData, aSize));
    {
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
        TqMediationController& mediator = *registry->MediationController();
        // The ads are initialised only if the empty configuration is accepted; the mediator is
        // driven either way, which also covers requests to an SDK that was not started.
        if (OstrelBridge::LoadConfig("{}"))
        {
            OstrelBridge::Ads::Initialize({});
        }
        mediator.AddMediator(TqMediation::eMediator::Ostrel, nullptr);
        engine->RunFrames(2);
        mediator.ShowBannerAd();
        mediator.RequestInterstitialAd();
        mediator.RequestVideoAd(0);
        mediator.ShowFullScreenMediumAd();
        // Gives the requested ads time to load or fail as scripted before the calls below try to
        // show them.
        engine->RunFrames(FRAMES);
        mediator.ShowFullScreenAd();
        mediator.ShowVideoAd(0);
        mediator.CloseBannerAd();
        engine->RunFrames(FRAMES);
        (void)mediator.ConsumePendingReward();
    }
    // These are static states that outlast the engine, so they are reset once its block has ended
    // and before the next input.
    OstrelBridge::Reset();
    OstrelEvents::Reset();
    OstrelNative::Reset();
    engine::StoredSettings::Close();
    engine::Resources::Clear();
    fuzz::UseProjectAssets();
    return 0;
}
