// A track description (assets/Tracks), parsed and, when it parses, built into a scene.
#include "tools/TrackDescription.h"

#include "engine/scene/Engine.h"

#include "support/FuzzSupport.h"
#include "tools/TrackBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::optional<TrackDescription> track = TrackDescription::Parse(fuzz::Text(aData, aSize), "Tracks/Fuzz.json");
    if (track)
    {
        const auto engine = fuzz::MakeEngine();
        TrackBuilder::BuildNow(*track);
        engine->RunFrames(1);
    }
    return 0;
}
