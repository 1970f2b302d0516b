#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqReplicatedBehaviour.h"

#include <vector>

namespace TqGameplay
{

class TqController;
class TqPawnViewpoint;

// The body a controller possesses. Its position and rotation are replicated; it brings
// its own viewpoints, made beside it (under the same parent) when it is enabled and
// destroyed when it is disabled.
class TqPawn : public TqReplicatedBehaviour
{
    ENGINE_CLASS(TqPawn)

public:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Binds the controller; a remote or replay player's pawn follows received values.
    virtual void OnPosess(TqController* aNewController);
    virtual void OnUnposess();

    TqController* Controller() const;
    bool IsPosessed() const { return Controller() != nullptr; }
    std::vector<TqPawnViewpoint*> Viewpoints() const;
    const engine::Vector3& ReplicatedPosition() const { return replicatedPosition; }
    void SetReplicatedPosition(const engine::Vector3& aPosition) { replicatedPosition = aPosition; }
    const engine::Quaternion& ReplicatedRotation() const { return replicatedRotation; }
    void SetReplicatedRotation(const engine::Quaternion& aRotation) { replicatedRotation = aRotation; }

    std::vector<engine::Ref<TqPawnViewpoint>> viewpointTemplates;

protected:
    engine::Vector3 replicatedPosition;
    engine::Quaternion replicatedRotation;

private:
    std::vector<engine::Ref<TqPawnViewpoint>> viewpoints;
    engine::Ref<TqController> controller;
};

} // namespace TqGameplay
