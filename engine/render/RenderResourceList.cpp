/*
 * Reads a JSON list of meshes and textures and registers a metadata-only asset for each valid
 * entry. Register loads the document and hands each section to RegisterSection, which checks the
 * entry's path, builds the asset through ReadMesh or ReadTexture, names it and passes it to
 * Resources. A bad entry is logged and skipped without stopping the rest, and the result counts
 * the assets registered.
 */
#include "engine/render/RenderResourceList.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace engine
{

namespace
{

using Json = nlohmann::json;

Json ReadDocument(const std::string& aFile)
{
    const std::optional<std::filesystem::path> path = Resources::ResolveAssetFile(aFile);
    std::ifstream stream;
    if (path)
    {
        stream.open(*path);
    }
    // Exceptions are switched off, so malformed text gives a discarded value. That, like an empty
    // document, is not an object, so the caller needs just one check for an unresolved, unreadable
    // or broken file.
    return stream ? Json::parse(stream, nullptr, false) : Json();
}

std::string EntryPath(const Json& aEntry)
{
    const auto path = aEntry.find("path");
    if (path == aEntry.end() || !path->is_string())
    {
        return {};
    }
    return path->get<std::string>();
}

std::string LastSegment(const std::string& aPath)
{
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is kept:
    // "props/rock" gives "rock", and "rock" stays "rock".
    return aPath.substr(aPath.find_last_of('/') + 1);
}

// A non-negative whole number, zero when absent; nothing when present but invalid.
std::optional<int> Count(const Json& aEntry, const char* aKey)
{
    const auto value = aEntry.find(aKey);
    if (value == aEntry.end())
    {
        return 0;
    }
    // The JSON type counts, not just the value: 3 passes, while 3.0 and "3" are refused.
    if (!value->is_number_integer() || value->get<long long>() < 0)
    {
        return std::nullopt;
    }
    return value->get<int>();
}

std::optional<Vector3> ReadVector(const Json& aBounds, const char* aKey)
{
    const auto value = aBounds.find(aKey);
    if (value == aBounds.end())
    {
        // A missing vector is valid and reads as zero; the empty optional is kept for one that is
        // present but malformed.
        return Vector3();
    }
    if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() || !(*value)[1].is_number() ||
        !(*value)[2].is_number())
    {
        return std::nullopt;
    }
    return Vector3((*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>());
}

bool IsNonNegative(const Vector3& aSize)
{
    return aSize.x >= 0.0f && aSize.y >= 0.0f && aSize.z >= 0.0f;
}

std::unique_ptr<Mesh> ReadMesh(const Json& aEntry)
{
    const std::optional<int> vertices = Count(aEntry, "vertices");
    // Missing bounds become an empty object, so centre and size default to zero. An explicit null
    // is kept as null and makes the entry invalid.
    const Json bounds = aEntry.value("bounds", Json::object());
    if (!vertices || !bounds.is_object())
    {
        return nullptr;
    }
    const std::optional<Vector3> center = ReadVector(bounds, "center");
    const std::optional<Vector3> size = ReadVector(bounds, "size");
    // The optionals must be tested before size is dereferenced. A size of zero is accepted, a
    // negative one on any axis is not.
    if (!center || !size || !IsNonNegative(*size))
    {
        return nullptr;
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->vertexCount = *vertices;
    mesh->boundsCenter = *center;
    mesh->boundsSize = *size;
    return mesh;
}

std::unique_ptr<Texture2D> ReadTexture(const Json& aEntry)
{
    const std::optional<int> width = Count(aEntry, "width");
    const std::optional<int> height = Count(aEntry, "height");
    if (!width || !height)
    {
        return nullptr;
    }
    return std::make_unique<Texture2D>(*width, *height);
}

// Registers each valid entry of one section; aRead returns null for a bad entry.
template <class Reader>
int RegisterSection(const Json& aDocument, const std::string& aFile, const char* aSection, const char* aNeeds,
                    Reader aRead)
{
    // Calling value needs an object, which Register has checked. A missing section becomes an
    // empty list, so it adds nothing and logs nothing.
    const Json entries = aDocument.value(aSection, Json::array());
    if (!entries.is_array())
    {
        Log::Error("RenderResourceList: " + aFile + ": '" + aSection + "' is not a list; skipped");
        return 0;
    }
    int registered = 0;
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        const Json& entry = entries[index];
        // An entry that is not an object gets an empty path too, so both cases share the error
        // below.
        const std::string path = entry.is_object() ? EntryPath(entry) : std::string();
        const std::string where = aFile + ": " + aSection + "[" + std::to_string(index) + "]";
        if (path.empty())
        {
            Log::Error("RenderResourceList: " + where + " needs a path; skipped");
            continue;
        }
        auto asset = aRead(entry);
        if (!asset)
        {
            Log::Error("RenderResourceList: " + where + " '" + path + "' needs " + aNeeds + "; skipped");
            continue;
        }
        // The name must be set before the move below, which leaves the local pointer empty.
        asset->SetName(LastSegment(path));
        Resources::Register(path, std::move(asset));
        ++registered;
    }
    return registered;
}

} // namespace

int RenderResourceList::Register(std::string_view aList)
{
    const std::string file = "Resources/" + std::string(aList) + ".json";
    const Json document = ReadDocument(file);
    if (!document.is_object())
    {
        Log::Error("RenderResourceList: " + file + " is missing or not a JSON object; nothing registered");
        return 0;
    }
    // The sections are independent: a faulty mesh list does not keep the textures from being
    // registered.
    return RegisterSection(document, file, "meshes", "a non-negative vertex count and bounds size", ReadMesh) +
           RegisterSection(document, file, "textures", "a non-negative width and height", ReadTexture);
}

} // namespace engine
