/*
 * Records lines in one shared state: DrawLine copies the colour set last into its line, so a later
 * SetColor leaves earlier lines alone.
 */
#include "engine/render/Gizmos.h"

namespace engine
{

namespace
{

struct GizmoState
{
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Gizmos::Line> lines;
};

GizmoState& State()
{
    static GizmoState state;
    return state;
}

} // namespace

Color Gizmos::GetColor()
{
    return State().color;
}

void Gizmos::SetColor(const Color& aColor)
{
    State().color = aColor;
}

void Gizmos::DrawLine(const Vector3& aFrom, const Vector3& aTo)
{
    State().lines.push_back({aFrom, aTo, State().color});
}

void Gizmos::DrawRay(const Vector3& aFrom, const Vector3& aDirection)
{
    DrawLine(aFrom, aFrom + aDirection);
}

// The live list, not a copy: later draws can move its elements and Clear empties it.
const std::vector<Gizmos::Line>& Gizmos::Lines()
{
    return State().lines;
}

void Gizmos::Clear()
{
    State().lines.clear();
}

} // namespace engine
