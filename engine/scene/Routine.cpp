/*
 * Turns each value a routine can co_await into a RoutineWait record stamped with the current
 * frame, and manages the lifetime of the coroutine frame. Waits on conditions and on other
 * routines all reduce to one kind, a condition to test.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <exception>

namespace engine
{

bool RoutineHandle::IsDone() const
{
    // Routine ids start at 1, so 0 means no routine and counts as done without asking for an
    // engine.
    return m_id == 0 || !Engine::Instance().IsRoutineRunning(m_id);
}

// Rethrows only to learn the type for the log. The exception stops here, so it ends this routine
// without reaching the code that resumed it.
void Routine::promise_type::unhandled_exception()
{
    try
    {
        std::rethrow_exception(std::current_exception());
    }
    catch (const std::exception& error)
    {
        Log::Unhandled(error);
    }
    catch (...)
    {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::NextFrame;
    wait.frame = Time::FrameCount();
    return {this, std::move(wait)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds aWait)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::ScaledSeconds;
    wait.frame = Time::FrameCount();
    // An absolute game time: 2.5 seconds requested at 10 gives 12.5, and a negative wait counts as
    // zero.
    wait.until = static_cast<double>(Time::GameTime()) + std::max(0.0f, aWait.seconds);
    return {this, std::move(wait)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime aWait)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealSeconds;
    wait.frame = Time::FrameCount();
    wait.until = static_cast<double>(Time::RealtimeSinceStartup()) + std::max(0.0f, aWait.seconds);
    return {this, std::move(wait)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil aWait)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.frame = Time::FrameCount();
    wait.condition = std::move(aWait.condition);
    return {this, std::move(wait)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile aWait)
{
    auto condition = std::move(aWait.condition);
    return await_transform(WaitUntil{[condition] { return !condition(); }});
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle aOther)
{
    // A handle whose routine has already ended meets this condition at its first test.
    return await_transform(WaitUntil{[aOther] { return aOther.IsDone(); }});
}

Routine& Routine::operator=(Routine&& aOther) noexcept
{
    if (this != &aOther)
    {
        // The old coroutine frame is destroyed before the new one is taken, and the source is left
        // empty so that only one Routine destroys it.
        if (m_handle)
        {
            m_handle.destroy();
        }
        m_handle = std::exchange(aOther.m_handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle)
    {
        m_handle.destroy();
    }
}

} // namespace engine
