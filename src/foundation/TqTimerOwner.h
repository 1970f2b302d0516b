#pragma once

#include "foundation/TqTimer.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tq_Timers
{

// A list of hand-ticked timers that one owner makes, ticks on the scaled frame step and
// frees. Both gameplay frameworks' component bases carry one. A timer made by an action
// during a pass is ticked in the same pass; one that finished or was stopped leaves the
// list at the end of the pass, and the handle its caller kept then reads empty.
class TqTimerOwner
{
public:
    TqTimerOwner() = default;
    virtual ~TqTimerOwner();
    TqTimerOwner(const TqTimerOwner&) = delete;
    TqTimerOwner& operator=(const TqTimerOwner&) = delete;

    TqTimerHandle SetTimer(float TimerLength, TqTimer::Action Action, bool IsCountUpTimer, int LoopCount = 0);
    template <class T1>
    TqTimerHandle SetTimer(float TimerLength, std::type_identity_t<typename TqTimerT<T1>::Action> Action, T1 Arg1,
                           bool IsCountUpTimer, int LoopCount = 0)
    {
        return AddTimer(std::make_shared<TqTimerT<T1>>(TimerLength, std::move(Action), std::move(Arg1), IsCountUpTimer,
                                                       LoopCount, false));
    }
    template <class T1, class T2>
    TqTimerHandle SetTimer(float TimerLength, std::type_identity_t<typename TqTimerT<T1, T2>::Action> Action, T1 Arg1,
                           T2 Arg2, bool IsCountUpTimer, int LoopCount = 0)
    {
        return AddTimer(std::make_shared<TqTimerT<T1, T2>>(TimerLength, std::move(Action), std::move(Arg1),
                                                           std::move(Arg2), IsCountUpTimer, LoopCount, false));
    }
    template <class T1, class T2, class T3>
    TqTimerHandle SetTimer(float TimerLength, std::type_identity_t<typename TqTimerT<T1, T2, T3>::Action> Action,
                           T1 Arg1, T2 Arg2, T3 Arg3, bool IsCountUpTimer, int LoopCount = 0)
    {
        return AddTimer(std::make_shared<TqTimerT<T1, T2, T3>>(TimerLength, std::move(Action), std::move(Arg1),
                                                               std::move(Arg2), std::move(Arg3), IsCountUpTimer,
                                                               LoopCount, false));
    }
    template <class T1, class T2, class T3, class T4>
    TqTimerHandle SetTimer(float TimerLength, std::type_identity_t<typename TqTimerT<T1, T2, T3, T4>::Action> Action,
                           T1 Arg1, T2 Arg2, T3 Arg3, T4 Arg4, bool IsCountUpTimer, int LoopCount = 0)
    {
        return AddTimer(std::make_shared<TqTimerT<T1, T2, T3, T4>>(TimerLength, std::move(Action), std::move(Arg1),
                                                                   std::move(Arg2), std::move(Arg3), std::move(Arg4),
                                                                   IsCountUpTimer, LoopCount, false));
    }

    // One pass with this frame's scaled step. Inline, as most owners hold no timer and
    // call this every frame.
    void TickTimers()
    {
        if (HasTimers())
        {
            TickOwnedTimers();
        }
    }
    // Takes every occurrence of the timer out of the ticked list; it is not stopped.
    void RemoveTimer(const TqTimer* oldTimer);
    // The running timers; the pointers hold until the next tick.
    const std::vector<TqTimer*>& Timers() const { return timers; }
    // Every timer not yet freed, running or not.
    std::size_t OwnedTimerCount() const { return m_ownedTimers.size(); }
    bool HasTimers() const { return !timers.empty() || !m_ownedTimers.empty(); }

protected:
    // Called after a timer joined the list, so an owner that stopped its updates resumes.
    virtual void OnTimerSet() {}

    // The ticked list; an entry set to null is dropped at the next pass.
    std::vector<TqTimer*> timers;

private:
    TqTimerHandle AddTimer(std::shared_ptr<TqTimer> aTimer);
    void TickOwnedTimers();

    std::vector<std::shared_ptr<TqTimer>> m_ownedTimers;
};

} // namespace Tq_Timers
