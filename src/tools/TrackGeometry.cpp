#include "tools/TrackGeometry.h"

#include "engine/math/Mathf.h"

#include "tools/TrackCentreLine.h"

#include <cmath>

namespace
{
// Pieces of the curved faces; coarse on purpose, so whole tracks stay cheap to collide,
// except the pipe walls: a coarse arc turns the rider off the vertical at its lip.
constexpr int KICKER_STEPS = 4;
constexpr int ROLLER_STEPS = 6;
constexpr int PIPE_ARC_STEPS = 12;
constexpr int LOOP_STEPS = 16;
// Shapes reach this far below the snow, so that a coarse slope never shows a gap, m.
constexpr float SINK = 0.3f;
// A loop's exit lies this many widths beside its entry.
constexpr float LOOP_SHIFT_WIDTHS = 1.2f;
// Triangles smaller than this (m²) count as degenerate.
constexpr float MIN_TRIANGLE_AREA = 1e-6f;
} // namespace

int TrackMesh::AddVertex(engine::Vector3 aVertex)
{
    vertices.push_back(aVertex);
    return static_cast<int>(vertices.size()) - 1;
}

void TrackMesh::AddQuad(int a, int b, int c, int d)
{
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void TrackMesh::AddTriangle(int a, int b, int c)
{
    const engine::Vector3 corner = vertices[a];
    const engine::Vector3 cross = engine::Vector3::Cross(vertices[b] - corner, vertices[c] - corner);
    if (cross.Magnitude() * 0.5f > MIN_TRIANGLE_AREA)
    {
        triangles.insert(triangles.end(), {a, b, c});
    }
}

bool TrackMesh::IsUsable() const
{
    if (triangles.empty())
    {
        return false;
    }
    for (const engine::Vector3& vertex : vertices)
    {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z))
        {
            return false;
        }
    }
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        const engine::Vector3 a = vertices[triangles[i]];
        const engine::Vector3 cross =
            engine::Vector3::Cross(vertices[triangles[i + 1]] - a, vertices[triangles[i + 2]] - a);
        if (!(cross.Magnitude() * 0.5f > MIN_TRIANGLE_AREA))
        {
            return false;
        }
    }
    return true;
}

TrackMesh TrackGeometry::Slope(const TrackCentreLine& aLine)
{
    TrackMesh mesh;
    const std::size_t columns = aLine.ColumnCount();
    for (const TrackCentreLine::Sample& sample : aLine.Samples())
    {
        for (std::size_t c = 0; c < columns; ++c)
        {
            mesh.AddVertex(aLine.ColumnPoint(sample, c));
        }
    }
    const int width = static_cast<int>(columns);
    for (int row = 0; row + 1 < static_cast<int>(aLine.Samples().size()); ++row)
    {
        for (int c = 0; c + 1 < width; ++c)
        {
            const int here = row * width + c;
            const int next = here + width;
            mesh.AddQuad(here, next, next + 1, here + 1);
        }
    }
    return mesh;
}

// A circular ramp leaving the snow flat and rising to the lip: with the arc's angle a,
// length = r sin a and height = r (1 - cos a), so tan(a / 2) = height / length.
TrackMesh TrackGeometry::Kicker(float aLength, float aWidth, float aHeight)
{
    const float angle = 2.0f * std::atan(aHeight / aLength);
    const float radius = aLength / std::sin(angle);
    std::vector<engine::Vector3> profile = {{0.0f, -SINK, -SINK}};
    for (int i = 0; i <= KICKER_STEPS; ++i)
    {
        const float a = angle * static_cast<float>(i) / static_cast<float>(KICKER_STEPS);
        profile.push_back({0.0f, radius * (1.0f - std::cos(a)), radius * std::sin(a)});
    }
    return Extrude(profile, aWidth);
}

TrackMesh TrackGeometry::Roller(float aLength, float aWidth, float aHeight)
{
    std::vector<engine::Vector3> profile;
    for (int i = 0; i <= ROLLER_STEPS; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(ROLLER_STEPS);
        const float rise = std::sin(engine::Mathf::PI() * t);
        // Both ends start under the snow so the hump rises out of it.
        profile.push_back({0.0f, aHeight * rise * rise - SINK * (1.0f - rise), aLength * t});
    }
    return Extrude(profile, aWidth);
}

// The profile is the top edge as a graph over z, (0, y, z) points in order; the solid
// below it reaches down to the sunk base. Side faces are vertical strips under each piece
// of the profile, so any profile shape closes; zero-area corners are left out.
TrackMesh TrackGeometry::Extrude(const std::vector<engine::Vector3>& aProfile, float aWidth)
{
    TrackMesh mesh;
    const float half = aWidth * 0.5f;
    const int count = static_cast<int>(aProfile.size());
    // Per profile point: top left, top right, base left, base right.
    for (const engine::Vector3& point : aProfile)
    {
        mesh.AddVertex({-half, point.y, point.z});
        mesh.AddVertex({half, point.y, point.z});
        mesh.AddVertex({-half, -SINK, point.z});
        mesh.AddVertex({half, -SINK, point.z});
    }
    auto corner = [](int aPoint, int aCorner) { return 4 * aPoint + aCorner; };
    for (int i = 0; i + 1 < count; ++i)
    {
        mesh.AddQuad(corner(i, 0), corner(i + 1, 0), corner(i + 1, 1), corner(i, 1));
        for (const int side : {0, 1})
        {
            mesh.AddTriangle(corner(i, side), corner(i + 1, side), corner(i + 1, side + 2));
            mesh.AddTriangle(corner(i, side), corner(i + 1, side + 2), corner(i, side + 2));
        }
    }
    for (const int end : {0, count - 1})
    {
        mesh.AddTriangle(corner(end, 0), corner(end, 1), corner(end, 3));
        mesh.AddTriangle(corner(end, 0), corner(end, 3), corner(end, 2));
    }
    return mesh;
}

// Each row is the wall's cross-section at one distance: a quarter circle from the bed's
// edge up to vertical, the vertical part, then the deck, in the run's vertical plane.
TrackMesh TrackGeometry::HalfpipeWall(const TrackCentreLine& aLine, float aFrom, float aTo, float aRadius, float aVert,
                                      float aDeck, float aSide)
{
    TrackMesh mesh;
    const std::vector<float> rows = aLine.RowsBetween(aFrom, aTo);
    int perRow = 0;
    for (const float at : rows)
    {
        const TrackCentreLine::Sample sample = aLine.SampleAt(at);
        const engine::Vector3 edge = aLine.SurfacePoint(at, aSide * sample.width * 0.5f);
        const engine::Vector3 out = engine::Vector3::Cross(engine::Vector3::Up(), aLine.HeadingAt(at)) * aSide;
        std::vector<engine::Vector3> section;
        for (int i = 0; i <= PIPE_ARC_STEPS; ++i)
        {
            const float a = 0.5f * engine::Mathf::PI() * static_cast<float>(i) / static_cast<float>(PIPE_ARC_STEPS);
            section.push_back(edge + out * (aRadius * std::sin(a)) +
                              engine::Vector3::Up() * (aRadius * (1.0f - std::cos(a))));
        }
        if (aVert > 0.0f)
        {
            section.push_back(section.back() + engine::Vector3::Up() * aVert);
        }
        if (aDeck > 0.0f)
        {
            section.push_back(section.back() + out * aDeck);
        }
        for (const engine::Vector3& point : section)
        {
            mesh.AddVertex(point);
        }
        perRow = static_cast<int>(section.size());
    }
    for (int row = 0; row + 1 < static_cast<int>(rows.size()); ++row)
    {
        for (int i = 0; i + 1 < perRow; ++i)
        {
            const int here = row * perRow + i;
            mesh.AddQuad(here, here + perRow, here + perRow + 1, here + 1);
        }
    }
    return mesh;
}

TrackMesh TrackGeometry::HalfpipeGuide(const TrackCentreLine& aLine, float aFrom, float aTo, float aRadius, float aVert,
                                       float aHeight, float aSide)
{
    TrackMesh mesh;
    const std::vector<float> rows = aLine.RowsBetween(aFrom, aTo);
    for (const float at : rows)
    {
        const TrackCentreLine::Sample sample = aLine.SampleAt(at);
        const engine::Vector3 edge = aLine.SurfacePoint(at, aSide * sample.width * 0.5f);
        const engine::Vector3 out = engine::Vector3::Cross(engine::Vector3::Up(), aLine.HeadingAt(at)) * aSide;
        const engine::Vector3 lip = edge + out * aRadius + engine::Vector3::Up() * (aRadius + aVert);
        mesh.AddVertex(lip);
        mesh.AddVertex(lip + engine::Vector3::Up() * aHeight);
    }
    for (int row = 0; row + 1 < static_cast<int>(rows.size()); ++row)
    {
        const int here = row * 2;
        mesh.AddQuad(here, here + 2, here + 3, here + 1);
    }
    return mesh;
}

float TrackGeometry::LoopShift(float aWidth)
{
    return aWidth * LOOP_SHIFT_WIDTHS;
}

// A band bent round a vertical circle that drifts sideways as it turns, so its exit runs
// beside its entry: at angle a the band is at z = r sin a, y = -r cos a.
TrackMesh TrackGeometry::Loop(float aRadius, float aWidth)
{
    TrackMesh mesh;
    const float half = aWidth * 0.5f;
    const float shift = LoopShift(aWidth);
    for (int i = 0; i <= LOOP_STEPS; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(LOOP_STEPS);
        const float a = 2.0f * engine::Mathf::PI() * t;
        const float x = shift * t;
        mesh.AddVertex({x - half, -aRadius * std::cos(a), aRadius * std::sin(a)});
        mesh.AddVertex({x + half, -aRadius * std::cos(a), aRadius * std::sin(a)});
    }
    for (int i = 0; i < LOOP_STEPS; ++i)
    {
        mesh.AddQuad(2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
    }
    return mesh;
}
