// A scene file (assets/Scenes) and a resource file (assets/Resources: templates and data
// assets), built into a fresh engine and woken as a scene load would.
#include "engine/scene/Asset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

#include "support/FuzzSupport.h"

namespace
{
constexpr int FRAMES_RUN = 2;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path file = fuzz::WriteScratchFile("Fuzz.json", fuzz::Text(aData, aSize));
    const auto engine = fuzz::MakeEngine();
    for (engine::SceneObject* root : engine::SceneLoader::LoadScene(file, engine->GetActiveScene()))
    {
        engine->ActivateTree(*root);
    }
    engine::SceneLoader::LoadedResource resource = engine::SceneLoader::LoadResource(file, "Fuzz");
    engine->RunFrames(FRAMES_RUN);
    return 0;
}
