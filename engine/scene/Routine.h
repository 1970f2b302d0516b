#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine
{

// What a suspended routine waits for. The engine checks it once per frame, after the
// per-frame updates.
struct RoutineWait
{
    enum class Kind
    {
        NextFrame,
        ScaledSeconds,
        RealSeconds,
        Condition,
    };

    Kind kind = Kind::NextFrame;
    // Target game time (scaled) or real time since start-up, for the two timed kinds.
    double until = 0.0;
    // Frame in which the wait began; frame and timed waits never end in that frame.
    std::int64_t frame = 0;
    std::function<bool()> condition;
};

// Wait for the next frame.
struct NextFrame
{
};
// Wait for scaled seconds; stands still at time scale 0. A negative time counts as 0.
struct WaitForSeconds
{
    float seconds;
};
// Wait for real seconds, whatever the time scale.
struct WaitForSecondsRealtime
{
    float seconds;
};
// Wait until the condition holds; it is first checked in the frame the wait begins.
struct WaitUntil
{
    std::function<bool()> condition;
};
struct WaitWhile
{
    std::function<bool()> condition;
};

// Handle to a started routine; lets a caller stop it or wait for it.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t aId)
        : m_id(aId)
    {
    }
    bool IsValid() const { return m_id != 0; }
    bool IsDone() const;
    std::uint64_t Id() const { return m_id; }

private:
    std::uint64_t m_id = 0;
};

// Wait for anything with a `bool IsDone() const` (a web request, an asynchronous
// operation). The operation must outlive the wait.
template <class Operation>
WaitUntil WaitFor(const Operation& aOperation)
{
    const Operation* operation = &aOperation;
    return WaitUntil{[operation] { return operation->IsDone(); }};
}

// The return type of a routine: a C++20 coroutine started on a component with
// Component::StartCoroutine, whose first segment runs inside that call.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        RoutineWait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter
        {
            promise_type* promise;
            RoutineWait wait;

            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept { promise->wait = std::move(wait); }
            void await_resume() const noexcept {}
        };

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForSeconds aWait);
        Awaiter await_transform(WaitForSecondsRealtime aWait);
        Awaiter await_transform(WaitUntil aWait);
        Awaiter await_transform(WaitWhile aWait);
        Awaiter await_transform(RoutineHandle aOther);
    };

    Routine(Routine&& aOther) noexcept
        : m_handle(std::exchange(aOther.m_handle, {}))
    {
    }
    Routine& operator=(Routine&& aOther) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle aHandle)
        : m_handle(aHandle)
    {
    }
    Handle m_handle;
};

} // namespace engine
