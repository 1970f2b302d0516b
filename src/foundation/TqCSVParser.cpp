/*
 * Reads a CSV file into one static buffer and extracts columns from it. ParseCSVFile or SetBuffer
 * must fill the buffer before GetCSVColumn is called, and each column request splits the whole
 * buffer into lines again.
 */
#include "foundation/TqCSVParser.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace TqPlugin::TqUtilities
{

namespace
{

constexpr std::size_t MIN_LAST_LINE_LENGTH = 2;
constexpr const char* STREAMING_ASSETS_FOLDER = "StreamingAssets";

} // namespace

engine::Routine TqCSVParser::ParseCSVFile(std::string aStreamingAssetName)
{
    const std::filesystem::path path = engine::Resources::AssetsRoot() / STREAMING_ASSETS_FOLDER / aStreamingAssetName;
    std::error_code error;
    // A missing file is not logged and leaves the buffer as it was, so text loaded earlier stays
    // available. The error_code form of exists reports failures without throwing.
    if (std::filesystem::exists(path, error))
    {
        // Binary mode keeps carriage returns as they are in the file; GetCSVColumn strips them
        // from the end of a field.
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (file.bad() || !file.is_open())
        {
            engine::Log::Error("Exception when ReadAllText settings:could not read " + path.filename().string());
        }
        else
        {
            aCSVBuffer = text.str();
        }
    }
    // Makes this function a coroutine; it has no co_await, so the reading is done without waiting
    // for a frame.
    co_return;
}

std::vector<std::string> TqCSVParser::GetCVSLines(std::string_view aData)
{
    std::vector<std::string> lines;
    bool quoted = false;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < aData.size(); ++i)
    {
        if (aData[i] == '"')
        {
            // A doubled quote flips the state twice and so leaves it unchanged.
            quoted = !quoted;
        }
        else if (aData[i] == '\n' && !quoted)
        {
            lines.emplace_back(aData.substr(lineStart, i - lineStart));
            lineStart = i + 1;
        }
    }
    // A rest without a closing line feed counts as a line only from two characters on, so a lone
    // carriage return at the end adds no row.
    if (aData.size() - lineStart >= MIN_LAST_LINE_LENGTH)
    {
        lines.emplace_back(aData.substr(lineStart));
    }
    return lines;
}

std::optional<std::vector<std::string>> TqCSVParser::GetCSVColumn(int aColumnIndex)
{
    if (!IsCSVLoaded())
    {
        engine::Log::Error("IsCSVLoaded not loaded");
        return std::nullopt;
    }
    std::vector<std::string> column;
    const std::vector<std::string> lines = GetCVSLines(aCSVBuffer);
    // A buffer with no data lines gives an empty column, which differs from the nullopt of an
    // unloaded one.
    for (std::size_t i = JSON_DATA_START; i < lines.size(); ++i)
    {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t comma; (comma = lines[i].find(',', start)) != std::string::npos; start = comma + 1)
        {
            fields.push_back(lines[i].substr(start, comma - start));
        }
        // The text after the last comma is a field too: a,b,c gives a and b in the loop and c
        // here.
        fields.push_back(lines[i].substr(start));
        // A short line has no such field; it gives an empty text so the rows stay aligned.
        std::string field = aColumnIndex >= 0 && static_cast<std::size_t>(aColumnIndex) < fields.size()
                                ? fields[aColumnIndex]
                                : std::string();
        // Lines were cut at the line feed only, so the last field of a row may still end in a
        // carriage return: 7\r becomes 7.
        while (!field.empty() && (field.back() == '\r' || field.back() == '\n'))
        {
            field.pop_back();
        }
        column.push_back(std::move(field));
    }
    return column;
}

} // namespace TqPlugin::TqUtilities
