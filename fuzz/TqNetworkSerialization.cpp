// Replication tables in the binary table format, as a transport would receive them.
#include "framework/TqNetworkSerialization.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Tq_GameplayFramework::Support::TqNetworkSerialization;
    const auto table = TqNetworkSerialization::BytesDecode(std::span<const std::uint8_t>(data, size));
    if (table)
    {
        // What was read must write, read and write again to the same bytes.
        const auto bytes = TqNetworkSerialization::BytesEncode(*table);
        const auto again = TqNetworkSerialization::BytesDecode(bytes);
        if (!again || TqNetworkSerialization::BytesEncode(*again) != bytes)
        {
            __builtin_trap();
        }
    }
    return 0;
}
