/*
 * Gives scene objects their lifetime, active state, component list, message delivery and searches
 * by name or tag. The place in the tree is held by the transform, so walks to parents and children
 * go through m_transform and come back by GetSceneObject. A changed active flag or an attached
 * component is stored here first and then reported to the Engine singleton, which also supplies
 * the walk over live objects that the static searches filter. All message calls end in Deliver,
 * which works from a snapshot, because a called method may change the lists being walked.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine
{

namespace
{

// One table for all objects, built on first use, so it does not depend on the order of static
// initialisation. Slot 3 and slots 6 to 31 start empty, which the look-ups treat as unnamed.
std::array<std::string, SceneObject::LAYER_COUNT>& LayerNames()
{
    static std::array<std::string, SceneObject::LAYER_COUNT> names = [] {
        std::array<std::string, SceneObject::LAYER_COUNT> defaults;
        defaults[0] = "Default";
        defaults[1] = "TransparentFX";
        defaults[2] = "Ignore Raycast";
        defaults[4] = "Water";
        defaults[5] = "UI";
        return defaults;
    }();
    return names;
}

} // namespace

SceneObject* SceneObject::Create(std::string aName)
{
    return Engine::Instance().CreateObject(std::move(aName));
}

SceneObject::SceneObject(std::string aName, Scene* aScene)
    : m_name(std::move(aName))
    , m_scene(aScene)
{
}

// Unlinks the transform from both sides while it still exists: the parent's child list and the
// children's m_parent are raw pointers and would dangle once the components go.
SceneObject::~SceneObject()
{
    if (m_transform)
    {
        if (Transform* parent = m_transform->m_parent)
        {
            parent->RemoveChild(m_transform);
        }
        // Children are not destroyed with this object but become roots. Their cached world poses
        // still include the lost parent, so they are dropped.
        for (Transform* child : m_transform->m_children)
        {
            child->m_parent = nullptr;
            child->MarkPoseChanged();
        }
        m_transform->m_children.clear();
        Transform::MarkHierarchyChanged();
    }
    // Components go last-added first; the transform, added first, goes last.
    while (!m_components.empty())
    {
        // The look-up cache holds raw component addresses, and a component's destructor may fill
        // it again by a look-up. It is therefore emptied before each removal and once more after
        // the last.
        ComponentsChanged();
        m_components.pop_back();
    }
    ComponentsChanged();
}

void SceneObject::SetName(std::string aName)
{
    m_name = std::move(aName);
    // Paths are matched by name, so a rename can change where a path leads, just as a move can.
    Transform::MarkHierarchyChanged();
}

void SceneObject::SetLayer(int aLayer)
{
    // Valid layers are 0 to 31; a call with 32 logs the error and leaves the old layer in place.
    if (aLayer < 0 || aLayer >= LAYER_COUNT)
    {
        Log::Error("A layer must be in the range 0 to 31; " + m_name + " keeps layer " + std::to_string(m_layer));
        return;
    }
    m_layer = aLayer;
}

// Walks up to the root and stops at the first inactive object. Nothing is cached, so the cost
// grows with the depth.
bool SceneObject::IsActiveInHierarchy() const
{
    for (const SceneObject* at = this; at != nullptr; at = at->ParentObject())
    {
        if (!at->m_activeSelf)
        {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool aActive)
{
    if (m_activeSelf == aActive)
    {
        return;
    }
    // Must be read before the flag changes, since the engine is given the old effective state.
    // Under an inactive parent it is false both before and after, although the object's own flag
    // did change.
    const bool wasActive = IsActiveInHierarchy();
    m_activeSelf = aActive;
    Engine::Instance().OnActiveChanged(*this, wasActive);
}

bool SceneObject::IsTemplate() const
{
    // An object without a scene counts as no template.
    return m_scene && m_scene->GetKind() == Scene::Kind::Templates;
}

Component* SceneObject::AddComponent(const ClassInfo& aClass)
{
    std::unique_ptr<Component> component = CreateComponent(aClass);
    if (!component)
    {
        return nullptr;
    }
    return Attach(std::move(component));
}

// Both forms of AddComponent end here. The owner pointer is set first and the engine is told last,
// when the component is in the list and the look-up cache is cleared, so whatever the engine calls
// from there finds the object complete.
Component* SceneObject::Attach(std::unique_ptr<Component> aComponent)
{
    Component* component = aComponent.get();
    component->m_object = this;
    // A class that keeps the base hook would only clear the bit when first seen; until
    // then every camera would test this object against its view each frame.
    if (component->GetClass().RunsWillRenderOf(typeid(Component), *component))
    {
        component->m_hooks &= ~Component::HOOK_WILL_RENDER;
    }
    if (component->TakesWillRenderObject())
    {
        ++m_willRenderTakers;
    }
    // Tests the object's total, not the new component: a plain component joining an object with
    // one taker leaves the total at 1 but still moves the counter.
    if (m_willRenderTakers != 0)
    {
        ++s_willRenderTakerChanges;
    }
    m_components.push_back(std::move(aComponent));
    ComponentsChanged();
    Engine::Instance().OnComponentAttached(*component);
    return component;
}

Component* SceneObject::GetComponentByClass(const ClassInfo& aClass) const
{
    // Walks the list on each call, without the cache the templates use; the component added first
    // wins.
    for (const auto& component : m_components)
    {
        if (IsClassOf(*component, aClass))
        {
            return component.get();
        }
    }
    return nullptr;
}

std::size_t SceneObject::ChildCount() const
{
    return m_transform->GetChildCount();
}

SceneObject* SceneObject::ChildObject(std::size_t aIndex) const
{
    return &m_transform->GetChild(aIndex)->GetSceneObject();
}

SceneObject* SceneObject::ParentObject() const
{
    Transform* parent = m_transform ? m_transform->GetParent() : nullptr;
    return parent ? &parent->GetSceneObject() : nullptr;
}

int SceneObject::Deliver(std::string_view aMethod, const std::any* aArgument) const
{
    const Ref<SceneObject> self(const_cast<SceneObject*>(this));
    // A component added by a called method does not get this message, and one destroyed on the way
    // gives null from Get and is skipped.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(m_components.size());
    for (const auto& component : m_components)
    {
        receivers.emplace_back(component.get());
    }
    int delivered = 0;
    for (const Ref<Component>& receiver : receivers)
    {
        if (Component* component = receiver.Get())
        {
            delivered += CallMethod(*component, aMethod, aArgument) ? 1 : 0;
        }
    }
    return delivered;
}

void SceneObject::ReportMissingReceiver(std::string_view aMethod, int aDelivered, bool aRequireReceiver) const
{
    // The count covers the whole call, so one receiver anywhere in a broadcast keeps it silent.
    if (aDelivered == 0 && aRequireReceiver)
    {
        Log::Error("SendMessage " + std::string(aMethod) + " has no receiver! (" + m_name + ")");
    }
}

void SceneObject::SendMessage(std::string_view aMethod, bool aRequireReceiver) const
{
    ReportMissingReceiver(aMethod, Deliver(aMethod, nullptr), aRequireReceiver);
}

void SceneObject::SendMessage(std::string_view aMethod, const std::any& aArgument, bool aRequireReceiver) const
{
    ReportMissingReceiver(aMethod, Deliver(aMethod, &aArgument), aRequireReceiver);
}

void SceneObject::BroadcastTo(std::string_view aMethod, const std::any* aArgument, int& aDelivered) const
{
    // An inactive object ends its branch: neither it nor its descendants are called.
    if (!IsActiveInHierarchy())
    {
        return;
    }
    const Ref<SceneObject> self(const_cast<SceneObject*>(this));
    aDelivered += Deliver(aMethod, aArgument);
    // The children are listed after this object's own methods have run, so children added by those
    // are reached too. Testing self keeps ChildCount from being called on an object those methods
    // destroyed.
    std::vector<Ref<SceneObject>> children;
    for (std::size_t i = 0; self && i < ChildCount(); ++i)
    {
        children.emplace_back(ChildObject(i));
    }
    for (const Ref<SceneObject>& child : children)
    {
        if (SceneObject* object = child.Get())
        {
            object->BroadcastTo(aMethod, aArgument, aDelivered);
        }
    }
}

void SceneObject::BroadcastMessage(std::string_view aMethod, bool aRequireReceiver) const
{
    int delivered = 0;
    BroadcastTo(aMethod, nullptr, delivered);
    ReportMissingReceiver(aMethod, delivered, aRequireReceiver);
}

void SceneObject::BroadcastMessage(std::string_view aMethod, const std::any& aArgument, bool aRequireReceiver) const
{
    int delivered = 0;
    BroadcastTo(aMethod, &aArgument, delivered);
    ReportMissingReceiver(aMethod, delivered, aRequireReceiver);
}

void SceneObject::SendMessageUpwards(std::string_view aMethod, bool aRequireReceiver) const
{
    int delivered = 0;
    // The active state is not tested here, so inactive parents receive the call as well.
    for (const SceneObject* at = this; at != nullptr; at = at->ParentObject())
    {
        delivered += at->Deliver(aMethod, nullptr);
    }
    ReportMissingReceiver(aMethod, delivered, aRequireReceiver);
}

SceneObject* SceneObject::Find(std::string_view aName)
{
    // Splits at the first slash only: "A/B/C" becomes "A" and "B/C".
    if (const std::size_t slash = aName.find('/'); slash != std::string_view::npos)
    {
        return FindByPath(aName.substr(0, slash), aName.substr(slash + 1));
    }
    SceneObject* found = nullptr;
    Engine::Instance().ForEachLiveObject(
        [&](SceneObject& aObject) {
            if (aObject.m_name == aName)
            {
                found = &aObject;
            }
            return found == nullptr;
        },
        false);
    return found;
}

// An object that has the first name but lacks the rest does not end the search. With two objects
// "A" of which only the second has a child "B", "A/B" still finds that child.
SceneObject* SceneObject::FindByPath(std::string_view aFirst, std::string_view aRest)
{
    SceneObject* found = nullptr;
    Engine::Instance().ForEachLiveObject(
        [&](SceneObject& aObject) {
            if (aObject.m_name == aFirst)
            {
                if (Transform* below = aObject.GetTransform().Find(aRest))
                {
                    found = &below->GetSceneObject();
                }
            }
            return found == nullptr;
        },
        false);
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view aTag)
{
    SceneObject* found = nullptr;
    Engine::Instance().ForEachLiveObject(
        [&](SceneObject& aObject) {
            if (aObject.m_tag == aTag)
            {
                found = &aObject;
            }
            return found == nullptr;
        },
        false);
    return found;
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view aTag)
{
    std::vector<SceneObject*> found;
    Engine::Instance().ForEachLiveObject(
        [&](SceneObject& aObject) {
            if (aObject.m_tag == aTag)
            {
                found.push_back(&aObject);
            }
            // Going on after a match is what collects them all; the single searches return false
            // here to stop the walk.
            return true;
        },
        false);
    return found;
}

// The lowest index wins when two layers share a name. An unknown name gives -1, which SetLayer
// refuses.
int SceneObject::NameToLayer(std::string_view aName)
{
    const auto& names = LayerNames();
    for (int i = 0; i < LAYER_COUNT; ++i)
    {
        if (!names[i].empty() && names[i] == aName)
        {
            return i;
        }
    }
    return -1;
}

// An unnamed layer and an index out of range both give an empty string.
std::string SceneObject::LayerToName(int aLayer)
{
    return aLayer >= 0 && aLayer < LAYER_COUNT ? LayerNames()[aLayer] : std::string();
}

// An index out of range is ignored without a log line. Objects store the number, so renaming a
// layer moves none of them.
void SceneObject::SetLayerName(int aLayer, std::string aName)
{
    if (aLayer >= 0 && aLayer < LAYER_COUNT)
    {
        LayerNames()[aLayer] = std::move(aName);
    }
}

} // namespace engine
