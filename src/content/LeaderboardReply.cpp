/*
 * Turns the server's reply text into a LeaderboardReply, or into nothing when the text breaks the
 * expected shape. Parse checks in stages: blank text, nesting depth, JSON syntax, then the rank
 * and the entries one by one. A wrong rank or entry rejects the reply as a whole through Refuse,
 * even if earlier rows were good, whereas an absent rank, list, date or rider key leaves its
 * default.
 */
#include "content/LeaderboardReply.h"

#include "engine/core/Log.h"
#include "engine/serialization/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <string>

namespace
{

using Json = nlohmann::json;

// Deeper than any answer the server sends; deeper text is damaged or hostile.
constexpr int MAX_DEPTH = 16;

std::optional<LeaderboardReply> Refuse(std::string_view aWhy)
{
    engine::Log::Warning(std::string("Leaderboard reply unreadable: ") + std::string(aWhy) + "; nothing shown");
    return std::nullopt;
}

// Accepts JSON integers only: 1200 passes, while 1200.0 and "1200" give nothing.
std::optional<std::int64_t> Integer(const Json& aValue)
{
    if (aValue.is_number_integer())
    {
        return aValue.get<std::int64_t>();
    }
    return std::nullopt;
}

// A missing or non-text member reads as empty.
std::string Text(const Json& aEntry, const char* aKey)
{
    const auto member = aEntry.find(aKey);
    return member != aEntry.end() && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace

std::optional<LeaderboardReply> LeaderboardReply::Parse(std::string_view aText)
{
    if (aText.find_first_not_of(" \t\r\n") == std::string_view::npos)
    {
        return Refuse("empty reply");
    }
    // Has to come before the parse, so that overly nested text is turned away before a document
    // tree is built from it.
    if (engine::JsonNestsDeeperThan(aText, MAX_DEPTH))
    {
        return Refuse("nested too deeply");
    }
    // The false argument turns exceptions off; malformed text comes back as a discarded value,
    // which the next check catches.
    const Json document = Json::parse(aText.begin(), aText.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        return Refuse("not a JSON object");
    }
    LeaderboardReply reply;
    if (const auto rank = document.find("rank"); rank != document.end())
    {
        const std::optional<std::int64_t> value = Integer(*rank);
        if (!value)
        {
            return Refuse("the rank is not a whole number");
        }
        reply.rank = *value;
    }
    const auto entries = document.find("entries");
    if (entries == document.end())
    {
        return reply;
    }
    if (!entries->is_array())
    {
        return Refuse("the entries are not a list");
    }
    for (const Json& entry : *entries)
    {
        // Tested before the entry is looked at, so with 100 rows kept a malformed entry 101 no
        // longer rejects the reply.
        if (reply.entries.size() == MAX_ENTRIES)
        {
            break;
        }
        if (!entry.is_object())
        {
            return Refuse("an entry that is not an object");
        }
        const auto name = entry.find("name");
        const auto score = entry.find("score");
        if (name == entry.end() || !name->is_string() || score == entry.end() || !Integer(*score))
        {
            return Refuse("an entry without a name and a whole-number score");
        }
        RecordTemplate row;
        row.name = name->get<std::string>();
        row.score = *Integer(*score);
        row.date = Text(entry, "date");
        row.char_name = Text(entry, "char_name");
        reply.entries.push_back(std::move(row));
    }
    return reply;
}
