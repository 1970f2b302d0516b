/*
 * Stores a rectangle as one corner plus a size and derives the edges, corners and centre from
 * those four fields on demand, so they cannot fall out of step. Edge setters rewrite the size,
 * while the position and centre setters move the rectangle without resizing it. Nothing rejects a
 * negative width or height; XMax() then lies below XMin(), and the overloads taking aAllowInverse
 * handle that case. The normalising helpers map between points and fractions of a rectangle's
 * extent.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine
{

// Axis-aligned rectangle: position (x, y) of the minimum corner, width and height.
// Contains() includes the minimum edges and excludes the maximum edges.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float aX, float aY, float aWidth, float aHeight)
        : x(aX)
        , y(aY)
        , width(aWidth)
        , height(aHeight)
    {
    }
    constexpr Rect(Vector2 aPosition, Vector2 aSize)
        : x(aPosition.x)
        , y(aPosition.y)
        , width(aSize.x)
        , height(aSize.y)
    {
    }

    static constexpr Rect Zero() { return {}; }
    // Edges are taken as given, not sorted: MinMaxRect(5, 0, 2, 4) has width -3.
    static constexpr Rect MinMaxRect(float aXMin, float aYMin, float aXMax, float aYMax)
    {
        return {aXMin, aYMin, aXMax - aXMin, aYMax - aYMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // The setters keep the opposite edge where it is.
    constexpr void SetXMin(float aValue)
    {
        // The maximum depends on x, so it is read before x moves: with x = 2 and width = 3,
        // setting 4 keeps the edge at 5 and leaves width 1.
        float oldXMax = XMax();
        x = aValue;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float aValue)
    {
        float oldYMax = YMax();
        y = aValue;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float aValue) { width = aValue - x; }
    constexpr void SetYMax(float aValue) { height = aValue - y; }
    constexpr void SetPosition(Vector2 aValue)
    {
        x = aValue.x;
        y = aValue.y;
    }
    constexpr void SetSize(Vector2 aValue)
    {
        width = aValue.x;
        height = aValue.y;
    }
    constexpr void SetCenter(Vector2 aValue)
    {
        // Half the current size is subtracted, so when changing both, set the size first; a later
        // SetSize would move the centre.
        x = aValue.x - width / 2.0f;
        y = aValue.y - height / 2.0f;
    }
    constexpr void Set(float aX, float aY, float aWidth, float aHeight)
    {
        x = aX;
        y = aY;
        width = aWidth;
        height = aHeight;
    }

    constexpr bool Contains(Vector2 aPoint) const
    {
        // With a zero or negative width or height no point can meet both bounds of that axis, so
        // the result is false.
        return aPoint.x >= XMin() && aPoint.x < XMax() && aPoint.y >= YMin() && aPoint.y < YMax();
    }
    // With aAllowInverse, a rectangle of negative width or height also contains its points.
    bool Contains(Vector3 aPoint, bool aAllowInverse) const;
    // Strict overlap (touching edges do not overlap).
    constexpr bool Overlaps(const Rect& aOther) const
    {
        // Spans 0..2 and 2..4 fail here, since 2 > 2 is false.
        return aOther.XMax() > XMin() && aOther.XMin() < XMax() && aOther.YMax() > YMin() && aOther.YMin() < YMax();
    }
    bool Overlaps(const Rect& aOther, bool aAllowInverse) const;

    // Point to 0..1 coordinates (clamped) and back.
    static Vector2 PointToNormalized(const Rect& aRect, Vector2 aPoint)
    {
        return {Mathf::InverseLerp(aRect.x, aRect.XMax(), aPoint.x),
                Mathf::InverseLerp(aRect.y, aRect.YMax(), aPoint.y)};
    }
    static constexpr Vector2 NormalizedToPoint(const Rect& aRect, Vector2 aNormalized)
    {
        return {Mathf::Lerp(aRect.x, aRect.XMax(), aNormalized.x), Mathf::Lerp(aRect.y, aRect.YMax(), aNormalized.y)};
    }

    // Exact comparison's Rect.
    friend constexpr bool operator==(const Rect& a, const Rect& b)
    {
        // Unlike the approximate == of Vector2, this makes rectangles differing by one rounding
        // step unequal.
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

} // namespace engine
