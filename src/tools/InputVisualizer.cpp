/*
 * Shows how stick shaping moves a position. Update stores the raw axes and their shaped form, and
 * OnGUI draws both from those fields, so drawing never reads the input itself. Marker geometry is
 * worked out in stick units and turned into pixels by ToScreen at the end. AdjustInputValue stands
 * apart from this path and holds another shaping to try.
 */
#include "tools/InputVisualizer.h"

#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/ui/ImmediateGui.h"

#include "input/InputAdjustments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ENGINE_REGISTER_CLASS(InputVisualizer);

namespace
{

// Marker radii in stick units: the raw position's ring is a little larger, so a shaped
// position on top of it still shows both.
constexpr float RAW_MARKER_RADIUS = 0.05f;
constexpr float SHAPED_MARKER_RADIUS = 0.04f;
constexpr float LINE_WIDTH = 1.0f;

float SignOf(float aValue)
{
    return aValue < 0.0f ? -1.0f : 1.0f;
}

} // namespace

const engine::ClassInfo& InputVisualizer::StaticClass()
{
    using Self = InputVisualizer;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, engine::Component>("InputVisualizer")
                                              .Field("projectToSquare", &Self::projectToSquare)
                                              .Field("drawCentre", &Self::drawCentre)
                                              .Field("pixelsPerUnit", &Self::pixelsPerUnit)
                                              .Field("circleSegments", &Self::circleSegments)
                                              .Build();
    return info;
}

void InputVisualizer::OnEnable()
{
    engine::ImmediateGui::AddDrawer(*this);
}

void InputVisualizer::OnDisable()
{
    engine::ImmediateGui::RemoveDrawer(*this);
}

void InputVisualizer::Update()
{
    realPos = engine::Vector2(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
    manipulatedPos = Shape(realPos);
}

engine::Vector2 InputVisualizer::Shape(engine::Vector2 aRaw) const
{
    if (projectToSquare)
    {
        return Tq_SnowboardGame::InputAdjustments::ProjectCircularToSquare(aRaw);
    }
    // Only positions outside the unit circle are shortened: (1, 1) becomes about (0.71, 0.71),
    // while (0.3, 0.4) stays. The centre is never divided by its zero length.
    const float length = aRaw.Magnitude();
    return length > 1.0f ? aRaw / length : aRaw;
}

engine::Vector2 InputVisualizer::AdjustInputValue(engine::Vector2 aValue, engine::Vector2 aDeadzoneSize,
                                                  float aCurvePower)
{
    const auto adjust = [](float aComponent, float aDeadzone) {
        // At 1 the division below would be by zero, and above 1 its divisor would turn negative.
        if (aDeadzone >= 1.0f)
        {
            return 0.0f; // the whole axis is dead zone
        }
        // Rescales what lies beyond the dead zone to 0 to 1: -0.6 with a dead zone of 0.2 gives
        // 0.4 / 0.8, so -0.5.
        return std::clamp((std::abs(aComponent) - aDeadzone) / (1.0f - aDeadzone), 0.0f, 1.0f) * SignOf(aComponent);
    };
    const engine::Vector2 adjusted(adjust(aValue.x, aDeadzoneSize.x), adjust(aValue.y, aDeadzoneSize.y));
    const float length = adjusted.Magnitude();
    // Both axes rest in their dead zones, so there is no direction to normalise.
    if (length == 0.0f)
    {
        return engine::Vector2::Zero();
    }
    // The direction comes from the adjusted value but the length from the raw one: (0.6, 0) with
    // power 2 ends at 0.36, whatever dead zone below 0.6 is set.
    return adjusted / length * std::pow(aValue.Magnitude(), aCurvePower);
}

void InputVisualizer::OnGUI()
{
    const engine::Color white = engine::Color::White();
    engine::ImmediateGui::DrawLine(ToScreen({0.0f, 1.0f}), ToScreen({0.0f, -1.0f}), white, LINE_WIDTH);
    engine::ImmediateGui::DrawLine(ToScreen({1.0f, 0.0f}), ToScreen({-1.0f, 0.0f}), white, LINE_WIDTH);
    DrawCircle(realPos, RAW_MARKER_RADIUS, false, engine::Color::Red());
    DrawCircle(manipulatedPos, SHAPED_MARKER_RADIUS, true, engine::Color::Green());
}

// With the centre at (200, 200) and 100 pixels per unit, stick (0, 1) lands at (200, 100).
engine::Vector2 InputVisualizer::ToScreen(engine::Vector2 aStick) const
{
    // Screen y grows downwards; the stick's up is up.
    return drawCentre + engine::Vector2(aStick.x, -aStick.y) * pixelsPerUnit;
}

void InputVisualizer::DrawCircle(engine::Vector2 aCentre, float aRadius, bool aFilled,
                                 const engine::Color& aColor) const
{
    // Three is the fewest sides that enclose an area; the field's default of 0 would draw nothing.
    const int segments = std::max(circleSegments, 3);
    const engine::Vector2 centre = ToScreen(aCentre);
    const auto rim = [&](int aIndex) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(aIndex) / static_cast<float>(segments);
        return ToScreen(aCentre + engine::Vector2(std::cos(angle), std::sin(angle)) * aRadius);
    };
    for (int i = 0; i < segments; ++i)
    {
        // The last index reaches a full turn, which closes the circle on its first point.
        engine::ImmediateGui::DrawLine(rim(i), rim(i + 1), aColor, LINE_WIDTH);
        if (aFilled)
        {
            // The filling is a fan of spokes, so it gets denser with more segments.
            engine::ImmediateGui::DrawLine(centre, rim(i), aColor, LINE_WIDTH);
        }
    }
}
