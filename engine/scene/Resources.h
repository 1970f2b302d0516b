#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

class Asset;
class SceneObject;

// Loads templates and data assets by path from the assets' Resources folder, once:
// later loads return the same object. A miss returns null and is tried again on the
// next call. Paths are confined to the assets root: absolute paths and ".." never load.
// Objects registered in code come first for every load but a template load, which
// finds the template file even when a registered object (a mesh) shares its path.
class Resources
{
public:
    template <class T>
    static T* Load(std::string_view aPath);

    static SceneObject* LoadTemplate(std::string_view aPath);
    static Asset* LoadAsset(std::string_view aPath);
    static Object* LoadObject(std::string_view aPath);
    static bool Exists(std::string_view aPath);

    // Objects made in code (clips, meshes, procedural templates) served under a path;
    // the cache takes ownership.
    static void Register(std::string_view aPath, std::unique_ptr<Object> aObject);
    // Forgets every loaded and registered resource (a fresh engine starts clean).
    static void Clear();

    static void SetAssetsRoot(const std::filesystem::path& aRoot);
    static const std::filesystem::path& AssetsRoot();
    // A file below the assets root, or nothing when the relative path would leave it.
    static std::optional<std::filesystem::path> ResolveAssetFile(std::string_view aRelative);

private:
    // The loaded template or asset of the path's file, loading it on first use.
    static Object* LoadFromFile(std::string_view aPath);
};

template <class T>
T* Resources::Load(std::string_view aPath)
{
    if constexpr (std::is_same_v<T, SceneObject>)
    {
        return LoadTemplate(aPath);
    }
    else
    {
        return dynamic_cast<T*>(LoadObject(aPath));
    }
}

} // namespace engine
