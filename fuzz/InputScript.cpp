// The scripted input timeline (assets/InputScripts): parsed, then played for a few frames.
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/Engine.h"

#include "support/FuzzSupport.h"

namespace
{
constexpr int FRAMES_PLAYED = 8;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const auto engine = fuzz::MakeEngine();
    const auto backend = engine::ScriptedInputBackend::FromText(fuzz::Text(aData, aSize), "fuzz input");
    engine::InputState state;
    for (int frame = 0; frame < FRAMES_PLAYED; ++frame)
    {
        backend->Poll(state);
    }
    return 0;
}
