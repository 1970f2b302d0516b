#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace TqPlugin
{

// The headless analytics SDK: each event is one JSON line appended to "analytics.jsonl"
// in the data folder, once collection is enabled. A file that cannot be written gives
// one line and the events are dropped.
class TqAnalyticsSink
{
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    using Value = std::variant<std::int32_t, std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    static std::filesystem::path FilePath();
    static void SetCollectionEnabled(bool aEnabled);
    static bool CollectionEnabled();
    static void SetUserId(const std::string& aUserId);
    // Carried by every later event, under "properties".
    static void SetUserProperty(const std::string& aName, const std::string& aValue);
    static void LogEvent(const std::string& aName, const Parameters& aParameters = {});
    // Starts over: collection off, the next failure logged again.
    static void Reset();
};

} // namespace TqPlugin
