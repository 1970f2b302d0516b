/*
 * Turns the leaderboard server's text into a checked reply, rejecting it in stages: blank text,
 * excessive nesting, invalid JSON, then wrong members. Each fault returns through one of the Fail
 * helpers, the second of which keeps what was already read. Success is marked only after the last
 * row has passed.
 */
#include "menus/OnlineBoardReply.h"

#include "engine/serialization/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace
{

using Json = nlohmann::json;

OnlineBoardReply Fail(std::string aWhy)
{
    OnlineBoardReply reply;
    reply.failure = std::move(aWhy);
    return reply;
}

// A fault inside the object: what was read before it stays in the reply.
OnlineBoardReply Fail(OnlineBoardReply aSoFar, std::string aWhy)
{
    aSoFar.failure = std::move(aWhy);
    return aSoFar;
}

// The whole text has to be consumed: "9100" passes, "91a" stops at the letter and fails, as do an
// empty string and a value beyond 64 bits. A leading minus is accepted, a leading plus is not.
bool ParseScore(const std::string& aText, std::int64_t& aScore)
{
    const char* end = aText.data() + aText.size();
    const auto [last, error] = std::from_chars(aText.data(), end, aScore);
    return !aText.empty() && error == std::errc() && last == end;
}

// "any, shown as text": strings as they are, anything else as its JSON.
std::string AsText(const Json& aValue)
{
    return aValue.is_string() ? aValue.get<std::string>() : aValue.dump();
}

} // namespace

OnlineBoardReply OnlineBoardReply::Parse(std::string_view aText)
{
    if (aText.find_first_not_of(" \t\r\n") == std::string_view::npos)
    {
        return Fail("empty reply");
    }
    // Measured on the raw text, before a document is built from it.
    if (engine::JsonNestsDeeperThan(aText, OnlineBoardReply::MAX_DEPTH))
    {
        return Fail("nested too deeply");
    }
    // The final false turns off exceptions, so malformed text yields a discarded value, which the
    // next test catches.
    const Json document = Json::parse(aText.begin(), aText.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        return Fail("not a JSON object");
    }
    OnlineBoardReply reply;
    reply.isObject = true;
    const auto rank = document.find("rank");
    // The rank is checked before the payload, so a reply with a bad rank carries no rows.
    if (rank == document.end() || !rank->is_string())
    {
        return Fail(std::move(reply), "the rank is not a string");
    }
    reply.rank = rank->get<std::string>();
    const auto payload = document.find("payload");
    if (payload == document.end() || !payload->is_array())
    {
        return Fail(std::move(reply), "the payload is not a list");
    }
    for (const Json& entry : *payload)
    {
        if (!entry.is_object())
        {
            return Fail(std::move(reply), "a row that is not an object");
        }
        const auto name = entry.find("name");
        const auto score = entry.find("score");
        const auto date = entry.find("date");
        if (name == entry.end() || !name->is_string())
        {
            return Fail(std::move(reply), "a row without a name");
        }
        RecordTemplate row;
        if (score == entry.end() || !score->is_string() || !ParseScore(score->get<std::string>(), row.score))
        {
            return Fail(std::move(reply), "a row whose score is not a string of decimal digits");
        }
        if (date == entry.end())
        {
            return Fail(std::move(reply), "a row without a date");
        }
        row.name = name->get<std::string>();
        row.date = AsText(*date);
        // The rider is optional: when absent or null, the row keeps its default char_name.
        if (const auto rider = entry.find("char_name"); rider != entry.end() && !rider->is_null())
        {
            row.char_name = AsText(*rider);
        }
        // Rows past the limit are still checked, so a fault in row 150 fails the reply although
        // only 100 rows are kept.
        if (reply.rows.size() < MAX_ROWS)
        {
            reply.rows.push_back(std::move(row));
        }
    }
    reply.ok = true;
    return reply;
}
