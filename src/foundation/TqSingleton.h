#pragma once

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "foundation/SingletonSlot.h"

namespace TqPlugin::TqPattern
{

// Base of a manager component of which one instance lives in the process. T is the
// deriving component. Instance() finds or creates it on first use; the instance's
// object survives scene loads; any further T destroys its own object. A derived
// Awake or OnApplicationQuit must call the base one.
template <class T>
class TqSingleton : public engine::Component
{
    ENGINE_CLASS(TqSingleton)

public:
    // The instance, found in the live scenes or created on an object named after T's
    // full class name. Null once the application is quitting and no live one is left.
    static T* Instance();
    static void CreateInstance() { Instance(); }

    void Awake() override;
    void OnApplicationQuit() override;

protected:
    TqSingleton() = default;

    // Called once this component has become the instance.
    virtual void OnSingletonAwake() {}

private:
    static inline SingletonSlot<T> m_slot;
};

template <class T>
const engine::ClassInfo& TqSingleton<T>::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSingleton<T>, engine::Component>("TqPlugin.TqPattern.TqSingleton").Abstract().Build();
    return info;
}

template <class T>
T* TqSingleton<T>::Instance()
{
    return m_slot.Get();
}

template <class T>
void TqSingleton<T>::Awake()
{
    if (m_slot.Claim(*static_cast<T*>(this)))
    {
        OnSingletonAwake();
    }
}

template <class T>
void TqSingleton<T>::OnApplicationQuit()
{
    m_slot.SetApplicationQuitting();
}

} // namespace TqPlugin::TqPattern
