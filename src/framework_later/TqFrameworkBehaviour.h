#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "foundation/TqTimerOwner.h"

#include <any>
#include <string_view>
#include <vector>

namespace TqGameplay
{

class TqWorldInfo;

// Base component of the later gameplay framework. While enabled it is listed in a
// process-wide registry, through which framework events reach every scene object holding
// one, once per object. It owns hand-ticked timers that its per-frame step advances on
// scaled time. A derived OnEnable/OnDisable calls the base first; a derived Update calls
// TickTimers itself.
class TqFrameworkBehaviour : public engine::Component, public Tq_Timers::TqTimerOwner
{
    ENGINE_CLASS(TqFrameworkBehaviour)

public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Calls the by-name method aMessage on every component of each registered object.
    // The argument travels as it is, and an empty one means a message without argument.
    static void FrameworkEvent(std::string_view aMessage);
    static void FrameworkEvent(std::string_view aMessage, const std::any& aArgument);

    // The world object, which this may create.
    static TqWorldInfo* WorldInfo();
    static const std::vector<engine::Ref<TqFrameworkBehaviour>>& AllBehaviours() { return allBehaviours; }

private:
    static inline std::vector<engine::Ref<TqFrameworkBehaviour>> allBehaviours;
};

} // namespace TqGameplay
