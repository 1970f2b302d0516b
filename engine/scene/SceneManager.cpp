/*
 * Loads scenes by name or build index, from a JSON file, a registered builder function or both.
 * LoadScene only queues the work for the end of the frame; LoadSceneNow carries it out by
 * replacing the active scene, building the objects, activating the roots and raising SceneLoaded.
 * The build list and the builders live in one registry shared by the static methods.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>

namespace engine
{

namespace
{

struct Registry
{
    // A name's position in this list is its build index.
    std::vector<std::string> buildList;
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
};

Registry& GetRegistry()
{
    // Created on first use, so a builder can be registered during static initialization, whatever
    // the order of the source files.
    static Registry registry;
    return registry;
}

std::optional<std::filesystem::path> SceneFile(std::string_view aName)
{
    // The error_code overload keeps a failing file query from throwing; such a path counts as no
    // scene file, as does a directory.
    auto file = Resources::ResolveAssetFile("Scenes/" + std::string(aName) + ".json");
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error) ? file : std::nullopt;
}

void RunBuilder(const std::string& aName, Scene& aScene)
{
    const auto& builders = GetRegistry().builders;
    if (auto it = builders.find(aName); it != builders.end())
    {
        it->second(aScene);
    }
    else
    {
        Log::Error("SceneManager: no scene builder named '" + aName + "'");
    }
}

} // namespace

void SceneManager::SetBuildList(std::vector<std::string> aNames)
{
    GetRegistry().buildList = std::move(aNames);
}

bool SceneManager::LoadBuildList()
{
    const auto file = Resources::ResolveAssetFile("Scenes/SceneList.json");
    // An unresolved file becomes an empty path, which cannot be opened, so the one check below
    // covers both cases.
    std::ifstream stream(file ? *file : std::filesystem::path());
    if (!stream)
    {
        Log::Error("SceneManager: cannot read Scenes/SceneList.json under " + Resources::AssetsRoot().string());
        return false;
    }
    try
    {
        const nlohmann::json document = nlohmann::json::parse(stream);
        // A missing key or an entry that is no text throws before SetBuildList is entered, so a
        // bad file leaves the previous list in place.
        SetBuildList(document.at("scenes").get<std::vector<std::string>>());
        return true;
    }
    catch (const nlohmann::json::exception& error)
    {
        Log::Error(std::string("SceneManager: Scenes/SceneList.json: ") + error.what());
        return false;
    }
}

// Gives -1 for a scene outside the list, which can still be loaded by name. A name listed twice
// has the index of its first place.
int SceneManager::BuildIndexOf(std::string_view aName)
{
    const auto& list = GetRegistry().buildList;
    const auto it = std::find(list.begin(), list.end(), aName);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string SceneManager::NameOf(int aBuildIndex)
{
    const auto& list = GetRegistry().buildList;
    return aBuildIndex >= 0 && aBuildIndex < static_cast<int>(list.size()) ? list[aBuildIndex] : std::string();
}

int SceneManager::SceneCountInBuildSettings()
{
    return static_cast<int>(GetRegistry().buildList.size());
}

void SceneManager::RegisterBuilder(std::string aName, Builder aBuilder)
{
    // Registering a name again replaces the earlier builder.
    GetRegistry().builders[std::move(aName)] = std::move(aBuilder);
}

void SceneManager::LoadScene(std::string_view aName)
{
    const std::string name(aName);
    // The lambda holds its own copy of the name, because the text behind the caller's view may be
    // gone by the end of the frame.
    Engine::Instance().AtEndOfFrame([name] { LoadSceneNow(name); });
}

void SceneManager::LoadScene(int aBuildIndex)
{
    const std::string name = NameOf(aBuildIndex);
    if (name.empty())
    {
        Log::Error("SceneManager: no scene with build index " + std::to_string(aBuildIndex));
        return;
    }
    LoadScene(name);
}

bool SceneManager::LoadSceneNow(std::string_view aName)
{
    const std::string name(aName);
    const auto file = SceneFile(name);
    const bool hasBuilder = GetRegistry().builders.contains(name);
    // Checked before the active scene is replaced, so an unknown name leaves the current scene
    // running.
    if (!file && !hasBuilder)
    {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is neither in assets/Scenes nor a registered builder");
        return false;
    }
    Engine& engine = Engine::Instance();
    Scene& scene = engine.ReplaceActiveScene(name, BuildIndexOf(name));
    // This build spans the file's objects and the builder's, and the roots are activated only
    // after it ends.
    engine.BeginBuild();
    std::string builder = hasBuilder ? name : std::string();
    if (file)
    {
        SceneLoader::LoadScene(*file, scene);
        // A builder named in the file takes precedence over one registered under the scene's own
        // name. If scene Menu has a builder Menu but its file names Common, only Common runs.
        if (std::string named = SceneLoader::BuilderName(*file); !named.empty())
        {
            builder = std::move(named);
        }
    }
    if (!builder.empty())
    {
        RunBuilder(builder, scene);
    }
    engine.EndBuild();
    // The roots are a snapshot, so one added during activation is not visited by this loop.
    for (SceneObject* root : scene.GetRootObjects())
    {
        if (Object::Find(root->GetInstanceId()))
        {
            engine.ActivateTree(*root);
        }
    }
    // Raised after activation, so handlers run once the loop over the roots is finished.
    SceneLoaded().Raise(scene);
    return true;
}

Scene& SceneManager::GetActiveScene()
{
    return Engine::Instance().GetActiveScene();
}

Event<Scene&>& SceneManager::SceneLoaded()
{
    static Event<Scene&> event;
    return event;
}

} // namespace engine
