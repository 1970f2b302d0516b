// The leaderboard server's answers as the leaderboard screen reads them.
#include "menus/OnlineBoardReply.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OnlineBoardReply::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
