// The scene list (assets/Scenes/SceneList.json), read as the game reads it at start-up,
// then every scene looked up by build index and by name and loaded by build index, as
// the menus switch scenes (the assets root holds only the list, so a load finds no file).
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

#include "support/FuzzSupport.h"

#include <cstdlib>
#include <string>

namespace
{
// Enough to switch through the first scenes; each load takes one frame.
constexpr int SCENES_LOADED = 4;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    fuzz::WriteScratchFile("Scenes/SceneList.json", fuzz::Text(aData, aSize));
    fuzz::UseScratchAssets();
    engine::SceneManager::SetBuildList({});
    const auto engine = fuzz::MakeEngine();
    if (!engine::SceneManager::LoadBuildList())
    {
        if (engine::SceneManager::SceneCountInBuildSettings() != 0)
        {
            std::abort();
        }
        return 0;
    }
    const int count = engine::SceneManager::SceneCountInBuildSettings();
    for (int index = 0; index < count; ++index)
    {
        // A name listed twice finds its first place.
        const int found = engine::SceneManager::BuildIndexOf(engine::SceneManager::NameOf(index));
        if (found < 0 || found > index || engine::SceneManager::NameOf(found) != engine::SceneManager::NameOf(index))
        {
            std::abort();
        }
    }
    if (!engine::SceneManager::NameOf(count).empty() || !engine::SceneManager::NameOf(-1).empty())
    {
        std::abort();
    }
    for (int index = 0; index < count && index < SCENES_LOADED; ++index)
    {
        engine::SceneManager::LoadScene(index);
        engine->RunFrames(1);
    }
    return 0;
}
