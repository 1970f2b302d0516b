/*
 * Builds the runtime table of one class and uses it to answer name lookups, field-selection
 * queries and untyped access to objects. The constructor puts the base's field pointers ahead of
 * the class's own, and later queries filter or search that flat list. Access through a void
 * pointer first goes through Upcast, which turns a pointer to this class into one to the class
 * that declared the member. The tables refer to one another by address, so a base must be fully
 * built before its subclasses and must outlive them.
 */
#include "engine/reflection/ClassInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace engine
{
namespace
{

// Cuts after the last '.' or '+', so "Ns.Outer+Inner" gives "Inner"; a name with neither comes
// back whole.
std::string ShortName(const std::string& aFullName)
{
    const std::size_t separator = aFullName.find_last_of(".+");
    return separator == std::string::npos ? aFullName : aFullName.substr(separator + 1);
}

bool IsBaseVisible(Visibility aVisibility)
{
    return aVisibility == Visibility::Public || aVisibility == Visibility::Protected;
}

} // namespace

ClassInfo::ClassInfo(Definition aDefinition)
    : m_name(ShortName(aDefinition.fullName))
    , m_fullName(std::move(aDefinition.fullName))
    , m_base(aDefinition.base)
    , m_ownFields(std::move(aDefinition.fields))
    , m_methods(std::move(aDefinition.methods))
    , m_isAbstract(aDefinition.isAbstract)
    , m_toBase(aDefinition.toBase)
    , m_fromObject(aDefinition.fromObject)
    , m_create(aDefinition.create)
    , m_type(aDefinition.type)
    , m_updateOwner(aDefinition.updateOwner)
    , m_willRenderOwner(aDefinition.willRenderOwner)
    , m_findByShortName(aDefinition.findByShortName)
{
    if (m_base)
    {
        m_allFields = m_base->AllFields();
    }
    // m_allFields keeps addresses of elements in m_ownFields, so that vector must not grow or be
    // reassigned after this loop.
    for (FieldInfo& field : m_ownFields)
    {
        field.declaringClass = this;
        m_allFields.push_back(&field);
    }
    for (MethodInfo& method : m_methods)
    {
        method.declaringClass = this;
    }
}

// A class counts as its own ancestor, and classes are compared by table address, not by name.
bool ClassInfo::IsA(const ClassInfo& aClass) const
{
    for (const ClassInfo* at = this; at; at = at->m_base)
    {
        if (at == &aClass)
        {
            return true;
        }
    }
    return false;
}

bool ClassInfo::RunsUpdateOf(const std::type_info& aOwner, const Object& aObject) const
{
    // A subclass registered without its own table would report its base's Update.
    return m_type && m_updateOwner && *m_type == typeid(aObject) && *m_updateOwner == aOwner;
}

bool ClassInfo::RunsWillRenderOf(const std::type_info& aOwner, const Object& aObject) const
{
    return m_type && m_willRenderOwner && *m_type == typeid(aObject) && *m_willRenderOwner == aOwner;
}

const FieldInfo* ClassInfo::FindField(std::string_view aName) const
{
    // Searches from the back, where the most derived fields are: with base fields a, b and an own
    // field a, the list is a, b, a and the last one is returned.
    const auto found = std::find_if(m_allFields.rbegin(), m_allFields.rend(),
                                    [aName](const FieldInfo* aField) { return aField->name == aName; });
    return found == m_allFields.rend() ? nullptr : *found;
}

// Tries this class before its bases, so a derived method hides a base method of the same name;
// within one class the first declared wins.
const MethodInfo* ClassInfo::FindMethod(std::string_view aName) const
{
    for (const ClassInfo* at = this; at; at = at->m_base)
    {
        for (const MethodInfo& method : at->m_methods)
        {
            if (method.name == aName)
            {
                return &method;
            }
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::OverridableFields() const
{
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo* field : m_allFields)
    {
        const bool isOwn = field->declaringClass == this;
        // An own private field qualifies but a base's private field does not, and an own public
        // field is left out just as a base's is.
        const bool isMatched =
            isOwn ? field->visibility != Visibility::Public
                  : field->visibility == Visibility::Protected || field->visibility == Visibility::Internal;
        if (!field->isProperty && isMatched)
        {
            fields.push_back(field);
        }
    }
    return fields;
}

std::vector<const FieldInfo*> ClassInfo::ReplicatedFields() const
{
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo* field : m_allFields)
    {
        if (field->replicated && IsHashVisible(*field))
        {
            fields.push_back(field);
        }
    }
    return fields;
}

std::vector<const FieldInfo*> ClassInfo::HashFields() const
{
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo* field : m_allFields)
    {
        if (!IsHashVisible(*field))
        {
            continue;
        }
        // Only fields already kept are compared, so a base's hidden private field does not clash
        // with an own field of the same name. When both are visible the base's is kept, as it
        // comes first.
        const bool isRepeated = std::any_of(fields.begin(), fields.end(),
                                            [field](const FieldInfo* aKept) { return aKept->name == field->name; });
        if (isRepeated)
        {
            Log::Error("Class " + m_fullName + " has more than one field named " + field->name +
                       "; only the first is used");
            continue;
        }
        fields.push_back(field);
    }
    return fields;
}

bool ClassInfo::IsHashVisible(const FieldInfo& aField) const
{
    return !aField.isProperty && (aField.declaringClass == this || IsBaseVisible(aField.visibility));
}

std::unique_ptr<Object> ClassInfo::Create() const
{
    return m_create ? m_create() : nullptr;
}

void* ClassInfo::FromObject(Object* aObject) const
{
    return aObject && m_fromObject ? m_fromObject(aObject) : nullptr;
}

const void* ClassInfo::FromObject(const Object* aObject) const
{
    return FromObject(const_cast<Object*>(aObject));
}

// Climbs one base at a time, since a base part may lie at a different address than the whole
// object. Every class with a base therefore needs a toBase function.
void* ClassInfo::Upcast(void* aObject, const ClassInfo& aAncestor) const
{
    const ClassInfo* at = this;
    while (aObject && at != &aAncestor)
    {
        // The root was reached without meeting aAncestor, so it is not a base of this class.
        if (!at->m_base)
        {
            return nullptr;
        }
        // The conversion belongs to the class being left, so it has to run before at moves on.
        aObject = at->m_toBase(aObject);
        at = at->m_base;
    }
    return aObject;
}

const void* ClassInfo::Upcast(const void* aObject, const ClassInfo& aAncestor) const
{
    return Upcast(const_cast<void*>(aObject), aAncestor);
}

// A null object, or a field declared outside this class's ancestry, gives a default Value.
Value ClassInfo::GetValue(const void* aObject, const FieldInfo& aField) const
{
    const void* part = Upcast(aObject, *aField.declaringClass);
    return part ? aField.get(part) : Value();
}

// False means either that the object has no such part or that the field's setter refused the
// value.
bool ClassInfo::SetValue(void* aObject, const FieldInfo& aField, const Value& aValue) const
{
    void* part = Upcast(aObject, *aField.declaringClass);
    return part && aField.set(part, aValue);
}

void ClassInfo::CopySerializedFields(void* aTarget, const void* aSource) const
{
    for (const FieldInfo* field : m_allFields)
    {
        if (field->isSerialized && field->copy)
        {
            // Both pointers must be non-null objects of this class, as copy is handed whatever
            // Upcast returns.
            field->copy(Upcast(aTarget, *field->declaringClass), Upcast(aSource, *field->declaringClass));
        }
    }
}

void ClassInfo::Invoke(void* aObject, const MethodInfo& aMethod, const std::any* aArgument) const
{
    if (void* part = Upcast(aObject, *aMethod.declaringClass))
    {
        aMethod.invoke(part, aArgument);
    }
}

} // namespace engine
