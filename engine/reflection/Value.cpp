/*
 * Converts a loosely typed Value between booleans, numbers and text, and gives access to its list,
 * record or reference. Each To method switches on the stored kind and answers nullopt for null,
 * lists, records and references, and where text does not parse or a number is outside the target's
 * range. The As methods give an empty result on another kind, so Member can search any value.
 */
#include "engine/reflection/Value.h"

#include "engine/reflection/InvariantNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{

// 2^63 and 2^64: the first doubles outside the 64-bit integer ranges.
constexpr double INT64_LIMIT = 9223372036854775808.0;
// Both limits are powers of two, which a double holds exactly; 2^63 - 1 and 2^64 - 1 would round
// up to them.
constexpr double UINT64_LIMIT = 18446744073709551616.0;

// Only A to Z change, whatever the locale; other bytes stay as they are.
std::string Lowered(std::string_view aText)
{
    std::string text(aText);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The result is a view into aText, so it must not outlive that string. Empty or all-white text
// gives an empty view.
std::string_view TrimmedText(const std::string& aText)
{
    constexpr std::string_view WHITE = " \t\n\v\f\r";
    const std::size_t first = aText.find_first_not_of(WHITE);
    if (first == std::string::npos)
    {
        return {};
    }
    const std::size_t last = aText.find_last_not_of(WHITE);
    return std::string_view(aText).substr(first, last - first + 1);
}

// Round half to even (the default rounding mode), as the original runtime's conversions do.
double RoundHalfEven(double aValue)
{
    // 2.5 gives 2, 3.5 gives 4 and -0.5 gives -0.0. nearbyint follows the current rounding mode,
    // so changing that mode changes these results.
    return std::nearbyint(aValue);
}

} // namespace

std::optional<bool> Value::ToBool() const
{
    // GetKind is the variant's index, so the order of ValueKind must match the alternatives of
    // m_data; otherwise std::get throws.
    switch (GetKind())
    {
        case ValueKind::Bool:
            return std::get<bool>(m_data);
        case ValueKind::Int:
            return std::get<std::int64_t>(m_data) != 0;
        case ValueKind::UInt:
            return std::get<std::uint64_t>(m_data) != 0;
        case ValueKind::Float:
            // NaN differs from 0.0 and so counts as true.
            return std::get<double>(m_data) != 0.0;
        case ValueKind::String: {
            const std::string word = Lowered(TrimmedText(std::get<std::string>(m_data)));
            if (word == "true" || word == "false")
            {
                return word == "true";
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::int64_t> Value::ToInt() const
{
    switch (GetKind())
    {
        case ValueKind::Bool:
            return std::get<bool>(m_data) ? 1 : 0;
        case ValueKind::Int:
            return std::get<std::int64_t>(m_data);
        case ValueKind::UInt: {
            const std::uint64_t value = std::get<std::uint64_t>(m_data);
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(value);
        }
        case ValueKind::Float: {
            const double rounded = RoundHalfEven(std::get<double>(m_data));
            // The negated test also turns NaN away, since its comparisons are false. -2^63 passes
            // and 2^63 does not; casting a double outside the range would be undefined behaviour.
            if (!(rounded >= -INT64_LIMIT && rounded < INT64_LIMIT))
            {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(rounded);
        }
        case ValueKind::String:
            return InvariantNumber::ParseInt(std::get<std::string>(m_data));
        default:
            return std::nullopt;
    }
}

std::optional<std::uint64_t> Value::ToUInt() const
{
    switch (GetKind())
    {
        case ValueKind::Bool:
            return std::get<bool>(m_data) ? 1u : 0u;
        case ValueKind::Int: {
            const std::int64_t value = std::get<std::int64_t>(m_data);
            if (value < 0)
            {
                return std::nullopt;
            }
            return static_cast<std::uint64_t>(value);
        }
        case ValueKind::UInt:
            return std::get<std::uint64_t>(m_data);
        case ValueKind::Float: {
            const double rounded = RoundHalfEven(std::get<double>(m_data));
            // The range applies after rounding: -0.5 becomes -0.0 and gives 0, while -0.6 becomes
            // -1 and fails.
            if (!(rounded >= 0.0 && rounded < UINT64_LIMIT))
            {
                return std::nullopt;
            }
            return static_cast<std::uint64_t>(rounded);
        }
        case ValueKind::String:
            return InvariantNumber::ParseUInt(std::get<std::string>(m_data));
        default:
            return std::nullopt;
    }
}

std::optional<double> Value::ToDouble() const
{
    switch (GetKind())
    {
        case ValueKind::Bool:
            return std::get<bool>(m_data) ? 1.0 : 0.0;
        case ValueKind::Int:
            return static_cast<double>(std::get<std::int64_t>(m_data));
        case ValueKind::UInt:
            return static_cast<double>(std::get<std::uint64_t>(m_data));
        case ValueKind::Float:
            return std::get<double>(m_data);
        case ValueKind::String:
            return InvariantNumber::ParseDouble(std::get<std::string>(m_data));
        default:
            return std::nullopt;
    }
}

std::optional<std::string> Value::ToText() const
{
    switch (GetKind())
    {
        case ValueKind::Bool:
            // ToBool ignores case, so this text reads back as the same boolean.
            return std::get<bool>(m_data) ? "True" : "False";
        case ValueKind::Int:
            return std::to_string(std::get<std::int64_t>(m_data));
        case ValueKind::UInt:
            return std::to_string(std::get<std::uint64_t>(m_data));
        case ValueKind::Float:
            return InvariantNumber::Format(std::get<double>(m_data));
        case ValueKind::String:
            return std::get<std::string>(m_data);
        default:
            return std::nullopt;
    }
}

const Value::List& Value::AsList() const
{
    // One shared empty list lets the method return a reference for any kind. A reference to a
    // stored list is good only while this Value lives and keeps it.
    static const List EMPTY;
    const List* items = std::get_if<List>(&m_data);
    return items ? *items : EMPTY;
}

const Value::Record& Value::AsRecord() const
{
    static const Record EMPTY;
    const Record* members = std::get_if<Record>(&m_data);
    return members ? *members : EMPTY;
}

const Value* Value::Member(std::string_view aName) const
{
    // Members are searched in order, so the first of two with the same name wins. The pointer goes
    // into this Value's own record.
    for (const auto& [name, value] : AsRecord())
    {
        if (name == aName)
        {
            return &value;
        }
    }
    return nullptr;
}

ObjectId Value::AsRef() const
{
    const ObjectId* id = std::get_if<ObjectId>(&m_data);
    return id ? *id : ObjectId{};
}

bool operator==(const Value& a, const Value& b)
{
    // The kinds must match before the contents are compared: signed 1, unsigned 1 and 1.0 are
    // three different values. Records with the same members in another order differ too.
    return a.m_data == b.m_data;
}

} // namespace engine
