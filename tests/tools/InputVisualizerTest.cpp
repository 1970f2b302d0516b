/*
 * Checks the stick visualizer in two ways: a scripted stick is run through the loaded scene, and
 * the static AdjustInputValue is called on its own. In the scene test the stick enters through the
 * input backend, shows up in realPos and manipulatedPos, and is then read off the recorded gui
 * lines, red for the raw position and green for the shaped one.
 */
#include "tools/InputVisualizer.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ImmediateGui.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr float TOLERANCE = 1e-4f;
constexpr float DIAGONAL = 0.70710678f;

// The centre of the lines drawn in one colour: the mean of their end points.
engine::Vector2 CentreOf(const engine::Color& aColor)
{
    engine::Vector2 sum;
    int count = 0;
    for (const engine::ImmediateGui::Line& line : engine::ImmediateGui::Lines())
    {
        if (line.color == aColor)
        {
            sum = sum + line.from + line.to;
            count += 2;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : engine::Vector2(-1.0f, -1.0f);
}

} // namespace

TEST(InputVisualizer, TheSceneDrawsTheRawAndTheShapedStickEachFrame)
{
    struct Case
    {
        float x, y;
        bool square;
        float shapedX, shapedY;
    };
    // Without the square, length is limited to 1: (1, 1) is about 1.41 long and comes out as 0.707
    // on each axis, while (0.5, -0.25), about 0.56 long, is left alone. With the square the corner
    // keeps its full (1, 1).
    constexpr Case CASES[] = {
        {1.0f, 1.0f, false, DIAGONAL, DIAGONAL},
        {1.0f, 1.0f, true, 1.0f, 1.0f},
        {0.5f, -0.25f, false, 0.5f, -0.25f},
        {-1.0f, 0.0f, true, -1.0f, 0.0f},
    };
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + (c.square ? " square" : " round"));
        test::TestWorld world;
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("input_visualizer"));
        InputVisualizer* visualizer = engine::FindObjectOfType<InputVisualizer>();
        ASSERT_NE(visualizer, nullptr);
        // Set after the load, since the component comes with the scene, and before the first step
        // that shapes the stick.
        visualizer->projectToSquare = c.square;
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(
            R"({"events": [{"frame": 0, "stick": [)" + std::to_string(c.x) + ", " + std::to_string(c.y) + "]}]}",
            "stick"));
        world.Step(2);
        EXPECT_NEAR(visualizer->realPos.x, c.x, TOLERANCE);
        EXPECT_NEAR(visualizer->realPos.y, c.y, TOLERANCE);
        EXPECT_NEAR(visualizer->manipulatedPos.x, c.shapedX, TOLERANCE);
        EXPECT_NEAR(visualizer->manipulatedPos.y, c.shapedY, TOLERANCE);

        engine::ImmediateGui::ClearButtons();
        visualizer->OnGUI();
        const engine::Vector2 centre = visualizer->drawCentre;
        const float unit = visualizer->pixelsPerUnit;
        const engine::Vector2 raw = CentreOf(engine::Color::Red());
        const engine::Vector2 shaped = CentreOf(engine::Color::Green());
        EXPECT_NEAR(raw.x, centre.x + c.x * unit, 0.5f);
        // Gui y grows downwards, hence the minus: a stick y of -0.25 lands a quarter of
        // pixelsPerUnit below the centre.
        EXPECT_NEAR(raw.y, centre.y - c.y * unit, 0.5f) << "the stick's up is up on the screen";
        EXPECT_NEAR(shaped.x, centre.x + c.shapedX * unit, 0.5f);
        EXPECT_NEAR(shaped.y, centre.y - c.shapedY * unit, 0.5f);
        EXPECT_NEAR(CentreOf(engine::Color::White()).x, centre.x, 0.5f);
    }
}

TEST(InputVisualizer, AdjustInputValueTakesTheDeadZonePerAxisThenCurvesTheLength)
{
    struct Case
    {
        engine::Vector2 value;
        engine::Vector2 deadzone;
        float power;
        engine::Vector2 adjusted;
    };
    // The dead zone cuts but does not rescale: -0.5 against a zone of 0.2 stays -0.5. The power
    // then works on the length, so 0.5 with power 2 becomes 0.25. A zone of 1 swallows the whole
    // value and must still give a plain zero.
    const Case CASES[] = {
        {{0.5f, 0.0f}, {0.2f, 0.2f}, 2.0f, {0.25f, 0.0f}},  {{0.1f, 0.1f}, {0.2f, 0.2f}, 1.0f, {0.0f, 0.0f}},
        {{-0.6f, 0.8f}, {0.0f, 0.0f}, 1.0f, {-0.6f, 0.8f}}, {{0.0f, -0.5f}, {0.2f, 0.2f}, 1.0f, {0.0f, -0.5f}},
        {{0.5f, 0.5f}, {1.0f, 1.0f}, 1.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(std::to_string(c.value.x) + ", " + std::to_string(c.value.y));
        const engine::Vector2 adjusted = InputVisualizer::AdjustInputValue(c.value, c.deadzone, c.power);
        EXPECT_NEAR(adjusted.x, c.adjusted.x, TOLERANCE);
        EXPECT_NEAR(adjusted.y, c.adjusted.y, TOLERANCE);
    }
}
