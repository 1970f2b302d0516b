/*
 * Keeps screen controls inside the part of the picture a TV really shows. Callers obtain a
 * measuring camera, then name controls by path; each path is resolved to a renderer whose bounds
 * are compared with the camera's margin. The framework helper does the ordinary moves, and
 * FitAlone corrects group members left outside. Paths that resolve to nothing are skipped without
 * a message.
 */
#include "ui/UIOverscan.h"

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitWidget.h"
#include "engine/ui/KitWidgetRenderer.h"

#include "platform/TqDeviceDatabase.h"

using Tq_GameplayFramework::Support::TqOverscanHelper;

bool UIOverscan::DeviceHasOverscan()
{
    TqPlugin::TqDeviceDatabase* devices = TqPlugin::TqDeviceDatabase::Instance();
    // Without a device database the answer is no overscan.
    return devices != nullptr && devices->CurrentDefinition().HasOverscan();
}

const engine::Camera* UIOverscan::CameraNamed(std::string_view aName)
{
    engine::SceneObject* object = engine::SceneObject::Find(aName);
    return object != nullptr ? MeasuringCamera(*object) : nullptr;
}

engine::Camera* UIOverscan::MeasuringCamera(engine::SceneObject& aObject)
{
    const engine::KitCamera* kit = aObject.GetComponent<engine::KitCamera>();
    engine::Camera* camera = aObject.GetComponent<engine::Camera>();
    if (kit == nullptr)
    {
        // An object without a kit camera gives back its own camera unchanged, or null if it has
        // none.
        return camera;
    }
    if (camera == nullptr)
    {
        // Switched off: it only measures, it never draws or answers for the scene's cameras.
        camera = aObject.AddComponent<engine::Camera>();
        camera->SetEnabled(false);
        camera->orthographic = true;
    }
    // The orthographic size is half the visible height, so a virtualHeight of 640 gives 320. It is
    // copied on every call, which overwrites any size set on the camera alone.
    camera->orthographicSize = kit->virtualHeight * 0.5f;
    return camera;
}

void UIOverscan::ResizeForOverscan(engine::SceneObject& aObject)
{
    engine::Camera* camera = MeasuringCamera(aObject);
    Tq_GameplayFramework::Support::TqOverscanHelper::ResizeCameraForOverscan(camera);
    if (auto* kit = aObject.GetComponent<engine::KitCamera>(); kit != nullptr && camera != nullptr)
    {
        // Writes the resized value back to the kit camera: a size of 352 becomes a virtualHeight
        // of 704. Without this, the next MeasuringCamera call would copy the old height over the
        // resize.
        kit->virtualHeight = camera->orthographicSize * 2.0f;
    }
}

engine::Renderer* UIOverscan::RendererAt(const engine::SceneObject* aRoot, const std::string& aPath)
{
    engine::Transform* below = aRoot != nullptr ? aRoot->GetTransform().Find(aPath) : nullptr;
    // The path is tried under the root first, so a control of the same name elsewhere is picked
    // only if the root is null or lacks the path.
    engine::SceneObject* object = below != nullptr ? &below->GetSceneObject() : engine::SceneObject::Find(aPath);
    if (object == nullptr)
    {
        return nullptr;
    }
    if (auto* renderer = object->GetComponent<engine::Renderer>())
    {
        return renderer;
    }
    // A sprite kit control draws itself; its rectangle stands in for a renderer's bounds.
    return object->GetComponent<engine::KitWidget>() != nullptr ? object->AddComponent<engine::KitWidgetRenderer>()
                                                                : nullptr;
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
    // Resolves paths in order and drops those without a renderer, so the result can be shorter
    // than the list and its indices need not match.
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
    const std::vector<engine::Renderer*> group = renderers(aGroup);
    TqOverscanHelper::MoveRendererGroupInsideOverscan(aCamera, group, renderers(aInside), aAxis);
    // A member on the far side of the screen from the fitted ones is carried the wrong way;
    // it comes back inside on its own.
    for (engine::Renderer* member : group)
    {
        // Runs after the group move because it needs the final bounds. A member already inside has
        // no overhang and stays where it is.
        FitAlone(aCamera, *member, aAxis);
    }
}

void UIOverscan::FitAlone(const engine::Camera& aCamera, engine::Renderer& aRenderer, eOverscanAxis aAxis)
{
    // The code takes y as the upper edge and y + height as the lower one, so it relies on a height
    // that runs downwards in world space.
    const engine::Rect margin = Tq_GameplayFramework::Support::TqCameraDrawOverscan::GetMarginRect(aCamera);
    const float left = margin.x;
    const float right = margin.x + margin.width;
    const float top = margin.y;
    const float bottom = margin.y + margin.height;
    const engine::Bounds bounds = aRenderer.GetBounds();
    const auto overhang = [](float aLow, float aHigh, float aMin, float aMax) {
        // Gives the signed shift that brings a span back. For limits -4 to 4, a span from -5 to 1
        // returns 1 and one from 2 to 6 returns -2. If both ends stick out, the low end is aligned
        // and the high end remains outside.
        return aLow < aMin ? aMin - aLow : (aHigh > aMax ? aMax - aHigh : 0.0f);
    };
    // The axis value is tested as bit flags, so one that holds both bits shifts the control in
    // both directions.
    const auto has = [aAxis](eOverscanAxis aBit) { return (static_cast<int>(aAxis) & static_cast<int>(aBit)) != 0; };
    const float dx = has(eOverscanAxis::X) ? overhang(bounds.Min().x, bounds.Max().x, left, right) : 0.0f;
    const float dy = has(eOverscanAxis::Y) ? overhang(bounds.Min().y, bounds.Max().y, bottom, top) : 0.0f;
    engine::Transform& transform = aRenderer.GetTransform();
    transform.SetPosition(transform.GetPosition() + engine::Vector3{dx, dy, 0.0f});
}
