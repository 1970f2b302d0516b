/*
 * Keeps interface renderers within a margin of the screen edges and draws that margin for
 * inspection. A component attached to the interface cameras periodically collects texts that stick
 * out and, after each render, draws the margin frame and a box around each of them. The helper
 * functions correct layouts by moving, scaling or jointly resizing renderers in small steps,
 * testing the real bounds again after each step instead of computing the correction. Both parts
 * share the same bounds test, so what is drawn as outside is also what the helpers try to bring
 * in. Containers must be created before any resizing, since they remember the original centre.
 */
#include "foundation/TqOverscanHelper.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineDrawing.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextCase.h"
#include "engine/ui/KitTextMesh.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_CLASS(TqShared::TqCameraDrawOverscan);

namespace TqShared
{

namespace
{

bool Has(eOverscanAxis aAxes, eOverscanAxis aBit)
{
    return (static_cast<std::int32_t>(aAxes) & static_cast<std::int32_t>(aBit)) != 0;
}

// The edges in world coordinates, with top greater than bottom when world y points up.
struct Margin
{
    float left;
    float top;
    float right;
    float bottom;
};

// Screen coordinates start at the bottom left, so the top edge is the height minus the margin. If
// MARGIN were 0.1, a screen 1000 pixels wide would keep x from 100 to 900. Three corners are
// enough only while the camera's right and up directions match world x and y.
Margin MarginOf(const engine::Camera& aCamera)
{
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float mx = TqCameraDrawOverscan::MARGIN * width;
    const float my = TqCameraDrawOverscan::MARGIN * height;
    const engine::Vector3 topLeft = aCamera.ScreenToWorldPoint({mx, height - my, 0.0f});
    const engine::Vector3 topRight = aCamera.ScreenToWorldPoint({width - mx, height - my, 0.0f});
    const engine::Vector3 bottomLeft = aCamera.ScreenToWorldPoint({mx, my, 0.0f});
    return {topLeft.x, topLeft.y, topRight.x, bottomLeft.y};
}

// +step towards the screen centre on the axis (0 x, 1 y).
float TowardCentre(const engine::Camera& aCamera, const engine::Renderer& aRenderer, int aAxis)
{
    // Uses the centre of the bounds, not the transform's position, which can lie elsewhere in the
    // shape. The returned sign is applied to a world axis, so screen and world must run the same
    // way; a centre exactly in the middle gives -1.
    const engine::Vector3 screen = aCamera.WorldToScreenPoint(aRenderer.GetBounds().center);
    const float half = static_cast<float>(aAxis == 0 ? engine::Screen::Width() : engine::Screen::Height()) / 2.0f;
    return (aAxis == 0 ? screen.x : screen.y) < half ? 1.0f : -1.0f;
}

// Repeats aStep while the renderer is out on the axis; false after the failsafe's moves.
template <class Step>
bool StepInside(const engine::Camera& aCamera, engine::Renderer& aRenderer, eOverscanAxis aAxis, Step aStep)
{
    // Starting at -1 allows one step more than the failsafe count: with a count of 3, the counter
    // reaches 3 after the fourth step. That last step returns false without another bounds test.
    int moves = -1;
    while (TqCameraDrawOverscan::IsOutOfBounds(aCamera, aRenderer.GetBounds(), aAxis))
    {
        aStep();
        if (++moves >= TqOverscanHelper::c_failsafeCount)
        {
            return false;
        }
    }
    return true;
}

} // namespace

const engine::ClassInfo& TqCameraDrawOverscan::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqCameraDrawOverscan, engine::Component>(
                                              "Tq_GameplayFramework.Support.TqCameraDrawOverscan")
                                              .Build();
    return info;
}

// The rectangle starts at the top left corner and its height is bottom minus top, so it is
// negative when world y points up: a top of 4 and a bottom of -4 give -8.
engine::Rect TqCameraDrawOverscan::GetMarginRect(const engine::Camera& aCamera)
{
    const Margin margin = MarginOf(aCamera);
    return {margin.left, margin.top, margin.right - margin.left, margin.bottom - margin.top};
}

bool TqCameraDrawOverscan::IsOutOfBounds(const engine::Camera& aCamera, const engine::Bounds& aBounds,
                                         eOverscanAxis aOverscanAxis)
{
    // Bounds that exactly touch the margin count as inside. Only X and Y are tested, so Z alone
    // never reports anything, and a renderer larger than the margin area is out wherever it
    // stands.
    const Margin margin = MarginOf(aCamera);
    const bool outX =
        Has(aOverscanAxis, eOverscanAxis::X) && (aBounds.Min().x < margin.left || aBounds.Max().x > margin.right);
    const bool outY =
        Has(aOverscanAxis, eOverscanAxis::Y) && (aBounds.Max().y > margin.top || aBounds.Min().y < margin.bottom);
    return outX || outY;
}

// Matches the lower-cased name anywhere, so "GuiCamera" qualifies as well as "UI". Cameras that
// already have the component are skipped, which makes repeated calls harmless; cameras created
// later need another call.
void TqCameraDrawOverscan::ApplyOnUICameras()
{
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>())
    {
        engine::SceneObject& object = camera->GetSceneObject();
        const std::string name = engine::TextCase::ToLowerInvariant(object.GetName());
        const bool isUI = name.find("ui") != std::string::npos || name.find("loading_cam") != std::string::npos;
        if (isUI && object.GetComponent<TqCameraDrawOverscan>() == nullptr)
        {
            object.AddComponent<TqCameraDrawOverscan>();
        }
    }
}

// The camera is looked up on the same object and may be absent; the scan and the drawing both
// check for that. The scan starts here and has no end condition of its own.
void TqCameraDrawOverscan::Awake()
{
    m_lineMat = engine::Resources::Load<engine::Material>(LINE_MATERIAL);
    m_camera = GetSceneObject().GetComponent<engine::Camera>();
    StartCoroutine(ScanOutOfBounds<engine::KitTextMesh>());
}

template <class T>
engine::Routine TqCameraDrawOverscan::ScanOutOfBounds()
{
    while (true)
    {
        // The list is rebuilt on each pass, so a text that has moved back inside loses its box at
        // the next scan. Between scans the drawing works from this list, which spares it a
        // scene-wide search per frame.
        m_arOutOfBoundsRenderers.clear();
        if (const engine::Camera* camera = m_camera.Get())
        {
            for (T* text : engine::FindObjectsOfType<T>())
            {
                engine::Renderer* renderer = text->GetSceneObject().template GetComponent<engine::Renderer>();
                if (renderer != nullptr && IsOutOfBounds(*camera, renderer->GetBounds(), eOverscanAxis::XY))
                {
                    m_arOutOfBoundsRenderers.emplace_back(renderer);
                }
            }
        }
        // Outside the camera check, so the routine also yields when there is no camera; otherwise
        // the endless loop would never hand back control.
        co_await engine::WaitForSeconds{SCAN_INTERVAL};
    }
}

void TqCameraDrawOverscan::OnPostRender()
{
    const engine::Camera* camera = m_camera.Get();
    // This check also covers DrawLine, which dereferences the material without testing it.
    if (camera == nullptr || m_lineMat.Get() == nullptr)
    {
        return;
    }
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float mx = MARGIN * width;
    const float my = MARGIN * height;
    const auto at = [camera](float aX, float aY) {
        // The points are placed at a set distance from the camera, unlike the margin test, which
        // converts at depth 0 and uses only x and y.
        return camera->ScreenToWorldPoint({aX, aY, Z_DISTANCE_FROM_CAMERA});
    };
    const engine::Vector3 tl = at(mx, height - my);
    const engine::Vector3 tr = at(width - mx, height - my);
    const engine::Vector3 bl = at(mx, my);
    const engine::Vector3 br = at(width - mx, my);
    const float t = engine::Time::TimeSinceLevelLoad();
    // The opacity swings between 0 and 1 and peaks about every 1.57 seconds, since the absolute
    // value halves the period of the cosine.
    const float pulse = std::abs(std::cos(2.0f * t));
    DrawLine(tl, tr, 1.0f, 0.0f, pulse);
    DrawLine(tl, bl, 1.0f, 0.0f, pulse);
    DrawLine(tr, br, 1.0f, 0.0f, pulse);
    DrawLine(bl, br, 1.0f, 0.0f, pulse);
    // Four green lines sweep across the safe area, two fading out as the other two fade in.
    const float g = (std::sin(t) + 1.0f) / 2.0f;
    // The weights g and k add up to 1, so each end point slides along one edge of the frame. At t
    // = 0 both are 0.5 and the first line joins the middles of the top and bottom edges; at g = 1
    // it is the diagonal from top left to bottom right.
    const float k = 1.0f - g;
    const float across = std::abs(std::cos(4.0f * t));
    const float along = std::abs(std::sin(4.0f * t));
    DrawLine(tl * g + tr * k, br * g + bl * k, 0.0f, 1.0f, across);
    DrawLine(tr * g + tl * k, bl * g + br * k, 0.0f, 1.0f, across);
    DrawLine(tl * g + bl * k, br * g + tr * k, 0.0f, 1.0f, along);
    DrawLine(bl * g + tl * k, tr * g + br * k, 0.0f, 1.0f, along);
    // Boxes are drawn at the depth of the frame lines, whatever the depth of the text itself.
    const float depth = tl.z;
    for (const engine::Ref<engine::Renderer>& handle : m_arOutOfBoundsRenderers)
    {
        const engine::Renderer* renderer = handle.Get();
        // The renderer may have been destroyed since the last scan, so each handle is resolved
        // anew before use.
        if (renderer == nullptr)
        {
            continue;
        }
        const engine::Bounds bounds = renderer->GetBounds();
        const engine::Vector3 low(bounds.Min().x, bounds.Min().y, depth);
        const engine::Vector3 size = bounds.Size();
        const engine::Vector3 lowRight = low + engine::Vector3(size.x, 0.0f, 0.0f);
        const engine::Vector3 highLeft = low + engine::Vector3(0.0f, size.y, 0.0f);
        const engine::Vector3 high = low + engine::Vector3(size.x, size.y, 0.0f);
        DrawLine(low, lowRight, 1.0f, 0.0f, pulse);
        DrawLine(lowRight, high, 1.0f, 0.0f, pulse);
        DrawLine(high, highLeft, 1.0f, 0.0f, pulse);
        DrawLine(highLeft, low, 1.0f, 0.0f, pulse);
    }
}

void TqCameraDrawOverscan::DrawLine(const engine::Vector3& aFrom, const engine::Vector3& aTo, float aRed, float aGreen,
                                    float aOpacity) const
{
    engine::LineDrawing::Draw(*m_lineMat.Get(), aFrom, aTo, {aRed, aGreen, 0.0f, aOpacity});
}

// Keeps a pointer to the renderer, which must outlive the container. The centre is captured now,
// so later scaling can be undone in position but not in size.
TqOverscanContainer::TqOverscanContainer(engine::Renderer& aRenderer)
    : m_renderer(&aRenderer)
    , m_originalBoundsCenter(aRenderer.GetBounds().center)
{
}

void TqOverscanContainer::Recenter(eOverscanAxis aOverscanAxis)
{
    // Scaling about a pivot away from the centre shifts the bounds. If the centre was at x = 10
    // and now lies at 8, the renderer moves by +2; axes not asked for stay as they are.
    const engine::Vector3 difference = m_originalBoundsCenter - m_renderer->GetBounds().center;
    engine::Transform& transform = m_renderer->GetTransform();
    const engine::Vector3 move(Has(aOverscanAxis, eOverscanAxis::X) ? difference.x : 0.0f,
                               Has(aOverscanAxis, eOverscanAxis::Y) ? difference.y : 0.0f,
                               Has(aOverscanAxis, eOverscanAxis::Z) ? difference.z : 0.0f);
    transform.SetPosition(transform.GetPosition() + move);
}

float TqOverscanHelper::StepFor(const engine::Camera& aCamera)
{
    // A camera that sees more world units than the TV's UI camera takes as many more per step,
    // so that the failsafe still leaves room to cross the margin.
    return STEP * std::max(1.0f, aCamera.orthographicSize / c_UICameraSizeOverscan);
}

// Settles X first, then Y; a Z flag has no effect. The direction is worked out again for each
// step. If X runs into the failsafe, the renderer stays where the last step left it and Y is still
// tried.
void TqOverscanHelper::MoveRendererInsideOverscan(const engine::Camera& aCamera, engine::Renderer& aRenderer,
                                                  eOverscanAxis aOverscanAxis)
{
    engine::Transform& transform = aRenderer.GetTransform();
    if (Has(aOverscanAxis, eOverscanAxis::X) && !StepInside(aCamera, aRenderer, eOverscanAxis::X, [&] {
            transform.Translate({StepFor(aCamera) * TowardCentre(aCamera, aRenderer, 0), 0.0f, 0.0f});
        }))
    {
        engine::Log::Error("FAILSAFE: Cannot move renderer inside overscan!", &aRenderer.GetSceneObject());
    }
    if (Has(aOverscanAxis, eOverscanAxis::Y) && !StepInside(aCamera, aRenderer, eOverscanAxis::Y, [&] {
            transform.Translate({0.0f, StepFor(aCamera) * TowardCentre(aCamera, aRenderer, 1), 0.0f});
        }))
    {
        engine::Log::Error("FAILSAFE: Cannot move renderer inside overscan!", &aRenderer.GetSceneObject());
    }
}

// Resolves both name lists to renderers and passes them to the overload below, which does the
// moving.
void TqOverscanHelper::MoveRendererGroupInsideOverscan(const engine::Camera& aCamera,
                                                       const std::vector<std::string>& aTotalGroup,
                                                       const std::vector<std::string>& aOverscanGroup,
                                                       eOverscanAxis aOverscanAxis)
{
    std::vector<engine::Renderer*> total;
    std::vector<engine::Renderer*> overscan;
    for (const std::string& name : aTotalGroup)
    {
        AddIfExists(total, name);
    }
    for (const std::string& name : aOverscanGroup)
    {
        AddIfExists(overscan, name);
    }
    MoveRendererGroupInsideOverscan(aCamera, total, overscan, aOverscanAxis);
}

// Moves each member of the overscan group inside and carries the total group along by the same
// offset, so the layout keeps its spacing. Order matters: a correction for a later member also
// shifts earlier ones in the total group, and these are not tested again.
void TqOverscanHelper::MoveRendererGroupInsideOverscan(const engine::Camera& aCamera,
                                                       const std::vector<engine::Renderer*>& aTotalGroup,
                                                       const std::vector<engine::Renderer*>& aOverscanGroup,
                                                       eOverscanAxis aOverscanAxis)
{
    for (engine::Renderer* renderer : aOverscanGroup)
    {
        if (renderer == nullptr)
        {
            continue;
        }
        const engine::Vector3 before = renderer->GetBounds().center;
        MoveRendererInsideOverscan(aCamera, *renderer, aOverscanAxis);
        // Measures the actual shift of the bounds, so the offset holds however many steps were
        // taken and also when the failsafe ended them.
        const engine::Vector3 moved = renderer->GetBounds().center - before;
        if (moved == engine::Vector3::Zero())
        {
            continue;
        }
        const engine::Vector3 offset(Has(aOverscanAxis, eOverscanAxis::X) ? moved.x : 0.0f,
                                     Has(aOverscanAxis, eOverscanAxis::Y) ? moved.y : 0.0f,
                                     Has(aOverscanAxis, eOverscanAxis::Z) ? moved.z : 0.0f);
        for (engine::Renderer* other : aTotalGroup)
        {
            // A renderer is usually expected in both lists; leaving it out here keeps it from
            // being shifted twice.
            if (other != nullptr && other != renderer)
            {
                other->GetTransform().Translate(offset);
            }
        }
    }
}

// Changes only the local scale, not the position, and handles X before Y. Steps use the plain
// STEP, without the camera-size factor used for moving. After a failsafe the last scale stays in
// place.
void TqOverscanHelper::ScaleRendererInsideOverscan(const engine::Camera& aCamera, engine::Renderer& aRenderer,
                                                   eOverscanAxis aOverscanAxis)
{
    engine::Transform& transform = aRenderer.GetTransform();
    auto grow = [&](int aAxis, float aAmount) {
        engine::Vector3 scale = transform.GetLocalScale();
        (aAxis == 0 ? scale.x : scale.y) += aAmount;
        transform.SetLocalScale(scale);
    };
    if (Has(aOverscanAxis, eOverscanAxis::X) &&
        !StepInside(aCamera, aRenderer, eOverscanAxis::X, [&] { grow(0, STEP * TowardCentre(aCamera, aRenderer, 0)); }))
    {
        engine::Log::Error("FAILSAFE: Cannot scale renderer inside overscan!", &aRenderer.GetSceneObject());
    }
    if (Has(aOverscanAxis, eOverscanAxis::Y) && !StepInside(aCamera, aRenderer, eOverscanAxis::Y, [&] {
            grow(1, -STEP * TowardCentre(aCamera, aRenderer, 1));
        }))
    {
        engine::Log::Error("FAILSAFE: Cannot scale renderer inside overscan!", &aRenderer.GetSceneObject());
    }
}

// A null camera is ignored. Afterwards StepFor yields exactly STEP for this camera, as its size
// equals the reference.
void TqOverscanHelper::ResizeCameraForOverscan(engine::Camera* aCamera)
{
    if (aCamera != nullptr)
    {
        aCamera->orthographicSize = c_UICameraSizeOverscan;
    }
}

// Finds one scale that fits all containers. The previous local scale is overwritten, and fitting
// is judged on X and Y regardless of the axis argument, which only steers the recentring at the
// end.
void TqOverscanHelper::ResizeContainers(const engine::Camera& uiCamera, std::vector<TqOverscanContainer>& aContainers,
                                        eOverscanAxis aOverscanAxis)
{
    float factor = 1.0f;
    std::size_t i = 0;
    while (i < aContainers.size())
    {
        engine::Renderer& renderer = aContainers[i].renderer();
        engine::Transform& transform = renderer.GetTransform();
        transform.SetLocalScale({factor, factor, 1.0f});
        if (!TqCameraDrawOverscan::IsOutOfBounds(uiCamera, renderer.GetBounds(), eOverscanAxis::XY))
        {
            ++i;
            continue;
        }
        int steps = 0;
        // Shrinks until this container fits. The factor is shared and only ever falls, so the
        // search cannot go back and forth.
        do
        {
            factor -= SCALE_STEP;
            transform.SetLocalScale({factor, factor, 1.0f});
            // The failsafe also ends a group that still does not fit at the smallest scale.
            if (++steps == c_failsafeCount || factor <= MIN_SCALE)
            {
                engine::Log::Error("Cannot compute best scale for overscan!", &renderer.GetSceneObject());
                // Returns before the recentring, so the containers keep the scales and positions
                // they have at this point.
                return;
            }
        } while (TqCameraDrawOverscan::IsOutOfBounds(uiCamera, renderer.GetBounds(), eOverscanAxis::XY));
        // Starts over so that containers already accepted also take the smaller factor. With a
        // step of 0.1, if the first fits at 1.0 and the second only at 0.8, the first is set to
        // 0.8 and tested again.
        i = 0;
    }
    // Done last, when the common scale is final, because each change of scale can shift a bounds
    // centre again.
    for (TqOverscanContainer& container : aContainers)
    {
        container.Recenter(aOverscanAxis);
    }
}

} // namespace TqShared
