#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "foundation/TqTimer.h"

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
class TqFrameworkBehaviour : public engine::Component
{
    ENGINE_CLASS(TqFrameworkBehaviour)

public:
    TqFrameworkBehaviour() = default;
    ~TqFrameworkBehaviour() override;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // A hand-ticked timer running from now. The component frees a timer at the end of the
    // tick in which it stopped or finished; the handle the caller keeps then reads empty.
    Tq_Timers::TqTimerHandle SetTimer(float TimerLength, Tq_Timers::TqTimer::Action Action, bool IsCountUpTimer,
                                      int LoopCount = 0);
    template <class T1>
    Tq_Timers::TqTimerHandle SetTimer(float TimerLength,
                                      std::type_identity_t<typename Tq_Timers::TqTimerT<T1>::Action> Action, T1 Arg1,
                                      bool IsCountUpTimer, int LoopCount = 0);
    template <class T1, class T2>
    Tq_Timers::TqTimerHandle SetTimer(float TimerLength,
                                      std::type_identity_t<typename Tq_Timers::TqTimerT<T1, T2>::Action> Action,
                                      T1 Arg1, T2 Arg2, bool IsCountUpTimer, int LoopCount = 0);
    template <class T1, class T2, class T3>
    Tq_Timers::TqTimerHandle SetTimer(float TimerLength,
                                      std::type_identity_t<typename Tq_Timers::TqTimerT<T1, T2, T3>::Action> Action,
                                      T1 Arg1, T2 Arg2, T3 Arg3, bool IsCountUpTimer, int LoopCount = 0);
    template <class T1, class T2, class T3, class T4>
    Tq_Timers::TqTimerHandle SetTimer(float TimerLength,
                                      std::type_identity_t<typename Tq_Timers::TqTimerT<T1, T2, T3, T4>::Action> Action,
                                      T1 Arg1, T2 Arg2, T3 Arg3, T4 Arg4, bool IsCountUpTimer, int LoopCount = 0);

    // One pass over the timers with this frame's scaled step, then drops the inactive ones.
    // Inline, as most components own no timer and call this every frame.
    void TickTimers()
    {
        if (!timers.empty() || !m_ownedTimers.empty())
        {
            TickOwnedTimers();
        }
    }
    // Takes every occurrence of the timer out of the ticked list.
    void RemoveTimer(const Tq_Timers::TqTimer* oldTimer);
    // The running timers; the pointers hold until the next tick.
    const std::vector<Tq_Timers::TqTimer*>& Timers() const { return timers; }
    // Every timer not yet freed, running or not.
    std::size_t OwnedTimerCount() const { return m_ownedTimers.size(); }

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
    // The ticked list; an entry set to null is dropped at the next pass.
    std::vector<Tq_Timers::TqTimer*> timers;

private:
    Tq_Timers::TqTimerHandle AddTimer(std::shared_ptr<Tq_Timers::TqTimer> aTimer);
    void TickOwnedTimers();
    static void Broadcast(std::string_view aMessage, const std::any* aArgument);

    static inline std::vector<engine::Ref<TqFrameworkBehaviour>> allBehaviours;
    // Every timer not yet freed; the tick list above holds the running ones.
    std::vector<std::shared_ptr<Tq_Timers::TqTimer>> m_ownedTimers;
    // Whether the object's class runs this Update or a subclass's, found on first need.
    enum class UpdateUse : std::uint8_t
    {
        Unknown,
        Own,
        Replaced,
    };
    UpdateUse m_updateUse = UpdateUse::Unknown;
};

template <class T1>
Tq_Timers::TqTimerHandle TqFrameworkBehaviour::SetTimer(
    float TimerLength, std::type_identity_t<typename Tq_Timers::TqTimerT<T1>::Action> Action, T1 Arg1,
    bool IsCountUpTimer, int LoopCount)
{
    return AddTimer(std::make_shared<Tq_Timers::TqTimerT<T1>>(TimerLength, std::move(Action), std::move(Arg1),
                                                              IsCountUpTimer, LoopCount, false));
}

template <class T1, class T2>
Tq_Timers::TqTimerHandle TqFrameworkBehaviour::SetTimer(
    float TimerLength, std::type_identity_t<typename Tq_Timers::TqTimerT<T1, T2>::Action> Action, T1 Arg1, T2 Arg2,
    bool IsCountUpTimer, int LoopCount)
{
    return AddTimer(std::make_shared<Tq_Timers::TqTimerT<T1, T2>>(TimerLength, std::move(Action), std::move(Arg1),
                                                                  std::move(Arg2), IsCountUpTimer, LoopCount, false));
}

template <class T1, class T2, class T3>
Tq_Timers::TqTimerHandle TqFrameworkBehaviour::SetTimer(
    float TimerLength, std::type_identity_t<typename Tq_Timers::TqTimerT<T1, T2, T3>::Action> Action, T1 Arg1, T2 Arg2,
    T3 Arg3, bool IsCountUpTimer, int LoopCount)
{
    return AddTimer(std::make_shared<Tq_Timers::TqTimerT<T1, T2, T3>>(TimerLength, std::move(Action), std::move(Arg1),
                                                                      std::move(Arg2), std::move(Arg3), IsCountUpTimer,
                                                                      LoopCount, false));
}

template <class T1, class T2, class T3, class T4>
Tq_Timers::TqTimerHandle TqFrameworkBehaviour::SetTimer(
    float TimerLength, std::type_identity_t<typename Tq_Timers::TqTimerT<T1, T2, T3, T4>::Action> Action, T1 Arg1,
    T2 Arg2, T3 Arg3, T4 Arg4, bool IsCountUpTimer, int LoopCount)
{
    return AddTimer(std::make_shared<Tq_Timers::TqTimerT<T1, T2, T3, T4>>(
        TimerLength, std::move(Action), std::move(Arg1), std::move(Arg2), std::move(Arg3), std::move(Arg4),
        IsCountUpTimer, LoopCount, false));
}

} // namespace Tq_GameplayFramework
