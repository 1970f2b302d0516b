/*
 * Turns the member list text of an enumeration and its values into one sorted table, then searches
 * it linearly in either direction. Names and values arrive separately and are matched by position,
 * so both must be in the same order.
 */
#include "engine/reflection/EnumInfo.h"

#include <algorithm>

namespace engine
{
namespace
{

// Drops whitespace and splits at commas, so "A, B" gives "A" and "B". An empty entry between two
// commas is kept, which holds later names at their positions, while a trailing comma adds nothing.
std::vector<std::string> SplitNames(std::string_view aNames)
{
    std::vector<std::string> names;
    std::string current;
    for (char c : aNames)
    {
        if (c == ',')
        {
            names.push_back(current);
            current.clear();
        }
        else if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
        {
            current += c;
        }
    }
    if (!current.empty())
    {
        names.push_back(current);
    }
    return names;
}

// "Ns.Outer+eInner" and "Ns.eInner" both give "eInner".
std::string ShortName(const std::string& aFullName)
{
    const std::size_t separator = aFullName.find_last_of(".+");
    return separator == std::string::npos ? aFullName : aFullName.substr(separator + 1);
}

} // namespace

EnumInfo::EnumInfo(std::string aFullName, std::string_view aNames, const std::vector<std::int64_t>& aValues)
    : m_name(ShortName(aFullName))
    , m_fullName(std::move(aFullName))
{
    const std::vector<std::string> names = SplitNames(aNames);
    for (std::size_t i = 0; i < names.size() && i < aValues.size(); ++i)
    {
        m_members.push_back({names[i], aValues[i]});
    }
    // The sort must be stable for NameOf to find the first declared of equal values: A=2, B=0, C=2
    // becomes B, A, C, and 2 gives "A".
    std::stable_sort(m_members.begin(), m_members.end(),
                     [](const Member& a, const Member& b) { return a.value < b.value; });
}

std::string EnumInfo::NameOf(std::int64_t aValue) const
{
    const auto found = std::find_if(m_members.begin(), m_members.end(),
                                    [aValue](const Member& aMember) { return aMember.value == aValue; });
    return found == m_members.end() ? std::string() : found->name;
}

// The match is exact, including case; an empty optional keeps an unknown name distinct from a
// member whose value is 0.
std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view aName) const
{
    const auto found = std::find_if(m_members.begin(), m_members.end(),
                                    [aName](const Member& aMember) { return aMember.name == aName; });
    if (found == m_members.end())
    {
        return std::nullopt;
    }
    return found->value;
}

} // namespace engine
