#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "rules/SnowboardRiderShadow.h"

class SnowboardFeetIK;
class SnowboardPawn;

namespace engine
{
class SceneObject;
}

// The rider's soft shadow: a patch from the resource "character_shadow" laid on the
// ground under the board, darker the closer the board is. Off at shadow quality Min.
class BlobShadow : public SnowboardRiderShadow
{
    ENGINE_CLASS(BlobShadow)

public:
    static constexpr const char* SHADOW_RESOURCE = "character_shadow";

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void CreateShadow();
    void DestroyShadow() override;
    void QualityChanged();
    static engine::Vector3 GetPointOnPlane(engine::Vector3 point, engine::Vector3 existingPointOnPlane,
                                           engine::Vector3 planeNormal);
    // The "_Distance" value for a board that far from the patch in the rider's state.
    float DistanceValue(float aDistance) const;

    engine::Ref<engine::SceneObject> m_boardRoot;
    engine::Ref<SnowboardFeetIK> feetIKController;
    float m_groundOffset = -0.3f;
    engine::Ref<engine::SceneObject> m_shadowPlane;
    engine::Ref<SnowboardPawn> m_pawn;

private:
    bool m_subscribed = false;
};
