/*
 * Derives a renderer's local bounds from the KitWidget on the same scene object, looked up on
 * every call, so a changed size or pivot shows at once. Without a widget the base renderer's
 * bounds apply.
 */
#include "engine/ui/KitWidgetRenderer.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitWidget.h"

namespace engine
{

ENGINE_REGISTER_CLASS(KitWidgetRenderer);

const ClassInfo& KitWidgetRenderer::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitWidgetRenderer, Renderer>("Engine.KitWidgetRenderer").Build();
    return info;
}

Bounds KitWidgetRenderer::GetLocalBounds() const
{
    const KitWidget* widget = GetSceneObject().GetComponent<KitWidget>();
    if (widget == nullptr)
    {
        return Renderer::GetLocalBounds();
    }
    // The pivot is the local origin: pivot x 0 with width 200 puts the centre at x 100, pivot 0.5
    // at 0.
    const Vector3 centre{(0.5f - widget->GetPivot().x) * widget->GetWidth(),
                         (0.5f - widget->GetPivot().y) * widget->GetHeight(), 0.0f};
    return Bounds(centre, {widget->GetWidth(), widget->GetHeight(), 0.0f});
}

} // namespace engine
