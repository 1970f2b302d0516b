#pragma once

#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/Value.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine
{

class Object;

// A method callable by name (messages, delayed invokes). The object pointer is to the
// declaring class; ClassInfo::Invoke adjusts a derived object's pointer.
struct MethodInfo
{
    std::string name;
    bool takesArgument = false;
    const ClassInfo* declaringClass = nullptr;
    // A method that takes an argument logs one warning and is not called when the
    // argument is missing or of another type; one without ignores any argument.
    std::function<void(void* aObject, const std::any* aArgument)> invoke;
};

// The field table of one class: its names, its base, its fields and properties in
// declaration order, and its by-name methods. Built once by ClassBuilder inside the
// class's StaticClass(); it never moves, so field and method entries can point at it.
class ClassInfo
{
public:
    // What ClassBuilder hands over.
    struct Definition
    {
        std::string fullName;
        const ClassInfo* base = nullptr;
        std::vector<FieldInfo> fields;
        std::vector<MethodInfo> methods;
        bool isAbstract = false;
        void* (*toBase)(void*) = nullptr;
        void* (*fromObject)(Object*) = nullptr;
        std::unique_ptr<Object> (*create)() = nullptr;
        // The C++ class, and the classes declaring the Update and OnWillRenderObject it runs
        // (null when it has none).
        const std::type_info* type = nullptr;
        const std::type_info* updateOwner = nullptr;
        const std::type_info* willRenderOwner = nullptr;
        // False for a class whose short name another namespace's class already answers to.
        bool findByShortName = true;
    };

    explicit ClassInfo(Definition aDefinition);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    // "SnowboardPawn".
    const std::string& Name() const { return m_name; }
    // "Tq_SnowboardGame.SnowboardPawn".
    const std::string& FullName() const { return m_fullName; }
    bool FoundByShortName() const { return m_findByShortName; }
    const ClassInfo* Base() const { return m_base; }
    bool IsA(const ClassInfo& aClass) const;
    bool IsAbstract() const { return m_isAbstract; }
    // True when this table is the object's own class's and that class runs aOwner's
    // Update, so a base can tell that no subclass replaced its per-frame work.
    bool RunsUpdateOf(const std::type_info& aOwner, const Object& aObject) const;
    // The same for OnWillRenderObject.
    bool RunsWillRenderOf(const std::type_info& aOwner, const Object& aObject) const;

    const std::vector<FieldInfo>& OwnFields() const { return m_ownFields; }
    // Base class fields first, then this class's, each in declaration order.
    const std::vector<const FieldInfo*>& AllFields() const { return m_allFields; }
    // The most derived field or property of that name, or null.
    const FieldInfo* FindField(std::string_view aName) const;
    const MethodInfo* FindMethod(std::string_view aName) const;

    // Fields a start description may override: non-public fields of this class and
    // protected or internal fields of its bases.
    std::vector<const FieldInfo*> OverridableFields() const;
    // Marked fields that are this class's own (any visibility) or public or protected
    // in a base.
    std::vector<const FieldInfo*> ReplicatedFields() const;
    // All fields under the replication visibility rule; a repeated name is logged as an
    // error and only its first field is kept.
    std::vector<const FieldInfo*> HashFields() const;

    // A new object of this class; null for abstract classes and classes that are not
    // default-constructible engine objects.
    std::unique_ptr<Object> Create() const;
    // This class's part of the object, or null when the object is not of this class.
    void* FromObject(Object* aObject) const;
    const void* FromObject(const Object* aObject) const;
    // The ancestor's part of an object of this class, or null when aAncestor is not one.
    void* Upcast(void* aObject, const ClassInfo& aAncestor) const;
    const void* Upcast(const void* aObject, const ClassInfo& aAncestor) const;

    // Field access on an object of this class, for fields declared here or in a base.
    Value GetValue(const void* aObject, const FieldInfo& aField) const;
    bool SetValue(void* aObject, const FieldInfo& aField, const Value& aValue) const;
    // Copies every serialised field (properties excluded) from aSource into aTarget,
    // both objects of this class; the rest keep what aTarget has.
    void CopySerializedFields(void* aTarget, const void* aSource) const;
    // Calls the method on an object of this class.
    void Invoke(void* aObject, const MethodInfo& aMethod, const std::any* aArgument) const;

private:
    // The replication and hash rule: own fields, and public or protected base fields.
    bool IsHashVisible(const FieldInfo& aField) const;

    std::string m_name;
    std::string m_fullName;
    const ClassInfo* m_base;
    std::vector<FieldInfo> m_ownFields;
    std::vector<const FieldInfo*> m_allFields;
    std::vector<MethodInfo> m_methods;
    bool m_isAbstract;
    void* (*m_toBase)(void*);
    void* (*m_fromObject)(Object*);
    std::unique_ptr<Object> (*m_create)();
    const std::type_info* m_type;
    const std::type_info* m_updateOwner;
    const std::type_info* m_willRenderOwner;
    bool m_findByShortName;
};

} // namespace engine
