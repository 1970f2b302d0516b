#pragma once

#include "engine/core/CastCache.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/TrailRenderer.h"

#include <memory>

class SnowboardLevelInfo;

namespace Tq_GameplayFramework
{
class TqLevelInfo;
}

// A point of the board's track: its own width and the sun's direction across the ribbon,
// encoded 0..1 per axis for the trail shader's vertex colour.
class SnowTrailPoint : public engine::TrailPoint
{
public:
    SnowTrailPoint(float aWidth, engine::Vector3 aNormal)
        : engine::TrailPoint(aNormal)
        , PointWidth(aWidth)
    {
    }

    float PointWidth = 0.0f;
    engine::Vector3 LocalSunDirection;
};

// The board's track in the snow, a ribbon laid flat on the ground. Its owner writes the
// width every frame; each point keeps the width it was laid with. A point is laid each
// MinVertexDistance of travel and the head is dragged along in between. At particle
// quality Low and below the trail lives half as long.
class SnowTrail : public engine::TrailRenderer
{
    ENGINE_CLASS(SnowTrail)

public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateWidth(float aWidth) { _currentWidth = aWidth; }
    // The newest point of the active trail, or zero without one.
    engine::Vector3 GetLastPointPosition() const;

    engine::Color GetPointColor(const engine::TrailPoint& aPoint) const override;
    float GetVertWidth(const engine::TrailPoint& aPoint) const override;

    float MinVertexDistance = DEFAULT_MIN_VERTEX_DISTANCE;
    int MaxNumberOfPoints = 50;
    float _currentWidth = 1.0f;

protected:
    void OnStartEmit() override;
    void OnTranslate(engine::Vector3 aOffset) override;
    int GetMaxNumberOfPoints() const override { return MaxNumberOfPoints; }
    void Reset() override;
    void AddPoint(std::unique_ptr<engine::TrailPoint> aPoint, engine::Vector3 aPosition) override;

private:
    static constexpr float DEFAULT_MIN_VERTEX_DISTANCE = 0.1f;

    engine::Vector3 _lastPosition;
    float _distanceMoved = 0.0f;
    // The level's sun is read for each point laid.
    CastCache<SnowboardLevelInfo> m_levelCast;
};
