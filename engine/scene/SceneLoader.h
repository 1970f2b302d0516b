#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Asset;
class Scene;
class SceneObject;

// Reads the engine's JSON documents: scenes ({"scene": name, "objects": [...]}),
// templates ({"template": {...}}) and data assets ({"asset": class, "fields": {...}}).
// Objects carry name, tag, layer, active, position, rotation (Euler degrees or x,y,z,w),
// scale, components (type, enabled, fields) and children. A field value may reference
// an object of the same file ({"$ref": "Root/Child"}, optionally with "component": type),
// a template ({"$template": path}) or a data asset ({"$asset": path}).
// Bad input never throws: a malformed file logs one line naming the file and the place
// and loads nothing; unknown component types and unresolved references are logged and
// skipped or left empty.
class SceneLoader
{
public:
    // Deepest nesting of objects a file may hold; deeper objects are logged and left out
    // (building and waking a tree recurse by depth).
    static constexpr int MAX_NESTING = 256;

    // Builds the scene file's objects into the scene, without waking them; returns the roots.
    static std::vector<SceneObject*> LoadScene(const std::filesystem::path& aFile, Scene& aScene, bool* aOk = nullptr);
    // A resource file: a template (built into the template store) or a data asset.
    struct LoadedResource
    {
        SceneObject* templateRoot = nullptr;
        std::unique_ptr<Asset> asset;
    };
    static LoadedResource LoadResource(const std::filesystem::path& aFile, const std::string& aName);
    // The builder a scene file names ("builder"), or empty.
    static std::string BuilderName(const std::filesystem::path& aFile);
};

} // namespace engine
