#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "foundation/TqTimerOwner.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tq_GameplayFramework
{

class TqWorldInfo;

// The object array a framework event hands to its receivers; a receiver registers a
// by-name method taking `const FrameworkEventArgs&` and reads its payload by index.
using FrameworkEventArgs = std::vector<std::any>;

// Base component of the gameplay framework. While enabled it sits in a process-wide
// registry through which framework events reach every scene object holding one; it also
// owns a list of hand-ticked timers that its per-frame update advances on scaled time, so
// they stand still while the component is disabled or the game is paused. A derived
// OnEnable/OnDisable calls the base one; a derived Update calls TickTimers itself. One
// with no timer and no Update of its own leaves the update pass until a timer is set.
class TqFrameworkBehaviour : public engine::Component, public Tq_Timers::TqTimerOwner
{
    ENGINE_CLASS(TqFrameworkBehaviour)

public:
    TqFrameworkBehaviour() = default;
    ~TqFrameworkBehaviour() override;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Calls the registered method aMessage on every component of every scene object that
    // holds a registered framework component, once per object, in registry order. A
    // receiver that throws is logged and the broadcast goes on.
    static void FrameworkEvent(std::string_view aMessage);
    static void FrameworkEvent(std::string_view aMessage, const FrameworkEventArgs& aArgument);

    // The world object, created on first use.
    static TqWorldInfo* WorldInfo();
    // The enabled framework components in the order they were enabled; dead ones read null.
    static const std::vector<engine::Ref<TqFrameworkBehaviour>>& AllBehaviours() { return allBehaviours; }

protected:
    void OnTimerSet() override { ResumeUpdate(); }

private:
    static void Broadcast(std::string_view aMessage, const std::any* aArgument);

    static inline std::vector<engine::Ref<TqFrameworkBehaviour>> allBehaviours;
    // Whether the object's class runs this Update or a subclass's, found on first need.
    enum class UpdateUse : std::uint8_t
    {
        Unknown,
        Own,
        Replaced,
    };
    UpdateUse m_updateUse = UpdateUse::Unknown;
};

} // namespace Tq_GameplayFramework
