/*
 * Turns a slope's sections into sampled rows along a centre line and answers questions about the
 * snow's surface from them. The constructor lays out the cross-section columns, adds samples
 * section by section, each going on from the last sample before it, and then boxes the finished
 * line into spans. Questions about a place blend the two rows around its along distance; AtOf goes
 * the other way, from a world point to an along distance, and uses the spans to narrow its search.
 * Later only FlattenBerms changes samples, and it touches berm heights alone, so the spans stay
 * valid.
 */
#include "tools/TrackCentreLine.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace
{
// Rows closer than this to a range's end are left out, so no row has zero length, m.
constexpr float MIN_ROW_SPACING = 0.1f;
// Half the distance used to take the surface's slope by differences, m.
constexpr float FRAME_DELTA = 0.5f;
// Segments per span of the nearest-point search.
constexpr std::size_t SPAN_SEGMENTS = 8;
// A segment's computed distance may come out below its span box's by rounding: a few
// float steps of the coordinates' size. Spans are skipped only beyond this slack, so the
// search finds what a walk over every segment finds, bit for bit.
constexpr float SPAN_SLACK_RELATIVE = 1e-4f;
constexpr float SPAN_SLACK_ABSOLUTE = 1e-3f;

// Heading 0 gives +z and 90 gives +x, so the sine goes to x and the cosine to z. The result has
// unit length, which lets callers scale it by metres.
engine::Vector3 Horizontal(float aHeadingDegrees)
{
    const float radians = aHeadingDegrees * engine::Mathf::Deg2Rad();
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

engine::Vector3 RightOf(float aHeadingDegrees)
{
    return engine::Vector3::Cross(engine::Vector3::Up(), Horizontal(aHeadingDegrees));
}
} // namespace

// Needs at least one section, since the first sets the starting width and bank, and a step above
// zero, since AddSection divides by it. TrackDescription::Parse ensures both.
TrackCentreLine::TrackCentreLine(const TrackSlope& aSlope)
    : m_bermWidth(aSlope.bermWidth)
{
    const bool hasBerm = aSlope.bermWidth > 0.0f;
    std::vector<Column> right = {{1.0f, 0.0f, false}};
    if (hasBerm)
    {
        right.push_back({1.0f, aSlope.bermWidth, true});
    }
    if (aSlope.shoulder > 0.0f)
    {
        right.push_back({1.0f, aSlope.bermWidth + aSlope.shoulder, hasBerm});
    }
    // The left side is the right side mirrored and reversed, so columns run left to right. A 2 m
    // berm and a 5 m shoulder give extras 7, 2, 0 on the left and 0, 2, 7 on the right: six
    // columns.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
    {
        m_columns.push_back({-1.0f, it->extra, it->raised});
    }
    m_columns.insert(m_columns.end(), right.begin(), right.end());

    const TrackSection& first = aSlope.sections.front();
    m_samples.push_back(
        {0.0f, aSlope.origin, aSlope.heading, first.width, first.bank, hasBerm ? aSlope.bermHeight : 0.0f});
    for (const TrackSection& section : aSlope.sections)
    {
        AddSection(section, aSlope.step);
    }
    BuildSpans();
}

// Cuts the line into runs of eight segments: 20 segments give spans from 0, 8 and 16. SearchSpan
// works out a span's segments from its index alone, so both must cut the line the same way.
void TrackCentreLine::BuildSpans()
{
    const std::size_t segments = m_samples.size() - 1;
    for (std::size_t first = 0; first < segments; first += SPAN_SEGMENTS)
    {
        const std::size_t last = std::min(first + SPAN_SEGMENTS, segments);
        Span span{m_samples[first].centre.x, m_samples[first].centre.x, m_samples[first].centre.z,
                  m_samples[first].centre.z};
        for (std::size_t i = first + 1; i <= last; ++i)
        {
            const engine::Vector3& centre = m_samples[i].centre;
            span = {std::min(span.minX, centre.x), std::max(span.maxX, centre.x), std::min(span.minZ, centre.z),
                    std::max(span.maxZ, centre.z)};
        }
        m_spans.push_back(span);
    }
    for (const Sample& sample : m_samples)
    {
        m_reach = std::max({m_reach, std::fabs(sample.centre.x), std::fabs(sample.centre.z)});
    }
}

// Rounds the step count up, so the section ends on a sample and no step is longer than aStep: 25 m
// at a step of 10 m gives three steps of about 8.33 m. Width and bank blend evenly from the line's
// values before the section to the section's own.
void TrackCentreLine::AddSection(const TrackSection& aSection, float aStep)
{
    // A copy, as push_back below may move the samples while the blend needs the starting values
    // throughout.
    const Sample start = m_samples.back();
    const int steps = std::max(1, static_cast<int>(std::ceil(aSection.length / aStep)));
    const float stepLength = aSection.length / static_cast<float>(steps);
    // The step is measured horizontally, so the drop follows from the tangent: 10 m at 20 degrees
    // falls about 3.64 m. A positive gradient goes down.
    const float drop = stepLength * std::tan(aSection.gradient * engine::Mathf::Deg2Rad());
    const float turnPerStep = aSection.turn / static_cast<float>(steps);
    for (int i = 1; i <= steps; ++i)
    {
        const Sample& previous = m_samples.back();
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Sample next = previous;
        next.at = previous.at + stepLength;
        next.heading = previous.heading + turnPerStep;
        // The chord of each step runs along the heading halfway through the turn.
        const float chordHeading = previous.heading + turnPerStep * 0.5f;
        next.centre = previous.centre + Horizontal(chordHeading) * stepLength + engine::Vector3::Down() * drop;
        next.width = engine::Mathf::Lerp(start.width, aSection.width, t);
        next.bank = engine::Mathf::Lerp(start.bank, aSection.bank, t);
        m_samples.push_back(next);
    }
}

engine::Vector3 TrackCentreLine::ColumnPoint(const Sample& aSample, std::size_t aColumn) const
{
    const Column& column = m_columns[aColumn];
    return CrossPoint(aSample, column.side * (aSample.width * 0.5f + column.extra));
}

float TrackCentreLine::BermHalfWidth(float aAt) const
{
    return SampleAt(aAt).width * 0.5f + m_bermWidth;
}

// The profile is piecewise linear over the columns; beyond the outermost column it runs
// on flat. The bank then turns the profile about the centre.
engine::Vector3 TrackCentreLine::CrossPoint(const Sample& aSample, float aOffset) const
{
    const float halfWidth = aSample.width * 0.5f;
    float height = 0.0f;
    const float across = std::fabs(aOffset);
    float lastOffset = halfWidth;
    float lastHeight = 0.0f;
    // Only the right-hand columns are walked, from the bed's edge outwards; the left side shares
    // their heights through the absolute offset. With a 20 m bed and a berm 2 m wide and 1 m high,
    // offset 11 lies halfway up, at 0.5 m.
    for (const Column& column : m_columns)
    {
        if (column.side < 0.0f)
        {
            continue;
        }
        const float offset = halfWidth + column.extra;
        const float columnHeight = column.raised ? aSample.bermHeight : 0.0f;
        // The second test passes over a column that adds no width, such as the bed's edge, where
        // the division would be by zero.
        if (across <= offset && offset > lastOffset)
        {
            height = engine::Mathf::Lerp(lastHeight, columnHeight, (across - lastOffset) / (offset - lastOffset));
            break;
        }
        lastOffset = offset;
        lastHeight = columnHeight;
        height = columnHeight;
    }
    if (across <= halfWidth)
    {
        height = 0.0f;
    }
    const float bank = aSample.bank * engine::Mathf::Deg2Rad();
    // A positive bank lifts the right side: offset 10 at 5 degrees lies about 0.87 m above the
    // centre.
    const float u = aOffset * std::cos(bank) - height * std::sin(bank);
    const float v = aOffset * std::sin(bank) + height * std::cos(bank);
    return aSample.centre + RightOf(aSample.heading) * u + engine::Vector3::Up() * v;
}

// Clamps to a real segment at both ends. With samples at 0, 5 and 10, a distance of 5 gives
// segment 1, -1 gives 0 and 12 gives 1, so places off the line use the nearest end segment.
std::size_t TrackCentreLine::SegmentIndex(float aAt) const
{
    const auto after = std::upper_bound(m_samples.begin(), m_samples.end(), aAt,
                                        [](float aValue, const Sample& aSample) { return aValue < aSample.at; });
    const auto index = static_cast<std::size_t>(std::distance(m_samples.begin(), after));
    return std::clamp<std::size_t>(index, 1, m_samples.size() - 1) - 1;
}

TrackCentreLine::Sample TrackCentreLine::SampleAt(float aAt) const
{
    const std::size_t i = SegmentIndex(aAt);
    const Sample& a = m_samples[i];
    const Sample& b = m_samples[i + 1];
    const float t = (aAt - a.at) / (b.at - a.at);
    Sample sample;
    sample.at = aAt;
    sample.centre = engine::Vector3::LerpUnclamped(a.centre, b.centre, t);
    sample.heading = engine::Mathf::LerpUnclamped(a.heading, b.heading, t);
    sample.width = engine::Mathf::Lerp(a.width, b.width, t);
    sample.bank = engine::Mathf::Lerp(a.bank, b.bank, t);
    sample.bermHeight = engine::Mathf::Lerp(a.bermHeight, b.bermHeight, t);
    return sample;
}

engine::Vector3 TrackCentreLine::SurfacePoint(float aAt, float aOffset) const
{
    const std::size_t i = SegmentIndex(aAt);
    const Sample& a = m_samples[i];
    const Sample& b = m_samples[i + 1];
    const float t = (aAt - a.at) / (b.at - a.at);
    return engine::Vector3::LerpUnclamped(CrossPoint(a, aOffset), CrossPoint(b, aOffset), t);
}

TrackCentreLine::Frame TrackCentreLine::FrameAt(float aAt, float aOffset) const
{
    const float behind = std::max(0.0f, aAt - FRAME_DELTA);
    const float ahead = std::min(Length(), aAt + FRAME_DELTA);
    Frame frame;
    frame.point = SurfacePoint(aAt, aOffset);
    frame.forward = (SurfacePoint(ahead, aOffset) - SurfacePoint(behind, aOffset)).Normalized();
    frame.right = (SurfacePoint(aAt, aOffset + FRAME_DELTA) - SurfacePoint(aAt, aOffset - FRAME_DELTA)).Normalized();
    frame.up = engine::Vector3::Cross(frame.forward, frame.right).Normalized();
    return frame;
}

engine::Vector3 TrackCentreLine::HeadingAt(float aAt) const
{
    return Horizontal(SampleAt(aAt).heading);
}

// The span nearest the point gives a first answer; only spans whose boxes come within it
// can hold a nearer segment.
float TrackCentreLine::AtOf(engine::Vector3 aPoint) const
{
    const engine::Vector3 flat(aPoint.x, 0.0f, aPoint.z);
    Nearest nearest{engine::Mathf::Infinity(), m_samples.size(), 0.0f};
    if (m_spans.empty())
    {
        return nearest.at;
    }
    std::size_t closest = 0;
    float closestDistance = SpanDistance(m_spans[0], flat);
    for (std::size_t span = 1; span < m_spans.size(); ++span)
    {
        const float distance = SpanDistance(m_spans[span], flat);
        if (distance < closestDistance)
        {
            closest = span;
            closestDistance = distance;
        }
    }
    SearchSpan(closest, flat, nearest);
    const float slack = SPAN_SLACK_ABSOLUTE + SPAN_SLACK_RELATIVE * (m_reach + std::fabs(flat.x) + std::fabs(flat.z));
    for (std::size_t span = 0; span < m_spans.size(); ++span)
    {
        if (span != closest && !(SpanDistance(m_spans[span], flat) - slack > nearest.distance))
        {
            SearchSpan(span, flat, nearest);
        }
    }
    return nearest.at;
}

// Zero inside the box. For x from 5 to 9, a point at 3 is 2 m off and one at 7 is 0 m off.
float TrackCentreLine::SpanDistance(const Span& aSpan, engine::Vector3 aFlat) const
{
    const float dx = std::max({aSpan.minX - aFlat.x, 0.0f, aFlat.x - aSpan.maxX});
    const float dz = std::max({aSpan.minZ - aFlat.z, 0.0f, aFlat.z - aSpan.maxZ});
    return std::sqrt(dx * dx + dz * dz);
}

void TrackCentreLine::SearchSpan(std::size_t aSpan, engine::Vector3 aFlat, Nearest& aNearest) const
{
    const std::size_t first = aSpan * SPAN_SEGMENTS;
    const std::size_t end = std::min(first + SPAN_SEGMENTS, m_samples.size() - 1);
    for (std::size_t i = first; i < end; ++i)
    {
        const engine::Vector3 a(m_samples[i].centre.x, 0.0f, m_samples[i].centre.z);
        const engine::Vector3 b(m_samples[i + 1].centre.x, 0.0f, m_samples[i + 1].centre.z);
        const engine::Vector3 along = b - a;
        const float t = engine::Mathf::Clamp01(engine::Vector3::Dot(aFlat - a, along) / along.SqrMagnitude());
        const float distance = engine::Vector3::Distance(aFlat, a + along * t);
        // Neighbouring segments share a sample, so equal distances do occur, and spans are not
        // searched in order along the line. Comparing the index keeps the result independent of
        // the search order.
        if (distance < aNearest.distance || (distance == aNearest.distance && i < aNearest.segment))
        {
            aNearest = {distance, i, engine::Mathf::Lerp(m_samples[i].at, m_samples[i + 1].at, t)};
        }
    }
}

// Both ends are kept exactly as given: 10 to 20 with samples every 5 m gives 10, 15, 20, while a
// sample at 10.05 would be left out.
std::vector<float> TrackCentreLine::RowsBetween(float aFrom, float aTo) const
{
    std::vector<float> rows = {aFrom};
    for (const Sample& sample : m_samples)
    {
        if (sample.at > aFrom + MIN_ROW_SPACING && sample.at < aTo - MIN_ROW_SPACING)
        {
            rows.push_back(sample.at);
        }
    }
    rows.push_back(aTo);
    return rows;
}

// Samples at both limits are included. Only heights change: rows and columns stay, so the grid
// keeps its shape, and the berm fades out over the segment before the first flattened sample.
void TrackCentreLine::FlattenBerms(float aFrom, float aTo)
{
    for (Sample& sample : m_samples)
    {
        if (sample.at >= aFrom && sample.at <= aTo)
        {
            sample.bermHeight = 0.0f;
        }
    }
}
