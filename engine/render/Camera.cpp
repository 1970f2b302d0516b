#include "engine/render/Camera.h"

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/ImageEffectBase.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

namespace engine
{

ENGINE_REGISTER_CLASS(Camera);

namespace
{

constexpr const char* MAIN_CAMERA_TAG = "MainCamera";
constexpr std::size_t INLINE_COMPONENTS = 16;
constexpr std::size_t INLINE_CAMERAS = 8;

// Awoken cameras in creation order; a camera leaves the list when it is deleted.
std::vector<Camera*>& Registry()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera* s_current = nullptr;

bool IsLive(const Camera& aCamera)
{
    return aCamera.IsActiveAndEnabled();
}

// Maps 0..1 onto -1..1.
float ToCentered(float aUnit)
{
    return aUnit * 2.0f - 1.0f;
}

float ToUnit(float aCentered)
{
    return (aCentered + 1.0f) * 0.5f;
}

// Hooks may add or remove components: they reach those present when the snapshot was
// taken that are still alive. An object has a few, held without an allocation.
std::span<Ref<Component>> Snapshot(const SceneObject& aObject, std::array<Ref<Component>, INLINE_COMPONENTS>& aFew,
                                   std::vector<Ref<Component>>& aMany)
{
    const std::size_t count = aObject.GetComponentCount();
    if (count > aFew.size())
    {
        aMany.resize(count);
    }
    const std::span<Ref<Component>> components =
        count > aFew.size() ? std::span<Ref<Component>>(aMany) : std::span<Ref<Component>>(aFew).first(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        components[i] = aObject.GetComponentAt(i);
    }
    return components;
}

bool TakesLayer(int aCullingMask, int aLayer)
{
    return ((static_cast<unsigned>(aCullingMask) >> static_cast<unsigned>(aLayer)) & 1u) != 0;
}

bool AnyTakesWillRender(const SceneObject& aObject)
{
    if (!aObject.MayTakeWillRender())
    {
        return false;
    }
    for (std::size_t i = 0; i < aObject.GetComponentCount(); ++i)
    {
        const Component* component = aObject.GetComponentAt(i);
        if (component->IsEnabled() && component->TakesWillRenderObject())
        {
            return true;
        }
    }
    return false;
}

// What the frustum test needs of a camera, worked out once for a walk over the renderers.
struct ViewVolume
{
    Quaternion toLocal;
    Vector3 eye;
    float nearPlane;
    float farPlane;
    float halfWidth;
    float halfHeight;
    // sqrt(1 + s^2) of each side plane's slope s.
    float widthScale;
    float heightScale;
    bool orthographic;
};

ViewVolume MakeVolume(const Transform& aTransform, float aHalfHeight, float aAspect, const Camera& aCamera)
{
    const float halfWidth = aHalfHeight * aAspect;
    return {Quaternion::Inverse(aTransform.GetRotation()),
            aTransform.GetPosition(),
            aCamera.nearClipPlane,
            aCamera.farClipPlane,
            halfWidth,
            aHalfHeight,
            Mathf::Sqrt(1.0f + halfWidth * halfWidth),
            Mathf::Sqrt(1.0f + aHalfHeight * aHalfHeight),
            aCamera.orthographic};
}

// Everything a camera's view volume is made from, to tell whether a hook changed any.
struct ViewInputs
{
    std::uint64_t poseVersion;
    float fieldOfView;
    float nearPlane;
    float farPlane;
    bool orthographic;
    float orthographicSize;
    float aspect;
    Rect rect;
    const RenderTexture* target;
    int width;
    int height;

    static ViewInputs Of(const Camera& aCamera)
    {
        const RenderTexture* target = aCamera.targetTexture.Get();
        return {aCamera.GetTransform().PoseVersion(),
                aCamera.fieldOfView,
                aCamera.nearClipPlane,
                aCamera.farClipPlane,
                aCamera.orthographic,
                aCamera.orthographicSize,
                aCamera.aspect,
                aCamera.rect,
                target,
                target ? target->width : Screen::Width(),
                target ? target->height : Screen::Height()};
    }

    bool operator==(const ViewInputs& aOther) const
    {
        return poseVersion == aOther.poseVersion && fieldOfView == aOther.fieldOfView &&
               nearPlane == aOther.nearPlane && farPlane == aOther.farPlane && orthographic == aOther.orthographic &&
               orthographicSize == aOther.orthographicSize && aspect == aOther.aspect && rect.x == aOther.rect.x &&
               rect.y == aOther.rect.y && rect.width == aOther.rect.width && rect.height == aOther.rect.height &&
               target == aOther.target && width == aOther.width && height == aOther.height;
    }
};

// Camera space has z forward; a bounding sphere outside any of the six planes is not seen.
bool Sees(const ViewVolume& aView, const Bounds& aBounds, float aLayerDistance)
{
    const Vector3 local = aView.toLocal * (aBounds.center - aView.eye);
    const float radius = aBounds.extents.Magnitude();
    const float farthest = aLayerDistance > 0.0f ? std::min(aLayerDistance, aView.farPlane) : aView.farPlane;
    if (local.z + radius < aView.nearPlane || local.z - radius > farthest)
    {
        return false;
    }
    if (aView.orthographic)
    {
        return Mathf::Abs(local.x) <= aView.halfWidth + radius && Mathf::Abs(local.y) <= aView.halfHeight + radius;
    }
    // A side plane through the eye with slope s: the sphere's signed distance beyond it is
    // (|a| - s z) / sqrt(1 + s^2).
    return Mathf::Abs(local.x) - aView.halfWidth * local.z <= radius * aView.widthScale &&
           Mathf::Abs(local.y) - aView.halfHeight * local.z <= radius * aView.heightScale;
}

// A box's half diagonal through any turn is at most sqrt(3) times the box's own.
constexpr float TURNED_DIAGONAL = 1.7321f;
// Widens the quick sphere past the rounding of both tests, per metre of its size and reach.
constexpr float ROUNDING_SLACK = 1e-4f;

// Whether the sphere round the renderer's world box may reach into the view, asked without
// making the box: a wider sphere is centred on the transform's position, its radius the
// local box (aLocal, the renderer's) reach times a bound on the transforms' scales. When
// that sphere lies beyond a plane so does the box's; otherwise the box decides. Spinning
// objects change their box every frame, and most of them are out of view.
bool MaySee(const ViewVolume& aView, const Renderer& aRenderer, const Bounds& aLocal, float aLayerDistance)
{
    const Transform& transform = aRenderer.GetTransform();
    float scale = 1.0f;
    for (const Transform* link = &transform; link; link = link->GetParent())
    {
        const Vector3 linkScale = link->GetLocalScale();
        scale *= std::max({Mathf::Abs(linkScale.x), Mathf::Abs(linkScale.y), Mathf::Abs(linkScale.z)});
    }
    Bounds sphere;
    sphere.center = transform.GetPosition();
    const float radius = scale * (aLocal.center.Magnitude() + TURNED_DIAGONAL * aLocal.extents.Magnitude());
    const float slack = ROUNDING_SLACK * (1.0f + (sphere.center - aView.eye).Magnitude() + radius);
    if (!std::isfinite(slack))
    {
        return true;
    }
    sphere.extents = Vector3(radius + slack, 0.0f, 0.0f);
    return Sees(aView, sphere, aLayerDistance);
}

float DepthOf(const Camera* aCamera)
{
    return aCamera->depth;
}

float DepthOf(const Ref<Camera>& aCamera)
{
    return aCamera->depth;
}

// Fills aOut, which has room for every registered camera, with the live ones by depth and
// gives their count. An insertion after the equal depths keeps creation order among
// them, as a stable sort would, without the sort's scratch buffer: there are only a few.
template <class Handle>
std::size_t LiveCamerasByDepth(std::span<Handle> aOut)
{
    std::size_t count = 0;
    for (Camera* camera : Registry())
    {
        if (IsLive(*camera))
        {
            const auto end = aOut.begin() + static_cast<std::ptrdiff_t>(count);
            const auto after =
                std::upper_bound(aOut.begin(), end, camera->depth,
                                 [](float aDepth, const Handle& aOther) { return aDepth < DepthOf(aOther); });
            std::move_backward(after, end, end + 1);
            *after = Handle(camera);
            ++count;
        }
    }
    return count;
}

} // namespace

const ClassInfo& Camera::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Camera, Component>("Engine.Camera")
                                      .Field("fieldOfView", &Camera::fieldOfView)
                                      .Field("nearClipPlane", &Camera::nearClipPlane)
                                      .Field("farClipPlane", &Camera::farClipPlane)
                                      .Field("orthographic", &Camera::orthographic)
                                      .Field("orthographicSize", &Camera::orthographicSize)
                                      .Field("aspect", &Camera::aspect)
                                      .Field("depth", &Camera::depth)
                                      .Field("clearFlags", &Camera::clearFlags)
                                      .Field("backgroundColor", &Camera::backgroundColor)
                                      .Field("cullingMask", &Camera::cullingMask)
                                      .Field("useOcclusionCulling", &Camera::useOcclusionCulling)
                                      .Field("allowHDR", &Camera::allowHDR)
                                      .Field("allowMSAA", &Camera::allowMSAA)
                                      .Field("targetTexture", &Camera::targetTexture)
                                      .Build();
    return info;
}

Camera::~Camera()
{
    std::erase(Registry(), this);
    if (s_current == this)
    {
        s_current = nullptr;
    }
}

void Camera::Awake()
{
    RenderState::Bind();
    Registry().push_back(this);
}

Camera* Camera::Main()
{
    for (Camera* camera : Registry())
    {
        if (IsLive(*camera) && camera->CompareTag(MAIN_CAMERA_TAG))
        {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> cameras(Registry().size());
    cameras.resize(LiveCamerasByDepth(std::span<Camera*>(cameras)));
    return cameras;
}

Camera* Camera::Current()
{
    return s_current;
}

float Camera::GetAspect() const
{
    if (aspect > 0.0f)
    {
        return aspect;
    }
    const Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::PixelRect() const
{
    const RenderTexture* target = targetTexture.Get();
    const float width = static_cast<float>(target ? target->width : Screen::Width());
    const float height = static_cast<float>(target ? target->height : Screen::Height());
    return Rect(rect.x * width, rect.y * height, rect.width * width, rect.height * height);
}

int Camera::PixelWidth() const
{
    return Mathf::RoundToInt(PixelRect().width);
}

int Camera::PixelHeight() const
{
    return Mathf::RoundToInt(PixelRect().height);
}

Vector3 Camera::WorldToScreenPoint(Vector3 aWorld) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(aWorld));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 aScreen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(aScreen));
}

Vector3 Camera::WorldToViewportPoint(Vector3 aWorld) const
{
    const Transform& transform = GetTransform();
    const Vector3 local = Quaternion::Inverse(transform.GetRotation()) * (aWorld - transform.GetPosition());
    return LocalToViewport(local);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 aViewport) const
{
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.GetRotation() * ViewportToLocal(aViewport);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 aScreen) const
{
    const Rect pixels = PixelRect();
    return {(aScreen.x - pixels.x) / pixels.width, (aScreen.y - pixels.y) / pixels.height, aScreen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 aViewport) const
{
    const Rect pixels = PixelRect();
    return {pixels.x + aViewport.x * pixels.width, pixels.y + aViewport.y * pixels.height, aViewport.z};
}

Ray Camera::ScreenPointToRay(Vector3 aScreen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(aScreen));
}

Ray Camera::ViewportPointToRay(Vector3 aViewport) const
{
    const Vector3 origin = ViewportToWorldPoint({aViewport.x, aViewport.y, nearClipPlane});
    const Transform& transform = GetTransform();
    const Vector3 direction = orthographic ? transform.Forward() : origin - transform.GetPosition();
    return Ray(origin, direction);
}

void Camera::Render()
{
    Camera* previous = s_current;
    s_current = this;
    std::array<Ref<Component>, INLINE_COMPONENTS> few;
    std::vector<Ref<Component>> many;
    const std::span<Ref<Component>> components = Snapshot(GetSceneObject(), few, many);
    for (const Ref<Component>& component : components)
    {
        if (component && component->IsEnabled())
        {
            component->OnPreCull();
        }
    }
    NotifyDrawnObjects();
    for (const Ref<Component>& component : components)
    {
        if (component && component->IsEnabled())
        {
            component->OnPostRender();
        }
    }
    RunImageEffects();
    ++m_renderCount;
    s_current = previous;
}

bool Camera::Draws(const Renderer& aRenderer) const
{
    const int layer = aRenderer.GetSceneObject().GetLayer();
    return aRenderer.IsActiveAndEnabled() && TakesLayer(cullingMask, layer) && InView(aRenderer.GetBounds(), layer);
}

void Camera::NotifyDrawnObjects() const
{
    // Most objects have no use for the hook: the walk passes their renderers by unseen,
    // and for the rest only the mask and a glance at their components come before the
    // view test.
    const Renderer::Walk walk;
    // Made when first needed, and again after a hook that changed what it is made from (a
    // hook may move this camera).
    std::optional<ViewVolume> view;
    ViewInputs viewMadeFrom{};
    bool hookRan = false;
    for (std::size_t i = walk.NextHooked(0); i < walk.Count(); i = walk.NextHooked(i + 1))
    {
        const Renderer* renderer = walk.At(i);
        if (!renderer || !renderer->IsActiveAndEnabled())
        {
            continue;
        }
        const SceneObject& object = renderer->GetSceneObject();
        const int layer = object.GetLayer();
        if (!TakesLayer(cullingMask, layer) || !AnyTakesWillRender(object))
        {
            continue;
        }
        if (hookRan)
        {
            hookRan = false;
            if (!(ViewInputs::Of(*this) == viewMadeFrom))
            {
                view.reset();
            }
        }
        if (!view)
        {
            view = MakeVolume(GetTransform(), HalfHeightAt(1.0f), GetAspect(), *this);
            viewMadeFrom = ViewInputs::Of(*this);
        }
        const float layerDistance = layerCullDistances[static_cast<std::size_t>(layer)];
        const Bounds local = renderer->GetLocalBounds();
        if (!MaySee(*view, *renderer, local, layerDistance) || !Sees(*view, renderer->BoundsOf(local), layerDistance))
        {
            continue;
        }
        std::array<Ref<Component>, INLINE_COMPONENTS> few;
        std::vector<Ref<Component>> many;
        for (const Ref<Component>& component : Snapshot(object, few, many))
        {
            if (component && component->IsEnabled() && component->TakesWillRenderObject())
            {
                component->OnWillRenderObject();
            }
        }
        hookRan = true;
    }
}

bool Camera::InView(const Bounds& aBounds, int aLayer) const
{
    return Sees(MakeVolume(GetTransform(), HalfHeightAt(1.0f), GetAspect(), *this), aBounds,
                layerCullDistances[static_cast<std::size_t>(aLayer)]);
}

void Camera::RenderWithShader(const Shader* aShader, std::string_view /*aReplacementTag*/)
{
    m_replacementShader = aShader;
    Render();
}

void Camera::RunImageEffects()
{
    std::vector<Ref<ImageEffectBase>> effects;
    for (ImageEffectBase* effect : GetComponents<ImageEffectBase>())
    {
        effects.emplace_back(effect);
    }
    if (effects.empty())
    {
        return;
    }
    const int width = PixelWidth();
    const int height = PixelHeight();
    for (std::unique_ptr<RenderTexture>* frame : {&m_frameSource, &m_frameDestination})
    {
        if (!*frame || (*frame)->width != width || (*frame)->height != height)
        {
            *frame = std::make_unique<RenderTexture>(width, height, 0);
            (*frame)->Create();
        }
    }
    for (const Ref<ImageEffectBase>& effect : effects)
    {
        if (effect && effect->IsActiveAndEnabled())
        {
            effect->OnRenderImage(m_frameSource.get(), m_frameDestination.get());
            std::swap(m_frameSource, m_frameDestination);
        }
    }
}

// Camera space: x right, y up, z forward; the viewport's z is the depth along z.
Vector3 Camera::ViewportToLocal(Vector3 aViewport) const
{
    const float halfHeight = HalfHeightAt(aViewport.z);
    return {ToCentered(aViewport.x) * halfHeight * GetAspect(), ToCentered(aViewport.y) * halfHeight, aViewport.z};
}

Vector3 Camera::LocalToViewport(Vector3 aLocal) const
{
    const float halfHeight = HalfHeightAt(aLocal.z);
    if (halfHeight == 0.0f)
    {
        return {ToUnit(0.0f), ToUnit(0.0f), aLocal.z};
    }
    return {ToUnit(aLocal.x / (halfHeight * GetAspect())), ToUnit(aLocal.y / halfHeight), aLocal.z};
}

float Camera::HalfHeightAt(float aDepth) const
{
    if (orthographic)
    {
        return orthographicSize;
    }
    return aDepth * Mathf::Tan(fieldOfView * Mathf::Deg2Rad() * 0.5f);
}

void RunCameraPass()
{
    // A camera's hooks may remove another camera. There are a few, held without an
    // allocation.
    const std::size_t registered = Registry().size();
    std::array<Ref<Camera>, INLINE_CAMERAS> few;
    std::vector<Ref<Camera>> many(registered > few.size() ? registered : 0);
    const std::span<Ref<Camera>> room =
        registered > few.size() ? std::span<Ref<Camera>>(many) : std::span<Ref<Camera>>(few).first(registered);
    for (const Ref<Camera>& camera : room.first(LiveCamerasByDepth(room)))
    {
        if (camera && camera->IsActiveAndEnabled())
        {
            camera->Render();
        }
    }
}

} // namespace engine
