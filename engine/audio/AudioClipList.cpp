/*
 * Turns a JSON list of names and lengths into clips registered with the resources. A bad file ends
 * the call with 0, while a bad entry costs only itself.
 */
#include "engine/audio/AudioClipList.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace engine
{

int AudioClipList::Register(std::string_view aList)
{
    const std::string file = "Resources/" + std::string(aList) + ".json";
    const std::optional<std::filesystem::path> path = Resources::ResolveAssetFile(file);
    std::ifstream stream;
    if (path)
    {
        stream.open(*path);
    }
    // Parsing with exceptions off gives a discarded value on bad input. A stream never opened
    // still tests true, but parsing it finds no input, so the check below catches that too.
    const nlohmann::json document = stream ? nlohmann::json::parse(stream, nullptr, false) : nlohmann::json();
    if (!document.is_object())
    {
        Log::Error("AudioClipList: " + file + " is missing or not a JSON object; no clips registered");
        return 0;
    }
    int registered = 0;
    for (const auto& [name, length] : document.items())
    {
        // The type is tested first because get<float> throws on a string. Zero is accepted.
        if (!length.is_number() || length.get<float>() < 0.0f)
        {
            Log::Error("AudioClipList: " + file + ": '" + name + "' needs a length in seconds; skipped");
            continue;
        }
        Resources::Register(std::string(aList) + "/" + name, AudioClip::Create(name, length.get<float>()));
        ++registered;
    }
    return registered;
}

} // namespace engine
