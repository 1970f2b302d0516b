// A purchase for the kill test: starts the game on a data folder with its services, as
// the loading screen does (the store delivers again what the game did not finish), then
// buys the amateur experience bundle, printing "answered" when the store reports the
// purchase (before the game credits it) and "credited" once the game has saved it. With --check it starts, prints
// "pending P" (the store's unfinished transactions before it connects) and "experience E"
// (the saved profile's once the store has delivered) and exits.
// Usage: PurchaseLoop DATA_FOLDER [--check]
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataPaths.h"

#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/PluginDatabase.h"
#include "platform/TqHeadlessStore.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "support/FuzzSupport.h"
#include "ui/SnowboardPluginHandler.h"

#include <cstdio>
#include <string>

namespace
{
constexpr int MAX_FRAMES = 600;

SnowboardPlayerProfile* MainProfile()
{
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

template <class Done>
bool RunUntil(engine::Engine& aEngine, Done&& aDone)
{
    for (int frame = 0; frame < MAX_FRAMES && !aDone(); ++frame)
    {
        aEngine.RunFrame();
    }
    return aDone();
}

void Say(const char* aLine)
{
    std::printf("%s\n", aLine);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: PurchaseLoop DATA_FOLDER [--check]\n");
        return 2;
    }
    const bool check = argc > 2 && std::string(argv[2]) == "--check";
    // Logged, not silenced: the kill test reads what start-up says about the saved profile.
    fuzz::UseProjectAssets();
    engine::DataPaths::SetDataFolder(argv[1]);
    const auto engine = fuzz::MakeEngine();
    TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
    engine->RunFrames(2);
    SnowboardGlobalInit::InitGlobal();
    SnowboardPlayerProfile* profile = MainProfile();
    TqPlugin::TqIAP* iap = registry->IAP();
    if (profile == nullptr || iap == nullptr)
    {
        std::fprintf(stderr, "PurchaseLoop: no profile or no store after start-up\n");
        return 1;
    }
    if (check)
    {
        std::printf("pending %zu\n", TqPlugin::TqHeadlessStore::Instance()->PendingTransactions().size());
    }
    // Told before the game credits it, so "answered" means the store has the purchase.
    engine::EventToken answered;
    if (!check)
    {
        answered = TqPlugin::TqIAP::OnProductPurchasedEvent.Add(
            [](const std::string&, int, TqPlugin::TqIAP::ePurchaseSuccessReason) { Say("answered"); });
    }
    SnowboardPluginHandler& glue = *SnowboardPluginHandler::GetInstance();
    engine->RunFrames(1);
    glue.Initialize();
    iap->RefreshProductIdentifiers();
    iap->SendProductListRequest();
    if (!RunUntil(*engine, [iap] { return iap->HasInitialized(); }))
    {
        std::fprintf(stderr, "PurchaseLoop: the store did not connect\n");
        return 1;
    }
    if (check)
    {
        std::printf("experience %lld\n", static_cast<long long>(profile->profileEXP));
        return 0;
    }
    bool credited = false;
    const engine::EventToken done = SnowboardPluginHandler::productPurchasedDone.Add(
        [&credited](const std::string&, int, bool) { credited = true; });
    const IAPDefinition* bundle =
        PluginDatabase::Instance()->GetProductDefinition(IAPKeys::ProductKeys::BUNDLE_AMATEUR_EXP);
    iap->PurchaseProduct(bundle->AndroidKey(), 1);
    const bool finished = RunUntil(*engine, [&credited] { return credited; });
    TqPlugin::TqIAP::OnProductPurchasedEvent.Remove(answered);
    SnowboardPluginHandler::productPurchasedDone.Remove(done);
    if (!finished)
    {
        std::fprintf(stderr, "PurchaseLoop: the purchase was not credited\n");
        return 1;
    }
    Say("credited");
    return 0;
}
