// The headless store's pending transactions as stored settings give them back at start:
// the store connects, delivers every readable record again and, once the purchase plugin
// has finished each, keeps none of them pending.
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"

#include "platform/TqHeadlessStore.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "support/FuzzSupport.h"

#include <cstdlib>
#include <string>

namespace
{
constexpr int FRAMES = 40;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    engine::StoredSettings::Open(fuzz::ScratchFolder());
    engine::StoredSettings::SetString(TqPlugin::TqHeadlessStore::PENDING_KEY, std::string(fuzz::Text(aData, aSize)));
    {
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
        registry->IAP()->SendProductListRequest();
        engine->RunFrames(FRAMES);
        const TqPlugin::TqHeadlessStore* store = TqPlugin::TqHeadlessStore::Instance();
        if (registry->IAP()->HasInitialized() && !store->PendingTransactions().empty())
        {
            std::abort();
        }
    }
    engine::StoredSettings::Close();
    return 0;
}
