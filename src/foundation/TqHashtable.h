#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine
{
class EnumInfo;
} // namespace engine

// Shared by both framework copies: the tables their replication, binary and JSON forms carry.
namespace TqShared
{

// An enumeration value as a table carries it: its type and its integral value.
struct TqEnumValue
{
    const engine::EnumInfo* type = nullptr;
    std::int32_t value = 0;

    friend bool operator==(const TqEnumValue&, const TqEnumValue&) = default;
};

struct TqHashtableEntry;

// Text keys to values, nested to any depth, in the order the keys were first set: the
// dynamic table that the binary table format and the tagged JSON text carry.
class TqHashtable
{
public:
    // Declared here and defaulted below, once the entry type is complete: a value can hold a
    // table, so the value's variant asks about the table's members before the entry exists.
    TqHashtable();
    TqHashtable(const TqHashtable& aOther);
    TqHashtable(TqHashtable&& aOther) noexcept;
    TqHashtable& operator=(const TqHashtable& aOther);
    TqHashtable& operator=(TqHashtable&& aOther) noexcept;
    ~TqHashtable();

    // Replaces the value of a key that is already there, keeping its place.
    void Set(std::string aKey, struct TqHashValue aValue);
    // The value of the key, or null.
    const TqHashValue* Find(std::string_view aKey) const;
    std::size_t Count() const;
    bool IsEmpty() const;

    std::vector<TqHashtableEntry>::const_iterator begin() const;
    std::vector<TqHashtableEntry>::const_iterator end() const;

    friend bool operator==(const TqHashtable& a, const TqHashtable& b);

private:
    std::vector<TqHashtableEntry> m_entries;
};

// One value of a table; the monostate is "none".
struct TqHashValue
{
    using Data = std::variant<std::monostate, bool, std::int32_t, char16_t, std::int64_t, float, double, TqEnumValue,
                              engine::Vector2, engine::Vector3, engine::Quaternion, std::string, TqHashtable>;

    TqHashValue() = default;
    template <class T>
    requires std::is_constructible_v<Data, T> TqHashValue(T aValue)
        : data(std::move(aValue))
    {
    }
    TqHashValue(const char* aText)
        : data(std::string(aText))
    {
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&data);
    }

    friend bool operator==(const TqHashValue& a, const TqHashValue& b) { return a.data == b.data; }

    Data data;
};

struct TqHashtableEntry
{
    std::string key;
    TqHashValue value;

    friend bool operator==(const TqHashtableEntry&, const TqHashtableEntry&) = default;
};

inline TqHashtable::TqHashtable() = default;
inline TqHashtable::TqHashtable(const TqHashtable& aOther) = default;
inline TqHashtable::TqHashtable(TqHashtable&& aOther) noexcept = default;
inline TqHashtable& TqHashtable::operator=(const TqHashtable& aOther) = default;
inline TqHashtable& TqHashtable::operator=(TqHashtable&& aOther) noexcept = default;
inline TqHashtable::~TqHashtable() = default;

inline void TqHashtable::Set(std::string aKey, TqHashValue aValue)
{
    for (TqHashtableEntry& entry : m_entries)
    {
        if (entry.key == aKey)
        {
            entry.value = std::move(aValue);
            return;
        }
    }
    m_entries.push_back({std::move(aKey), std::move(aValue)});
}

inline const TqHashValue* TqHashtable::Find(std::string_view aKey) const
{
    for (const TqHashtableEntry& entry : m_entries)
    {
        if (entry.key == aKey)
        {
            return &entry.value;
        }
    }
    return nullptr;
}

inline std::size_t TqHashtable::Count() const
{
    return m_entries.size();
}
inline bool TqHashtable::IsEmpty() const
{
    return m_entries.empty();
}
inline std::vector<TqHashtableEntry>::const_iterator TqHashtable::begin() const
{
    return m_entries.begin();
}
inline std::vector<TqHashtableEntry>::const_iterator TqHashtable::end() const
{
    return m_entries.end();
}
inline bool operator==(const TqHashtable& a, const TqHashtable& b)
{
    return a.m_entries == b.m_entries;
}

} // namespace TqShared
