#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class ClassInfo;
class Collider;
class Collision;
class SceneObject;
class Transform;

// Base of every behaviour on a scene object. The object owns its components; everyone
// else holds Ref<T>. The engine calls the hooks below in the frame order written in
// docs/architecture.md. Overrides never call these base hooks: the base bodies of the
// per-frame hooks tell the engine that a class does not use them, so it stops calling.
// A class whose Update has nothing to do for a while may call the base body to stop, and
// ResumeUpdate once it has work again.
class Component : public Object
{
public:
    Component() = default;
    ~Component() override;

    // Creation: once, when the object is first active, synchronously inside AddComponent
    // or Instantiate (after every field of the copy is set).
    virtual void Awake() {}
    // Every time the component becomes enabled and active in the hierarchy.
    virtual void OnEnable() {}
    // Once, before the first FixedUpdate or Update this component gets.
    virtual void Start() {}
    // Each fixed step (0..n per frame), before the physics step. Not run at time scale 0.
    virtual void FixedUpdate();
    // Once per frame, after the fixed steps.
    virtual void Update();
    // Once per frame after every Update, delayed call, routine, animation and IK pass.
    virtual void LateUpdate();
    // When disabled or deactivated, and before OnDestroy.
    virtual void OnDisable() {}
    // Last call before the component is deleted; only for components that were awoken.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*aPaused*/) {}
    virtual void OnApplicationFocus(bool /*aFocused*/) {}
    // Runs before the quit's disables; Application::IsQuitting() is already true.
    virtual void OnApplicationQuit() {}

    // Physics callbacks on the components of a body's object; the world is locked while
    // they run, so destroys and body changes are queued.
    virtual void OnCollisionEnter(const Collision& /*aCollision*/) {}
    virtual void OnCollisionStay(const Collision& /*aCollision*/) {}
    virtual void OnCollisionExit(const Collision& /*aCollision*/) {}
    virtual void OnTriggerEnter(Collider& /*aOther*/) {}
    virtual void OnTriggerStay(Collider& /*aOther*/) {}
    virtual void OnTriggerExit(Collider& /*aOther*/) {}

    // The IK pass of an animator on this object, once per animated layer.
    virtual void OnAnimatorIK(int /*aLayerIndex*/) {}
    // Camera hooks, on components of a camera's object.
    virtual void OnPreCull() {}
    virtual void OnPostRender() {}
    // A camera is about to draw this object: once per camera and frame, between that
    // camera's OnPreCull and OnPostRender (Camera::Current() is the camera), on the
    // enabled components of an object whose enabled renderer the camera sees.
    virtual void OnWillRenderObject();
    // False once the base OnWillRenderObject has run: the class does not use it, and the
    // cameras stop asking.
    bool TakesWillRenderObject() const { return (m_hooks & HOOK_WILL_RENDER) != 0; }
    // The debug GUI pass; headless builds draw nothing.
    virtual void OnGUI() {}

    // Lower runs first within a phase; ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    static const ClassInfo& StaticClass();
    virtual const ClassInfo& GetClass() const;

    std::string ToString() const override;

    SceneObject& GetSceneObject() const { return *m_object; }
    // False until the component is attached to its object.
    bool HasSceneObject() const { return m_object != nullptr; }
    Transform& GetTransform() const;
    const std::string& GetName() const;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view aTag) const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool aEnabled);
    bool IsActiveAndEnabled() const { return m_enabled && m_enableCalled; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool aIncludeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // Routines run on this component and die with it (or with its object's deactivation).
    RoutineHandle StartCoroutine(Routine aRoutine);
    void StopCoroutine(const RoutineHandle& aHandle);
    void StopAllCoroutines();

    // Delayed calls by registered method name, on scaled game time.
    void Invoke(std::string_view aMethod, float aDelay);
    void InvokeRepeating(std::string_view aMethod, float aDelay, float aRepeatRate);
    void CancelInvoke(std::string_view aMethod);
    void CancelInvoke();
    bool IsInvoking(std::string_view aMethod) const;
    bool IsInvoking() const;

    // Update is called again, at its place in run order, after the base Update stopped it.
    void ResumeUpdate();

    // Messages to this component's object (see SceneObject::SendMessage).
    void SendMessage(std::string_view aMethod, bool aRequireReceiver = false) const;
    void SendMessage(std::string_view aMethod, const std::any& aArgument, bool aRequireReceiver = false) const;

private:
    friend class SceneObject;
    friend class Engine;

    enum HookBits : unsigned
    {
        HOOK_FIXED_UPDATE = 1u << 0,
        HOOK_UPDATE = 1u << 1,
        HOOK_LATE_UPDATE = 1u << 2,
        HOOK_WILL_RENDER = 1u << 3,
    };

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    // True between OnEnable and OnDisable, so the pair always matches.
    bool m_enableCalled = false;
    bool m_destroyPending = false;
    unsigned m_hooks = HOOK_FIXED_UPDATE | HOOK_UPDATE | HOOK_LATE_UPDATE | HOOK_WILL_RENDER;
    std::uint64_t m_sequence = 0;
    int m_order = 0;
};

} // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine
{

inline Transform& Component::GetTransform() const
{
    return m_object->GetTransform();
}

template <class T>
T* Component::GetComponent() const
{
    return m_object->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool aIncludeInactive) const
{
    return m_object->GetComponentInChildren<T>(aIncludeInactive);
}

template <class T>
T* Component::GetComponentInParent() const
{
    return m_object->GetComponentInParent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const
{
    return m_object->GetComponents<T>();
}

} // namespace engine
