#include "rider/SnowboardBoard.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include "rider/SnowboardCharacterDresser.h"
#include "rider/SnowboardPawn.h"

using engine::Quaternion;
using engine::Vector3;

namespace
{

// The board's up is the difference of the toes' up axes, which only means something on a
// rig whose left and right toes are mirrored (a difference near 2). Well below that the
// toes are not mirrored and the difference is noise, so the rider's up is used instead.
constexpr float MIN_TOE_UP_DIFFERENCE = 0.5f;
// The board model lies across the line from toe to toe.
constexpr float BOARD_YAW_DEGREES = 90.0f;

void FollowToe(engine::Transform& aBinding, const engine::Transform& aToe)
{
    aBinding.SetPositionAndRotation(aToe.GetPosition(), aToe.GetRotation());
}

} // namespace

ENGINE_REGISTER_CLASS(SnowboardBoard);

const engine::ClassInfo& SnowboardBoard::StaticClass()
{
    using Self = SnowboardBoard;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, Tq_GameplayFramework::TqFrameworkBehaviour>("Tq_SnowboardGame.SnowboardBoard")
            .Field("Pawn", &Self::Pawn)
            .Field("SnowboardNode", &Self::SnowboardNode)
            .Field("LeftBinding", &Self::LeftBinding)
            .Field("RightBinding", &Self::RightBinding)
            .Build();
    return info;
}

engine::Transform* SnowboardBoard::LeftFoot() const
{
    const SnowboardPawn* pawn = Pawn.Get();
    const SnowboardCharacterDresser* dresser = pawn != nullptr ? pawn->CharacterDresser() : nullptr;
    return dresser != nullptr ? dresser->LeftFoot() : nullptr;
}

engine::Transform* SnowboardBoard::RightFoot() const
{
    const SnowboardPawn* pawn = Pawn.Get();
    const SnowboardCharacterDresser* dresser = pawn != nullptr ? pawn->CharacterDresser() : nullptr;
    return dresser != nullptr ? dresser->RightFoot() : nullptr;
}

void SnowboardBoard::LateUpdate()
{
    const engine::Transform* leftToe = LeftFoot();
    const engine::Transform* rightToe = RightFoot();
    if (!LeftBinding || !RightBinding || leftToe == nullptr || rightToe == nullptr)
    {
        return;
    }
    FollowToe(*LeftBinding.Get(), *leftToe);
    FollowToe(*RightBinding.Get(), *rightToe);
    if (engine::Transform* node = SnowboardNode.Get())
    {
        PlaceNode(*node, *leftToe, *rightToe, Pawn.Get()->GetTransform().Up());
    }
}

void SnowboardBoard::PlaceNode(engine::Transform& aNode, const engine::Transform& aLeftToe,
                               const engine::Transform& aRightToe, Vector3 aRiderUp)
{
    const Vector3 toeToToe = aLeftToe.GetPosition() - aRightToe.GetPosition();
    aNode.SetPosition(aLeftToe.GetPosition() - toeToToe * 0.5f);

    const Vector3 upDifference = aLeftToe.Up() - aRightToe.Up();
    const Vector3 up = upDifference.Magnitude() >= MIN_TOE_UP_DIFFERENCE ? upDifference.Normalized() : aRiderUp;
    aNode.SetRotation(Quaternion::LookRotation(toeToToe.Normalized(), up) *
                      Quaternion::AngleAxis(BOARD_YAW_DEGREES, Vector3::Up()));
}
