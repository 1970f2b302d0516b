/*
 * Counts time down or up and runs an action when the length is used up, then reloads or finishes.
 * Every constructor ends in the four-argument Init, which sets the state and calls Start, and
 * Start puts an auto timer on the ticker's list. Tick passes each step to the counting method for
 * the direction, which fires the action and then calls ContinueOrFinish. Pausing leaves the timer
 * active and so listed, while stopping or finishing clears bActive, on which the ticker drops it.
 */
#include "foundation/TqTimer.h"

#include "foundation/TqTimerTicker.h"

namespace Tq_Timers
{

TqTimer::TqTimer(float TimerLength, Action aAction, int LoopCount, bool AutoTick)
    : TqTimer(TimerLength, std::move(aAction), false, LoopCount, AutoTick)
{
}

TqTimer::TqTimer(float TimerLength, Action aAction, bool IsCountUpTimer, int LoopCount, bool AutoTick)
    : action(std::move(aAction))
{
    Init(TimerLength, LoopCount, AutoTick, IsCountUpTimer);
}

TqTimer::TqTimer(float TimerLength, int LoopCount, bool AutoTick)
{
    Init(TimerLength, LoopCount, AutoTick);
}

TqTimer::TqTimer(float TimerLength, int LoopCount, bool AutoTick, bool IsCountUpTimer)
{
    Init(TimerLength, LoopCount, AutoTick, IsCountUpTimer);
}

TqTimer::~TqTimer()
{
    // The ticker holds a plain pointer, so the entry must go before the memory does; for a timer
    // that was never listed this changes nothing.
    TqTimerTicker::RemoveTimer(this);
}

void TqTimer::Init(float TimerLength, int LoopCount, bool AutoTick, bool IsCountUpTimer)
{
    timerLength = static_cast<double>(TimerLength);
    bIsCountUpTimer = IsCountUpTimer;
    timeRemaining = IsCountUpTimer ? 0.0 : timerLength;
    loopsLeft = LoopCount;
    loopCount = LoopCount;
    bAutoTick = AutoTick;
    bTimerFinished = false;
    bActive = true;
    Start();
}

void TqTimer::Init(float TimerLength, int LoopCount, bool AutoTick)
{
    Init(TimerLength, LoopCount, AutoTick, false);
}

void TqTimer::Start()
{
    bPaused = false;
    if (bAutoTick)
    {
        TqTimerTicker* ticker = TqTimerTicker::Instance();
        if (ticker == nullptr)
        {
            return;
        }
        TqTimerTicker::AddTimer(this);
    }
    bTimerFinished = false;
    bActive = true;
}

void TqTimer::Pause()
{
    bPaused = true;
}

void TqTimer::Stop()
{
    bTimerFinished = true;
    bActive = false;
}

void TqTimer::Reset()
{
    bPaused = false;
    timeRemaining = timerLength;
    loopsLeft = loopCount;
    bTimerFinished = false;
    bActive = true;
}

void TqTimer::ManualTick(double deltaTime)
{
    if (!bAutoTick)
    {
        Tick(deltaTime);
    }
}

void TqTimer::Tick(double gameDeltaTime)
{
    if (bTimerFinished || !bActive || bPaused)
    {
        return;
    }
    if (bIsCountUpTimer)
    {
        TickCountUp(gameDeltaTime);
    }
    else
    {
        TickCountDown(gameDeltaTime);
    }
}

void TqTimer::ExcecuteTimer()
{
    if (action)
    {
        action();
    }
}

void TqTimer::TickCountDown(double aDeltaTime)
{
    // With length 1 and steps of 0.5 the time goes 1, 0.5, 0 and the third step fires; time past
    // zero is not carried into the next loop.
    if (timeRemaining > 0.0)
    {
        timeRemaining -= aDeltaTime;
        return;
    }
    timeRemaining = 0.0;
    ExcecuteTimer();
    ContinueOrFinish(timerLength);
}

void TqTimer::TickCountUp(double aDeltaTime)
{
    // A count-up timer without a length only measures time.
    if (timerLength <= 0.0 || timeRemaining < timerLength)
    {
        timeRemaining += aDeltaTime;
        return;
    }
    ExcecuteTimer();
    ContinueOrFinish(0.0);
}

void TqTimer::ContinueOrFinish(double aRestartTime)
{
    // Read after the action ran, so an action that stops or resets the timer counts.
    if (loopsLeft > 0 || loopCount < 0)
    {
        // With loopCount 2 the action runs three times: loopsLeft goes 2, 1, 0 and the third
        // firing finishes.
        --loopsLeft;
        timeRemaining = aRestartTime;
        return;
    }
    bTimerFinished = true;
    bActive = false;
}

} // namespace Tq_Timers
