#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine
{

// Editor drawing, headless: the lines drawn are kept with the colour in force, until
// Clear, so an editor aid can be checked. The colour stays as last set.
class Gizmos
{
public:
    struct Line
    {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    static Color GetColor();
    static void SetColor(const Color& aColor);
    static void DrawLine(const Vector3& aFrom, const Vector3& aTo);
    // A line from aFrom along aDirection, its length the direction's.
    static void DrawRay(const Vector3& aFrom, const Vector3& aDirection);

    static const std::vector<Line>& Lines();
    static void Clear();
};

} // namespace engine
