#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include "framework/TqReplicatedBehaviour.h"

#include <vector>

namespace Tq_GameplayFramework
{

class TqController;
class TqPawnViewpoint;

// The body in the world. Its position and rotation are replicated; it owns the camera
// viewpoints that look at it, made from its templates as its siblings when it is
// enabled (before a controller possesses it) and destroyed when it is disabled. Spawned
// by the rules object below itself; the rider derives from it.
class TqPawn : public TqReplicatedBehaviour
{
    ENGINE_CLASS(TqPawn)

public:
    void OnDisable() override;
    void OnEnable() override;
    void FixedUpdate() override;
    virtual void OnPosess(TqController* aNewController);
    virtual void OnUnposess();

    const engine::Vector3& ReplicatedPosition() const { return replicatedPosition; }
    void SetReplicatedPosition(const engine::Vector3& aPosition) { replicatedPosition = aPosition; }
    const engine::Quaternion& ReplicatedRotation() const { return replicatedRotation; }
    void SetReplicatedRotation(const engine::Quaternion& aRotation) { replicatedRotation = aRotation; }
    TqController* Controller() const;
    // The instantiated viewpoints still alive, in list order.
    std::vector<TqPawnViewpoint*> Viewpoints() const;
    bool IsPosessed() const;

protected:
    engine::Vector3 replicatedPosition;
    engine::Quaternion replicatedRotation;
    std::vector<engine::Ref<TqPawnViewpoint>> viewpointTemplates;
    std::vector<engine::Ref<TqPawnViewpoint>> viewpoints;
    engine::Ref<TqController> controller;

private:
    void InstantiateViewpoints();
    void DestroyViewpoints();
};

} // namespace Tq_GameplayFramework
