#include "engine/ui/KitWidget.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(KitWidget);
ENGINE_REGISTER_CLASS(KitSprite);

const ClassInfo& KitWidget::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitWidget, Component>("Engine.KitWidget")
                                      .Field("depth", &KitWidget::depth)
                                      .Field("pivot", &KitWidget::pivot)
                                      .Field("width", &KitWidget::width)
                                      .Field("height", &KitWidget::height)
                                      .Field("color", &KitWidget::color)
                                      .Field("hidden", &KitWidget::hidden)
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
    const float w = width * std::abs(scale.x);
    const float h = height * std::abs(scale.y);
    // A mirrored widget is flipped about its own position, pivot included.
    const float pivotX = scale.x < 0.0f ? 1.0f - pivot.x : pivot.x;
    const float pivotY = scale.y < 0.0f ? 1.0f - pivot.y : pivot.y;
    return {position.x - pivotX * w, position.y - pivotY * h, w, h};
}

Vector3 KitWidget::CenterPoint() const
{
    const Vector2 centre = WorldRect().Center();
    return {centre.x, centre.y, GetTransform().GetPosition().z};
}

void KitWidget::Hide(bool aHidden)
{
    hidden = aHidden;
}

bool KitWidget::IsShown() const
{
    return !hidden && IsActiveAndEnabled();
}

} // namespace engine
