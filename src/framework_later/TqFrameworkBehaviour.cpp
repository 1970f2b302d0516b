/*
 * Keeps the registry of enabled behaviours and sends framework events through it. OnEnable adds an
 * entry and OnDisable removes it, so a disabled behaviour does not bring its object into a
 * broadcast. An override that skips either base call breaks that link.
 */
#include "framework_later/TqFrameworkBehaviour.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "foundation/TqEventBroadcast.h"
#include "framework_later/TqWorldInfo.h"

#include <algorithm>

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqFrameworkBehaviour);

const engine::ClassInfo& TqFrameworkBehaviour::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqFrameworkBehaviour, engine::Component>("TqGameplay.TqFrameworkBehaviour")
            .FullNameOnly()
            .Build();
    return info;
}

void TqFrameworkBehaviour::OnEnable()
{
    TqPattern::AddToRegistry(allBehaviours, this);
}

void TqFrameworkBehaviour::Update()
{
    TickTimers();
}

void TqFrameworkBehaviour::OnDisable()
{
    TqPattern::RemoveFromRegistry(allBehaviours, this);
}

void TqFrameworkBehaviour::FrameworkEvent(std::string_view aMessage)
{
    TqPattern::BroadcastOncePerObject(allBehaviours, aMessage, nullptr);
}

void TqFrameworkBehaviour::FrameworkEvent(std::string_view aMessage, const std::any& aArgument)
{
    // An empty std::any is turned into a null pointer, so this overload then broadcasts exactly as
    // the one without an argument does.
    TqPattern::BroadcastOncePerObject(allBehaviours, aMessage, aArgument.has_value() ? &aArgument : nullptr);
}

TqWorldInfo* TqFrameworkBehaviour::WorldInfo()
{
    return TqWorldInfo::Instance();
}

} // namespace TqGameplay
