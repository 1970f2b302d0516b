#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{
class BoxCollider;
}

class SnowboardReplayCameraViewpoint;

// A box in the level that hands the view of a rider passing through it to its replay
// camera, by default only in the replay and only once the current view has lasted a while.
class SnowboardReplayCameraTrigger : public engine::Component
{
    ENGINE_CLASS(SnowboardReplayCameraTrigger)

public:
    static constexpr float minViewpointActiveTimeToChangeToReplayCamera = 3.0f;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& aOther) override;

    engine::Ref<SnowboardReplayCameraViewpoint> viewpoint;
    bool replayOnly = true;
    bool forceTrigger = false;

private:
    engine::Ref<engine::BoxCollider> boxCollider;
};
