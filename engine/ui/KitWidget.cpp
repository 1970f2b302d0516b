/*
 * Turns a widget's size, pivot and transform into a world rectangle, and reports changes of its
 * touch area to the hit index. Setters store the new value before calling AreaChanged, so the
 * index can already read it from the widget. The rectangle is computed on demand and never stored,
 * so it follows the transform without any notice.
 */
#include "engine/ui/KitWidget.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitHitIndex.h"

#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(KitWidget);
ENGINE_REGISTER_CLASS(KitSprite);

const ClassInfo& KitWidget::StaticClass()
{
    // Fields that shape the touch area are registered as properties, so writes by reflection also
    // pass through the setters and reach the index. Colour does not affect touch and is a plain
    // field.
    static const ClassInfo info = ClassBuilder<KitWidget, Component>("Engine.KitWidget")
                                      .Property("depth", &KitWidget::GetDepth, &KitWidget::SetDepth)
                                      .Property("pivot", &KitWidget::GetPivot, &KitWidget::SetPivot)
                                      .Property("width", &KitWidget::GetWidth, &KitWidget::SetWidth)
                                      .Property("height", &KitWidget::GetHeight, &KitWidget::SetHeight)
                                      .Field("color", &KitWidget::color)
                                      .Property("hidden", &KitWidget::IsHidden, &KitWidget::SetHidden)
                                      .Method("Hide", &KitWidget::Hide)
                                      .Build();
    return info;
}

const ClassInfo& KitSprite::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitSprite, KitWidget>("Engine.KitSprite")
                                      .Field("atlas", &KitSprite::atlas)
                                      .Field("spriteName", &KitSprite::spriteName)
                                      .Build();
    return info;
}

Rect KitWidget::WorldRect() const
{
    const Vector3 position = GetTransform().GetPosition();
    const Vector3 scale = GetTransform().GetLossyScale();
    // Example: width 100, pivot 0.25, x position 10, x scale -2. The size is 200 and the pivot
    // becomes 0.75, so the rectangle runs from -140 to 60; at scale 2 it would run from -40 to
    // 160.
    const float w = m_width * std::abs(scale.x);
    const float h = m_height * std::abs(scale.y);
    // A mirrored widget is flipped about its own position, pivot included.
    const float pivotX = scale.x < 0.0f ? 1.0f - m_pivot.x : m_pivot.x;
    const float pivotY = scale.y < 0.0f ? 1.0f - m_pivot.y : m_pivot.y;
    return {position.x - pivotX * w, position.y - pivotY * h, w, h};
}

Vector3 KitWidget::CenterPoint() const
{
    const Vector2 centre = WorldRect().Center();
    return {centre.x, centre.y, GetTransform().GetPosition().z};
}

// The overridable way to hide; writing the "hidden" property calls SetHidden directly and skips
// overrides of this method.
void KitWidget::Hide(bool aHidden)
{
    SetHidden(aHidden);
}

void KitWidget::SetHidden(bool aHidden)
{
    // Setting the same state again does not disturb the index.
    if (m_hidden != aHidden)
    {
        m_hidden = aHidden;
        AreaChanged();
    }
}

void KitWidget::SetDepth(int aDepth)
{
    if (m_depth != aDepth)
    {
        m_depth = aDepth;
        AreaChanged();
    }
}

void KitWidget::SetPivot(Vector2 aPivot)
{
    m_pivot = aPivot;
    AreaChanged();
}

void KitWidget::SetWidth(float aWidth)
{
    m_width = aWidth;
    AreaChanged();
}

void KitWidget::SetHeight(float aHeight)
{
    m_height = aHeight;
    AreaChanged();
}

void KitWidget::AreaChanged() const
{
    KitHitIndex::Changed(*this);
}

bool KitWidget::IsShown() const
{
    // Clearing the hidden flag is not enough to show a widget whose object is inactive or which is
    // disabled.
    return !m_hidden && IsActiveAndEnabled();
}

} // namespace engine
