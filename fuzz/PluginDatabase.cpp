// The plugin configuration asset (Resources/PluginDatabase/PluginDatabase.json): read
// by the registry as the game starts, then every reader of its records and switches.
#include "platform/PluginDatabase.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "platform/TqPlugins.h"
#include "support/FuzzSupport.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path file = fuzz::WriteScratchFile("PluginDatabase.json", fuzz::Text(aData, aSize));
    // The rename needs its target folder to exist. On later inputs the folder is already there,
    // which is no error, and the rename replaces the previous input's file.
    std::filesystem::create_directories(file.parent_path() / "Resources/PluginDatabase");
    std::filesystem::rename(file, file.parent_path() / "Resources/PluginDatabase/PluginDatabase.json");
    // Set before the first Instance() call, so that the database is looked up under the scratch
    // folder and not among the project's assets.
    engine::Resources::SetAssetsRoot(file.parent_path());
    {
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        // Without a database the readers are skipped, but the registry below still starts and runs
        // its two frames.
        if (const PluginDatabase* database = PluginDatabase::Instance())
        {
            (void)database->AdMobDataHashtable();
            (void)database->IronSourceDataHashtable();
            (void)database->MoPubAdIDs();
            (void)database->IronSourceAdDefinitions();
            (void)database->PushNotification().SenderID();
            for (const IAPDefinition& product : database->IAPProducts())
            {
                (void)database->GetProductDefinition(product.ProductIdentifier());
            }
        }
        engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
        engine->RunFrames(2);
    }
    // The scratch root must not outlast this input, as the next one runs in the same process; the
    // engine that used it is already destroyed.
    engine::Resources::Clear();
    fuzz::UseProjectAssets();
    return 0;
}
