#pragma once

#include "engine/math/Vector2.h"

namespace Tq_SnowboardGame
{

// Stateless shaping of a stick's value into rider inputs, shared by the game pad path
// and the on-screen stick. Signs treat 0 as positive.
class InputAdjustments
{
public:
    // Stretches a round stick so that a full diagonal push reaches the square's corner:
    // values with |x| + |y| <= 1 are unchanged, the unit diagonal becomes (1, 1).
    static engine::Vector2 ProjectCircularToSquare(engine::Vector2 aValue);
    // Nothing inside the dead zone, then rescaled to reach 1 at full deflection.
    static float Deadzone(float aValue, float aDeadzone);
    // Deadzone per axis.
    static engine::Vector2 AxialDeadzone(engine::Vector2 aValue, engine::Vector2 aDeadzoneSize);
    // Deadzone on the length, the direction kept; a zero vector stays zero.
    static engine::Vector2 RadialDeadzone(engine::Vector2 aValue, float aDeadzone);
    // sign(a) x |a|^power: above 1 softens small deflections, below 1 sharpens them.
    static float Curve(float aValue, float aCurvePower);
    // Curve per axis.
    static engine::Vector2 AxialCurve(engine::Vector2 aValue, float aCurvePowerX, float aCurvePowerY);
    // The direction kept, the length raised to the power.
    static engine::Vector2 RadialCurve(engine::Vector2 aValue, float aCurvePower);
};

} // namespace Tq_SnowboardGame
