#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{

// Names and values of one enumeration, for logs and the text formats that store
// members by name.
class EnumInfo
{
public:
    struct Member
    {
        std::string name;
        std::int64_t value;
    };

    // aNames is the member list as written in the registration ("A, B, C").
    EnumInfo(std::string aFullName, std::string_view aNames, const std::vector<std::int64_t>& aValues);

    const std::string& Name() const { return m_name; }
    const std::string& FullName() const { return m_fullName; }
    // In ascending value order; members sharing a value keep their declaration order.
    const std::vector<Member>& Members() const { return m_members; }

    // The first declared member with that value, or empty.
    std::string NameOf(std::int64_t aValue) const;
    std::optional<std::int64_t> ValueOf(std::string_view aName) const;

    template <class E>
    static std::int64_t ToInt(E aValue)
    {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(aValue));
    }

private:
    std::string m_name;
    std::string m_fullName;
    std::vector<Member> m_members;
};

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires
{
    EngineEnumInfo(static_cast<E*>(nullptr));
};

template <ReflectedEnum E>
const EnumInfo& EnumOf()
{
    return EngineEnumInfo(static_cast<E*>(nullptr));
}

// The member's registered name (empty for a value no member has).
template <ReflectedEnum E>
std::string EnumName(E aValue)
{
    return EnumOf<E>().NameOf(EnumInfo::ToInt(aValue));
}

} // namespace engine

// Registers an enumeration: use it in the namespace that declares the enumeration (for
// a member enumeration, the namespace around its class), listing every member once by
// name. The lookup is found through the enumeration's namespace, so it works from
// anywhere.
#define ENGINE_ENUM(E, FULL_NAME, ...)                                                                                 \
    inline const ::engine::EnumInfo& EngineEnumInfo(E*)                                                                \
    {                                                                                                                  \
        static const ::engine::EnumInfo engineEnumInfo = []() {                                                        \
            using enum E;                                                                                              \
            std::vector<std::int64_t> engineValues;                                                                    \
            for (E engineMember : {__VA_ARGS__})                                                                       \
            {                                                                                                          \
                engineValues.push_back(::engine::EnumInfo::ToInt(engineMember));                                       \
            }                                                                                                          \
            return ::engine::EnumInfo(FULL_NAME, #__VA_ARGS__, engineValues);                                          \
        }();                                                                                                           \
        return engineEnumInfo;                                                                                         \
    }
