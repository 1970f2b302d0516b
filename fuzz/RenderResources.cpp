// The meshes and textures list (assets/Resources/RenderResources.json), registered as at
// start-up; each entry is then loaded by its path and drawn as the game draws it (a mesh
// through a mesh filter and renderer, its world bounds asked for). What registers keeps
// the promises the list makes: non-negative counts and sizes.
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderResourceList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "support/FuzzSupport.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace
{

using Json = nlohmann::json;

// The entries' paths, read on the side; the list's own reader decides what registers.
std::vector<std::string> PathsOf(const Json& aDocument, const char* aSection)
{
    std::vector<std::string> paths;
    const auto section = aDocument.find(aSection);
    if (section == aDocument.end() || !section->is_array())
    {
        return paths;
    }
    for (const Json& entry : *section)
    {
        if (entry.is_object() && entry.contains("path") && entry["path"].is_string())
        {
            paths.push_back(entry["path"].get<std::string>());
        }
    }
    return paths;
}

void DrawMesh(const std::string& aPath)
{
    engine::Mesh* mesh = engine::Resources::Load<engine::Mesh>(aPath);
    if (mesh == nullptr)
    {
        return;
    }
    const engine::Vector3 size = mesh->boundsSize;
    if (mesh->vertexCount < 0 || size.x < 0.0f || size.y < 0.0f || size.z < 0.0f)
    {
        std::abort();
    }
    engine::SceneObject* object = engine::SceneObject::Create(mesh->GetName());
    object->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
    (void)object->AddComponent<engine::MeshRenderer>()->GetBounds();
}

void UseTexture(const std::string& aPath)
{
    const engine::Texture* texture = engine::Resources::Load<engine::Texture>(aPath);
    if (texture != nullptr && (texture->width < 0 || texture->height < 0))
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::string_view text = fuzz::Text(aData, aSize);
    fuzz::WriteScratchFile("Resources/" + std::string(engine::RenderResourceList::RENDER_RESOURCES) + ".json", text);
    fuzz::UseScratchAssets();
    const auto engine = fuzz::MakeEngine();
    engine::RenderResourceList::Register();
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object())
    {
        return 0;
    }
    for (const std::string& path : PathsOf(document, "meshes"))
    {
        DrawMesh(path);
    }
    for (const std::string& path : PathsOf(document, "textures"))
    {
        UseTexture(path);
    }
    engine->RunFrames(1);
    return 0;
}
