/*
 * Lays points behind a moving object, ages them and drops them when their life is over. Update
 * first brings the emitting state in line with the emit flag, then may add a point; LateUpdate
 * ages the active trail and the fading ones. Stopping emission moves the active trail into the
 * fading list, where it can only shrink. Points are owned by their trail and stored oldest first,
 * an order that both the capacity limit and the expiry rely on.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

ENGINE_REGISTER_CLASS(TrailRenderer);

const ClassInfo& TrailRendererData::StaticClass()
{
    static const ClassInfo info = ClassBuilder<TrailRendererData>("Engine.TrailRendererData")
                                      .Field("trailMaterial", &TrailRendererData::trailMaterial)
                                      .Field("lifeTime", &TrailRendererData::lifeTime)
                                      .Field("usingSizeCurve", &TrailRendererData::usingSizeCurve)
                                      .Field("simpleSizeOverLifeStart", &TrailRendererData::simpleSizeOverLifeStart)
                                      .Field("simpleSizeOverLifeEnd", &TrailRendererData::simpleSizeOverLifeEnd)
                                      .Field("sizeOverLife", &TrailRendererData::sizeOverLife)
                                      .Field("simpleColorOverLifeStart", &TrailRendererData::simpleColorOverLifeStart)
                                      .Field("simpleColorOverLifeEnd", &TrailRendererData::simpleColorOverLifeEnd)
                                      .Field("useForwardOverride", &TrailRendererData::useForwardOverride)
                                      .Field("forwardOverride", &TrailRendererData::forwardOverride)
                                      .Field("opacity", &TrailRendererData::opacity)
                                      .Build();
    return info;
}

const ClassInfo& TrailRenderer::StaticClass()
{
    static const ClassInfo info = ClassBuilder<TrailRenderer, Renderer>("Engine.TrailRenderer")
                                      .Field("trailData", &TrailRenderer::trailData)
                                      .Field("emit", &TrailRenderer::emit)
                                      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
                                      .Field("maxNumberOfPoints", &TrailRenderer::maxNumberOfPoints)
                                      .Build();
    return info;
}

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Update()
{
    // Runs before the test below, so a trail switched on this frame can lay its first point in
    // this same update.
    UpdateEmitState();
    if (!m_emitting)
    {
        return;
    }
    const Vector3 position = GetTransform().GetPosition();
    const TrailPoint* newest = NewestPoint();
    // An empty trail gets a point at once. After that, with the default spacing of 0.1, an object
    // 0.06 from the newest point adds nothing and one at 0.12 adds a single point, however far it
    // jumped.
    if (newest == nullptr || Vector3::Distance(newest->position, position) >= minVertexDistance)
    {
        AddPoint(std::make_unique<TrailPoint>(trailData.forwardOverride), position);
    }
}

void TrailRenderer::LateUpdate()
{
    UpdateTrails(Time::DeltaTime());
}

void TrailRenderer::UpdateEmitState()
{
    if (emit == m_emitting)
    {
        return;
    }
    // Set before the hooks run: AddPoint refuses points while this is false, so an OnStartEmit
    // override can already lay one.
    m_emitting = emit;
    if (m_emitting)
    {
        OnStartEmit();
        return;
    }
    // An empty active trail is not queued, so it never counts as a fading trail.
    if (!m_activeTrail.empty())
    {
        m_fadingTrails.push_back(std::move(m_activeTrail));
        // A moved-from deque is valid but its content is unspecified; clearing it guarantees that
        // the next emission starts from an empty trail, with numbering from 0.
        m_activeTrail.clear();
    }
    // Called after the hand-over, so an override finds no active points and NewestPoint returns
    // null.
    OnStopEmit();
}

// Moves fading trails as well as the active one. Every point gets the same offset, so the spacing
// between points and their stored distances remain valid.
void TrailRenderer::Translate(Vector3 aOffset)
{
    for (const auto& point : m_activeTrail)
    {
        point->position += aOffset;
    }
    for (Points& trail : m_fadingTrails)
    {
        for (const auto& point : trail)
        {
            point->position += aOffset;
        }
    }
    OnTranslate(aOffset);
}

Color TrailRenderer::GetPointColor(const TrailPoint& aPoint) const
{
    // Age as a share of the lifetime, held to 0..1: 0.5 s of a 2 s life gives 0.25. A lifetime of
    // zero or less counts as the end of life and avoids the division.
    const float life = trailData.lifeTime > 0.0f ? Mathf::Clamp01(aPoint.timeActive / trailData.lifeTime) : 1.0f;
    Color color = Color::Lerp(trailData.simpleColorOverLifeStart, trailData.simpleColorOverLifeEnd, life);
    // Point and trail opacity both scale the faded alpha. With the default colours at life 0.25
    // alpha is 0.75, and a trail opacity of 0.5 makes it 0.375.
    color.a *= aPoint.opacity * trailData.opacity;
    return color;
}

float TrailRenderer::GetVertWidth(const TrailPoint& aPoint) const
{
    const float life = trailData.lifeTime > 0.0f ? Mathf::Clamp01(aPoint.timeActive / trailData.lifeTime) : 1.0f;
    if (trailData.usingSizeCurve)
    {
        // The curve is sampled by share of life, 0 to 1, not by seconds.
        return trailData.sizeOverLife.Evaluate(life);
    }
    return Mathf::Lerp(trailData.simpleSizeOverLifeStart, trailData.simpleSizeOverLifeEnd, life);
}

// Leaves the emitting state and the count of points laid as they are. An emitting trail therefore
// carries on without a new OnStartEmit, and its next point is number 0 at distance 0.
void TrailRenderer::Reset()
{
    m_activeTrail.clear();
    m_fadingTrails.clear();
}

void TrailRenderer::AddPoint(std::unique_ptr<TrailPoint> aPoint, Vector3 aPosition)
{
    // The point was passed by ownership, so a refused one is destroyed here.
    if (!m_emitting)
    {
        return;
    }
    const TrailPoint* newest = NewestPoint();
    aPoint->position = aPosition;
    // Number and distance are taken from the newest point before the trimming below. At a capacity
    // of 1 the loop deletes that very point, and the pointer must not be used afterwards.
    aPoint->pointNumber = newest != nullptr ? newest->pointNumber + 1 : 0;
    aPoint->distance = newest != nullptr ? newest->distance + Vector3::Distance(newest->position, aPosition) : 0.0f;
    // The hook sees position, number and distance already filled in, but the point is not yet in
    // the trail.
    InitialiseNewPoint(*aPoint);
    // At least 1, because a negative limit would become a huge unsigned capacity and zero would
    // keep the loop below going on an empty trail.
    const std::size_t capacity = static_cast<std::size_t>(std::max(1, GetMaxNumberOfPoints()));
    // A loop rather than a single pop, since the limit may have been lowered: with 50 points and a
    // new limit of 10, 41 go before the new one is added.
    while (m_activeTrail.size() >= capacity)
    {
        m_activeTrail.pop_front();
    }
    m_activeTrail.push_back(std::move(aPoint));
    ++m_pointsLaid;
}

void TrailRenderer::UpdateTrails(float aDeltaTime)
{
    AgeTrail(m_activeTrail, aDeltaTime);
    for (Points& trail : m_fadingTrails)
    {
        AgeTrail(trail, aDeltaTime);
    }
    // Emptied trails are removed after the loop, as erasing inside it would invalidate the
    // iteration.
    std::erase_if(m_fadingTrails, [](const Points& aTrail) { return aTrail.empty(); });
}

void TrailRenderer::AgeTrail(Points& aTrail, float aDeltaTime)
{
    // Ageing is the same for every kind of point: no per-point virtual call.
    for (const auto& point : aTrail)
    {
        point->timeActive += aDeltaTime;
    }
    // The newest point of an emitting trail is its head and stays.
    while (!aTrail.empty() && aTrail.front()->timeActive > trailData.lifeTime &&
           (&aTrail != &m_activeTrail || aTrail.size() > 1))
    {
        aTrail.pop_front();
    }
}

// Changes the position only; the point keeps its number, age and stored distance. Does nothing
// when there is no active point.
void TrailRenderer::MoveNewestPoint(Vector3 aPosition)
{
    if (TrailPoint* newest = NewestPoint())
    {
        newest->position = aPosition;
    }
}

// The trail keeps ownership, so the pointer is good only until that point is dropped.
TrailPoint* TrailRenderer::NewestPoint() const
{
    return m_activeTrail.empty() ? nullptr : m_activeTrail.back().get();
}

} // namespace engine
