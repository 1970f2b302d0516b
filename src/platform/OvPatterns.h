#pragma once

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

#include "foundation/SingletonSlot.h"

#include <functional>
#include <map>

// The publisher SDK's own small patterns, apart from the game's.
namespace Ostrel::Patterns
{

// A component of which one instance lives in the process: found or made on first use,
// surviving scene loads; a further one destroys its own object. A derived Awake or
// OnApplicationQuit must call this one.
template <class T>
class OvSingleton : public engine::Component
{
    ENGINE_CLASS(OvSingleton)

public:
    // None once the application is quitting and no live one is left.
    static T* Instance();
    static void CreateInstance() { Instance(); }

    void Awake() override;
    void OnApplicationQuit() override { m_slot.SetApplicationQuitting(); }

protected:
    OvSingleton() = default;
    virtual void OnSingletonAwake() {}

private:
    static inline TqPlugin::TqPattern::SingletonSlot<T> m_slot;
};

// One state's actions, each optional.
class OvState
{
public:
    using Action = std::function<void()>;

    OvState() = default;
    OvState(Action aInit, Action aUpdate, Action aFinalize)
        : InitMethod(std::move(aInit))
        , UpdateMethod(std::move(aUpdate))
        , FinalizeMethod(std::move(aFinalize))
    {
    }

    Action InitMethod;
    Action UpdateMethod;
    Action FinalizeMethod;
};

// States keyed by an enumeration; setting a state finalizes the current one (from the
// second call on) and initializes the new one, also when it is the same.
template <class T>
class OvStateMachine
{
public:
    // None before the first SetState, or for a key without a state.
    const OvState* CurrentState() const
    {
        if (m_setStateCount < 1)
        {
            return nullptr;
        }
        const auto found = m_states.find(m_currentState);
        return found != m_states.end() ? &found->second : nullptr;
    }
    T CurrentKey() const { return m_currentState; }
    float StateInitTime() const { return m_stateInitTime; }

    void AddState(T aKey, OvState aState) { m_states[aKey] = std::move(aState); }

    void SetState(T aKey)
    {
        if (m_setStateCount < 1)
        {
            for (const engine::EnumInfo::Member& member : engine::EnumOf<T>().Members())
            {
                if (m_states.find(static_cast<T>(member.value)) == m_states.end())
                {
                    engine::Log::Error("Missing OvState for OvStateMachine state:" + member.name);
                }
            }
        }
        else if (const OvState* current = CurrentState(); current != nullptr && current->FinalizeMethod)
        {
            current->FinalizeMethod();
        }
        ++m_setStateCount;
        m_stateInitTime = engine::Time::UnscaledTime();
        m_currentState = aKey;
        if (const OvState* next = CurrentState(); next != nullptr && next->InitMethod)
        {
            next->InitMethod();
        }
    }

    void UpdateState()
    {
        if (const OvState* current = CurrentState(); current != nullptr && current->UpdateMethod)
        {
            current->UpdateMethod();
        }
    }

private:
    T m_currentState{};
    std::map<T, OvState> m_states;
    int m_setStateCount = 0;
    float m_stateInitTime = 0.0f;
};

template <class T>
const engine::ClassInfo& OvSingleton<T>::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<OvSingleton<T>, engine::Component>("Ostrel.Patterns.OvSingleton").Abstract().Build();
    return info;
}

template <class T>
T* OvSingleton<T>::Instance()
{
    return m_slot.Get();
}

template <class T>
void OvSingleton<T>::Awake()
{
    if (m_slot.Claim(*static_cast<T*>(this)))
    {
        OnSingletonAwake();
    }
}

} // namespace Ostrel::Patterns
