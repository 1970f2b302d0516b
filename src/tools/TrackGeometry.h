#pragma once

#include "engine/math/Vector3.h"

#include <vector>

class TrackCentreLine;

// A triangle mesh as a mesh collider takes it: vertices and three indices per triangle.
struct TrackMesh
{
    int AddVertex(engine::Vector3 aVertex);
    // Two triangles over the corners a, b, c, d in turn.
    void AddQuad(int a, int b, int c, int d);
    // Left out when it has no area.
    void AddTriangle(int a, int b, int c);
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // False when a vertex is not finite or a triangle has no area.
    bool IsUsable() const;

    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
};

// The shapes of a track's ridden surfaces. Slope and halfpipe walls are in world space;
// kickers, rollers and loops in their own frame: x across, y up, z downhill, with the
// origin where the shape meets the snow (a loop: at the centre of its circle).
class TrackGeometry
{
public:
    static TrackMesh Slope(const TrackCentreLine& aLine);
    static TrackMesh Kicker(float aLength, float aWidth, float aHeight);
    static TrackMesh Roller(float aLength, float aWidth, float aHeight);
    // aSide is -1 for the left wall and +1 for the right one.
    static TrackMesh HalfpipeWall(const TrackCentreLine& aLine, float aFrom, float aTo, float aRadius, float aVert,
                                  float aDeck, float aSide);
    // An upright band over a halfpipe wall's lip, in the wall's plane and aHeight tall, where
    // the in-air guide finds the wall for a rider flying above the lip.
    static TrackMesh HalfpipeGuide(const TrackCentreLine& aLine, float aFrom, float aTo, float aRadius, float aVert,
                                   float aHeight, float aSide);
    static TrackMesh Loop(float aRadius, float aWidth);
    // How far a loop's exit lies beside its entry.
    static float LoopShift(float aWidth);

private:
    // A solid of constant cross-section under a profile of (0, y, z) points, over the width.
    static TrackMesh Extrude(const std::vector<engine::Vector3>& aProfile, float aWidth);
};
