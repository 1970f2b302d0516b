// The headless sharing services' script (Resources/Platform/HeadlessSharing.json): how the
// e-mail composer and the social account answer. The game mails, signs in and posts.
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"

#include "platform/PluginDatabase.h"
#include "platform/TqPlugins.h"
#include "platform/TqSharing.h"
#include "support/FuzzSupport.h"

#include <filesystem>

namespace
{
// Each attempt runs this many frames twice, so an input gets 1 + 2 * (40 + 40) = 161 frames in
// all.
constexpr int FRAMES = 40;
constexpr int ATTEMPTS = 2;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    fuzz::StagePlatformScript("HeadlessSharing.json", fuzz::Text(aData, aSize));
    {
        // The inner block destroys the engine, and the scene with it, before the settings are
        // closed and the resources cleared below.
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        if (PluginDatabase* database = PluginDatabase::Instance())
        {
            // Both switches are on before the registry component is added and gets its first
            // frame.
            database->GooglePlay.mailEnabled = true;
            database->GooglePlay.twitterEnabled = true;
        }
        TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
        engine->RunFrames(1);
        for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
        {
            registry->Mail()->SharePost("subject", "body");
            TqPlugin::TqTwitter& twitter = *registry->Twitter();
            // No frame runs between this post and the sign-in, so both await their answers in the
            // same 40 frames. On the second pass it also follows the first pass's logout directly.
            twitter.PostStatusUpdate("before sign-in");
            twitter.Login();
            engine->RunFrames(FRAMES);
            twitter.PostStatusUpdate("after sign-in");
            engine->RunFrames(FRAMES);
            twitter.Logout();
        }
    }
    engine::StoredSettings::Close();
    engine::Resources::Clear();
    fuzz::UseProjectAssets();
    return 0;
}
