/*
 * Turns the JSON asset into named axes and buttons and keeps the configuration in use, with a
 * count that moves on each load or replacement. Current fills the slot on first use through Load
 * and Parse, and SetCurrent overwrites it. Parse is all or nothing: the first bad entry rejects
 * the whole text, and the reason goes back through aError for Load to log.
 */
#include "engine/input/InputConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine
{

namespace
{

using nlohmann::json;

std::optional<InputConfig>& Slot()
{
    static std::optional<InputConfig> config;
    return config;
}

std::uint64_t& GenerationSlot()
{
    static std::uint64_t generation = 0;
    return generation;
}

// A missing field is allowed and adds no keys. On failure aOut may already hold the keys before
// the bad one; Parse then drops the whole entry.
bool ReadKeys(const json& aEntry, const char* aField, std::vector<KeyCode>& aOut, std::string& aError)
{
    const auto found = aEntry.find(aField);
    if (found == aEntry.end())
    {
        return true;
    }
    if (!found->is_array())
    {
        aError = "\"" + std::string(aField) + "\" must be a list of key names";
        return false;
    }
    for (const json& key : *found)
    {
        const std::optional<KeyCode> code = key.is_string() ? ParseKeyCode(key.get<std::string>()) : std::nullopt;
        // Refuses anything that is not a string, so a list holding 5 fails with "unknown key 5". A
        // name that parses to KeyCode::None is refused too.
        if (!code || *code == KeyCode::None)
        {
            aError = "unknown key " + key.dump();
            return false;
        }
        aOut.push_back(*code);
    }
    return true;
}

bool ReadName(const json& aEntry, std::string& aOut, std::string& aError)
{
    const auto name = aEntry.is_object() ? aEntry.find("name") : aEntry.end();
    if (!aEntry.is_object() || name == aEntry.end() || !name->is_string() || name->get<std::string>().empty())
    {
        aError = "an entry needs a \"name\"";
        return false;
    }
    aOut = name->get<std::string>();
    return true;
}

// Compares within one list, so an axis and a button may share a name.
template <class Entry>
bool IsDuplicate(const std::vector<Entry>& aEntries, const std::string& aName, std::string& aError)
{
    const bool duplicate =
        std::any_of(aEntries.begin(), aEntries.end(), [&aName](const Entry& aEntry) { return aEntry.name == aName; });
    if (duplicate)
    {
        aError = "\"" + aName + "\" is defined twice";
    }
    return duplicate;
}

} // namespace

const InputConfig& InputConfig::Current()
{
    std::optional<InputConfig>& config = Slot();
    if (!config)
    {
        const std::optional<std::filesystem::path> file = Resources::ResolveAssetFile(ASSET_PATH);
        config = file ? Load(*file) : std::nullopt;
        if (!config)
        {
            // Storing an empty configuration after a failure fills the slot, so the file is not
            // tried again, nor its error logged again, on each read.
            config = InputConfig();
        }
        ++GenerationSlot();
    }
    return *config;
}

// Called before the first Current, this keeps the asset from being read at all. Axis pointers
// taken from the earlier configuration must not be used afterwards; the raised count tells
// InputAxisId to search again.
void InputConfig::SetCurrent(InputConfig aConfig)
{
    Slot() = std::move(aConfig);
    ++GenerationSlot();
}

std::uint64_t InputConfig::Generation()
{
    return GenerationSlot();
}

std::optional<InputConfig> InputConfig::Load(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    if (!file)
    {
        Log::Error("InputConfig: cannot read " + aPath.string() + "; no named axes or buttons are defined");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<InputConfig> config = Parse(text.str(), error);
    if (!config)
    {
        Log::Error("InputConfig: " + aPath.string() + ": " + error + "; no named axes or buttons are defined");
    }
    return config;
}

std::optional<InputConfig> InputConfig::Parse(std::string_view aJson, std::string& aError)
{
    const json root = json::parse(aJson, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        aError = "not a JSON object";
        return std::nullopt;
    }
    InputConfig config;
    // Checks both types before the loops, since root.value gives back whatever is stored and its
    // default array serves just for a missing list. So {} is valid and defines nothing.
    for (const char* list : {"axes", "buttons"})
    {
        const auto found = root.find(list);
        if (found != root.end() && !found->is_array())
        {
            aError = "\"" + std::string(list) + "\" must be a list";
            return std::nullopt;
        }
    }
    for (const json& entry : root.value("axes", json::array()))
    {
        Axis axis;
        // Stops at the first failing check, so aError keeps that reason; ReadName goes first
        // because IsDuplicate needs the name.
        if (!ReadName(entry, axis.name, aError) || IsDuplicate(config.m_axes, axis.name, aError) ||
            !ReadKeys(entry, "positive", axis.positive, aError) || !ReadKeys(entry, "negative", axis.negative, aError))
        {
            return std::nullopt;
        }
        config.m_axes.push_back(std::move(axis));
    }
    for (const json& entry : root.value("buttons", json::array()))
    {
        Button button;
        if (!ReadName(entry, button.name, aError) || IsDuplicate(config.m_buttons, button.name, aError) ||
            !ReadKeys(entry, "keys", button.keys, aError))
        {
            return std::nullopt;
        }
        config.m_buttons.push_back(std::move(button));
    }
    return config;
}

const InputConfig::Axis* InputConfig::FindAxis(std::string_view aName) const
{
    const auto found =
        std::find_if(m_axes.begin(), m_axes.end(), [aName](const Axis& aAxis) { return aAxis.name == aName; });
    // The pointer leads into m_axes, so it is good only while this configuration stays in place.
    return found == m_axes.end() ? nullptr : &*found;
}

const InputConfig::Button* InputConfig::FindButton(std::string_view aName) const
{
    const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [aName](const Button& aButton) { return aButton.name == aName; });
    return found == m_buttons.end() ? nullptr : &*found;
}

} // namespace engine
