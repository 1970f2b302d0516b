#pragma once

#include "engine/scene/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TqPlugin::TqUtilities
{

// Loads one CSV file of the streaming-assets folder (assets/StreamingAssets) into a
// shared buffer and hands out a column of its data lines. Line 0 is a title, line 1
// the header; data starts at line 2.
class TqCSVParser
{
public:
    static constexpr int JSON_KEY_INDEX = 1;
    static constexpr int JSON_DATA_START = 2;

    static bool IsCSVLoaded() { return !aCSVBuffer.empty(); }
    // A routine: the caller starts it and polls IsCSVLoaded.
    static engine::Routine ParseCSVFile(std::string aStreamingAssetName);
    // Nothing (logged) before a file is loaded.
    static std::optional<std::vector<std::string>> GetCSVColumn(int aColumnIndex);
    // Lines split at line feeds outside double quotes.
    static std::vector<std::string> GetCVSLines(std::string_view aData);

    // For readers of text that did not come from a file.
    static void SetBuffer(std::string aText) { aCSVBuffer = std::move(aText); }

private:
    static inline std::string aCSVBuffer;
};

} // namespace TqPlugin::TqUtilities
