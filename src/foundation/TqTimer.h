#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace Tq_Timers
{

// A count-down or count-up timer that runs an action when its time is used up, then
// repeats `loopCount` more times (negative: without end). A hand-ticked timer
// (bAutoTick false) is stepped by its owner through ManualTick; an auto timer is
// stepped by TqTimerTicker each frame. The ticker does not own its timers: a timer
// leaves the ticker's list when it is destroyed, so timers cannot be copied or moved.
class TqTimer
{
public:
    using Action = std::function<void()>;

    TqTimer(float TimerLength, Action aAction, int LoopCount = 0, bool AutoTick = true);
    TqTimer(float TimerLength, Action aAction, bool IsCountUpTimer, int LoopCount = 0, bool AutoTick = true);
    TqTimer(float TimerLength, int LoopCount, bool AutoTick);
    TqTimer(float TimerLength, int LoopCount, bool AutoTick, bool IsCountUpTimer);
    virtual ~TqTimer();
    TqTimer(const TqTimer&) = delete;
    TqTimer& operator=(const TqTimer&) = delete;

    // Re-initialises every field as the constructors do, keeping the action, then Start.
    void Init(float TimerLength, int LoopCount, bool AutoTick, bool IsCountUpTimer);
    void Init(float TimerLength, int LoopCount, bool AutoTick);

    // Resumes without touching time or loops; an auto timer registers with the ticker.
    void Start();
    void Pause();
    // Finishes without firing.
    void Stop();
    // Full length and loop count again; does not register an auto timer.
    void Reset();
    // Steps a hand-ticked timer; an auto timer ignores it.
    void ManualTick(double deltaTime);
    // One step of aGameDeltaTime seconds; fires on the step after the time is used up.
    void Tick(double gameDeltaTime);

    virtual void ExcecuteTimer();

    bool bTimerFinished = false;
    bool bActive = false;
    bool bIsCountUpTimer = false;
    // Count-down: time left; count-up: time elapsed (seconds).
    double timeRemaining = 0.0;
    double timerLength = 0.0;
    int loopsLeft = 0;
    int loopCount = 0;
    bool bAutoTick = true;
    bool bPaused = false;
    Action action;

private:
    void TickCountDown(double aDeltaTime);
    void TickCountUp(double aDeltaTime);
    // After a firing: reload for the next loop, or finish.
    void ContinueOrFinish(double aRestartTime);
};

// What a caller keeps of a timer its behaviour owns. The behaviour frees a timer once it
// has stopped or finished; the handle then reads as empty (false, Get() null), so a caller
// never reaches freed memory. Two handles are equal when they name the same timer, even
// after it is freed.
class TqTimerHandle
{
public:
    TqTimerHandle() = default;
    TqTimerHandle(std::nullptr_t) {}
    explicit TqTimerHandle(const std::shared_ptr<TqTimer>& aTimer)
        : m_timer(aTimer)
    {
    }

    // Null once the timer is freed. The owner frees timers only between its ticks, so the
    // pointer stays good for the rest of the caller's step.
    TqTimer* Get() const { return m_timer.lock().get(); }
    // Shares the timer, so it outlives its owner's freeing of finished timers.
    std::shared_ptr<TqTimer> Share() const { return m_timer.lock(); }
    TqTimer* operator->() const { return Get(); }
    explicit operator bool() const { return !m_timer.expired(); }
    // Stops the timer; nothing to do once it is freed.
    void Stop() const
    {
        if (TqTimer* timer = Get())
        {
            timer->Stop();
        }
    }
    // A freed timer has stopped: it counts as finished.
    bool IsFinished() const
    {
        const TqTimer* timer = Get();
        return timer == nullptr || timer->bTimerFinished;
    }

    friend bool operator==(const TqTimerHandle& a, const TqTimerHandle& b)
    {
        return !a.m_timer.owner_before(b.m_timer) && !b.m_timer.owner_before(a.m_timer);
    }

private:
    std::weak_ptr<TqTimer> m_timer;
};

template <class... Ts>
class TqTimerT;

// Fires its action with one stored argument.
template <class T1>
class TqTimerT<T1> : public TqTimer
{
public:
    using Action = std::function<void(T1)>;

    TqTimerT(float TimerLength, Action aAction, T1 Arg1, int LoopCount = 0, bool AutoTick = true)
        : TqTimer(TimerLength, LoopCount, AutoTick)
    {
        Bind(std::move(aAction), std::move(Arg1));
    }
    TqTimerT(float TimerLength, Action aAction, T1 Arg1, bool IsCountUpTimer, int LoopCount = 0, bool AutoTick = true)
        : TqTimer(TimerLength, LoopCount, AutoTick, IsCountUpTimer)
    {
        Bind(std::move(aAction), std::move(Arg1));
    }

    void ExcecuteTimer() override
    {
        if (action)
        {
            action(arg1);
        }
    }

    Action action;
    T1 arg1{};

protected:
    TqTimerT(float TimerLength, int LoopCount, bool AutoTick)
        : TqTimer(TimerLength, LoopCount, AutoTick)
    {
    }
    TqTimerT(float TimerLength, int LoopCount, bool AutoTick, bool IsCountUpTimer)
        : TqTimer(TimerLength, LoopCount, AutoTick, IsCountUpTimer)
    {
    }

private:
    void Bind(Action aAction, T1 aArg1)
    {
        action = std::move(aAction);
        arg1 = std::move(aArg1);
    }
};

// Fires its action with two stored arguments.
template <class T1, class T2>
class TqTimerT<T1, T2> : public TqTimerT<T1>
{
public:
    using Action = std::function<void(T1, T2)>;

    TqTimerT(float TimerLength, Action aAction, T1 Arg1, T2 Arg2, int LoopCount = 0, bool AutoTick = true)
        : TqTimerT<T1>(TimerLength, LoopCount, AutoTick)
    {
        Bind(std::move(aAction), std::move(Arg1), std::move(Arg2));
    }
    TqTimerT(float TimerLength, Action aAction, T1 Arg1, T2 Arg2, bool IsCountUpTimer, int LoopCount = 0,
             bool AutoTick = true)
        : TqTimerT<T1>(TimerLength, LoopCount, AutoTick, IsCountUpTimer)
    {
        Bind(std::move(aAction), std::move(Arg1), std::move(Arg2));
    }

    void ExcecuteTimer() override
    {
        if (action)
        {
            action(this->arg1, arg2);
        }
    }

    Action action;
    T2 arg2{};

protected:
    TqTimerT(float TimerLength, int LoopCount, bool AutoTick)
        : TqTimerT<T1>(TimerLength, LoopCount, AutoTick)
    {
    }
    TqTimerT(float TimerLength, int LoopCount, bool AutoTick, bool IsCountUpTimer)
        : TqTimerT<T1>(TimerLength, LoopCount, AutoTick, IsCountUpTimer)
    {
    }

private:
    void Bind(Action aAction, T1 aArg1, T2 aArg2)
    {
        action = std::move(aAction);
        this->arg1 = std::move(aArg1);
        arg2 = std::move(aArg2);
    }
};

// Fires its action with three stored arguments.
template <class T1, class T2, class T3>
class TqTimerT<T1, T2, T3> : public TqTimerT<T1, T2>
{
public:
    using Action = std::function<void(T1, T2, T3)>;

    TqTimerT(float TimerLength, Action aAction, T1 Arg1, T2 Arg2, T3 Arg3, int LoopCount = 0, bool AutoTick = true)
        : TqTimerT<T1, T2>(TimerLength, LoopCount, AutoTick)
    {
        Bind(std::move(aAction), std::move(Arg1), std::move(Arg2), std::move(Arg3));
    }
    TqTimerT(float TimerLength, Action aAction, T1 Arg1, T2 Arg2, T3 Arg3, bool IsCountUpTimer, int LoopCount = 0,
             bool AutoTick = true)
        : TqTimerT<T1, T2>(TimerLength, LoopCount, AutoTick, IsCountUpTimer)
    {
        Bind(std::move(aAction), std::move(Arg1), std::move(Arg2), std::move(Arg3));
    }

    void ExcecuteTimer() override
    {
        if (action)
        {
            action(this->arg1, this->arg2, arg3);
        }
    }

    Action action;
    T3 arg3{};

protected:
    TqTimerT(float TimerLength, int LoopCount, bool AutoTick)
        : TqTimerT<T1, T2>(TimerLength, LoopCount, AutoTick)
    {
    }
    TqTimerT(float TimerLength, int LoopCount, bool AutoTick, bool IsCountUpTimer)
        : TqTimerT<T1, T2>(TimerLength, LoopCount, AutoTick, IsCountUpTimer)
    {
    }

private:
    void Bind(Action aAction, T1 aArg1, T2 aArg2, T3 aArg3)
    {
        action = std::move(aAction);
        this->arg1 = std::move(aArg1);
        this->arg2 = std::move(aArg2);
        arg3 = std::move(aArg3);
    }
};

// Fires its action with four stored arguments.
template <class T1, class T2, class T3, class T4>
class TqTimerT<T1, T2, T3, T4> : public TqTimerT<T1, T2, T3>
{
public:
    using Action = std::function<void(T1, T2, T3, T4)>;

    TqTimerT(float TimerLength, Action aAction, T1 Arg1, T2 Arg2, T3 Arg3, T4 Arg4, int LoopCount = 0,
             bool AutoTick = true)
        : TqTimerT<T1, T2, T3>(TimerLength, LoopCount, AutoTick)
    {
        Bind(std::move(aAction), std::move(Arg1), std::move(Arg2), std::move(Arg3), std::move(Arg4));
    }
    TqTimerT(float TimerLength, Action aAction, T1 Arg1, T2 Arg2, T3 Arg3, T4 Arg4, bool IsCountUpTimer,
             int LoopCount = 0, bool AutoTick = true)
        : TqTimerT<T1, T2, T3>(TimerLength, LoopCount, AutoTick, IsCountUpTimer)
    {
        Bind(std::move(aAction), std::move(Arg1), std::move(Arg2), std::move(Arg3), std::move(Arg4));
    }

    void ExcecuteTimer() override
    {
        if (action)
        {
            action(this->arg1, this->arg2, this->arg3, arg4);
        }
    }

    Action action;
    T4 arg4{};

private:
    void Bind(Action aAction, T1 aArg1, T2 aArg2, T3 aArg3, T4 aArg4)
    {
        action = std::move(aAction);
        this->arg1 = std::move(aArg1);
        this->arg2 = std::move(aArg2);
        this->arg3 = std::move(aArg3);
        arg4 = std::move(aArg4);
    }
};

} // namespace Tq_Timers
