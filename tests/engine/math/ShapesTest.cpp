/*
 * Checks the rectangle, box, plane and ray types with numbers small enough to work out by hand.
 * Their edge rules differ: a Rect leaves out its maximum edges and does not overlap a neighbour it
 * touches, while a Bounds includes its faces and does intersect one. Some tests change one object
 * step by step, so later expectations build on earlier lines.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

TEST(Rect, EdgesContainsAndOverlaps)
{
    Rect r = Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 4.0f);
    EXPECT_EQ(r, Rect(1.0f, 2.0f, 4.0f, 2.0f));
    EXPECT_EQ(r.XMax(), 5.0f);
    EXPECT_EQ(r.YMax(), 4.0f);
    EXPECT_EQ(r.Center(), Vector2(3.0f, 3.0f));
    EXPECT_EQ(r.Size(), Vector2(4.0f, 2.0f));
    EXPECT_EQ(r.Position(), Vector2(1.0f, 2.0f));
    EXPECT_TRUE(r.Contains({1.0f, 2.0f}));  // minimum edges are inside
    EXPECT_FALSE(r.Contains({5.0f, 3.0f})); // maximum edges are outside
    EXPECT_FALSE(r.Contains({3.0f, 4.0f}));
    EXPECT_TRUE(r.Overlaps(Rect(4.0f, 3.0f, 2.0f, 2.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(5.0f, 2.0f, 1.0f, 1.0f))); // touching
    // A width of -2 from x = 6 covers 4 to 6, which reaches into r; the last argument allows for
    // such inverted rectangles.
    EXPECT_TRUE(r.Overlaps(Rect(6.0f, 3.0f, -2.0f, 1.0f), true));
    // Moving the left edge keeps the right one in place, so the width grows from 4 to 5.
    r.SetXMin(0.0f);
    EXPECT_EQ(r.width, 5.0f);
    EXPECT_EQ(r.XMax(), 5.0f);
}

TEST(Bounds, EncapsulateGrowsToIncludePointsAndBoxes)
{
    Bounds b(Vector3::Zero(), Vector3::Zero());
    b.Encapsulate(Vector3(1.0f, 2.0f, 3.0f));
    b.Encapsulate(Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Near(b.Min(), {-1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(b.Max(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(b.center, {0.0f, 1.0f, 1.5f}));
    EXPECT_TRUE(Near(b.Size(), {2.0f, 2.0f, 3.0f}));

    // The second argument is the full size, so this box spans 9 to 11 along z.
    b.Encapsulate(Bounds({0.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(Near(b.Min(), {-1.0f, -1.0f, 0.0f}));
    EXPECT_TRUE(Near(b.Max(), {1.0f, 2.0f, 11.0f}));
    // An inner box changes nothing.
    Bounds before = b;
    b.Encapsulate(Bounds({0.0f, 0.5f, 5.0f}, {0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(b, before);

    // Expand adds to the whole size, not to each side: 2 + 2, 3 + 2 and 11 + 2.
    b.Expand(2.0f);
    EXPECT_TRUE(Near(b.Size(), {4.0f, 5.0f, 13.0f}));
}

TEST(Bounds, ContainsIntersectsAndDistances)
{
    Bounds b({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(b.Contains({1.0f, 1.0f, 1.0f})); // faces included
    EXPECT_FALSE(b.Contains({1.0f, 1.01f, 0.0f}));
    EXPECT_TRUE(b.Intersects(Bounds({2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}))); // touching
    EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f})));
    // Each axis is clamped on its own: 3 to 1, 0.5 left alone, -4 to -1. The squared distance is
    // then 2 * 2 + 3 * 3.
    EXPECT_TRUE(Near(b.ClosestPoint({3.0f, 0.5f, -4.0f}), {1.0f, 0.5f, -1.0f}));
    EXPECT_TRUE(Near(b.ClosestPoint({0.5f, 0.5f, 0.5f}), {0.5f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(b.SqrDistance({3.0f, 0.5f, -4.0f}), 4.0f + 9.0f);
    EXPECT_EQ(b.SqrDistance({0.0f, 0.0f, 0.0f}), 0.0f);

    float distance = 0.0f;
    EXPECT_TRUE(b.IntersectRay(Ray({-5.0f, 0.0f, 0.0f}, Vector3::Right()), distance));
    EXPECT_FLOAT_EQ(distance, 4.0f);
    EXPECT_FALSE(b.IntersectRay(Ray({-5.0f, 0.0f, 0.0f}, Vector3::Left())));
    EXPECT_FALSE(b.IntersectRay(Ray({-5.0f, 3.0f, 0.0f}, Vector3::Right())));
}

TEST(Plane, RaycastDistanceAndSides)
{
    Plane ground(Vector3::Up() * 3.0f, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(Near(ground.normal, Vector3::Up()));
    // The distance is minus the normal dotted with a point on the plane, so a plane at height 1
    // holds -1 and the point at y = 4 lies 4 - 1 = 3 above it.
    EXPECT_FLOAT_EQ(ground.distance, -1.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5.0f, 4.0f, 2.0f}), 3.0f);
    EXPECT_TRUE(ground.GetSide({0.0f, 2.0f, 0.0f}));
    EXPECT_FALSE(ground.GetSide({0.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane({5.0f, 4.0f, 2.0f}), {5.0f, 1.0f, 2.0f}));

    // The direction is brought to length 1, which makes enter a true distance: from 6 down to 1 is
    // 5, not 2.5 steps of length 2.
    Ray down({0.0f, 6.0f, 0.0f}, {0.0f, -2.0f, 0.0f});
    EXPECT_TRUE(Near(down.Direction(), Vector3::Down()));
    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(down, enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    EXPECT_TRUE(Near(down.GetPoint(enter), {0.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(ground.Raycast(Ray({0.0f, 6.0f, 0.0f}, Vector3::Right()), enter)); // parallel
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0.0f, 6.0f, 0.0f}, Vector3::Up()), enter)); // behind
    // A miss still writes enter, so callers must go by the return value and not by the number.
    EXPECT_FLOAT_EQ(enter, -5.0f);

    // The normal is the cross product of the edges to the second and third points; swapping those
    // two would turn it downwards.
    Plane fromPoints(Vector3::Zero(), Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(Near(fromPoints.normal, Vector3::Up()));
}
