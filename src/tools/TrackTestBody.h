#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{
class SceneObject;
class WheelCollider;
} // namespace engine

// The brain of the drop test's body: a box on one wheel that slides where gravity takes
// it. The box never turns by itself; each fixed step it is laid parallel to the snow under
// it, so the wheel's spring pushes along the surface normal as a rider's leg does. It
// notes the finish trigger and the out-of-bounds floor when it meets them.
class TrackTestBody : public engine::Component
{
    ENGINE_CLASS(TrackTestBody)

public:
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& aCollision) override;
    void OnTriggerEnter(engine::Collider& aOther) override;

    void SetFinish(engine::SceneObject* aFinish);
    void SetWheel(engine::WheelCollider* aWheel);
    // Below the box's base the probe for the snow starts, m.
    void SetProbeStart(float aDepth) { m_probeStart = aDepth; }

    bool HasReachedFinish() const { return m_reachedFinish; }
    bool IsOutOfBounds() const { return m_outOfBounds; }
    int FixedSteps() const { return m_fixedSteps; }

private:
    void LieOnSnow();
    void CheckGround();

    engine::Ref<engine::SceneObject> m_finish;
    engine::Ref<engine::WheelCollider> m_wheel;
    float m_probeStart = 0.0f;
    bool m_reachedFinish = false;
    bool m_outOfBounds = false;
    int m_fixedSteps = 0;
};
