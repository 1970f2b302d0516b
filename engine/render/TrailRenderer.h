#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Renderer.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace engine
{

// One point of a trail. Derived trails add their own data per point.
class TrailPoint
{
public:
    TrailPoint() = default;
    explicit TrailPoint(Vector3 aForwardDirection)
        : forwardDirection(aForwardDirection)
    {
    }
    virtual ~TrailPoint() = default;

    Vector3 forwardDirection;
    Vector3 position;
    float opacity = 1.0f;
    float colorFactor = 1.0f;
    // Order of laying within its trail, from 0.
    int pointNumber = 0;
    float timeActive = 0.0f;
    // Distance along the trail from its first point, m.
    float distance = 0.0f;
};

// A trail's look: how long a point lives, its width and colour over its life, and the
// direction the ribbon is laid across when it should not face the camera.
struct TrailRendererData
{
    ENGINE_RECORD(TrailRendererData)

    Ref<Material> trailMaterial;
    // Seconds a point lives.
    float lifeTime = 1.0f;
    bool usingSizeCurve = false;
    float simpleSizeOverLifeStart = 1.0f;
    float simpleSizeOverLifeEnd = 0.0f;
    AnimationCurve sizeOverLife;
    Color simpleColorOverLifeStart = Color::White();
    Color simpleColorOverLifeEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    bool useForwardOverride = false;
    Vector3 forwardOverride = Vector3::Up();
    // Multiplies the alpha of the whole trail.
    float opacity = 1.0f;
};

// A ribbon behind a moving object, kept as ageing points (headless no mesh is built).
// While emitting, the active trail holds up to GetMaxNumberOfPoints() points in a ring
// (newest last; the oldest drops out when full); the standard trail lays a point each
// time the object has moved minVertexDistance from the newest one. When emission stops
// the active trail fades: its points age out over their lifetime and it is dropped.
// The emit flag is the owner's wish; the emitting state follows it at the next update
// and calls OnStartEmit / OnStopEmit when it changes.
class TrailRenderer : public Renderer
{
    ENGINE_CLASS(TrailRenderer)

public:
    using Points = std::deque<std::unique_ptr<TrailPoint>>;

    TrailRenderer() = default;
    ~TrailRenderer() override;

    void Update() override;
    void LateUpdate() override;

    bool IsEmitting() const { return m_emitting; }
    // The active trail's points, oldest first (empty when not emitting).
    const Points& ActivePoints() const { return m_activeTrail; }
    std::size_t FadingTrailCount() const { return m_fadingTrails.size(); }
    // Points laid since creation, over every trail.
    int PointsLaid() const { return m_pointsLaid; }

    float GetOpacity() const { return trailData.opacity; }
    void SetOpacity(float aOpacity) { trailData.opacity = aOpacity; }

    // Shifts every point (a floating origin moved); derived trails follow in OnTranslate.
    void Translate(Vector3 aOffset);

    // The colour and width at a point, as the ribbon would draw them.
    virtual Color GetPointColor(const TrailPoint& aPoint) const;
    virtual float GetVertWidth(const TrailPoint& aPoint) const;

    TrailRendererData trailData;
    bool emit = true;
    float minVertexDistance = 0.1f;
    int maxNumberOfPoints = 50;

protected:
    virtual void OnStartEmit() {}
    virtual void OnStopEmit() {}
    virtual void OnTranslate(Vector3 /*aOffset*/) {}
    virtual int GetMaxNumberOfPoints() const { return maxNumberOfPoints; }
    // Drops every trail and starts over.
    virtual void Reset();
    virtual void AddPoint(std::unique_ptr<TrailPoint> aPoint, Vector3 aPosition);
    virtual void InitialiseNewPoint(TrailPoint& /*aPoint*/) {}

    // The emitting state follows the emit flag.
    void UpdateEmitState();
    // Ages every point and drops the expired ones and the empty fading trails.
    void UpdateTrails(float aDeltaTime);
    void MoveNewestPoint(Vector3 aPosition);
    TrailPoint* NewestPoint() const;

private:
    void AgeTrail(Points& aTrail, float aDeltaTime);

    bool m_emitting = false;
    Points m_activeTrail;
    std::vector<Points> m_fadingTrails;
    int m_pointsLaid = 0;
};

} // namespace engine
