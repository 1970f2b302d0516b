/*
 * Implements the base behaviour of components, mostly by forwarding: names, tags and messages go
 * to the owning object, routines and delayed calls to the engine. The component itself keeps its
 * enabled flag and a set of hook bits. Each base per-frame hook clears its own bit when it runs,
 * which marks the hook as unused, and ResumeUpdate sets the Update bit again. Forwarding to the
 * object needs an attached component, as the pointer is not tested.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Transform.h"

namespace engine
{

ENGINE_REGISTER_CLASS(Component);

const ClassInfo& Component::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Component>("Engine.Component").Abstract().Build();
    return info;
}

const ClassInfo& Component::GetClass() const
{
    return StaticClass();
}

Component::~Component()
{
    // A component may outlive the engine. While one exists, it must drop this pointer from its
    // lists before the memory goes. The derived part is already destroyed here, so virtual calls
    // on this object reach the base versions.
    if (Engine::HasInstance())
    {
        Engine::Instance().RemoveFromLists(*this);
    }
}

void Component::FixedUpdate()
{
    m_hooks &= ~HOOK_FIXED_UPDATE;
}

void Component::Update()
{
    m_hooks &= ~HOOK_UPDATE;
}

void Component::LateUpdate()
{
    m_hooks &= ~HOOK_LATE_UPDATE;
}

void Component::OnWillRenderObject()
{
    // The object counts its components that take this hook. Testing the bit first makes the
    // decrement happen once, even if the base body runs again.
    if (m_object && (m_hooks & HOOK_WILL_RENDER))
    {
        --m_object->m_willRenderTakers;
        // Counts changes rather than takers, so it goes up although the object's own count goes
        // down.
        ++SceneObject::s_willRenderTakerChanges;
    }
    m_hooks &= ~HOOK_WILL_RENDER;
}

void Component::ResumeUpdate()
{
    if (Engine::HasInstance())
    {
        // The engine does the resuming because Update has to return to its place in run order;
        // with no engine, setting the bit is enough.
        Engine::Instance().ResumeUpdate(*this);
    }
    else
    {
        m_hooks |= HOOK_UPDATE;
    }
}

std::string Component::ToString() const
{
    // Usable before attachment, unlike GetName: the object's name then reads as a question mark,
    // followed by the class name in brackets.
    return (m_object ? m_object->GetName() : std::string("?")) + " (" + std::string(GetClass().Name()) + ")";
}

const std::string& Component::GetName() const
{
    return m_object->GetName();
}

const std::string& Component::GetTag() const
{
    return m_object->GetTag();
}

bool Component::CompareTag(std::string_view aTag) const
{
    return m_object->CompareTag(aTag);
}

void Component::SetEnabled(bool aEnabled)
{
    // Setting the same value again tells the engine nothing, so repeated calls cause no extra
    // notification.
    if (m_enabled == aEnabled)
    {
        return;
    }
    // Stored before the engine is told, so code running from that call already reads the new
    // value.
    m_enabled = aEnabled;
    if (Engine::HasInstance())
    {
        Engine::Instance().OnEnabledChanged(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine aRoutine)
{
    return Engine::Instance().StartRoutine(*this, std::move(aRoutine));
}

void Component::StopCoroutine(const RoutineHandle& aHandle)
{
    // An invalid handle is ignored, so a handle that was never assigned a routine can be passed.
    if (aHandle.IsValid())
    {
        Engine::Instance().StopRoutine(aHandle.Id());
    }
}

void Component::StopAllCoroutines()
{
    Engine::Instance().StopRoutines(*this);
}

void Component::Invoke(std::string_view aMethod, float aDelay)
{
    // A repeat rate of 0 stands for a single call.
    InvokeRepeating(aMethod, aDelay, 0.0f);
}

void Component::InvokeRepeating(std::string_view aMethod, float aDelay, float aRepeatRate)
{
    // Checked when the call is requested, so an unregistered name is logged here with its class
    // and nothing is queued.
    if (!HasMethod(*this, aMethod))
    {
        Log::Warning("Trying to invoke method " + GetClass().FullName() + "." + std::string(aMethod) +
                     " which is not registered");
        return;
    }
    Engine::Instance().AddInvoke(*this, aMethod, aDelay, aRepeatRate);
}

void Component::CancelInvoke(std::string_view aMethod)
{
    Engine::Instance().CancelInvokes(*this, aMethod);
}

void Component::CancelInvoke()
{
    // The empty name takes the place of a method name, so this overload covers the component's
    // delayed calls as a whole; IsInvoking without a name does the same.
    Engine::Instance().CancelInvokes(*this, {});
}

bool Component::IsInvoking(std::string_view aMethod) const
{
    return Engine::Instance().HasInvoke(*this, aMethod);
}

bool Component::IsInvoking() const
{
    return Engine::Instance().HasInvoke(*this, {});
}

void Component::SendMessage(std::string_view aMethod, bool aRequireReceiver) const
{
    m_object->SendMessage(aMethod, aRequireReceiver);
}

void Component::SendMessage(std::string_view aMethod, const std::any& aArgument, bool aRequireReceiver) const
{
    m_object->SendMessage(aMethod, aArgument, aRequireReceiver);
}

} // namespace engine
