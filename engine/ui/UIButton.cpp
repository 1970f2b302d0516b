/*
 * Passes a press on to the onClick listeners if the button is interactable, active and enabled at
 * that moment; otherwise the press is logged and dropped, not kept for later.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(UIButton);

const ClassInfo& UIButton::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<UIButton, Component>("Engine.UIButton").Field("interactable", &UIButton::interactable).Build();
    return info;
}

void UIButton::Click()
{
    if (!interactable || !IsActiveAndEnabled())
    {
        Log::Info("Button " + GetName() + " is not interactable; the press is ignored", this);
        return;
    }
    onClick.Raise();
}

} // namespace engine
