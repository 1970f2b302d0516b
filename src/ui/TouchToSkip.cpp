#include "ui/TouchToSkip.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "input/TqInput_Old.h"

ENGINE_REGISTER_CLASS(TouchToSkip);
ENGINE_REGISTER_CLASS(UIShowRandomChild);

using Tq_SnowboardGame::LegacyInput::TqInput_Old;

const engine::ClassInfo& TouchToSkip::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TouchToSkip, engine::Component>("TouchToSkip")
                                              .Field("targetListener", &TouchToSkip::targetListener)
                                              .Field("targetMessage", &TouchToSkip::targetMessage)
                                              .Method("Skip", &TouchToSkip::Skip)
                                              .Build();
    return info;
}

void TouchToSkip::Update()
{
    const bool touched = !TqInput_Old::IsTouchBlocked() && engine::Input::TouchCount() > 0;
    const TqInput_Old* input = TqInput_Old::Existing();
    if (touched || engine::Input::AnyKey() || (input != nullptr && input->AnyKey()))
    {
        Skip();
    }
}

void TouchToSkip::Skip()
{
    if (engine::SceneObject* listener = targetListener.Get(); listener != nullptr && !targetMessage.empty())
    {
        listener->SendMessage(targetMessage);
    }
}

const engine::ClassInfo& UIShowRandomChild::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIShowRandomChild, engine::Component>("UIShowRandomChild")
            .Method("OnlyShowOneChild", &UIShowRandomChild::OnlyShowOneChild)
            .Build();
    return info;
}

void UIShowRandomChild::OnlyShowOneChild()
{
    engine::Transform& transform = GetTransform();
    const int count = static_cast<int>(transform.GetChildCount());
    if (count == 0)
    {
        return;
    }
    const int shown = engine::Random::Global().Range(0, count);
    for (int i = 0; i < count; ++i)
    {
        transform.GetChild(static_cast<std::size_t>(i))->GetSceneObject().SetActive(i == shown);
    }
}
