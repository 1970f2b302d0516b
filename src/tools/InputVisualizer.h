#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// A development aid for tuning stick shaping: each frame it reads the two standard stick
// axes and shapes them as the rider's input does, and its debug GUI pass draws both
// positions over the stick's unit cross, the raw one red and the shaped one green.
class InputVisualizer : public engine::Component
{
    ENGINE_CLASS(InputVisualizer)

public:
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

    // Dead zone per axis, then a curve on the input's length; for trying shapes.
    static engine::Vector2 AdjustInputValue(engine::Vector2 aValue, engine::Vector2 aDeadzoneSize, float aCurvePower);
    // Circle to square when projectToSquare is set, else shortened to length 1.
    engine::Vector2 Shape(engine::Vector2 aRaw) const;

    bool projectToSquare = false;
    engine::Vector2 realPos;
    engine::Vector2 manipulatedPos;

    // Where the stick's centre is drawn, in screen pixels, and how long one unit is.
    engine::Vector2 drawCentre;
    float pixelsPerUnit = 0.0f;
    // Segments of each marker's circle.
    int circleSegments = 0;

private:
    engine::Vector2 ToScreen(engine::Vector2 aStick) const;
    void DrawCircle(engine::Vector2 aCentre, float aRadius, bool aFilled, const engine::Color& aColor) const;
};
