#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "rider/SnowboardController.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

// Far more frames than the bench runs: the stick finger never lifts.
constexpr const char* HELD_STICK = R"({"events": [{"frame": 0, "finger": "stick", "down": [251, 162]},
    {"frame": 1, "finger": "stick", "move": [300, 230], "frames": 30},
    {"frame": 2, "finger": "ollie", "down": [1137, 144]}]})";

// One engine frame of a run's HUD out of the intro: its layout, a finger steering on the
// stick, another holding the jump button, the kit manager hit-testing both, the timer and
// the stance label, with the centre message queue full behind a forced message.
void BM_HudFrameFullQueue(benchmark::State& aState)
{
    auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(1.0 / 60.0));
    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    engine::Screen::SetResolution(1280, 720, false);
    auto* controller = engine::SceneObject::Create("Controller")->AddComponent<SnowboardController>();
    engine::SceneObject* hudObject = engine::SceneObject::Create("HUD");
    auto* messages = hudObject->AddComponent<SnowboardScoringMessageManager>();
    auto* scoring = hudObject->AddComponent<SnowboardScoringHUD>();
    scoring->m_messageManager = messages;
    auto* hud = hudObject->AddComponent<SnowboardHUD>();
    hud->m_scoringHUD = scoring;
    hud->SetController(controller);
    engine->RunFrames(1);
    hud->OnFadInDone();
    // A forced message on show (as while waiting for an opponent) keeps every queued one waiting.
    messages->SetForcedMessage(SnowboardScoringMessage("Waiting",
                                                       SnowboardScoringMessage::eMessageType::waiting_for_opponent, 0,
                                                       SnowboardScoringMessage::eMessageEffect::pop));
    for (std::size_t index = 0; index < SnowboardScoringMessageManager::MAX_QUEUED_MESSAGES; ++index)
    {
        messages->QueueMessage(SnowboardScoringMessage("Awesome!", SnowboardScoringMessage::eMessageType::follow_up,
                                                       static_cast<std::int64_t>(index) * 100,
                                                       SnowboardScoringMessage::eMessageEffect::pop));
    }
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(HELD_STICK, "bench"));
    engine->RunFrames(3);
    for (auto _ : aState)
    {
        engine->RunFrame();
    }
    aState.counters["queued"] = static_cast<double>(messages->QueuedMessages().size());
    aState.counters["stick_y"] = hud->LastRawJoystickInput.y;
}
BENCHMARK(BM_HudFrameFullQueue)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
