#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine
{

// One argument of a composite format: the value types the game formats. Integers keep
// their width because the runtime's formats depend on it ("X" of -1, "G" precision).
// Unsigned 32-bit values are held as int64 so that they print as the same number.
class FormatArg
{
public:
    using Value = std::variant<std::int32_t, std::int64_t, std::uint64_t, float, double, bool, std::string>;

    template <typename T>
    requires std::is_integral_v<T> FormatArg(T aValue)
        : m_value(FromIntegral(aValue))
    {
    }
    FormatArg(float aValue)
        : m_value(aValue)
    {
    }
    FormatArg(double aValue)
        : m_value(aValue)
    {
    }
    FormatArg(const char* aText)
        : m_value(std::string(aText))
    {
    }
    FormatArg(std::string_view aText)
        : m_value(std::string(aText))
    {
    }
    FormatArg(std::string aText)
        : m_value(std::move(aText))
    {
    }

    const Value& Get() const { return m_value; }

private:
    template <typename T>
    static Value FromIntegral(T aValue)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            return aValue;
        }
        else if constexpr (std::is_same_v<T, char>)
        {
            return std::string(1, aValue);
        }
        else if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(std::int32_t))
        {
            return static_cast<std::int32_t>(aValue);
        }
        else if constexpr (std::is_signed_v<T> || sizeof(T) <= sizeof(std::int32_t))
        {
            return static_cast<std::int64_t>(aValue);
        }
        else
        {
            return static_cast<std::uint64_t>(aValue);
        }
    }

    Value m_value;
};

} // namespace engine
