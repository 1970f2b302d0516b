// Tagged JSON text of framework records.
#include "foundation/TqMiniJSON.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Tq_GameplayFramework::Support::TqMiniJSON;
    // A rejected text does not end the run: the snippet and the encoder are exercised with
    // whatever value the decoder handed back.
    const auto value = TqMiniJSON::jsonDecode(std::string_view(reinterpret_cast<const char*>(data), size));
    TqMiniJSON::getLastErrorSnippet();
    TqMiniJSON::jsonEncode(value);
    return 0;
}
