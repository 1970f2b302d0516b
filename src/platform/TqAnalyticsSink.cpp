/*
 * Appends each analytics event as one JSON object on its own line of a local file. Settings live
 * in one process-wide state that starts disabled, so SetCollectionEnabled(true) has to come before
 * the first event to be kept. Nothing here locks, so the calls have to come from one thread.
 */
#include "platform/TqAnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace TqPlugin
{

namespace
{

struct SinkState
{
    bool enabled = false;
    bool failureLogged = false;
    std::string userId;
    std::map<std::string, std::string> userProperties;
};

SinkState& State()
{
    static SinkState state;
    return state;
}

} // namespace

std::filesystem::path TqAnalyticsSink::FilePath()
{
    return engine::DataPaths::DataFolder() / FILE_NAME;
}

void TqAnalyticsSink::SetCollectionEnabled(bool aEnabled)
{
    State().enabled = aEnabled;
}

bool TqAnalyticsSink::CollectionEnabled()
{
    return State().enabled;
}

void TqAnalyticsSink::SetUserId(const std::string& aUserId)
{
    State().userId = aUserId;
}

void TqAnalyticsSink::SetUserProperty(const std::string& aName, const std::string& aValue)
{
    State().userProperties[aName] = aValue;
}

void TqAnalyticsSink::LogEvent(const std::string& aName, const Parameters& aParameters)
{
    SinkState& state = State();
    if (!state.enabled)
    {
        return;
    }
    nlohmann::json line;
    line["time"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    line["event"] = aName;
    // Starting from an object makes an event without parameters write {} and not null.
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& parameter : aParameters)
    {
        const auto& name = parameter.first;
        // Assigning by key means that the last of two parameters with the same name wins.
        std::visit([&parameters, &name](const auto& aValue) { parameters[name] = aValue; }, parameter.second);
    }
    line["parameters"] = parameters;
    if (!state.userId.empty())
    {
        line["user"] = state.userId;
    }
    if (!state.userProperties.empty())
    {
        line["properties"] = state.userProperties;
    }
    // With an error code the call does not throw; a missing folder shows up below as a failed
    // stream.
    std::error_code ignored;
    std::filesystem::create_directories(FilePath().parent_path(), ignored);
    // Binary mode keeps line ends as a bare '\n' on Windows too.
    std::ofstream file(FilePath(), std::ios::app | std::ios::binary);
    // Invalid UTF-8 is replaced, since the default handler would throw.
    file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Logged once until Reset, though each later event tries the file again.
    if (!file && !state.failureLogged)
    {
        state.failureLogged = true;
        engine::Log::Error("Analytics: " + FilePath().string() + " cannot be written; events are dropped");
    }
}

// Also disables collection; the file stays.
void TqAnalyticsSink::Reset()
{
    State() = SinkState();
}

} // namespace TqPlugin
