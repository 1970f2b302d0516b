#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine
{

enum class ValueKind
{
    Null,
    Bool,
    Int,
    UInt,
    Float,
    String,
    List,
    Record,
    ObjectRef,
};

// A loosely typed value: what field tables read and write, and what start descriptions,
// replication and the text formats carry. The To* conversions follow the general value
// conversion of the original runtime (numbers of any kind, booleans and invariant text
// into each other); a conversion that would lose the value or cannot parse returns nullopt.
class Value
{
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool aValue)
        : m_data(aValue)
    {
    }
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Value(I aValue)
    {
        if constexpr (std::is_signed_v<I>)
        {
            m_data = static_cast<std::int64_t>(aValue);
        }
        else
        {
            m_data = static_cast<std::uint64_t>(aValue);
        }
    }
    Value(float aValue)
        : m_data(static_cast<double>(aValue))
    {
    }
    Value(double aValue)
        : m_data(aValue)
    {
    }
    Value(const char* aText)
        : m_data(std::string(aText))
    {
    }
    Value(std::string_view aText)
        : m_data(std::string(aText))
    {
    }
    Value(std::string aText)
        : m_data(std::move(aText))
    {
    }
    Value(List aItems)
        : m_data(std::move(aItems))
    {
    }
    Value(Record aMembers)
        : m_data(std::move(aMembers))
    {
    }
    Value(ObjectId aId)
        : m_data(aId)
    {
    }

    ValueKind GetKind() const { return static_cast<ValueKind>(m_data.index()); }
    bool IsNull() const { return GetKind() == ValueKind::Null; }

    // Non-zero numbers are true; text must be "true" or "false" in any case.
    std::optional<bool> ToBool() const;
    // Floating values round half to even; values out of range fail.
    std::optional<std::int64_t> ToInt() const;
    std::optional<std::uint64_t> ToUInt() const;
    std::optional<double> ToDouble() const;
    // Booleans as "True"/"False", doubles in their shortest round-trip invariant form.
    std::optional<std::string> ToText() const;

    // Empty when the value is not of that kind.
    const List& AsList() const;
    const Record& AsRecord() const;
    // The record member of that name, or null.
    const Value* Member(std::string_view aName) const;
    // The null id when the value is not an object reference.
    ObjectId AsRef() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, List, Record, ObjectId> m_data;
};

} // namespace engine
