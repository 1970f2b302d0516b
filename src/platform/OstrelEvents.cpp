/*
 * Carries SDK callbacks from the thread they arrive on to the main thread. A registration yields a
 * record in the active list and a number that stands for it; the SDK hands that number back with
 * an event, the static callback queues a delivery, and Update runs it. Delivery finds the record
 * by its number, calls its callback and, for a one-shot record, drops both the list entry and the
 * context. The queue, the listeners and the contexts each have a lock of their own.
 */
#include "platform/OstrelEvents.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "platform/OstrelBridge.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(OstrelEvents);

const engine::ClassInfo& OstrelEvents::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<OstrelEvents, Ostrel::Patterns::OvSingleton<OstrelEvents>>("Ostrel.Core.OstrelEvents")
            .Build();
    return info;
}

OstrelEvents::OstrelEvent::OstrelEvent(std::string aEventName, Callback aCallback)
    : EventName(std::move(aEventName))
    , Callback_(std::move(aCallback))
{
    // The counter holds the records alive now, not all those ever made: making two and destroying
    // one logs 1, 2 and then 1.
    OstrelBridge::Platform::Log("OstrelEvent::CTOR::" + std::to_string(++s_ctorCount));
}

OstrelEvents::OstrelEvent::~OstrelEvent()
{
    OstrelBridge::Platform::Log("OstrelEvent::DTOR::" + std::to_string(--s_ctorCount));
}

std::shared_ptr<OstrelEvents::OstrelEvent> OstrelEvents::OstrelEvent::CreateEvent(const std::string& aEventName,
                                                                                  Callback aCallback)
{
    // Built before the lock is taken, so the constructor's log call does not run under
    // s_listenerLock.
    auto record = std::make_shared<OstrelEvent>(aEventName, std::move(aCallback));
    const std::lock_guard<std::mutex> guard(s_listenerLock);
    s_activeEventListeners.push_back(record);
    return record;
}

void OstrelEvents::Update()
{
    OstrelBridge::Tick();
    // The lock is held for the whole pass: producers wait, actions may queue more.
    const std::lock_guard<std::recursive_mutex> guard(s_lock);
    // Emptiness is tested again after each action, so work queued by a running action is done in
    // this same pass. That queueing locks s_lock again on this thread, which is why the mutex is
    // recursive.
    while (!s_executionQueue.empty())
    {
        // Taken off the queue before it runs, so an action that pushes more work or calls Reset
        // finds the queue consistent.
        Action action = std::move(s_executionQueue.front());
        s_executionQueue.pop_front();
        action();
    }
}

void OstrelEvents::RunOnMainThread(Action aAction)
{
    const std::lock_guard<std::recursive_mutex> guard(s_lock);
    s_executionQueue.push_back(std::move(aAction));
}

void OstrelEvents::StaticEmitWithContextCallback(std::uintptr_t aContext, const char* aEventName, const char* aData)
{
    // The text is copied now because delivery happens later, when the SDK's pointers may no longer
    // be valid. Null becomes an empty string, as std::string must not be built from a null
    // pointer.
    std::string name = aEventName != nullptr ? aEventName : "";
    std::string data = aData != nullptr ? aData : "";
    const std::lock_guard<std::recursive_mutex> guard(s_lock);
    s_executionQueue.push_back(
        [aContext, name = std::move(name), data = std::move(data)] { Deliver(aContext, name, data); });
}

std::uintptr_t OstrelEvents::MakeContext(const std::shared_ptr<OstrelEvent>& aRecord)
{
    const std::lock_guard<std::mutex> guard(s_contextLock);
    // Numbers start at 1 and are not reused, even after Reset, so a late event for a released
    // context finds nothing instead of another listener's record. Deliver treats 0 as no context.
    const std::uintptr_t id = s_nextContext++;
    s_contexts.push_back({id, aRecord});
    return id;
}

int OstrelEvents::ContextReferences(std::uintptr_t aContext)
{
    const std::lock_guard<std::mutex> guard(s_contextLock);
    // Yields 1 while the context is held and 0 once it is released, since MakeContext stores each
    // number once.
    return static_cast<int>(std::count_if(s_contexts.begin(), s_contexts.end(),
                                          [aContext](const Handle& aHandle) { return aHandle.id == aContext; }));
}

std::size_t OstrelEvents::ActiveListenerCount()
{
    const std::lock_guard<std::mutex> guard(s_listenerLock);
    return s_activeEventListeners.size();
}

std::shared_ptr<OstrelEvents::OstrelEvent> OstrelEvents::FindOstrelEvent(const std::string& aEventName,
                                                                         const Callback& aCallback)
{
    const std::lock_guard<std::mutex> guard(s_listenerLock);
    const auto found = std::find_if(
        s_activeEventListeners.begin(), s_activeEventListeners.end(),
        [&](const std::shared_ptr<OstrelEvent>& aRecord) { return aRecord->Equals(aEventName, aCallback); });
    return found != s_activeEventListeners.end() ? *found : nullptr;
}

bool OstrelEvents::OstrelEvent::Equals(const std::string& aEventName, const Callback& aCallback) const
{
    using Function = void (*)(const std::string&, const std::string&);
    if (EventName != aEventName || !Callback_ != !aCallback || Callback_.target_type() != aCallback.target_type())
    {
        return false;
    }
    const Function* mine = Callback_.target<Function>();
    const Function* theirs = aCallback.target<Function>();
    // Plain function pointers are compared by value. For other callables the matching type already
    // decided: two closures of the same lambda expression count as equal even when their captures
    // differ, and so do two empty callbacks.
    return mine == nullptr || theirs == nullptr || *mine == *theirs;
}

std::string OstrelEvents::OstrelEvent::ToString() const
{
    const std::string callback = Callback_ ? Callback_.target_type().name() : "null";
    return "Context:[" + EventName + "]-EventName[" + callback + "]-Callback[]]";
}

bool OstrelEvents::RemoveOstrelEvent(const std::shared_ptr<OstrelEvent>& aRecord)
{
    const std::lock_guard<std::mutex> guard(s_listenerLock);
    const auto found = std::find(s_activeEventListeners.begin(), s_activeEventListeners.end(), aRecord);
    if (found == s_activeEventListeners.end())
    {
        return false;
    }
    s_activeEventListeners.erase(found);
    return true;
}

void OstrelEvents::Reset()
{
    {
        const std::lock_guard<std::recursive_mutex> guard(s_lock);
        s_executionQueue.clear();
    }
    // Declared outside the locked blocks so that the records are destroyed at the end of the
    // function, with no lock held; their destructors log and free the callbacks.
    std::vector<std::shared_ptr<OstrelEvent>> listeners;
    std::vector<Handle> contexts;
    {
        const std::lock_guard<std::mutex> guard(s_listenerLock);
        listeners.swap(s_activeEventListeners);
    }
    {
        const std::lock_guard<std::mutex> guard(s_contextLock);
        contexts.swap(s_contexts);
    }
}

void OstrelEvents::Deliver(std::uintptr_t aContext, const std::string& aEventName, const std::string& aData)
{
    if (aContext == 0)
    {
        return;
    }
    // Shares ownership so that the lock can be dropped before the callback runs. The callback may
    // then add a listener, which takes the non-recursive s_contextLock, and the record outlives
    // its own removal.
    std::shared_ptr<OstrelEvent> record;
    {
        const std::lock_guard<std::mutex> guard(s_contextLock);
        const auto found = std::find_if(s_contexts.begin(), s_contexts.end(),
                                        [aContext](const Handle& aHandle) { return aHandle.id == aContext; });
        if (found == s_contexts.end())
        {
            return;
        }
        record = found->record;
    }
    if (record->Callback_)
    {
        record->Callback_(aEventName, aData);
    }
    // A lasting listener keeps its list entry and its context for the next event; the rest of the
    // function is for one-shot records.
    if (record->Behaviour == OstrelEvent::eBehaviour::always)
    {
        return;
    }
    // Read before the removal for the log: with three listeners the two lines show 3 and then 2.
    const std::size_t before = ActiveListenerCount();
    if (RemoveOstrelEvent(record))
    {
        OstrelBridge::Platform::Log("removing s_activeEventListeners:" + std::to_string(before));
        OstrelBridge::Platform::Log("s_activeEventListeners:" + std::to_string(ActiveListenerCount()));
    }
    else
    {
        OstrelBridge::Platform::LogError("s_activeEventListeners does not contain event");
    }
    // Runs even when the record had already left the active list, for instance because its
    // callback removed it.
    ReleaseContext(aContext);
}

void OstrelEvents::ReleaseContext(std::uintptr_t aContext)
{
    std::shared_ptr<OstrelEvent> released;
    {
        const std::lock_guard<std::mutex> guard(s_contextLock);
        const auto found = std::find_if(s_contexts.begin(), s_contexts.end(),
                                        [aContext](const Handle& aHandle) { return aHandle.id == aContext; });
        if (found == s_contexts.end())
        {
            return;
        }
        released = std::move(found->record);
        s_contexts.erase(found);
    }
    // One is subtracted for the local pointer. Called from Deliver, which still holds the record,
    // this logs 1 if nobody else shares it.
    OstrelBridge::Platform::Log("Marshal.Release:" + std::to_string(released.use_count() - 1));
}
