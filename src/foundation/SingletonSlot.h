#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

namespace TqPlugin::TqPattern
{

// The one live instance of a component type T, as the game's and the publisher SDK's
// singleton bases keep it: found in the live scenes or made on an object named after T's
// full class name on first use, surviving scene loads.
template <class T>
class SingletonSlot
{
public:
    // Null once the application is quitting and no live one is left.
    T* Get()
    {
        if (m_instance.Get() == nullptr && !m_applicationQuitting)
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

    // From aSelf's Awake: true when aSelf is (now) the instance; a further one destroys
    // its own object. One found by Get() before its own creation step is already the
    // instance and must not destroy itself.
    bool Claim(T& aSelf)
    {
        if (m_instance.Get() != nullptr && m_instance.Get() != &aSelf)
        {
            engine::Destroy(&aSelf.GetSceneObject());
            return false;
        }
        m_instance = &aSelf;
        engine::DontDestroyOnLoad(&aSelf.GetSceneObject());
        return true;
    }

    void SetApplicationQuitting() { m_applicationQuitting = true; }

private:
    engine::Ref<T> m_instance;
    bool m_applicationQuitting = false;
};

} // namespace TqPlugin::TqPattern
