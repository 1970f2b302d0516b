#pragma once

#include "engine/core/Object.h"

#include <type_traits>

namespace engine
{

// Weak handle to an engine object. It never owns and never dangles: once the target is
// destroyed, Get() returns null and the handle reads as empty.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* aTarget)
    {
        if (aTarget)
        {
            m_id = static_cast<const Object*>(aTarget)->GetInstanceId();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& aOther)
        : Ref(static_cast<T*>(aOther.Get()))
    {
    }

    T* Get() const
    {
        static_assert(std::is_base_of_v<Object, T>, "Ref targets derive from engine::Object");
        return static_cast<T*>(Object::Find(m_id));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    ObjectId Id() const { return m_id; }
    void Reset() { m_id = {}; }

    // Two handles are equal when they name the same object; two dead handles are both empty.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectId m_id;
};

} // namespace engine
