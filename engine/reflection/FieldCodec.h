/*
 * Maps C++ field types to and from the dynamic Value, with one FieldCodec specialisation per kind
 * of type, picked at compile time. TypeOf gives a type's description, Get turns a field into a
 * Value, and Set converts a Value back, returning false when it does not fit. Composite codecs
 * lean on others: a list calls its element's codec, an enumeration uses the codec of its
 * underlying integer for numbers, and plain records go through the member functions in detail. The
 * codecs hold no state beyond a static TypeInfo per type.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/Value.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace engine
{

// How one C++ type is described, read into a Value and written from one:
//   static const TypeInfo& Type();
//   static Value Get(const T&);
//   static bool Set(T&, const Value&);   // false leaves the target unchanged
// Specialised below for bool, integers, float, double, std::string, reflected
// enumerations, reflected records, std::vector and Ref; the math types are in
// MathCodecs.h. A record with members `std::string WriteXmlText() const` and
// `bool ReadXmlText(const std::string&)` is a custom record: its value is that text.
template <class T>
struct FieldCodec;

// The result refers to a static inside the codec, so its address stays valid and the list codec
// can keep a pointer to it.
template <class T>
const TypeInfo& TypeOf()
{
    return FieldCodec<T>::Type();
}

// Classes derived from Object are kept out, so the record codecs never copy them by value. Copy
// assignment is required because Set fills a copy and assigns it back.
template <class T>
concept ReflectedRecord = requires
{
    {
        T::StaticClass()
        } -> std::same_as<const ClassInfo&>;
}
&&!std::is_base_of_v<Object, T> && std::is_copy_assignable_v<T>;

template <class T>
concept CustomTextRecord = ReflectedRecord<T> && requires(T& aTarget, const T& aSource, const std::string& aText)
{
    {
        aSource.WriteXmlText()
        } -> std::convertible_to<std::string>;
    {
        aTarget.ReadXmlText(aText)
        } -> std::same_as<bool>;
};

namespace detail
{
// Writes the record's members into an object of the class, in the record's order, so
// that property setters run in document order. Unknown names are skipped.
bool SetRecordMembers(const ClassInfo& aClass, void* aObject, const Value& aValue);
// The void pointer loses the type, so aClass must describe the object aObject points at; the
// record codec ensures this by passing R's own class.
Value GetRecordMembers(const ClassInfo& aClass, const void* aObject);

// Goes by size and signedness, not by the type's name: long gives Int32 where it has four bytes
// and Int64 where it has eight.
template <class I>
constexpr TypeKind IntegerKind()
{
    constexpr bool isSigned = std::is_signed_v<I>;
    switch (sizeof(I))
    {
        case 1:
            return isSigned ? TypeKind::Int8 : TypeKind::UInt8;
        case 2:
            return isSigned ? TypeKind::Int16 : TypeKind::UInt16;
        case 4:
            return isSigned ? TypeKind::Int32 : TypeKind::UInt32;
        default:
            return isSigned ? TypeKind::Int64 : TypeKind::UInt64;
    }
}

const char* IntegerTypeName(TypeKind aKind);
} // namespace detail

template <>
struct FieldCodec<bool>
{
    static const TypeInfo& Type()
    {
        static const TypeInfo info{TypeKind::Bool, "boolean"};
        return info;
    }
    static Value Get(bool aValue) { return Value(aValue); }
    static bool Set(bool& aTarget, const Value& aValue)
    {
        const std::optional<bool> result = aValue.ToBool();
        if (result)
        {
            aTarget = *result;
        }
        return result.has_value();
    }
};

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct FieldCodec<I>
{
    static const TypeInfo& Type()
    {
        static const TypeInfo info{detail::IntegerKind<I>(), detail::IntegerTypeName(detail::IntegerKind<I>())};
        return info;
    }
    static Value Get(I aValue) { return Value(aValue); }
    static bool Set(I& aTarget, const Value& aValue)
    {
        // Signed and unsigned targets use different conversions, so an unsigned 64-bit value above
        // the signed maximum need not pass through a signed type.
        if constexpr (std::is_signed_v<I>)
        {
            return Store(aValue.ToInt(), aTarget);
        }
        else
        {
            return Store(aValue.ToUInt(), aTarget);
        }
    }

private:
    // Checks the range in the wide type before narrowing, so nothing wraps: for an 8-bit unsigned
    // target 255 is stored, while 256 returns false and leaves the target alone.
    template <class Wide>
    static bool Store(std::optional<Wide> aWide, I& aTarget)
    {
        if (!aWide || *aWide < static_cast<Wide>(std::numeric_limits<I>::min()) ||
            *aWide > static_cast<Wide>(std::numeric_limits<I>::max()))
        {
            return false;
        }
        aTarget = static_cast<I>(*aWide);
        return true;
    }
};

template <class F>
requires std::is_floating_point_v<F>
struct FieldCodec<F>
{
    static const TypeInfo& Type()
    {
        static const TypeInfo info =
            sizeof(F) == sizeof(float) ? TypeInfo{TypeKind::Float, "float"} : TypeInfo{TypeKind::Double, "double"};
        return info;
    }
    // Widening float to double loses nothing; Set narrows back, so digits beyond the precision of
    // F are rounded rather than refused.
    static Value Get(F aValue) { return Value(static_cast<double>(aValue)); }
    static bool Set(F& aTarget, const Value& aValue)
    {
        const std::optional<double> result = aValue.ToDouble();
        if (result)
        {
            aTarget = static_cast<F>(*result);
        }
        return result.has_value();
    }
};

template <>
struct FieldCodec<std::string>
{
    static const TypeInfo& Type()
    {
        static const TypeInfo info{TypeKind::String, "string"};
        return info;
    }
    static Value Get(const std::string& aValue) { return Value(aValue); }
    // Null reads as the empty text, as an absent text does in the original.
    static bool Set(std::string& aTarget, const Value& aValue)
    {
        if (aValue.IsNull())
        {
            aTarget.clear();
            return true;
        }
        std::optional<std::string> result = aValue.ToText();
        if (result)
        {
            aTarget = std::move(*result);
        }
        return result.has_value();
    }
};

// Enumerations travel as their integral value; text naming a member is taken too.
template <ReflectedEnum E>
struct FieldCodec<E>
{
    static const TypeInfo& Type()
    {
        static const TypeInfo info{TypeKind::Enum, EnumOf<E>().Name(), &EnumOf<E>()};
        return info;
    }
    static Value Get(E aValue) { return Value(EnumInfo::ToInt(aValue)); }
    static bool Set(E& aTarget, const Value& aValue)
    {
        using U = std::underlying_type_t<E>;
        // Text is looked up by member name alone; a name ValueOf does not know fails here and
        // never tries the numeric path below.
        if (aValue.GetKind() == ValueKind::String)
        {
            const std::optional<std::int64_t> member = EnumOf<E>().ValueOf(*aValue.ToText());
            if (member)
            {
                aTarget = static_cast<E>(static_cast<U>(*member));
            }
            return member.has_value();
        }
        // Going through the integer codec brings its range check: for an enumeration over an 8-bit
        // unsigned type 300 is refused. A number in range is taken even when no member has it.
        U number{};
        if (!FieldCodec<U>::Set(number, aValue))
        {
            return false;
        }
        aTarget = static_cast<E>(number);
        return true;
    }
};

template <ReflectedRecord R>
requires(!CustomTextRecord<R>) struct FieldCodec<R>
{
    static const TypeInfo& Type()
    {
        // The arguments are positional: kind, name, enumeration, element type, class. A record
        // fills the last, so the two before it stay null.
        static const TypeInfo info{TypeKind::Record, R::StaticClass().Name(), nullptr, nullptr, &R::StaticClass()};
        return info;
    }
    static Value Get(const R& aValue) { return detail::GetRecordMembers(R::StaticClass(), &aValue); }
    // Members the value does not name keep what the target has.
    static bool Set(R& aTarget, const Value& aValue)
    {
        // The members are set on a copy, since some may already have changed when SetRecordMembers
        // reports failure; the target is assigned only after full success.
        R result = aTarget;
        if (!detail::SetRecordMembers(R::StaticClass(), &result, aValue))
        {
            return false;
        }
        aTarget = result;
        return true;
    }
};

template <CustomTextRecord R>
struct FieldCodec<R>
{
    static const TypeInfo& Type()
    {
        static const TypeInfo info{TypeKind::Custom, R::StaticClass().Name(), nullptr, nullptr, &R::StaticClass()};
        return info;
    }
    static Value Get(const R& aValue) { return Value(std::string(aValue.WriteXmlText())); }
    static bool Set(R& aTarget, const Value& aValue)
    {
        const std::optional<std::string> text = aValue.ToText();
        // ReadXmlText may leave its object half read when it returns false, so it too works on a
        // copy.
        R result = aTarget;
        if (!text || !result.ReadXmlText(*text))
        {
            return false;
        }
        aTarget = result;
        return true;
    }
};

// A list value replaces the whole list; null empties it.
template <class T>
struct FieldCodec<std::vector<T>>
{
    static const TypeInfo& Type()
    {
        // The name is built from the element's: a list of strings is "ArrayOfString", and a list
        // of those is "ArrayOfArrayOfString".
        static const TypeInfo info{TypeKind::List, "ArrayOf" + Capitalised(TypeOf<T>().name), nullptr, &TypeOf<T>()};
        return info;
    }
    static Value Get(const std::vector<T>& aValue)
    {
        Value::List items;
        items.reserve(aValue.size());
        for (const T& item : aValue)
        {
            items.push_back(FieldCodec<T>::Get(item));
        }
        return Value(std::move(items));
    }
    static bool Set(std::vector<T>& aTarget, const Value& aValue)
    {
        // Null passes this test and then counts on AsList giving an empty list; any other kind
        // that is not a list is refused.
        if (!aValue.IsNull() && aValue.GetKind() != ValueKind::List)
        {
            return false;
        }
        std::vector<T> result;
        result.reserve(aValue.AsList().size());
        for (const Value& itemValue : aValue.AsList())
        {
            // Each item starts from T's default, not from the element formerly at that place, so
            // record members the value omits get default values. One item that fails rejects the
            // whole list and leaves the target as it was.
            T item{};
            if (!FieldCodec<T>::Set(item, itemValue))
            {
                return false;
            }
            result.push_back(std::move(item));
        }
        aTarget = std::move(result);
        return true;
    }

private:
    static std::string Capitalised(std::string aName)
    {
        if (!aName.empty() && aName[0] >= 'a' && aName[0] <= 'z')
        {
            aName[0] = static_cast<char>(aName[0] - 'a' + 'A');
        }
        return aName;
    }
};

// A reference takes an object id of a live object of the right class, or null.
template <class T>
struct FieldCodec<Ref<T>>
{
    static const TypeInfo& Type()
    {
        static const TypeInfo info{TypeKind::ObjectRef, "Ref"};
        return info;
    }
    static Value Get(const Ref<T>& aValue) { return Value(aValue.Id()); }
    static bool Set(Ref<T>& aTarget, const Value& aValue)
    {
        // A null value and an object reference holding a null id mean the same: both clear the
        // reference and succeed.
        if (aValue.IsNull() || (aValue.GetKind() == ValueKind::ObjectRef && aValue.AsRef().IsNull()))
        {
            aTarget.Reset();
            return true;
        }
        // The id is resolved at once, so the object must already be findable when Set runs. An
        // unknown id, an object of another class and a value of another kind all give null here
        // and keep the old reference.
        T* target = aValue.GetKind() == ValueKind::ObjectRef ? dynamic_cast<T*>(Object::Find(aValue.AsRef())) : nullptr;
        if (!target)
        {
            return false;
        }
        aTarget = Ref<T>(target);
        return true;
    }
};

} // namespace engine
