// Any bytes as the tester's cheat-settings file: a record or none, never a crash.
#include "content/SnowboardCheatSettings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize)
{
    const std::string text(reinterpret_cast<const char*>(aData), aSize);
    if (const std::unique_ptr<SnowboardCheatSettings> settings =
            TqSerializableJson::FromJson<SnowboardCheatSettings>(text))
    {
        (void)settings->UIType;
    }
    return 0;
}
