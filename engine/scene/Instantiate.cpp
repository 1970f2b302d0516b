/*
 * Copies an object tree in two passes and then wakes it. The first pass builds the objects and
 * components and records which new id stands for which original; the second copies the serialized
 * fields and uses that record to redirect references inside the tree. Both Instantiate overloads
 * share CloneTree, finish placing the copy, and call ActivateTree last, so components wake with
 * their fields, parent and pose already set.
 */
#include "engine/core/Log.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <unordered_map>

namespace engine
{

namespace
{

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

struct IdHash
{
    // Puts the index above the generation: index 3 with generation 2 gives 0x300000002 where
    // size_t has 64 bits.
    std::size_t operator()(ObjectId aId) const { return (std::size_t(aId.index) << 32) ^ aId.generation; }
};

// Builds the copy of one object tree and remembers which copy belongs to which original,
// so references inside the tree can be pointed at the copy afterwards.
class Cloner
{
public:
    SceneObject* CopyTree(const SceneObject& aOriginal, Scene& aScene, Transform* aParent);
    void CopyFields();

private:
    struct Pair
    {
        const Component* original;
        Component* copy;
    };

    void RemapReferences(const ClassInfo& aClass, void* aCopy);
    // The copy's reference for a reference into the copied tree; any other value as is.
    Value Remapped(const Value& aValue) const;

    // Original id to copy id, for objects, their transforms and their other components, since a
    // field may refer to any of these.
    std::unordered_map<ObjectId, ObjectId, IdHash> m_map;
    std::vector<Pair> m_pairs;
};

// Copies one object, then calls itself for each child with the new transform as parent. Field
// values wait for CopyFields, because a reference may point to a part of the tree that has no copy
// yet.
SceneObject* Cloner::CopyTree(const SceneObject& aOriginal, Scene& aScene, Transform* aParent)
{
    SceneObject* copy = Engine::Instance().CreateObject(aOriginal.GetName(), &aScene);
    m_map.emplace(aOriginal.GetInstanceId(), copy->GetInstanceId());
    m_map.emplace(aOriginal.GetTransform().GetInstanceId(), copy->GetTransform().GetInstanceId());
    copy->SetTag(aOriginal.GetTag());
    copy->SetLayer(aOriginal.GetLayer());
    Transform& transform = copy->GetTransform();
    if (aParent)
    {
        // Parented before the local pose is set, so the copied local values count relative to the
        // new parent.
        transform.SetParent(aParent, false);
    }
    const Transform& source = aOriginal.GetTransform();
    transform.SetLocalPosition(source.GetLocalPosition());
    transform.SetLocalRotation(source.GetLocalRotation());
    transform.SetLocalScale(source.GetLocalScale());
    // Starts at 1 because the new object already has its transform, which was mapped and filled in
    // above.
    for (std::size_t i = 1; i < aOriginal.GetComponentCount(); ++i)
    {
        const Component* original = aOriginal.GetComponentAt(i);
        Component* component = copy->AddComponent(original->GetClass());
        if (!component)
        {
            // Without a map entry, references to this component keep the value they had in the
            // original.
            continue;
        }
        component->SetEnabled(original->IsEnabled());
        m_map.emplace(original->GetInstanceId(), component->GetInstanceId());
        m_pairs.push_back({original, component});
    }
    for (std::size_t i = 0; i < source.GetChildCount(); ++i)
    {
        CopyTree(source.GetChild(i)->GetSceneObject(), aScene, &transform);
    }
    copy->SetActive(aOriginal.IsActiveSelf());
    return copy;
}

// Needs the finished map, so it runs once after the whole tree is copied, not once per object.
void Cloner::CopyFields()
{
    for (const Pair& pair : m_pairs)
    {
        const ClassInfo& info = pair.copy->GetClass();
        void* copy = info.FromObject(pair.copy);
        // The cast only satisfies FromObject's parameter; the original serves as the source of the
        // copy.
        info.CopySerializedFields(copy, info.FromObject(const_cast<Component*>(pair.original)));
        RemapReferences(info, copy);
    }
}

void Cloner::RemapReferences(const ClassInfo& aClass, void* aCopy)
{
    for (const FieldInfo* field : aClass.AllFields())
    {
        const TypeInfo* type = field->isSerialized ? field->type : nullptr;
        const bool single = type != nullptr && type->kind == TypeKind::ObjectRef;
        // A list of references (a group of labels, say) points into the copy as well.
        const bool list = type != nullptr && type->kind == TypeKind::List && type->element != nullptr &&
                          type->element->kind == TypeKind::ObjectRef;
        if (!single && !list)
        {
            continue;
        }
        // Right after the field copy this still holds the original's ids, which are the keys of
        // the map.
        const Value value = aClass.GetValue(aCopy, *field);
        if (single && value.GetKind() == ValueKind::ObjectRef)
        {
            aClass.SetValue(aCopy, *field, Remapped(value));
        }
        else if (list && value.GetKind() == ValueKind::List)
        {
            // Rebuilt item by item in the same order and length; items that are not references
            // into the tree pass through as they are.
            Value::List items;
            for (const Value& item : value.AsList())
            {
                items.push_back(Remapped(item));
            }
            aClass.SetValue(aCopy, *field, Value(std::move(items)));
        }
    }
}

Value Cloner::Remapped(const Value& aValue) const
{
    if (aValue.GetKind() != ValueKind::ObjectRef)
    {
        return aValue;
    }
    // With a root A and its child B, a reference to B becomes one to B's copy, while a reference
    // to an object outside the tree is not found and stays shared with the original.
    const auto it = m_map.find(aValue.AsRef());
    return it != m_map.end() ? Value(it->second) : aValue;
}

SceneObject* CloneTree(const SceneObject& aOriginal, Transform* aParent)
{
    Engine& engine = Engine::Instance();
    Scene* scene = aParent ? aParent->GetSceneObject().GetScene() : &engine.GetActiveScene();
    // A parent in a scene that is not live, such as one inside a template, is dropped: the copy
    // becomes a root of the active scene instead.
    if (scene && !scene->IsLive())
    {
        scene = &engine.GetActiveScene();
        aParent = nullptr;
    }
    Cloner cloner;
    // The build scope must cover both passes; outside it AddComponent would wake a component
    // before its fields are copied.
    engine.BeginBuild();
    SceneObject* copy = cloner.CopyTree(aOriginal, *scene, aParent);
    cloner.CopyFields();
    engine.EndBuild();
    // Only the root gets the suffix; cloning a clone adds it again, as in "Tree(Clone)(Clone)".
    copy->SetName(aOriginal.GetName() + std::string(CLONE_SUFFIX));
    return copy;
}

} // namespace

namespace detail
{
// Compares addresses, not classes, so two components of one class are told apart. A component that
// is not found gives the count, which callers reject as out of range.
std::size_t ComponentIndex(const Component& aComponent)
{
    const SceneObject& object = aComponent.GetSceneObject();
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
    {
        if (object.GetComponentAt(i) == &aComponent)
        {
            return i;
        }
    }
    return object.GetComponentCount();
}
} // namespace detail

SceneObject* Instantiate(const SceneObject& aOriginal, Transform* aParent, bool aWorldPositionStays)
{
    // To keep the world pose the copy is first built without a parent: an original at local (1, 0,
    // 0) is then at world (1, 0, 0), and SetParent holds it there.
    SceneObject* copy = CloneTree(aOriginal, aWorldPositionStays ? nullptr : aParent);
    if (aWorldPositionStays && aParent)
    {
        copy->GetTransform().SetParent(aParent, true);
    }
    Engine::Instance().ActivateTree(*copy);
    return copy;
}

SceneObject* Instantiate(const SceneObject& aOriginal, const Vector3& aPosition, const Quaternion& aRotation,
                         Transform* aParent)
{
    SceneObject* copy = CloneTree(aOriginal, aParent);
    Transform& transform = copy->GetTransform();
    // Set after parenting and in world space, replacing the copied local position and rotation;
    // the copied scale stays.
    transform.SetPosition(aPosition);
    transform.SetRotation(aRotation.IsZero() ? Quaternion::Identity() : aRotation);
    Engine::Instance().ActivateTree(*copy);
    return copy;
}

} // namespace engine
