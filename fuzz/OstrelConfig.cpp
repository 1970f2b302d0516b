// The publisher SDK's JSON configuration text (Resources/Ostrel/OstrelConfig.json), as
// the game glue hands it to the bridge: parsed, given to the SDK, its triggers read.
#include "engine/scene/Engine.h"

#include "platform/OstrelBridge.h"
#include "platform/OstrelEvents.h"
#include "platform/OstrelHeadlessSdk.h"
#include "support/FuzzSupport.h"

#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    {
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        const std::string text(fuzz::Text(aData, aSize));
        try
        {
            (void)OstrelBridge::LoadConfig(text);
            if (const OstrelConfig* config = OstrelBridge::LastLoadedConfig())
            {
                for (const OstrelConfig::Trigger& trigger : config->events.triggers)
                {
                    OstrelBridge::Events::Emit(trigger.event, {});
                }
            }
        }
        catch (const std::runtime_error&)
        {
            // A text that is not a JSON object is refused; the glue logs it.
        }
        engine->RunFrames(2);
    }
    OstrelBridge::Reset();
    OstrelEvents::Reset();
    OstrelNative::Reset();
    return 0;
}
