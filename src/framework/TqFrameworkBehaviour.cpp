/*
 * Keeps the registry of enabled components, sends framework events through it and drives each
 * component's timers. Enabling adds the component and disabling removes it, so a broadcast starts
 * only from enabled ones. Update ticks timers while there are some and otherwise lets the engine
 * drop the call; setting a timer resumes it.
 */
#include "framework/TqFrameworkBehaviour.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "foundation/TqEventBroadcast.h"
#include "framework/TqWorldInfo.h"

#include <algorithm>
#include <typeinfo>

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqFrameworkBehaviour);

const engine::ClassInfo& TqFrameworkBehaviour::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqFrameworkBehaviour, engine::Component>("Tq_GameplayFramework.TqFrameworkBehaviour")
            .Build();
    return info;
}

TqFrameworkBehaviour::~TqFrameworkBehaviour() = default;

void TqFrameworkBehaviour::OnEnable()
{
    TqPattern::AddToRegistry(allBehaviours, this);
}

// With no timer and no subclass Update, the per-frame call has nothing to do: the engine
// stops calling until a timer is set.
void TqFrameworkBehaviour::Update()
{
    if (HasTimers())
    {
        TickTimers();
        return;
    }
    if (m_updateUse == UpdateUse::Unknown)
    {
        // The class never changes once constructed, so it is asked once.
        m_updateUse =
            GetClass().RunsUpdateOf(typeid(TqFrameworkBehaviour), *this) ? UpdateUse::Own : UpdateUse::Replaced;
    }
    // Only a class that runs this very Update may leave the update pass. A subclass with its own
    // Update can call this one too, and would lose its per-frame work if the base call were made
    // for it.
    if (m_updateUse == UpdateUse::Own)
    {
        Component::Update();
    }
}

void TqFrameworkBehaviour::OnDisable()
{
    TqPattern::RemoveFromRegistry(allBehaviours, this);
}

void TqFrameworkBehaviour::FrameworkEvent(std::string_view aMessage)
{
    Broadcast(aMessage, nullptr);
}

void TqFrameworkBehaviour::FrameworkEvent(std::string_view aMessage, const FrameworkEventArgs& aArgument)
{
    // The array is copied once into a local that ends with this call, so a receiver that needs the
    // payload later must copy it.
    const std::any argument = aArgument;
    Broadcast(aMessage, &argument);
}

TqWorldInfo* TqFrameworkBehaviour::WorldInfo()
{
    return TqWorldInfo::Instance();
}

void TqFrameworkBehaviour::Broadcast(std::string_view aMessage, const std::any* aArgument)
{
    TqPattern::BroadcastOncePerObject(allBehaviours, aMessage, aArgument);
}

} // namespace Tq_GameplayFramework
