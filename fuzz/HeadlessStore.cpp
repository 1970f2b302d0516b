// The headless store's script (Resources/Platform/HeadlessStore.json): how the store
// answers. The store connects, lists its prices and answers a purchase of every product.
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"

#include "platform/PluginDatabase.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "support/FuzzSupport.h"

#include <filesystem>

namespace
{
constexpr int FRAMES = 40;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    fuzz::StagePlatformScript("HeadlessStore.json", fuzz::Text(aData, aSize));
    {
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
        TqPlugin::TqIAP& iap = *registry->IAP();
        // Asked for before any frame has run, so connecting and listing the prices share the 40
        // frames that follow.
        iap.SendProductListRequest();
        engine->RunFrames(FRAMES);
        if (const PluginDatabase* database = PluginDatabase::Instance())
        {
            // No frame runs inside the loop, so all the purchases are outstanding together and are
            // answered in the one run of frames after it. With no products nothing is bought, yet
            // those frames still run.
            for (const IAPDefinition& product : database->IAPProducts())
            {
                (void)iap.GetFormattedPrice(product.AndroidKey());
                iap.PurchaseProduct(product.AndroidKey(), 1);
            }
        }
        engine->RunFrames(FRAMES);
    }
    // libFuzzer calls this function again in the same process, so settings and resources are
    // dropped for the next input, after the engine is gone.
    engine::StoredSettings::Close();
    engine::Resources::Clear();
    fuzz::UseProjectAssets();
    return 0;
}
