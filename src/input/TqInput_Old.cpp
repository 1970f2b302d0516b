#include "input/TqInput_Old.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "input/TqControllerBase.h"

#include <cmath>

namespace Tq_SnowboardGame::LegacyInput
{

ENGINE_REGISTER_CLASS(TqInput_Old);

const engine::ClassInfo& TqInput_Old::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqInput_Old, engine::Component>("Tq_SnowboardGame.LegacyInput.TqInput_Old")
            .NonSerialized("m_nInputSlot", &TqInput_Old::m_nInputSlot, engine::Visibility::Private)
            .Build();
    return info;
}

TqInput_Old::~TqInput_Old() = default;

TqInput_Old* TqInput_Old::Instance()
{
    if (INSTANCE.Get() == nullptr)
    {
        CreateInstance();
    }
    return INSTANCE.Get();
}

void TqInput_Old::CreateInstance()
{
    if (INSTANCE.Get() != nullptr || !engine::Application::IsPlaying() || engine::Application::IsQuitting())
    {
        return;
    }
    engine::SceneObject::Create(StaticClass().Name())->AddComponent<TqInput_Old>();
}

bool TqInput_Old::AnyActiveController()
{
    const TqInput_Old* input = INSTANCE.Get();
    return input != nullptr && input->AnyControllerHadActivity() && input->AnyControllerAvailable();
}

void TqInput_Old::Awake()
{
    if (INSTANCE.Get() != nullptr && INSTANCE.Get() != this)
    {
        engine::Destroy(&GetSceneObject());
        return;
    }
    INSTANCE = this;
    engine::DontDestroyOnLoad(&GetSceneObject());
}

bool TqInput_Old::GetKey(eKey aKey) const
{
    for (const auto& controller : m_arControllers)
    {
        if (controller->IsAvailable() && controller->GetKey(aKey))
        {
            return true;
        }
    }
    return false;
}

bool TqInput_Old::GetKeyUp(eKey aKey) const
{
    for (const auto& controller : m_arControllers)
    {
        if (controller->IsAvailable() && controller->GetKeyUp(aKey))
        {
            return true;
        }
    }
    return false;
}

float TqInput_Old::GetAxis(eAxis aAxis) const
{
    for (const auto& controller : m_arControllers)
    {
        if (!controller->IsAvailable())
        {
            continue;
        }
        const float value = controller->GetAxis(aAxis);
        if (value != 0.0f && !std::isnan(value))
        {
            return value;
        }
    }
    return 0.0f;
}

TqControllerBase* TqInput_Old::GetActiveSlotController() const
{
    if (m_nInputSlot == 0)
    {
        return nullptr;
    }
    for (const auto& controller : m_arControllers)
    {
        if (controller->JoystickSlot() == m_nInputSlot)
        {
            return controller.get();
        }
    }
    return nullptr;
}

bool TqInput_Old::AnyControllerHadActivity() const
{
    for (const auto& controller : m_arControllers)
    {
        if (controller->HadActivity())
        {
            return true;
        }
    }
    return false;
}

void TqInput_Old::AddController(std::unique_ptr<TqControllerBase> aController)
{
    if (aController)
    {
        m_arControllers.push_back(std::move(aController));
    }
}

bool TqInput_Old::AnyControllerAvailable() const
{
    for (const auto& controller : m_arControllers)
    {
        if (controller->IsAvailable())
        {
            return true;
        }
    }
    return false;
}

} // namespace Tq_SnowboardGame::LegacyInput
