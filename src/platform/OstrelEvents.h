#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "platform/OvPatterns.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The publisher SDK's listeners and the locked queue that moves its callbacks, which come
// from any thread, onto the main thread. The per-frame step drains the queue.
class OstrelEvents : public Ostrel::Patterns::OvSingleton<OstrelEvents>
{
    ENGINE_CLASS(OstrelEvents)

public:
    using Action = std::function<void()>;
    using Callback = std::function<void(const std::string&, const std::string&)>;

    // One listener registered with the SDK.
    class OstrelEvent
    {
    public:
        enum class eBehaviour : std::int32_t
        {
            once = 0,
            always = 1,
        };

        OstrelEvent(std::string aEventName, Callback aCallback);
        ~OstrelEvent();
        OstrelEvent(const OstrelEvent&) = delete;
        OstrelEvent& operator=(const OstrelEvent&) = delete;

        // Made as a one-shot record and added to the active listeners.
        static std::shared_ptr<OstrelEvent> CreateEvent(const std::string& aEventName, Callback aCallback);
        static int CtorCount() { return s_ctorCount; }
        // Callbacks are equal when they hold the same kind of callable (and, for plain
        // functions, the same function): a copy of a registered callback finds its record.
        bool Equals(const std::string& aEventName, const Callback& aCallback) const;
        // "Context:[NAME]-EventName[CALLBACK]-Callback[]]": the form fills its first two
        // places with the name and the callback and leaves the third empty.
        std::string ToString() const;

        eBehaviour Behaviour = eBehaviour::once;
        std::string EventName;
        std::string Data;
        Callback Callback_;

    private:
        static inline std::atomic<int> s_ctorCount = 0;
    };

    void Update() override;

    // Any thread, without touching the instance; the action runs in the next per-frame
    // step on the main thread.
    static void RunOnMainThread(Action aAction);

    // The SDK's callback for every listener: any thread. The context is what
    // MakeContext gave at registration.
    static void StaticEmitWithContextCallback(std::uintptr_t aContext, const char* aEventName, const char* aData);
    // A counted handle to the record that the SDK keeps until it is released; never 0.
    static std::uintptr_t MakeContext(const std::shared_ptr<OstrelEvent>& aRecord);
    static int ContextReferences(std::uintptr_t aContext);

    static std::size_t ActiveListenerCount();
    static bool RemoveOstrelEvent(const std::shared_ptr<OstrelEvent>& aRecord);
    // The first active listener for that event with an equal callback, or null.
    static std::shared_ptr<OstrelEvent> FindOstrelEvent(const std::string& aEventName, const Callback& aCallback);
    // Forgets every listener and queued action (a new process).
    static void Reset();

private:
    static void Deliver(std::uintptr_t aContext, const std::string& aEventName, const std::string& aData);
    static void ReleaseContext(std::uintptr_t aContext);

    static inline std::recursive_mutex s_lock;
    static inline std::deque<Action> s_executionQueue;
    static inline std::mutex s_listenerLock;
    static inline std::vector<std::shared_ptr<OstrelEvent>> s_activeEventListeners;
    static inline std::mutex s_contextLock;
    struct Handle
    {
        std::uintptr_t id = 0;
        std::shared_ptr<OstrelEvent> record;
    };
    static inline std::vector<Handle> s_contexts;
    static inline std::uintptr_t s_nextContext = 1;
};

ENGINE_ENUM(OstrelEvents::OstrelEvent::eBehaviour, "OstrelEvents+OstrelEvent+eBehaviour", once, always)
