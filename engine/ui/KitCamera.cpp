/*
 * Converts between world units and screen pixels for an orthographic view, with both directions
 * built on the one scale from PixelsPerUnit, so that they stay inverses of each other.
 */
#include "engine/ui/KitCamera.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

ENGINE_REGISTER_CLASS(KitCamera);

namespace
{
constexpr float SMALLEST_HEIGHT = 1.0f;
}

const ClassInfo& KitCamera::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitCamera, Component>("Engine.KitCamera")
                                      .Field("virtualHeight", &KitCamera::virtualHeight)
                                      .Build();
    return info;
}

float KitCamera::PixelsPerUnit() const
{
    // A virtualHeight below 1 counts as 1, which keeps the divisor above zero. With 720 units on a
    // screen 1080 pixels high, the scale is 1.5.
    return static_cast<float>(Screen::Height()) / std::max(SMALLEST_HEIGHT, virtualHeight);
}

float KitCamera::VirtualWidth() const
{
    return static_cast<float>(Screen::Width()) / PixelsPerUnit();
}

Vector2 KitCamera::WorldToScreenPoint(Vector3 aWorld) const
{
    const Vector3 centre = GetTransform().GetPosition();
    const float scale = PixelsPerUnit();
    return {(aWorld.x - centre.x) * scale + static_cast<float>(Screen::Width()) / 2.0f,
            (aWorld.y - centre.y) * scale + static_cast<float>(Screen::Height()) / 2.0f};
}

Vector3 KitCamera::ScreenToWorldPoint(Vector2 aScreen) const
{
    const Vector3 centre = GetTransform().GetPosition();
    const float scale = PixelsPerUnit();
    // A screen point carries no depth, so the camera's own z is returned.
    return {(aScreen.x - static_cast<float>(Screen::Width()) / 2.0f) / scale + centre.x,
            (aScreen.y - static_cast<float>(Screen::Height()) / 2.0f) / scale + centre.y, centre.z};
}

} // namespace engine
