/*
 * Turns member pointers into a ClassInfo table whose entries read, write, copy and call members
 * through untyped object pointers. The constructor fills in what follows from T itself, the
 * chained calls append fields and methods, and Build moves the finished definition out, so a
 * builder is used once. Stored lambdas capture member pointers and names by value and never refer
 * to the builder. Each casts its void pointer straight to T, so callers must pass the address of
 * the T part, as fromObject and toBase produce it, and not that of some other base.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/MathCodecs.h"

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine
{

namespace detail
{
void WarnWrongArgument(const std::string& aClassName, const std::string& aMethodName, const std::any* aArgument,
                       const std::type_info& aExpected);

// The class a member function pointer's member was declared in.
template <class M>
struct MemberOwner
{
    using type = void;
};
// The address of an inherited member function has the type of the class that declared it, so C
// names the base when T does not declare the function itself. Const and noexcept functions do not
// match this form and leave the owner void.
template <class C, class R, class... A>
struct MemberOwner<R (C::*)(A...)>
{
    using type = C;
};
} // namespace detail

// Builds the field table of T (whose base, when reflected, is Base) inside
// T::StaticClass(), which as a member function may name private members:
//
//   static const engine::ClassInfo info = engine::ClassBuilder<SnowboardPawn, TqPawn>("Tq_SnowboardGame.SnowboardPawn")
//       .Field("speed", &SnowboardPawn::speed)
//       .Replicated("m_position", &SnowboardPawn::m_position, engine::Visibility::Private, false, 1.0f)
//       .Property("Name", &SnowboardPawn::GetName, &SnowboardPawn::SetName)
//       .Method("OnGameStart", &SnowboardPawn::OnGameStart)
//       .Build();
//
// Public fields and public read-write properties are serialised unless declared with
// NonSerialized; other fields only when declared with SerializeField.
template <class T, class Base = void>
class ClassBuilder
{
public:
    explicit ClassBuilder(std::string aFullName)
    {
        m_definition.fullName = std::move(aFullName);
        m_definition.isAbstract = std::is_abstract_v<T>;
        m_definition.type = &typeid(T);
        // A T without such a member still compiles and leaves the owner unset. If T only inherits
        // Update, the owner recorded is the base that declares it.
        if constexpr (requires { &T::Update; })
        {
            m_definition.updateOwner = &typeid(typename detail::MemberOwner<decltype(&T::Update)>::type);
        }
        if constexpr (requires { &T::OnWillRenderObject; })
        {
            m_definition.willRenderOwner =
                &typeid(typename detail::MemberOwner<decltype(&T::OnWillRenderObject)>::type);
        }
        if constexpr (!std::is_void_v<Base>)
        {
            static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
            // Asking the base for its table builds it first if needed. The pointer stays valid
            // because StaticClass returns a function-local static.
            m_definition.base = &Base::StaticClass();
            // The cast goes through T because a base may lie at an offset inside the object;
            // reinterpreting the void pointer as Base would miss that offset.
            m_definition.toBase = [](void* aObject) -> void* { return static_cast<Base*>(static_cast<T*>(aObject)); };
        }
        if constexpr (std::is_base_of_v<Object, T>)
        {
            // Gives null for an object that is not a T.
            m_definition.fromObject = [](Object* aObject) -> void* { return dynamic_cast<T*>(aObject); };
            // Types that cannot be made without arguments get no create function, yet the rest of
            // their table still works.
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            {
                m_definition.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
            }
        }
    }

    template <class F>
    ClassBuilder& Field(std::string aName, F T::*aMember, Visibility aVisibility = Visibility::Public)
    {
        AddField(std::move(aName), aMember, aVisibility, aVisibility == Visibility::Public);
        return *this;
    }

    // Serialises the member whatever its visibility, where Field does so only for public ones.
    template <class F>
    ClassBuilder& SerializeField(std::string aName, F T::*aMember, Visibility aVisibility = Visibility::Private)
    {
        AddField(std::move(aName), aMember, aVisibility, true);
        return *this;
    }

    template <class F>
    ClassBuilder& NonSerialized(std::string aName, F T::*aMember, Visibility aVisibility = Visibility::Public)
    {
        AddField(std::move(aName), aMember, aVisibility, false);
        return *this;
    }

    template <class F>
    ClassBuilder& Replicated(std::string aName, F T::*aMember, Visibility aVisibility, bool aIsReliable,
                             float aMultiplier = 1.0f)
    {
        AddField(std::move(aName), aMember, aVisibility, aVisibility == Visibility::Public);
        // AddField has just appended the entry, so back() is the one to mark. Replication does not
        // affect serialisation: a private replicated field is still not serialised.
        m_definition.fields.back().replicated = ReplicatedMarker{aIsReliable, aMultiplier};
        return *this;
    }

    // A read-only property: readable by name, never serialised.
    template <class C, class R>
    ClassBuilder& Property(std::string aName, R (C::*aGetter)() const, Visibility aVisibility = Visibility::Public)
    {
        // C is deduced apart from T because a getter inherited from a base has that base's type.
        static_assert(std::is_base_of_v<C, T>, "the getter must belong to T or a base");
        using P = std::remove_cvref_t<R>;
        FieldInfo& field = AddEntry(std::move(aName), TypeOf<P>(), aVisibility, true, false);
        field.get = [aGetter](const void* aObject) {
            return FieldCodec<P>::Get((static_cast<const T*>(aObject)->*aGetter)());
        };
        // Refuses every write by returning false; the overload with a setter replaces this.
        field.set = [](void*, const Value&) { return false; };
        return *this;
    }

    template <class C, class R, class D, class S>
    ClassBuilder& Property(std::string aName, R (C::*aGetter)() const, void (D::*aSetter)(S),
                           Visibility aVisibility = Visibility::Public)
    {
        static_assert(std::is_base_of_v<D, T>, "the setter must belong to T or a base");
        // Reuses the read-only form for the name, type and getter, then changes the entry it
        // appended. The static_assert on the getter's class is applied there too.
        Property(std::move(aName), aGetter, aVisibility);
        using P = std::remove_cvref_t<R>;
        FieldInfo& field = m_definition.fields.back();
        field.isSerialized = aVisibility == Visibility::Public;
        // The setter receives the current value changed by the given one, so a partial
        // record keeps its other members.
        field.set = [aGetter, aSetter](void* aObject, const Value& aValue) {
            T* object = static_cast<T*>(aObject);
            P value = (object->*aGetter)();
            // A value that cannot be decoded returns before the setter runs, so the object keeps
            // its state.
            if (!FieldCodec<P>::Set(value, aValue))
            {
                return false;
            }
            (object->*aSetter)(std::move(value));
            // True means the value was decoded, not that the setter took it:
            // SphereCollider::SetRadius keeps the old radius when given -1, and this still returns
            // true.
            return true;
        };
        // Copies (templates instantiated) take the property through its setter too.
        field.copy = [aGetter, aSetter](void* aTarget, const void* aSource) {
            (static_cast<T*>(aTarget)->*aSetter)((static_cast<const T*>(aSource)->*aGetter)());
        };
        return *this;
    }

    // The four Method overloads cover const and non-const functions with no argument or one. A
    // return value is discarded, and these forms without a parameter ignore any argument passed.
    template <class C, class R>
    ClassBuilder& Method(std::string aName, R (C::*aMethod)())
    {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to T or a base");
        return AddMethod(std::move(aName), false,
                         [aMethod](void* aObject, const std::any*) { (static_cast<T*>(aObject)->*aMethod)(); });
    }

    template <class C, class R>
    ClassBuilder& Method(std::string aName, R (C::*aMethod)() const)
    {
        return AddMethod(std::move(aName), false,
                         [aMethod](void* aObject, const std::any*) { (static_cast<const T*>(aObject)->*aMethod)(); });
    }

    // The stored argument is passed on as a const reference, so a method taking a non-const
    // reference does not compile here.
    template <class C, class R, class A>
    ClassBuilder& Method(std::string aName, R (C::*aMethod)(A))
    {
        return MethodWithArgument<A>(std::move(aName), [aMethod](void* aObject, const std::decay_t<A>& aArgument) {
            (static_cast<T*>(aObject)->*aMethod)(aArgument);
        });
    }

    template <class C, class R, class A>
    ClassBuilder& Method(std::string aName, R (C::*aMethod)(A) const)
    {
        return MethodWithArgument<A>(std::move(aName), [aMethod](void* aObject, const std::decay_t<A>& aArgument) {
            (static_cast<const T*>(aObject)->*aMethod)(aArgument);
        });
    }

    ClassBuilder& Abstract()
    {
        m_definition.isAbstract = true;
        // The constructor may already have set a create function, since T can be abstract for
        // reflection while C++ could still instantiate it.
        m_definition.create = nullptr;
        return *this;
    }

    // The class answers only to its full name, so a same-named class of another namespace
    // keeps its short name.
    ClassBuilder& FullNameOnly()
    {
        m_definition.findByShortName = false;
        return *this;
    }

    // Returns the table in place: `static const ClassInfo info = builder.Build();`.
    ClassInfo Build() { return ClassInfo(std::move(m_definition)); }

private:
    template <class F>
    void AddField(std::string aName, F T::*aMember, Visibility aVisibility, bool aIsSerialized)
    {
        // The reference points into the fields vector and is valid only until the next entry is
        // added, so the entry is completed here at once.
        FieldInfo& field = AddEntry(std::move(aName), TypeOf<F>(), aVisibility, false, aIsSerialized);
        field.get = [aMember](const void* aObject) {
            return FieldCodec<F>::Get(static_cast<const T*>(aObject)->*aMember);
        };
        // Points at the member inside the object, so it lasts no longer than the object does.
        field.address = [aMember](const void* aObject) -> const void* {
            return &(static_cast<const T*>(aObject)->*aMember);
        };
        // Size of the member object alone; for a std::vector that excludes its elements.
        field.size = sizeof(F);
        field.set = [aMember](void* aObject, const Value& aValue) {
            return FieldCodec<F>::Set(static_cast<T*>(aObject)->*aMember, aValue);
        };
        // Plain assignment, without the setter call that a read-write property makes.
        field.copy = [aMember](void* aTarget, const void* aSource) {
            static_cast<T*>(aTarget)->*aMember = static_cast<const T*>(aSource)->*aMember;
        };
        // Only types that supply their own XML text get these two hooks; for others they stay
        // unset.
        if constexpr (CustomTextRecord<F>)
        {
            field.writeCustomText = [aMember](const void* aObject) {
                return std::string((static_cast<const T*>(aObject)->*aMember).WriteXmlText());
            };
            field.readCustomText = [aMember](void* aObject, const std::string& aText) {
                return (static_cast<T*>(aObject)->*aMember).ReadXmlText(aText);
            };
        }
    }

    FieldInfo& AddEntry(std::string aName, const TypeInfo& aType, Visibility aVisibility, bool aIsProperty,
                        bool aIsSerialized)
    {
        FieldInfo& field = m_definition.fields.emplace_back();
        field.name = std::move(aName);
        field.type = &aType;
        field.visibility = aVisibility;
        field.isProperty = aIsProperty;
        field.isSerialized = aIsSerialized;
        return field;
    }

    template <class A, class Call>
    ClassBuilder& MethodWithArgument(std::string aName, Call aCall)
    {
        using Argument = std::decay_t<A>;
        // Both names are copied for the warning: the definition is moved away by Build, and aName
        // is moved from in the call below, so methodName must be taken before it.
        std::string className = m_definition.fullName;
        std::string methodName = aName;
        return AddMethod(std::move(aName), true,
                         [aCall, className, methodName](void* aObject, const std::any* aArgument) {
                             // any_cast matches the exact type and converts nothing. A method
                             // taking float is not called when given an int or a double, and one
                             // taking std::string is not called when given a const char pointer. A
                             // missing argument ends in the same warning.
                             const Argument* argument = aArgument ? std::any_cast<Argument>(aArgument) : nullptr;
                             if (!argument)
                             {
                                 detail::WarnWrongArgument(className, methodName, aArgument, typeid(Argument));
                                 return;
                             }
                             aCall(aObject, *argument);
                         });
    }

    // Gives every method the same call signature, so takesArgument is what tells a caller whether
    // the second parameter matters.
    template <class Invoke>
    ClassBuilder& AddMethod(std::string aName, bool aTakesArgument, Invoke aInvoke)
    {
        MethodInfo& method = m_definition.methods.emplace_back();
        method.name = std::move(aName);
        method.takesArgument = aTakesArgument;
        method.invoke = std::move(aInvoke);
        return *this;
    }

    ClassInfo::Definition m_definition;
};

} // namespace engine
