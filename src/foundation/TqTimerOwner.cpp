#include "foundation/TqTimerOwner.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace Tq_Timers
{

TqTimerOwner::~TqTimerOwner() = default;

TqTimerHandle TqTimerOwner::SetTimer(float TimerLength, TqTimer::Action Action, bool IsCountUpTimer, int LoopCount)
{
    return AddTimer(std::make_shared<TqTimer>(TimerLength, std::move(Action), IsCountUpTimer, LoopCount, false));
}

TqTimerHandle TqTimerOwner::AddTimer(std::shared_ptr<TqTimer> aTimer)
{
    timers.push_back(aTimer.get());
    m_ownedTimers.push_back(aTimer);
    OnTimerSet();
    return TqTimerHandle(aTimer);
}

void TqTimerOwner::TickOwnedTimers()
{
    const double deltaTime = engine::Time::DeltaTime();
    // Indexed walks with the length read each step: actions may append timers, which
    // are ticked in the same pass.
    for (std::size_t i = 0; i < timers.size();)
    {
        if (TqTimer* timer = timers[i])
        {
            timer->ManualTick(deltaTime);
            ++i;
        }
        else
        {
            timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = 0; i < timers.size();)
    {
        TqTimer* timer = timers[i];
        if (timer == nullptr || !timer->bActive)
        {
            RemoveTimer(timer);
        }
        else
        {
            ++i;
        }
    }
    // Freed only here, after every action of this pass has run.
    std::erase_if(m_ownedTimers, [this](const std::shared_ptr<TqTimer>& aTimer) {
        return std::find(timers.begin(), timers.end(), aTimer.get()) == timers.end();
    });
}

void TqTimerOwner::RemoveTimer(const TqTimer* oldTimer)
{
    std::erase(timers, oldTimer);
}

} // namespace Tq_Timers
