// The scripted input timeline (assets/InputScripts): parsed, then played for a few frames,
// by the course pilot when the script asks to follow the course (no track is loaded, so
// only its own timeline plays), else as a plain timeline.
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/Engine.h"

#include "support/FuzzSupport.h"
#include "tools/CourseAutopilot.h"

#include <memory>
#include <string_view>

namespace
{
constexpr int FRAMES_PLAYED = 8;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const auto engine = fuzz::MakeEngine();
    const std::string_view text = fuzz::Text(aData, aSize);
    std::unique_ptr<engine::InputBackend> backend = CourseAutopilot::FromText(text, "fuzz input");
    if (!backend)
    {
        backend = engine::ScriptedInputBackend::FromText(text, "fuzz input");
    }
    engine::InputState state;
    for (int frame = 0; frame < FRAMES_PLAYED; ++frame)
    {
        backend->Poll(state);
    }
    return 0;
}
