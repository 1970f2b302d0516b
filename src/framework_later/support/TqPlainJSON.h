#pragma once

#include "foundation/TqMiniJSON.h"
#include "framework_later/support/TqNetworkSerialization.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TqGameplay::Support
{

using TqJsonValue = TqShared::TqJsonValue;

// JSON text with the custom tokens (v2,x,y), (v3,x,y,z), (q,x,y,z,w), (e,N) and (sl,N).
// The writer and the reader are the earlier copy's; this class keeps an error state of its
// own, so a read through one copy never changes what the other reports.
class TqPlainJSON : public TqShared::TqMiniJSON
{
public:
    using TqMiniJSON::jsonEncode;
    // A table as the replication messages carry it: every integer width, floats and
    // doubles are numbers, enumeration values (e,N), characters one-character strings.
    static std::string jsonEncode(const TqHashtable& aTable);
    static TqJsonValue ToJsonValue(const TqHashValue& aValue);

    static TqJsonValue jsonDecode(std::string_view aJson);
    static bool lastDecodeSuccessful();
    static int getLastErrorIndex();
    static std::string getLastErrorSnippet();

    // Writes a table as an object or a list as an array and answers true; any other
    // value writes nothing.
    static bool serializeObjectOrArray(const TqJsonValue& aValue, std::string& aOutput);

    static std::optional<TqJsonValue::Table> hashtableFromJson(std::string_view aJson);
    static std::optional<TqJsonValue::List> arrayListFromJson(std::string_view aJson);

private:
    static inline int lastErrorIndex = -1;
    static inline std::string lastDecode;
};

// The entry points on tables, text dictionaries and text.
class PlainJsonExtensions
{
public:
    static std::string toJson(const TqHashtable& aTable) { return TqPlainJSON::jsonEncode(aTable); }
    static std::string toJson(const std::vector<std::pair<std::string, std::string>>& aDictionary);
    static std::optional<TqJsonValue::List> arrayListFromJson(std::string_view aJson)
    {
        return TqPlainJSON::arrayListFromJson(aJson);
    }
    static std::optional<TqJsonValue::Table> hashtableFromJson(std::string_view aJson)
    {
        return TqPlainJSON::hashtableFromJson(aJson);
    }
};

} // namespace TqGameplay::Support
