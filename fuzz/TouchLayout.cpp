// A stored touch-layout offset ("x|y|z" under the layout keys of stored settings): read
// as the HUD and the layout editor read it, written back, and read again.
#include "hud/SnowboardEditModeHandler.h"
#include "support/FuzzSupport.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::string_view text = fuzz::Text(aData, aSize);
    const engine::Vector3 offset = SnowboardEditModeHandler::ParseUIData(text);
    for (const float part : {offset.x, offset.y, offset.z})
    {
        if (!std::isfinite(part))
        {
            std::abort();
        }
    }
    if (SnowboardEditModeHandler::ParseUIData(SnowboardEditModeHandler::FormatUIData(offset)) != offset)
    {
        std::abort();
    }
    return 0;
}
