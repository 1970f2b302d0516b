#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class Material;
class Renderer;
class SceneObject;
} // namespace engine

namespace TqShared
{

// Axes to fit on; the bits of 2, 4 and 8 are tested.
enum class eOverscanAxis : std::int32_t
{
    None = 0,
    X = 2,
    Y = 4,
    Z = 8,
    XY = 6,
    XZ = 10,
    YZ = 12,
    XYZ = 14,
};
ENGINE_ENUM(eOverscanAxis, "Tq_GameplayFramework.Support.eOverscanAxis", None, X, Y, Z, XY, XZ, YZ, XYZ)

// Shared by both framework copies. The TV safe area: the screen less a margin of 5 % of its width and height, in the UI
// camera's world units. Put on a camera, it is also a debug overlay: it draws the margin
// over the camera's picture and outlines the text found outside it, scanning every 2 s.
class TqCameraDrawOverscan : public engine::Component
{
    ENGINE_CLASS(TqCameraDrawOverscan)

public:
    static constexpr float MARGIN = 0.05f;
    static constexpr float Z_DISTANCE_FROM_CAMERA = 10.0f;
    static constexpr float SCAN_INTERVAL = 2.0f;
    static constexpr const char* LINE_MATERIAL = "Support/Line";

    // Origin (left, top), width right - left, height bottom - top.
    static engine::Rect GetMarginRect(const engine::Camera& aCamera);
    static bool IsOutOfBounds(const engine::Camera& aCamera, const engine::Bounds& aBounds,
                              eOverscanAxis aOverscanAxis = eOverscanAxis::XY);
    // Puts the overlay on every camera whose object's name has "ui" or "loading_cam" in it.
    static void ApplyOnUICameras();

    void Awake() override;
    void OnPostRender() override;

    // The text renderers outside the margin at the last scan.
    const std::vector<engine::Ref<engine::Renderer>>& OutOfBoundsRenderers() const { return m_arOutOfBoundsRenderers; }

private:
    template <class T>
    engine::Routine ScanOutOfBounds();
    void DrawLine(const engine::Vector3& aFrom, const engine::Vector3& aTo, float aRed, float aGreen,
                  float aOpacity) const;

    engine::Ref<engine::Material> m_lineMat;
    engine::Ref<engine::Camera> m_camera;
    std::vector<engine::Ref<engine::Renderer>> m_arOutOfBoundsRenderers;
};

// A renderer with its bounds centre from before fitting, to put it back in place.
class TqOverscanContainer
{
public:
    explicit TqOverscanContainer(engine::Renderer& aRenderer);

    engine::Renderer& renderer() const { return *m_renderer; }
    void Recenter(eOverscanAxis aOverscanAxis);

private:
    engine::Renderer* m_renderer;
    engine::Vector3 m_originalBoundsCenter;
};

// Moves, shifts and shrinks UI renderers until they fit the safe area, in steps of 0.1
// world units (or 0.01 of scale), each loop bounded by a failsafe.
class TqOverscanHelper
{
public:
    static inline int c_failsafeCount = 50;
    static constexpr float c_UICameraSizeOverscan = 11.1f;
    static constexpr float STEP = 0.1f;
    static constexpr float SCALE_STEP = 0.01f;
    static constexpr float MIN_SCALE = 0.1f;

    static void MoveRendererInsideOverscan(const engine::Camera& aCamera, engine::Renderer& aRenderer,
                                           eOverscanAxis aOverscanAxis);
    static void MoveRendererGroupInsideOverscan(const engine::Camera& aCamera,
                                                const std::vector<std::string>& aTotalGroup,
                                                const std::vector<std::string>& aOverscanGroup,
                                                eOverscanAxis aOverscanAxis);
    static void MoveRendererGroupInsideOverscan(const engine::Camera& aCamera,
                                                const std::vector<engine::Renderer*>& aTotalGroup,
                                                const std::vector<engine::Renderer*>& aOverscanGroup,
                                                eOverscanAxis aOverscanAxis);
    static void ScaleRendererInsideOverscan(const engine::Camera& aCamera, engine::Renderer& aRenderer,
                                            eOverscanAxis aOverscanAxis);
    // Shrinks the renderers of T components on the objects (and their children) until
    // all fit, then recentres them on the axes.
    template <class T>
    static void ResizeOutOfBoundsGroup(const engine::Camera& uiCamera, const std::vector<engine::SceneObject*>& arGroup,
                                       eOverscanAxis aOverscanAxis);
    template <class T>
    static void AddIfExists(std::vector<T*>& aRendererList, const std::string& aRendererGameObjectName);
    static void ResizeCameraForOverscan(engine::Camera* aCamera);

    // The move of one step: STEP on a camera no larger than the TV's UI camera.
    static float StepFor(const engine::Camera& aCamera);

private:
    static void ResizeContainers(const engine::Camera& uiCamera, std::vector<TqOverscanContainer>& aContainers,
                                 eOverscanAxis aOverscanAxis);
};

} // namespace TqShared

#include "engine/scene/SceneObject.h"

namespace TqShared
{

template <class T>
void TqOverscanHelper::ResizeOutOfBoundsGroup(const engine::Camera& uiCamera,
                                              const std::vector<engine::SceneObject*>& arGroup,
                                              eOverscanAxis aOverscanAxis)
{
    std::vector<TqOverscanContainer> containers;
    for (engine::SceneObject* object : arGroup)
    {
        if (object == nullptr)
        {
            continue;
        }
        for (T* component : object->GetComponentsInChildren<T>(true))
        {
            if (auto* renderer = component->GetSceneObject().template GetComponent<engine::Renderer>())
            {
                containers.emplace_back(*renderer);
            }
        }
    }
    ResizeContainers(uiCamera, containers, aOverscanAxis);
}

template <class T>
void TqOverscanHelper::AddIfExists(std::vector<T*>& aRendererList, const std::string& aRendererGameObjectName)
{
    if (engine::SceneObject* object = engine::SceneObject::Find(aRendererGameObjectName))
    {
        if (T* component = object->GetComponent<T>())
        {
            aRendererList.push_back(component);
        }
    }
}

} // namespace TqShared
