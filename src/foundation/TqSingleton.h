#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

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
    static inline engine::Ref<T> m_instance;
    static inline bool m_isApplicationQuitting = false;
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
    if (m_instance.Get() == nullptr && !m_isApplicationQuitting)
    {
        T* found = engine::FindObjectOfType<T>();
        if (found == nullptr)
        {
            engine::SceneObject* object = engine::SceneObject::Create(T::StaticClass().FullName());
            found = object->AddComponent<T>();
        }
        m_instance = found;
    }
    return m_instance.Get();
}

template <class T>
void TqSingleton<T>::Awake()
{
    T* self = static_cast<T*>(this);
    // A component found by Instance() before its own creation step is already the
    // instance and must not destroy itself.
    if (m_instance.Get() != nullptr && m_instance.Get() != self)
    {
        engine::Destroy(&GetSceneObject());
        return;
    }
    m_instance = self;
    engine::DontDestroyOnLoad(&GetSceneObject());
    OnSingletonAwake();
}

template <class T>
void TqSingleton<T>::OnApplicationQuit()
{
    m_isApplicationQuitting = true;
}

} // namespace TqPlugin::TqPattern
