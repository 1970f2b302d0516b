#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine
{

class ClassInfo;
class Component;
class Scene;
class Transform;

// A scene object: name, tag, layer, active flag, a transform with ordered children and
// an ordered list of components, which it owns. Objects are created through the engine
// (SceneObject::Create, Instantiate, scene loads) and owned by their scene; everyone
// else holds Ref<SceneObject>.
class SceneObject final : public Object
{
public:
    static constexpr int LAYER_COUNT = 32;

    // A new active object at the origin in the active scene, with only its transform.
    static SceneObject* Create(std::string aName = "New Game Object");
    ~SceneObject() override;

    std::string ToString() const override { return m_name; }

    const std::string& GetName() const { return m_name; }
    void SetName(std::string aName);
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string aTag) { m_tag = std::move(aTag); }
    bool CompareTag(std::string_view aTag) const { return m_tag == aTag; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int aLayer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool aActive);

    Transform& GetTransform() const { return *m_transform; }
    Scene* GetScene() const { return m_scene; }
    // Template objects are assets: never awoken, updated or found by scene searches.
    bool IsTemplate() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... aArgs);
    // Adds a component by its registered class; null (and a log line) when the class is
    // unknown, abstract or not a component.
    Component* AddComponent(const ClassInfo& aClass);

    std::size_t GetComponentCount() const { return m_components.size(); }
    // False when none of its components (enabled or not) takes OnWillRenderObject, so a
    // camera passes the object by without looking at them.
    bool MayTakeWillRender() const { return m_willRenderTakers != 0; }
    // Grows whenever any object's count of hook takers changes or a component joins an
    // object that has some, so a list of such objects' renderers knows when to look again.
    static std::uint64_t WillRenderTakerChanges() { return s_willRenderTakerChanges; }
    Component* GetComponentAt(std::size_t aIndex) const { return m_components[aIndex].get(); }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls aVisit(T&) for each component of type T, in order, without making a list.
    template <class T, class Visit>
    void ForEachComponent(Visit&& aVisit) const;
    // Depth first, the object itself first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool aIncludeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool aIncludeInactive = false) const;
    // The object itself first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponentByClass(const ClassInfo& aClass) const;

    // Calls the registered method of that name on every component of this object that
    // has one, enabled or not. A missing receiver is silent unless one is required.
    void SendMessage(std::string_view aMethod, bool aRequireReceiver = false) const;
    void SendMessage(std::string_view aMethod, const std::any& aArgument, bool aRequireReceiver = false) const;
    // The same for this object and every active descendant, depth first.
    void BroadcastMessage(std::string_view aMethod, bool aRequireReceiver = false) const;
    void BroadcastMessage(std::string_view aMethod, const std::any& aArgument, bool aRequireReceiver = false) const;
    // The same for this object and each of its parents.
    void SendMessageUpwards(std::string_view aMethod, bool aRequireReceiver = false) const;

    // First active object with this exact name in the live scenes; a name with '/' is a
    // path: an object named by its first part, then its children by the rest.
    static SceneObject* Find(std::string_view aName);
    static SceneObject* FindWithTag(std::string_view aTag);
    static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view aTag);

    // Named layers: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5;
    // the game names the rest.
    static int NameToLayer(std::string_view aName);
    static std::string LayerToName(int aLayer);
    static void SetLayerName(int aLayer, std::string aName);

private:
    static SceneObject* FindByPath(std::string_view aFirst, std::string_view aRest);
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class Transform;

    SceneObject(std::string aName, Scene* aScene);

    Component* Attach(std::unique_ptr<Component> aComponent);
    int Deliver(std::string_view aMethod, const std::any* aArgument) const;
    void BroadcastTo(std::string_view aMethod, const std::any* aArgument, int& aDelivered) const;
    void ReportMissingReceiver(std::string_view aMethod, int aDelivered, bool aRequireReceiver) const;

    // Components of a type, in order, as dynamic_cast found them (void* keeps each
    // one's own subobject address); kept until the component list changes, since the
    // casts dominate frequent look-ups.
    struct ComponentLookup
    {
        const std::type_info* type;
        std::vector<void*> found;
    };
    template <class T>
    const std::vector<void*>& LookUp() const;
    void ComponentsChanged() { m_lookups.clear(); }

    std::size_t ChildCount() const;
    SceneObject* ChildObject(std::size_t aIndex) const;
    SceneObject* ParentObject() const;
    template <class T>
    T* FindInChildren(bool aIncludeInactive) const;
    template <class T>
    void CollectInChildren(bool aIncludeInactive, std::vector<T*>& aOut) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    Scene* m_scene = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    // Its components whose will-render bit is still set.
    std::size_t m_willRenderTakers = 0;
    static inline std::uint64_t s_willRenderTakerChanges = 0;
    mutable std::vector<ComponentLookup> m_lookups;
};

} // namespace engine

namespace engine
{

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... aArgs)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes components");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(aArgs)...)));
}

template <class T>
const std::vector<void*>& SceneObject::LookUp() const
{
    const std::type_info* type = &typeid(T);
    for (std::size_t i = 0; i < m_lookups.size(); ++i)
    {
        if (m_lookups[i].type == type)
        {
            // A hit past the first two moves a step to the front, so the types asked for
            // every frame are found first, and two asked in turn do not trade places every
            // time. Walks over an earlier answer keep going: a swap keeps its storage.
            if (i > 1)
            {
                std::swap(m_lookups[i], m_lookups[i - 1]);
                --i;
            }
            return m_lookups[i].found;
        }
    }
    std::vector<void*> found;
    for (const auto& component : m_components)
    {
        if (auto* typed = dynamic_cast<T*>(component.get()))
        {
            found.push_back(typed);
        }
    }
    return m_lookups.emplace_back(ComponentLookup{type, std::move(found)}).found;
}

template <class T>
T* SceneObject::GetComponent() const
{
    const std::vector<void*>& found = LookUp<T>();
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const
{
    const std::vector<void*>& found = LookUp<T>();
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (void* component : found)
    {
        typed.push_back(static_cast<T*>(component));
    }
    return typed;
}

template <class T, class Visit>
void SceneObject::ForEachComponent(Visit&& aVisit) const
{
    for (void* component : LookUp<T>())
    {
        aVisit(*static_cast<T*>(component));
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool aIncludeInactive) const
{
    return FindInChildren<T>(aIncludeInactive);
}

template <class T>
T* SceneObject::FindInChildren(bool aIncludeInactive) const
{
    if (!aIncludeInactive && !IsActiveInHierarchy())
    {
        return nullptr;
    }
    if (T* own = GetComponent<T>())
    {
        return own;
    }
    for (std::size_t i = 0; i < ChildCount(); ++i)
    {
        if (T* found = ChildObject(i)->template FindInChildren<T>(aIncludeInactive))
        {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool aIncludeInactive) const
{
    std::vector<T*> found;
    CollectInChildren<T>(aIncludeInactive, found);
    return found;
}

template <class T>
void SceneObject::CollectInChildren(bool aIncludeInactive, std::vector<T*>& aOut) const
{
    if (!aIncludeInactive && !IsActiveInHierarchy())
    {
        return;
    }
    for (T* own : GetComponents<T>())
    {
        aOut.push_back(own);
    }
    for (std::size_t i = 0; i < ChildCount(); ++i)
    {
        ChildObject(i)->template CollectInChildren<T>(aIncludeInactive, aOut);
    }
}

template <class T>
T* SceneObject::GetComponentInParent() const
{
    for (const SceneObject* at = this; at != nullptr; at = at->ParentObject())
    {
        if (T* found = at->template GetComponent<T>())
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
