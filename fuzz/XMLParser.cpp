// XML documents read by the light XML reader, and a path lookup into them.
#include "foundation/XMLParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto root = XMLParser().Parse(text);
    root->GetValue("a>0>b>1>@id");
    root->GetNode("a>0");
    return 0;
}
