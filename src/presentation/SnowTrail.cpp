/*
 * Lays a trail whose points carry their own width and an encoded sun direction. Update measures
 * the distance travelled and either lays a new point or drags the newest one along. AddPoint fills
 * in the sun direction before the base class takes the point, and the colour and width getters
 * read the stored values back. The last position is reseeded when emission starts and shifted with
 * the trail, so that only real travel counts.
 */
#include "presentation/SnowTrail.h"

#include "engine/math/Quaternion.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"
#include "rules/SnowboardLevelInfo.h"

ENGINE_REGISTER_CLASS(SnowTrail);

namespace
{

using engine::Vector3;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

// Maps a unit horizontal direction from -1..1 to 0..1 in x and z.
constexpr Vector3 SUN_ENCODING_CENTRE = Vector3(0.5f, 0.0f, 0.5f);
constexpr float SUN_ENCODING_SCALE = 0.5f;

} // namespace

const engine::ClassInfo& SnowTrail::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowTrail, engine::TrailRenderer>("Tq_SnowboardGame.SnowTrail")
            .Field("MinVertexDistance", &SnowTrail::MinVertexDistance)
            .Field("MaxNumberOfPoints", &SnowTrail::MaxNumberOfPoints)
            .NonSerialized("_currentWidth", &SnowTrail::_currentWidth)
            .Build();
    return info;
}

void SnowTrail::Awake()
{
    if (TqQualitySettings::ParticleQuality() <= eQualityLevel::Low)
    {
        trailData.lifeTime *= 0.5f;
    }
}

void SnowTrail::Start()
{
    _lastPosition = GetTransform().GetPosition();
    emit = false;
    trailData.usingSizeCurve = false;
    trailData.useForwardOverride = true;
}

void SnowTrail::Update()
{
    if (IsEmitting())
    {
        const Vector3 position = GetTransform().GetPosition();
        _distanceMoved += Vector3::Distance(position, _lastPosition);
        // With a spacing of 0.1 and steps of 0.04, the sums 0.04 and 0.08 drag the head and 0.12
        // lays a point; the surplus 0.02 is dropped. The test against zero keeps a resting board
        // from laying a point every frame when the spacing is 0.
        if (_distanceMoved != 0.0f && _distanceMoved >= MinVertexDistance)
        {
            AddPoint(std::make_unique<SnowTrailPoint>(_currentWidth, trailData.forwardOverride), position);
            _distanceMoved = 0.0f;
        }
        else
        {
            MoveNewestPoint(position);
        }
        _lastPosition = position;
    }
    UpdateEmitState();
}

Vector3 SnowTrail::GetLastPointPosition() const
{
    const engine::TrailPoint* newest = NewestPoint();
    return newest != nullptr ? newest->position : Vector3::Zero();
}

engine::Color SnowTrail::GetPointColor(const engine::TrailPoint& aPoint) const
{
    engine::Color color = TrailRenderer::GetPointColor(aPoint);
    // A point of another type keeps the base colour. Alpha stays as the base class computed it.
    if (const auto* point = dynamic_cast<const SnowTrailPoint*>(&aPoint))
    {
        color.r = point->LocalSunDirection.x;
        color.g = point->LocalSunDirection.y;
        color.b = point->LocalSunDirection.z;
    }
    return color;
}

float SnowTrail::GetVertWidth(const engine::TrailPoint& aPoint) const
{
    if (const auto* point = dynamic_cast<const SnowTrailPoint*>(&aPoint))
    {
        return point->PointWidth;
    }
    return TrailRenderer::GetVertWidth(aPoint);
}

void SnowTrail::OnStartEmit()
{
    // Without this, ground covered while the trail was off would count as travel in the first
    // emitting frame.
    _lastPosition = GetTransform().GetPosition();
    _distanceMoved = 0.0f;
}

void SnowTrail::OnTranslate(Vector3 aOffset)
{
    // Moves the reference along with the trail, so the shift is not mistaken for travel.
    _lastPosition += aOffset;
}

void SnowTrail::Reset()
{
    TrailRenderer::Reset();
    MinVertexDistance = DEFAULT_MIN_VERTEX_DISTANCE;
}

void SnowTrail::AddPoint(std::unique_ptr<engine::TrailPoint> aPoint, Vector3 aPosition)
{
    auto* point = dynamic_cast<SnowTrailPoint*>(aPoint.get());
    // Read before the base class adds the new point, so this is still the previous one.
    const engine::TrailPoint* newest = NewestPoint();
    const SnowboardLevelInfo* level = m_levelCast(Tq_GameplayFramework::TqLevelInfo::Instance());
    // The sun can only be expressed along a stretch between two points. The first point, or one
    // following a point at exactly zero, keeps its initial value.
    if (point != nullptr && newest != nullptr && newest->position != Vector3::Zero() && level != nullptr)
    {
        const engine::Quaternion across =
            engine::Quaternion::LookRotation(aPosition - newest->position, point->forwardDirection);
        const Vector3 sun = across * level->lightingInfo.SunDirection();
        // A turned sun of (0.6, y, 0.8) becomes (-0.6, 0, 0.8) and is stored as (0.2, 0, 0.9).
        // Height is dropped before normalising, so only the heading counts.
        point->LocalSunDirection = Vector3(-sun.x, 0.0f, sun.z).Normalized() * SUN_ENCODING_SCALE + SUN_ENCODING_CENTRE;
    }
    TrailRenderer::AddPoint(std::move(aPoint), aPosition);
}
