// Any bytes as the input configuration asset: parsing gives a configuration or a
// reason, never a crash.
#include "engine/input/InputConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize)
{
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    if (const std::optional<engine::InputConfig> config = engine::InputConfig::Parse(text, error))
    {
        for (const engine::InputConfig::Axis& axis : config->Axes())
        {
            (void)config->FindAxis(axis.name);
        }
    }
    return 0;
}
