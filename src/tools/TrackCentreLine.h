#pragma once

#include "engine/math/Vector3.h"

#include "tools/TrackDescription.h"

#include <vector>

// The slope's centre line sampled every step, and the snow's shape across it: where the
// surface is at a track place (at, offset) and which way it faces. The cross-section is
// a flat bed, a berm each side and a flat shoulder beyond, tilted by the bank; each
// sample's profile uses the same columns, so the mesh is a grid of samples by columns.
class TrackCentreLine
{
public:
    struct Sample
    {
        float at = 0.0f;
        engine::Vector3 centre;
        // Degrees from +z towards +x.
        float heading = 0.0f;
        float width = 0.0f;
        float bank = 0.0f;
        float bermHeight = 0.0f;
    };

    // The surface at a place: forward runs downhill along the snow, right across it and
    // up is the surface normal.
    struct Frame
    {
        engine::Vector3 point;
        engine::Vector3 forward;
        engine::Vector3 right;
        engine::Vector3 up;
    };

    TrackCentreLine() = default;
    explicit TrackCentreLine(const TrackSlope& aSlope);

    const std::vector<Sample>& Samples() const { return m_samples; }
    // Horizontal length of the centre line, m.
    float Length() const { return m_samples.empty() ? 0.0f : m_samples.back().at; }
    std::size_t ColumnCount() const { return m_columns.size(); }
    // World point of one profile column of a sample, left to right.
    engine::Vector3 ColumnPoint(const Sample& aSample, std::size_t aColumn) const;
    // From the centre to the top of the berm, m.
    float BermHalfWidth(float aAt) const;

    Sample SampleAt(float aAt) const;
    engine::Vector3 SurfacePoint(float aAt, float aOffset) const;
    Frame FrameAt(float aAt, float aOffset) const;
    // The run's heading as a horizontal unit vector.
    engine::Vector3 HeadingAt(float aAt) const;
    // The along distance of the centre-line point nearest to a world point (horizontally).
    float AtOf(engine::Vector3 aPoint) const;

    // Distances from aFrom to aTo through every sample between them: the rows of shapes
    // that follow the run.
    std::vector<float> RowsBetween(float aFrom, float aTo) const;

    // Lays the berms flat between two distances (a halfpipe's walls take their place).
    void FlattenBerms(float aFrom, float aTo);

private:
    struct Column
    {
        // -1 left, +1 right.
        float side;
        // Beyond the bed's edge, m.
        float extra;
        bool raised;
    };

    // The horizontal box around a run of consecutive segments' ends.
    struct Span
    {
        float minX;
        float maxX;
        float minZ;
        float maxZ;
    };

    // The best segment so far: ties go to the first, as a walk from the start finds them.
    struct Nearest
    {
        float distance;
        std::size_t segment;
        float at;
    };

    engine::Vector3 CrossPoint(const Sample& aSample, float aOffset) const;
    std::size_t SegmentIndex(float aAt) const;
    void AddSection(const TrackSection& aSection, float aStep);
    void BuildSpans();
    float SpanDistance(const Span& aSpan, engine::Vector3 aFlat) const;
    void SearchSpan(std::size_t aSpan, engine::Vector3 aFlat, Nearest& aNearest) const;

    std::vector<Sample> m_samples;
    std::vector<Column> m_columns;
    std::vector<Span> m_spans;
    // The largest horizontal coordinate of the line, for the rounding slack of the spans.
    float m_reach = 0.0f;
    float m_bermWidth = 0.0f;
};
