/*
 * Generates the meshes of the track's obstacles and checks their extreme points against the sizes
 * asked for, without building a scene. Each shape is asserted usable before its vertices are read,
 * because searching an empty mesh for its highest point would dereference the end iterator. Sizes
 * of zero, NaN or infinity must give an unusable mesh.
 */
#include "tools/TrackGeometry.h"

#include "tools/TrackCentreLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using engine::Vector3;

constexpr float TOLERANCE = 0.01f;

Vector3 Highest(const TrackMesh& aMesh)
{
    return *std::max_element(aMesh.vertices.begin(), aMesh.vertices.end(),
                             [](Vector3 a, Vector3 b) { return a.y < b.y; });
}
} // namespace

TEST(TrackGeometry, KickerAndRollerRiseToTheirHeightAndCloseBelowTheSnow)
{
    const TrackMesh kicker = TrackGeometry::Kicker(8.0f, 6.0f, 2.0f);
    ASSERT_TRUE(kicker.IsUsable());
    EXPECT_NEAR(Highest(kicker).y, 2.0f, TOLERANCE);
    // The highest point lies at the far end, z = 8, so the ramp rises along +z up to its lip.
    EXPECT_NEAR(Highest(kicker).z, 8.0f, TOLERANCE);
    const TrackMesh roller = TrackGeometry::Roller(10.0f, 20.0f, 1.0f);
    ASSERT_TRUE(roller.IsUsable());
    EXPECT_NEAR(Highest(roller).y, 1.0f, 0.1f);
    for (const TrackMesh* mesh : {&kicker, &roller})
    {
        // Both shapes must reach below y = 0, their snow level, so that no open edge shows at the
        // base.
        EXPECT_LT(std::min_element(mesh->vertices.begin(), mesh->vertices.end(),
                                   [](Vector3 a, Vector3 b) { return a.y < b.y; })
                      ->y,
                  0.0f);
    }
}

TEST(TrackGeometry, ShapesWithoutSizeOrWithNonFiniteSizeAreNotUsable)
{
    EXPECT_FALSE(TrackGeometry::Kicker(8.0f, 6.0f, 0.0f).IsUsable());
    EXPECT_FALSE(TrackGeometry::Kicker(8.0f, std::nanf(""), 2.0f).IsUsable());
    // An infinite radius must also come back at all, so the size has to be checked before it can
    // drive a loop or an allocation.
    EXPECT_FALSE(TrackGeometry::Loop(INFINITY, 4.0f).IsUsable());
    EXPECT_FALSE(TrackMesh().IsUsable());
}

TEST(TrackGeometry, HalfpipeWallCurvesUpFromTheBedEdgeToVertAndDeck)
{
    TrackSlope slope;
    slope.step = 10.0f;
    slope.sections = {{100.0f, 0.0f, 0.0f, 0.0f, 16.0f}};
    const TrackCentreLine line(slope);
    const TrackMesh wall = TrackGeometry::HalfpipeWall(line, 10.0f, 90.0f, 5.0f, 0.5f, 3.0f, 1.0f);
    ASSERT_TRUE(wall.IsUsable());
    const auto [low, high] =
        std::minmax_element(wall.vertices.begin(), wall.vertices.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; });
    // The bed is 16 m wide, so the wall starts at x = 8. Radius 5 and deck 3 carry it out to 16,
    // and radius 5 plus vert 0.5 lift it to 5.5.
    EXPECT_NEAR(low->x, 8.0f, TOLERANCE);
    EXPECT_NEAR(high->x, 8.0f + 5.0f + 3.0f, TOLERANCE);
    EXPECT_NEAR(Highest(wall).y, 5.5f, TOLERANCE);
}

TEST(TrackGeometry, LoopIsACircleOfItsRadiusWhoseExitRunsBesideItsEntry)
{
    const TrackMesh loop = TrackGeometry::Loop(6.0f, 4.0f);
    ASSERT_TRUE(loop.IsUsable());
    for (const Vector3& vertex : loop.vertices)
    {
        // The circle is centred on the mesh origin, so its lowest point is at y = -6, not at 0.
        EXPECT_NEAR(std::hypot(vertex.y, vertex.z), 6.0f, TOLERANCE);
    }
    // Relies on vertex order: the first two vertices are the entry edge and the last two the exit
    // edge.
    const float entry = (loop.vertices[0].x + loop.vertices[1].x) * 0.5f;
    const float exit = (loop.vertices[loop.vertices.size() - 2].x + loop.vertices.back().x) * 0.5f;
    EXPECT_NEAR(exit - entry, TrackGeometry::LoopShift(4.0f), TOLERANCE);
    // The band is 4 m wide, so a shift of more than 4 keeps the exit clear of the entry.
    EXPECT_GT(TrackGeometry::LoopShift(4.0f), 4.0f);
}
