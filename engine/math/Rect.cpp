/*
 * Adds the tests that accept rectangles with negative width or height; without the flag both fall
 * through to the plain overloads in the header.
 */
#include "engine/math/Rect.h"

namespace engine
{

namespace
{

Rect OrderMinMax(Rect aRect)
{
    if (aRect.XMin() > aRect.XMax())
    {
        // Saved first because SetXMin overwrites x: x = 5 with width -3 becomes x = 2 with width
        // 3.
        float oldXMin = aRect.XMin();
        aRect.SetXMin(aRect.XMax());
        aRect.SetXMax(oldXMin);
    }
    if (aRect.YMin() > aRect.YMax())
    {
        float oldYMin = aRect.YMin();
        aRect.SetYMin(aRect.YMax());
        aRect.SetYMax(oldYMin);
    }
    return aRect;
}

} // namespace

bool Rect::Contains(Vector3 aPoint, bool aAllowInverse) const
{
    if (!aAllowInverse)
    {
        return Contains(Vector2(aPoint.x, aPoint.y));
    }
    // A negative width reverses the comparisons, so the XMin edge stays included: x = 5, width =
    // -3 accepts 5 and rejects 2.
    bool xAxis = (width < 0.0f && aPoint.x <= XMin() && aPoint.x > XMax()) ||
                 (width >= 0.0f && aPoint.x >= XMin() && aPoint.x < XMax());
    bool yAxis = (height < 0.0f && aPoint.y <= YMin() && aPoint.y > YMax()) ||
                 (height >= 0.0f && aPoint.y >= YMin() && aPoint.y < YMax());
    return xAxis && yAxis;
}

bool Rect::Overlaps(const Rect& aOther, bool aAllowInverse) const
{
    if (aAllowInverse)
    {
        return OrderMinMax(*this).Overlaps(OrderMinMax(aOther));
    }
    return Overlaps(aOther);
}

} // namespace engine
