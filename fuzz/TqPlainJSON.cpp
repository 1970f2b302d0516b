// The later framework copy's JSON text: its own error state must stay consistent.
#include "framework_later/support/TqPlainJSON.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using TqGameplay::Support::TqPlainJSON;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = TqPlainJSON::jsonDecode(text);
    const int error = TqPlainJSON::getLastErrorIndex();
    const bool failed = !TqPlainJSON::lastDecodeSuccessful();
    // Index -1 stands for no error, so it has to agree with the success flag, and a failure must
    // give None. For 12 bytes, a failure at index 12 (the end) passes and 13 aborts.
    if (failed != (error != -1) || error > static_cast<int>(size) || (failed && !value.IsNone()) ||
        TqPlainJSON::getLastErrorSnippet().size() > 21)
    {
        std::abort();
    }
    TqPlainJSON::jsonEncode(value);
    return 0;
}
