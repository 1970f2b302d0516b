#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"

namespace engine
{
class Transform;
} // namespace engine

class SnowboardPawn;

// Places the board model between the rider's feet after every animation update: each
// binding follows its toe bone, the board node sits at their midpoint and turns with them.
// Missing bindings or toe bones leave the board where the animation put it.
class SnowboardBoard : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardBoard)

public:
    void LateUpdate() override;

    // The toe bones of the rider's character dresser; none without a rider or dresser.
    engine::Transform* LeftFoot() const;
    engine::Transform* RightFoot() const;

    // Set with the template.
    engine::Ref<SnowboardPawn> Pawn;
    engine::Ref<engine::Transform> SnowboardNode;
    engine::Ref<engine::Transform> LeftBinding;
    engine::Ref<engine::Transform> RightBinding;

private:
    static void PlaceNode(engine::Transform& aNode, const engine::Transform& aLeftToe,
                          const engine::Transform& aRightToe, engine::Vector3 aRiderUp);
};
