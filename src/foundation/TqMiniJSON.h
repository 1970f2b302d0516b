#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include "foundation/TqSecuredLong.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace TqShared
{

// One value of the tagged JSON text. Numbers are 64-bit floats; the 32-bit integer is an
// enumeration value (written "(e,N)"). An object is handed over as the table of its
// fields (TqHashSerialization::ToHash).
struct TqJsonValue
{
    using List = std::vector<TqJsonValue>;
    using Table = std::vector<std::pair<std::string, TqJsonValue>>;
    using Data = std::variant<std::monostate, bool, double, std::string, std::int32_t, engine::Vector2, engine::Vector3,
                              engine::Quaternion, TqSecuredLong, List, Table>;

    TqJsonValue() = default;
    template <class T>
    requires std::is_constructible_v<Data, T> TqJsonValue(T aValue)
        : data(std::move(aValue))
    {
    }
    TqJsonValue(const char* aText)
        : data(std::string(aText))
    {
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&data);
    }
    // The member of that key in a table, or null.
    const TqJsonValue* Member(std::string_view aKey) const;

    friend bool operator==(const TqJsonValue& a, const TqJsonValue& b) { return a.data == b.data; }

    Data data;
};

// Shared by both framework copies. JSON text with five tagged forms in parentheses: (v2,x,y), (v3,x,y,z), (q,x,y,z,w),
// (e,N) for enumeration values and (sl,N) for masked 64-bit integers. Numbers are read
// and written in the invariant form, so a text reads the same in every culture.
class TqMiniJSON
{
public:
    static constexpr int TOKEN_NONE = 0;
    static constexpr int TOKEN_CURLY_OPEN = 1;
    static constexpr int TOKEN_CURLY_CLOSE = 2;
    static constexpr int TOKEN_SQUARED_OPEN = 3;
    static constexpr int TOKEN_SQUARED_CLOSE = 4;
    static constexpr int TOKEN_COLON = 5;
    static constexpr int TOKEN_COMMA = 6;
    static constexpr int TOKEN_STRING = 7;
    static constexpr int TOKEN_NUMBER = 8;
    static constexpr int TOKEN_TRUE = 9;
    static constexpr int TOKEN_FALSE = 10;
    static constexpr int TOKEN_NULL = 11;
    static constexpr int TOKEN_OPEN = 14;
    static constexpr int TOKEN_CLOSE = 15;
    static constexpr int TOKEN_STRUCT = 16;
    static constexpr std::size_t BUILDER_CAPACITY = 2000;

    static std::string jsonEncode(const TqJsonValue& aJson);
    // None for text that does not read as a value; the error index and snippet then
    // tell where reading stopped.
    static TqJsonValue jsonDecode(std::string_view aJson);

    static bool lastDecodeSuccessful();
    static int getLastErrorIndex();
    // The last read's text around the error: from 5 characters before it to 15 after.
    static std::string getLastErrorSnippet();
    // The snippet rule on any text and error index (-1: no error, empty).
    static std::string ErrorSnippet(std::string_view aText, int aErrorIndex);

    static std::string PadLeft(std::string_view aText, std::size_t aTotalWidth, char aPadChar);

    // jsonDecode whose result is kept only when it is a table (a list).
    static std::optional<TqJsonValue::Table> hashtableFromJson(std::string_view aJson);
    static std::optional<TqJsonValue::List> arrayListFromJson(std::string_view aJson);

private:
    class Reader;

    static inline int lastErrorIndex = -1;
    static inline std::string lastDecode;
};

} // namespace TqShared

namespace Tq_GameplayFramework::Support
{
using TqJsonValue = TqShared::TqJsonValue;
using TqMiniJSON = TqShared::TqMiniJSON;
} // namespace Tq_GameplayFramework::Support
