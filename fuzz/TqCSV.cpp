// CSV files of the streaming-assets folder and key-value CSV tables.
#include "foundation/TqCSVDictionary.h"
#include "foundation/TqCSVParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace TqPlugin::TqUtilities;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Set through the class rather than an object, so the buffer is shared between runs; each
    // input has to replace it before the columns are read.
    TqCSVParser::SetBuffer(text);
    if (TqCSVParser::IsCSVLoaded())
    {
        TqCSVParser::GetCSVColumn(0);
        TqCSVParser::GetCSVColumn(3);
    }
    // Built even when the parser above loaded nothing.
    TqCSVDictionary dictionary(text);
    dictionary.Entries();
    return 0;
}
