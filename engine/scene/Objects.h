#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include <type_traits>

namespace engine
{

class Transform;

// Copies an object tree (a template or a live object): every component's fields are
// copied through its field table, references into the copied tree are pointed at the
// copy, the root is named "<name>(Clone)", and the copy is woken and enabled before
// this returns. An all-zero rotation counts as the identity.
SceneObject* Instantiate(const SceneObject& aOriginal, Transform* aParent = nullptr, bool aWorldPositionStays = false);
SceneObject* Instantiate(const SceneObject& aOriginal, const Vector3& aPosition, const Quaternion& aRotation,
                         Transform* aParent = nullptr);

// The copy of a component is the matching component of the copied object.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& aOriginal, Transform* aParent = nullptr,
                                                        bool aWorldPositionStays = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& aOriginal, const Vector3& aPosition,
                                                        const Quaternion& aRotation, Transform* aParent = nullptr);

// Destroys at the end of the frame (or after a delay in scaled seconds).
inline void Destroy(Object* aTarget, float aDelay = 0.0f)
{
    Engine::Instance().Destroy(aTarget, aDelay);
}
inline void DestroyImmediate(Object* aTarget)
{
    Engine::Instance().DestroyImmediate(aTarget);
}
inline void DontDestroyOnLoad(Object* aTarget)
{
    Engine::Instance().DontDestroyOnLoad(aTarget);
}

template <class T>
T* FindObjectOfType(bool aIncludeInactive = false)
{
    return Engine::Instance().FindObjectOfType<T>(aIncludeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool aIncludeInactive = false)
{
    return Engine::Instance().FindObjectsOfType<T>(aIncludeInactive);
}

namespace detail
{
// Index of a component on its object, so the copy's counterpart can be found.
std::size_t ComponentIndex(const Component& aComponent);
} // namespace detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& aOriginal, Transform* aParent,
                                                        bool aWorldPositionStays)
{
    SceneObject* copy = Instantiate(aOriginal.GetSceneObject(), aParent, aWorldPositionStays);
    const std::size_t index = detail::ComponentIndex(aOriginal);
    return copy && index < copy->GetComponentCount() ? dynamic_cast<T*>(copy->GetComponentAt(index)) : nullptr;
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& aOriginal, const Vector3& aPosition,
                                                        const Quaternion& aRotation, Transform* aParent)
{
    SceneObject* copy = Instantiate(aOriginal.GetSceneObject(), aPosition, aRotation, aParent);
    const std::size_t index = detail::ComponentIndex(aOriginal);
    return copy && index < copy->GetComponentCount() ? dynamic_cast<T*>(copy->GetComponentAt(index)) : nullptr;
}

} // namespace engine
