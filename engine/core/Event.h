#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine
{

// Handle to one subscription made with a plain callable, for removing it later.
struct EventToken
{
    std::uint64_t value = 0;
    friend bool operator==(EventToken, EventToken) = default;
};

// Multicast event with delegate semantics: listeners run synchronously in subscription
// order; the same listener may be added twice and then runs twice; Remove takes the
// most recent matching occurrence; the list is copied when raised, so listeners added
// or removed during a raise take effect from the next raise; an exception thrown by a
// listener propagates and stops the raise. Arguments declared as references reach
// every listener by reference, so a later listener sees what an earlier one changed.
// A listener bound to an engine Object is skipped (and dropped) once that object dies.
template <class... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    template <class T>
    void Add(T* aTarget, void (T::*aMethod)(Args...))
    {
        Entry entry = MakeEntry(aTarget, aMethod);
        entry.handler = [aTarget, aMethod](Args... args) { (aTarget->*aMethod)(std::forward<Args>(args)...); };
        m_entries.push_back(std::move(entry));
    }
    template <class T>
    void Remove(T* aTarget, void (T::*aMethod)(Args...))
    {
        RemoveLast(MakeEntry(aTarget, aMethod));
    }

    void Add(void (*aFunction)(Args...))
    {
        Entry entry = MakeFunctionEntry(aFunction);
        entry.handler = aFunction;
        m_entries.push_back(std::move(entry));
    }
    void Remove(void (*aFunction)(Args...)) { RemoveLast(MakeFunctionEntry(aFunction)); }

    // A callable, optionally tied to the life of an owner object.
    template <class F>
    requires std::is_invocable_v<F&, Args...> EventToken Add(F&& aHandler, const Object* aOwner = nullptr)
    {
        Entry entry;
        entry.token = ++m_lastToken;
        if (aOwner)
        {
            entry.owner = aOwner->GetInstanceId();
        }
        entry.handler = Handler(std::forward<F>(aHandler));
        m_entries.push_back(std::move(entry));
        return {entry.token};
    }
    void Remove(EventToken aToken)
    {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        {
            if (it->token == aToken.value)
            {
                m_entries.erase(std::next(it).base());
                return;
            }
        }
    }
    // Drops every listener bound to this object.
    void RemoveAll(const Object* aOwner)
    {
        const ObjectId id = aOwner->GetInstanceId();
        std::erase_if(m_entries, [id](const Entry& e) { return e.owner == id; });
    }

    void Raise(Args... args)
    {
        PruneDead();
        const std::vector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot)
        {
            if (entry.owner.IsNull() || Object::Find(entry.owner))
            {
                // Every listener gets the same value: a by-value argument is copied, never
                // moved from, so later listeners do not see an emptied one.
                entry.handler(args...);
            }
        }
    }

    bool HasListeners() const
    {
        for (const Entry& entry : m_entries)
        {
            if (entry.owner.IsNull() || Object::Find(entry.owner))
            {
                return true;
            }
        }
        return false;
    }
    std::size_t Count() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry
    {
        const void* target = nullptr;
        MethodBytes method{};
        std::uint64_t token = 0;
        ObjectId owner;
        Handler handler;

        bool SameListener(const Entry& other) const
        {
            return token == 0 && other.token == 0 && target == other.target && method == other.method;
        }
    };

    template <class T, class M>
    static Entry MakeEntry(T* aTarget, M aMethod)
    {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member pointer larger than expected");
        Entry entry;
        entry.target = aTarget;
        std::memcpy(entry.method.data(), &aMethod, sizeof(M));
        if constexpr (std::is_base_of_v<Object, T>)
        {
            entry.owner = static_cast<const Object*>(aTarget)->GetInstanceId();
        }
        return entry;
    }
    static Entry MakeFunctionEntry(void (*aFunction)(Args...))
    {
        Entry entry;
        std::memcpy(entry.method.data(), &aFunction, sizeof(aFunction));
        return entry;
    }

    void RemoveLast(const Entry& aKey)
    {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        {
            if (it->SameListener(aKey))
            {
                m_entries.erase(std::next(it).base());
                return;
            }
        }
    }
    void PruneDead()
    {
        std::erase_if(m_entries, [](const Entry& e) { return !e.owner.IsNull() && !Object::Find(e.owner); });
    }

    std::vector<Entry> m_entries;
    std::uint64_t m_lastToken = 0;
};

} // namespace engine
