#include "ui/UIOverscan.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "platform/TqDeviceDatabase.h"

using Tq_GameplayFramework::Support::TqOverscanHelper;

bool UIOverscan::DeviceHasOverscan()
{
    TqPlugin::TqDeviceDatabase* devices = TqPlugin::TqDeviceDatabase::Instance();
    return devices != nullptr && devices->CurrentDefinition().HasOverscan();
}

const engine::Camera* UIOverscan::CameraNamed(std::string_view aName)
{
    const engine::SceneObject* object = engine::SceneObject::Find(aName);
    return object != nullptr ? object->GetComponent<engine::Camera>() : nullptr;
}

engine::Renderer* UIOverscan::RendererAt(const engine::SceneObject* aRoot, const std::string& aPath)
{
    engine::Transform* below = aRoot != nullptr ? aRoot->GetTransform().Find(aPath) : nullptr;
    engine::SceneObject* object = below != nullptr ? &below->GetSceneObject() : engine::SceneObject::Find(aPath);
    return object != nullptr ? object->GetComponent<engine::Renderer>() : nullptr;
}

void UIOverscan::MoveInside(const engine::Camera& aCamera, const engine::SceneObject* aRoot, const std::string& aPath,
                            eOverscanAxis aAxis)
{
    if (engine::Renderer* renderer = RendererAt(aRoot, aPath))
    {
        TqOverscanHelper::MoveRendererInsideOverscan(aCamera, *renderer, aAxis);
    }
}

void UIOverscan::MoveGroupInside(const engine::Camera& aCamera, const engine::SceneObject* aRoot,
                                 const std::vector<std::string>& aGroup, const std::vector<std::string>& aInside,
                                 eOverscanAxis aAxis)
{
    const auto renderers = [aRoot](const std::vector<std::string>& aPaths) {
        std::vector<engine::Renderer*> found;
        for (const std::string& path : aPaths)
        {
            if (engine::Renderer* renderer = RendererAt(aRoot, path))
            {
                found.push_back(renderer);
            }
        }
        return found;
    };
    TqOverscanHelper::MoveRendererGroupInsideOverscan(aCamera, renderers(aGroup), renderers(aInside), aAxis);
}
