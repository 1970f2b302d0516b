/*
 * Turns anchors, pivot, position and size into a screen rectangle. Each call first resolves the
 * parent's rectangle, recursively up the hierarchy, then places this one inside it. Nothing is
 * cached, so a change to an ancestor shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine
{

ENGINE_REGISTER_CLASS(RectTransform);

const ClassInfo& RectTransform::StaticClass()
{
    static const ClassInfo info = ClassBuilder<RectTransform, Component>("Engine.RectTransform")
                                      .Field("anchorMin", &RectTransform::anchorMin)
                                      .Field("anchorMax", &RectTransform::anchorMax)
                                      .Field("pivot", &RectTransform::pivot)
                                      .Field("anchoredPosition", &RectTransform::anchoredPosition)
                                      .Field("sizeDelta", &RectTransform::sizeDelta)
                                      .Build();
    return info;
}

Rect RectTransform::GetScreenRect() const
{
    Rect parent(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Transform* up = GetTransform().GetParent();
    // Only the direct parent is asked. A parent object without a RectTransform ends the chain, and
    // the full screen serves as the parent rectangle.
    const RectTransform* parentRect = up != nullptr ? up->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    if (parentRect != nullptr)
    {
        parent = parentRect->GetScreenRect();
    }
    const float left = parent.x + parent.width * anchorMin.x;
    const float bottom = parent.y + parent.height * anchorMin.y;
    // With equal anchors the first term is zero and sizeDelta is the whole size. Anchors 0 and 1
    // in a parent 800 wide with sizeDelta.x -20 give 780.
    const float width = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    const float anchorWidth = parent.width * (anchorMax.x - anchorMin.x);
    const float anchorHeight = parent.height * (anchorMax.y - anchorMin.y);
    // The pivot sits at the anchored position from the anchors' own pivot point.
    const float pivotX = left + anchorWidth * pivot.x + anchoredPosition.x;
    const float pivotY = bottom + anchorHeight * pivot.y + anchoredPosition.y;
    // Steps back from the pivot to the rectangle's origin. The default fields in an 800 wide
    // screen give pivotX 400, so x is 350 and width 100.
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

} // namespace engine
