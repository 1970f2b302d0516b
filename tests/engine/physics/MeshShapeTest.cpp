#include "engine/physics/MeshShape.h"

#include "engine/physics/MeshRayWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

// The mesh shape's own search for the triangles a box overlaps must report what
// Bullet's does, in Bullet's order, with the same corner values.
namespace
{

struct Recorder final : btTriangleCallback
{
    std::vector<float> seen;

    void processTriangle(btVector3* aTriangle, int aPart, int aIndex) override
    {
        seen.insert(seen.end(), {static_cast<float>(aPart), static_cast<float>(aIndex)});
        for (int corner = 0; corner < 3; ++corner)
        {
            seen.insert(seen.end(), {aTriangle[corner].x(), aTriangle[corner].y(), aTriangle[corner].z()});
        }
    }
};

// A bumpy grid of GRID x GRID cells, two triangles each; with a bridge, a second sheet
// 3 above the middle third, so that some columns hold two layers.
struct Terrain
{
    static constexpr int GRID = 24;
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;

    explicit Terrain(bool aBridge = false)
    {
        for (int z = 0; z <= GRID; ++z)
        {
            for (int x = 0; x <= GRID; ++x)
            {
                vertices.emplace_back(1.5f * x, std::sin(0.7f * x) * std::cos(0.4f * z), 1.5f * z);
            }
        }
        for (int z = 0; z < GRID; ++z)
        {
            for (int x = 0; x < GRID; ++x)
            {
                const int a = z * (GRID + 1) + x;
                indices.insert(indices.end(), {a, a + GRID + 1, a + 1, a + 1, a + GRID + 1, a + GRID + 2});
            }
        }
        if (aBridge)
        {
            const int first = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(),
                            {{12.0f, 3.0f, 0.0f}, {24.0f, 3.5f, 0.0f}, {12.0f, 3.0f, 36.0f}, {24.0f, 2.5f, 36.0f}});
            indices.insert(indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
        }
        mesh = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(vertices.size()), &vertices[0][0], static_cast<int>(sizeof(btVector3)));
    }
};

} // namespace

TEST(MeshShape, ReportsBulletsTrianglesInBulletsOrder)
{
    Terrain ours;
    Terrain bullets;
    MeshShape shape(*ours.mesh, false);
    btBvhTriangleMeshShape reference(bullets.mesh.get(), true);
    const btVector3 scaling(1.0f, 2.0f, 0.5f);
    for (const bool scaled : {false, true})
    {
        if (scaled)
        {
            shape.setLocalScaling(scaling);
            reference.setLocalScaling(scaling);
        }
        int reported = 0;
        for (int i = 0; i < 60; ++i)
        {
            // Boxes of every size, some reaching past the mesh.
            const btVector3 centre(0.7f * i - 4.0f, std::sin(0.3f * i), 0.55f * i - 2.0f);
            const btVector3 half(0.1f + 0.13f * (i % 9), 0.2f + 0.5f * (i % 3), 0.05f + 0.21f * (i % 7));
            Recorder a;
            Recorder b;
            shape.processAllTriangles(&a, centre - half, centre + half);
            reference.processAllTriangles(&b, centre - half, centre + half);
            ASSERT_EQ(a.seen, b.seen) << "box " << i << (scaled ? " scaled" : "");
            reported += a.seen.empty() ? 0 : 1;
        }
        EXPECT_GT(reported, 20) << "many boxes meet the mesh";
    }
}

// The kept box follows every input of Bullet's: the pose, the mesh's scale and the margin.
TEST(MeshShape, KeptBoxFollowsPoseScaleAndMargin)
{
    Terrain ours;
    Terrain bullets;
    MeshShape shape(*ours.mesh, false);
    btBvhTriangleMeshShape reference(bullets.mesh.get(), true);
    const auto expectSame = [&](const btTransform& aPose, const char* aWhat) {
        btVector3 minA;
        btVector3 maxA;
        btVector3 minB;
        btVector3 maxB;
        shape.getAabb(aPose, minA, maxA);
        reference.getAabb(aPose, minB, maxB);
        EXPECT_EQ(minA, minB) << aWhat;
        EXPECT_EQ(maxA, maxB) << aWhat;
    };
    const btTransform still(btQuaternion(0.1f, 0.2f, 0.3f), btVector3(1.0f, 2.0f, 3.0f));
    expectSame(still, "first ask");
    expectSame(still, "asked again");
    expectSame(btTransform(btQuaternion(0.3f, 0.2f, 0.1f), btVector3(1.0f, 2.0f, 3.0f)), "a new pose");
    expectSame(still, "the first pose again");
    shape.setLocalScaling(btVector3(2.0f, 1.0f, 1.0f));
    reference.setLocalScaling(btVector3(2.0f, 1.0f, 1.0f));
    expectSame(still, "a new scale");
    shape.setMargin(0.2f);
    reference.setMargin(0.2f);
    expectSame(still, "a new margin");
}

// Queries narrow on the grid's axes test only a cell's leaves: every triangle Bullet's
// walks hand over must still come, in the same order, for rays, sweeps and boxes of any
// shape, over one layer and two.
TEST(MeshShape, CellsHandOverBulletsTriangles)
{
    Terrain ours(true);
    Terrain bullets(true);
    MeshShape shape(*ours.mesh, false);
    btBvhTriangleMeshShape reference(bullets.mesh.get(), true);
    std::mt19937 random(48);
    std::uniform_real_distribution<float> place(-2.0f, 38.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.0f, 1.0f);
    int answered = 0;
    int reported = 0;
    constexpr int CASES = 600;
    for (int i = 0; i < CASES; ++i)
    {
        const btVector3 from(place(random), 1.0f + 6.0f * size(random), place(random));
        // Mostly down and short, as the rider's probes go; some long, some slanting far.
        const float reach = i % 5 == 0 ? 40.0f * size(random) : 0.3f + 3.0f * size(random);
        const float slant = i % 7 == 0 ? 1.0f : 0.1f;
        const btVector3 to = from + btVector3(slant * unit(random), -1.0f, slant * unit(random)) * reach;
        const btVector3 extent = (i % 3 == 0 ? 0.0f : 0.6f * size(random)) * btVector3(1.0f, 1.0f, 1.0f);
        SCOPED_TRACE(testing::Message() << "case " << i);
        Recorder walked;
        Recorder bullet;
        ASSERT_TRUE(MeshRayWalk::PerformConvexcast(shape, walked, from, to, -extent, extent));
        reference.performConvexcast(&bullet, from, to, -extent, extent);
        ASSERT_EQ(walked.seen, bullet.seen);
        Recorder boxed;
        Recorder bulletBoxed;
        btVector3 low = from;
        btVector3 high = from;
        low.setMin(to);
        high.setMax(to);
        shape.processAllTriangles(&boxed, low - extent, high + extent);
        reference.processAllTriangles(&bulletBoxed, low - extent, high + extent);
        ASSERT_EQ(boxed.seen, bulletBoxed.seen);
        reported += walked.seen.empty() ? 0 : 1;

        unsigned short quantizedLow[3];
        unsigned short quantizedHigh[3];
        btOptimizedBvh& tree = *shape.getOptimizedBvh();
        tree.quantizeWithClamp(quantizedLow, low - extent, 0);
        tree.quantizeWithClamp(quantizedHigh, high + extent, 1);
        std::span<const int> leaves;
        answered += shape.Cells()->Candidates(quantizedLow, quantizedHigh, leaves) ? 1 : 0;
    }
    EXPECT_GT(answered, CASES / 2) << "most queries are answered by a cell";
    EXPECT_LT(answered, CASES) << "some are left to the walk";
    EXPECT_GT(reported, CASES / 3);
}
