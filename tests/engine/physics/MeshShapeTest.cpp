#include "engine/physics/MeshShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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

// A bumpy grid of GRID x GRID cells, two triangles each.
struct Terrain
{
    static constexpr int GRID = 24;
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;

    Terrain()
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
