#include "ui/TouchToSkip.h"

#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_CLASS(TouchToSkip);

const engine::ClassInfo& TouchToSkip::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TouchToSkip, engine::Component>("TouchToSkip")
                                              .Field("target", &TouchToSkip::target)
                                              .Field("message", &TouchToSkip::message)
                                              .Build();
    return info;
}

void TouchToSkip::Update()
{
    engine::SceneObject* receiver = target.Get();
    if (receiver == nullptr || message.empty())
    {
        return;
    }
    if (engine::Input::TouchCount() > 0 || engine::Input::GetMouseButtonDown(0) || engine::Input::AnyKeyDown())
    {
        receiver->SendMessage(message);
    }
}
