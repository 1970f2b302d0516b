#include "engine/scene/Resources.h"

#include "engine/core/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace engine
{

namespace
{

struct Cache
{
    std::filesystem::path root;
    // The root with its links resolved, once found; only for an absolute root, whose
    // resolution does not move with the working folder.
    std::optional<std::filesystem::path> resolvedRoot;
    // Paths being loaded right now: a template that refers to itself stops here.
    std::vector<std::string> loading;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> owned;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
};

Cache& GetCache()
{
    static Cache cache = [] {
        Cache fresh;
        const char* fromEnvironment = std::getenv("SNOWBOARD_ASSETS");
        fresh.root = fromEnvironment && *fromEnvironment ? std::filesystem::path(fromEnvironment)
                                                         : std::filesystem::path("assets");
        return fresh;
    }();
    return cache;
}

std::filesystem::path ResolvedRoot()
{
    Cache& cache = GetCache();
    if (cache.resolvedRoot)
    {
        return *cache.resolvedRoot;
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(cache.root, error);
    if (!error && cache.root.is_absolute())
    {
        cache.resolvedRoot = resolved;
    }
    return resolved;
}

std::string BaseName(std::string_view aPath)
{
    const std::size_t slash = aPath.find_last_of('/');
    return std::string(slash == std::string_view::npos ? aPath : aPath.substr(slash + 1));
}

std::optional<std::filesystem::path> ResourceFile(std::string_view aPath)
{
    return Resources::ResolveAssetFile("Resources/" + std::string(aPath) + ".json");
}

} // namespace

std::optional<std::filesystem::path> Resources::ResolveAssetFile(std::string_view aRelative)
{
    const std::filesystem::path relative(aRelative);
    if (aRelative.empty() || relative.is_absolute() || relative.has_root_name())
    {
        return std::nullopt;
    }
    for (const auto& part : relative)
    {
        if (part == "..")
        {
            return std::nullopt;
        }
    }
    const std::filesystem::path root = ResolvedRoot();
    std::error_code error;
    const std::filesystem::path full = std::filesystem::weakly_canonical(root / relative, error);
    if (error)
    {
        return std::nullopt;
    }
    // Links inside the assets folder must not lead out of it either.
    const auto [rootEnd, fullAt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end())
    {
        return std::nullopt;
    }
    return full;
}

SceneObject* Resources::LoadTemplate(std::string_view aPath)
{
    // An object made in code may share its path with a template file (a mesh and the rig
    // built around it): template loads look past anything that is not a template.
    Cache& cache = GetCache();
    if (auto it = cache.owned.find(aPath); it != cache.owned.end())
    {
        if (auto* registered = dynamic_cast<SceneObject*>(it->second.get()))
        {
            return registered;
        }
    }
    return dynamic_cast<SceneObject*>(LoadFromFile(aPath));
}

Asset* Resources::LoadAsset(std::string_view aPath)
{
    return dynamic_cast<Asset*>(LoadObject(aPath));
}

Object* Resources::LoadObject(std::string_view aPath)
{
    Cache& cache = GetCache();
    if (auto it = cache.owned.find(aPath); it != cache.owned.end())
    {
        return it->second.get();
    }
    // A file being built right now has no object to give yet (a rig asking for its mesh
    // when none is registered): the reference that asked stays empty and the loader
    // reports it where it stands.
    if (std::find(cache.loading.begin(), cache.loading.end(), aPath) != cache.loading.end())
    {
        return nullptr;
    }
    return LoadFromFile(aPath);
}

Object* Resources::LoadFromFile(std::string_view aPath)
{
    Cache& cache = GetCache();
    if (auto it = cache.templates.find(aPath); it != cache.templates.end())
    {
        if (SceneObject* loaded = it->second.Get())
        {
            return loaded;
        }
        cache.templates.erase(it);
    }
    const std::optional<std::filesystem::path> file = ResourceFile(aPath);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error))
    {
        return nullptr;
    }
    const std::string key(aPath);
    if (std::find(cache.loading.begin(), cache.loading.end(), key) != cache.loading.end())
    {
        Log::Error("Resources: " + key + " refers to itself; the reference is left empty");
        return nullptr;
    }
    cache.loading.push_back(key);
    SceneLoader::LoadedResource loaded = SceneLoader::LoadResource(*file, BaseName(aPath));
    cache.loading.pop_back();
    if (loaded.templateRoot)
    {
        cache.templates.emplace(key, Ref<SceneObject>(loaded.templateRoot));
        return loaded.templateRoot;
    }
    if (loaded.asset)
    {
        // A registered object keeps its path (a template load may read an asset file there).
        return cache.owned.try_emplace(key, std::move(loaded.asset)).first->second.get();
    }
    return nullptr;
}

bool Resources::Exists(std::string_view aPath)
{
    const Cache& cache = GetCache();
    if (cache.owned.contains(aPath))
    {
        return true;
    }
    const std::optional<std::filesystem::path> file = ResourceFile(aPath);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

void Resources::Register(std::string_view aPath, std::unique_ptr<Object> aObject)
{
    GetCache().owned[std::string(aPath)] = std::move(aObject);
}

void Resources::Clear()
{
    Cache& cache = GetCache();
    cache.owned.clear();
    cache.templates.clear();
}

void Resources::SetAssetsRoot(const std::filesystem::path& aRoot)
{
    GetCache().root = aRoot;
    GetCache().resolvedRoot.reset();
}

const std::filesystem::path& Resources::AssetsRoot()
{
    return GetCache().root;
}

} // namespace engine
