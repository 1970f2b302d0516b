#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine
{

class Renderer;
class Shader;

enum class CameraClearFlags
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};
ENGINE_ENUM(CameraClearFlags, "Engine.CameraClearFlags", Skybox, SolidColor, Depth, Nothing)

// A camera: state and coordinate conversions, no pixels. It looks along its transform's
// +z axis (left-handed, y up). Screen points are pixels with the origin at the bottom
// left of the screen (Screen::Width/Height), restricted to the camera's viewport `rect`;
// their z is the distance in front of the camera along its forward axis. Viewport points
// run 0..1 over the viewport. The transform's scale is ignored.
//
// Each frame, after LateUpdate, every enabled camera in `depth` order (ties in creation
// order) calls OnPreCull on the components of its object, OnWillRenderObject on the
// components of each object it would draw, then OnPostRender on its own components. It
// would draw an enabled renderer on an active object whose layer its culling mask takes
// and whose bounds reach into its view, nearer than the far clip plane or the layer's
// cull distance.
class Camera : public Component
{
    ENGINE_CLASS(Camera)

public:
    Camera() = default;
    ~Camera() override;

    void Awake() override;

    // The first enabled, active camera tagged "MainCamera" (in creation order), or null.
    static Camera* Main();
    // Enabled, active cameras in depth order.
    static std::vector<Camera*> AllCameras();
    // The camera whose hooks are running, or null outside the camera pass.
    static Camera* Current();

    // `aspect` when positive, else the viewport's pixel width over its height.
    float GetAspect() const;
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 aWorld) const;
    Vector3 ScreenToWorldPoint(Vector3 aScreen) const;
    Vector3 WorldToViewportPoint(Vector3 aWorld) const;
    Vector3 ViewportToWorldPoint(Vector3 aViewport) const;
    Vector3 ScreenToViewportPoint(Vector3 aScreen) const;
    Vector3 ViewportToScreenPoint(Vector3 aViewport) const;
    // Starts on the near plane; perspective rays leave from the camera position's
    // direction through the point, orthographic rays run along the forward axis.
    Ray ScreenPointToRay(Vector3 aScreen) const;
    Ray ViewportPointToRay(Vector3 aViewport) const;

    // Runs this camera's hooks now (the frame's camera pass calls it too); Current() is
    // this camera meanwhile. After the post-render hooks the image effects on the object
    // run in order, each from the previous one's output.
    void Render();
    // Whether this camera would draw the renderer (see above).
    bool Draws(const Renderer& aRenderer) const;
    // One render with every object drawn by the replacement shader.
    void RenderWithShader(const Shader* aShader, std::string_view aReplacementTag);
    // Renders so far (by the frame's pass and by hand).
    int RenderCount() const { return m_renderCount; }
    // The replacement shader of the render in progress or of the last one by hand.
    const Shader* ReplacementShader() const { return m_replacementShader; }

    static constexpr int LAYER_COUNT = 32;

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the viewport's height in world units.
    float orthographicSize = 5.0f;
    // Width over height; 0 follows the viewport.
    float aspect = 0.0f;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Black();
    int cullingMask = -1;
    // Per layer, how far its objects are drawn; 0 draws a layer to the far clip plane.
    std::array<float, LAYER_COUNT> layerCullDistances{};
    bool useOcclusionCulling = true;
    bool allowHDR = true;
    bool allowMSAA = true;
    // The normalised viewport on the screen (set in code; data has no rectangle codec).
    Rect rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<RenderTexture> targetTexture;

private:
    void RunImageEffects();
    void NotifyDrawnObjects() const;
    bool InView(const Bounds& aBounds, int aLayer) const;

    int m_renderCount = 0;
    const Shader* m_replacementShader = nullptr;
    std::unique_ptr<RenderTexture> m_frameSource;
    std::unique_ptr<RenderTexture> m_frameDestination;

    Vector3 ViewportToLocal(Vector3 aViewport) const;
    Vector3 LocalToViewport(Vector3 aLocal) const;
    // Half the view's height in world units at that depth in front of the camera.
    float HalfHeightAt(float aDepth) const;
};

} // namespace engine
