#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "content/SnowboardConst.h"
#include "ui/PopUpController.h"
#include "ui/TqTextController.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

constexpr int WIDGET_COUNT = 200;
// The layout folder of the 1280 screen class, which the global initialisation would choose.
constexpr const char* LAYOUT_FOLDER = "Prefabs/UI/1280/";
constexpr int GRID_COLUMNS = 20;
constexpr float CELL = 60.0f;
// The button the menu frame's finger rests on, in the middle of the grid.
constexpr const char* HELD_BUTTON = "Button50";
// A label of 200 characters in ordinary words.
const std::string LONG_TEXT =
    "Carve down the mountain, land every jump clean and chain your tricks into combos to earn "
    "experience. Grind the rails, spin off the kickers and keep your speed through the gates.";

std::unique_ptr<engine::Engine> MakeEngine()
{
    auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(1.0 / 60.0));
    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    SnowboardConst::UI_TEMPLATE_BASE_PATH = LAYOUT_FOLDER;
    engine::Screen::SetResolution(1280, 720, false);
    engine::SceneObject::Create("UICamera")->AddComponent<engine::KitCamera>();
    return engine;
}

// A menu screen of 200 widgets (buttons with labels), the popup screen showing a popup,
// and a finger held on one of the buttons (the press found it by a hit-test; each frame
// follows the finger on it).
void BM_MenuFrame(benchmark::State& aState)
{
    const std::unique_ptr<engine::Engine> engine = MakeEngine();
    for (int i = 0; i < WIDGET_COUNT / 2; ++i)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Button" + std::to_string(i));
        object->GetTransform().SetPosition({(static_cast<float>(i % GRID_COLUMNS) - GRID_COLUMNS / 2.0f) * CELL,
                                            static_cast<float>(i / GRID_COLUMNS) * CELL, 0});
        auto* button = object->AddComponent<engine::KitButton>();
        button->SetWidth(CELL);
        button->SetHeight(CELL);
        engine::SceneObject* caption = engine::SceneObject::Create("Caption");
        caption->GetTransform().SetParent(&object->GetTransform(), false);
        caption->AddComponent<engine::KitTextMesh>();
        caption->AddComponent<engine::KitText>()->SetText("Play");
    }
    engine::SceneObject::Create("Popup")->AddComponent<PopUpController>();
    PopUpController::GetInstance()->ShowSmallYesNoPopup("Not enough experience", "Warning", nullptr, "Yes", "No");
    engine::KitManager& manager = engine::KitManager::Instance();
    const engine::Vector2 held =
        manager.UICamera()->WorldToScreenPoint(engine::SceneObject::Find(HELD_BUTTON)->GetTransform().GetPosition());
    engine::Input::SetBackend(
        engine::ScriptedInputBackend::FromText(R"({"events": [{"frame": 0, "finger": "held", "down": [)" +
                                                   std::to_string(held.x) + ", " + std::to_string(held.y) + "]}]}",
                                               "bench"));
    engine->RunFrames(2);
    for (auto _ : aState)
    {
        engine->RunFrame();
    }
    aState.counters["pressed"] = manager.BlocksInput() ? 1.0 : 0.0;
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

// The same screen when a touch lands: the manager finds the frontmost control under it.
void BM_MenuHitTest(benchmark::State& aState)
{
    const std::unique_ptr<engine::Engine> engine = MakeEngine();
    for (int i = 0; i < WIDGET_COUNT; ++i)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Button" + std::to_string(i));
        object->GetTransform().SetPosition({(static_cast<float>(i % GRID_COLUMNS) - GRID_COLUMNS / 2.0f) * CELL,
                                            static_cast<float>(i / GRID_COLUMNS) * CELL, 0});
        auto* button = object->AddComponent<engine::KitButton>();
        button->SetWidth(CELL);
        button->SetHeight(CELL);
    }
    engine::KitManager& manager = engine::KitManager::Instance();
    for (auto _ : aState)
    {
        benchmark::DoNotOptimize(manager.RaycastControls({640.0f, 400.0f}));
    }
}
BENCHMARK(BM_MenuHitTest)->Unit(benchmark::kMicrosecond);

// Wrapping a 200-character label to its width and fitting it to its height.
void BM_FitLongLabel(benchmark::State& aState)
{
    const std::unique_ptr<engine::Engine> engine = MakeEngine();
    engine::SceneObject* object = engine::SceneObject::Create("Body");
    object->AddComponent<engine::KitTextMesh>()->fontSize = 28;
    auto* label = object->AddComponent<engine::KitText>();
    label->maxWidth = 600.0f;
    label->maxHeight = 150.0f;
    auto* fitted = object->AddComponent<TqTextController>();
    label->SetText(LONG_TEXT);
    for (auto _ : aState)
    {
        fitted->UpdateText();
        benchmark::DoNotOptimize(label->TextMesh()->GetText().size());
    }
}
BENCHMARK(BM_FitLongLabel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
