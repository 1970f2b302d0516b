#pragma once

#include "engine/reflection/EnumInfo.h"

namespace engine
{

// The limbs an animator can pull toward a goal in its IK pass.
enum class AvatarIKGoal
{
    LeftFoot = 0,
    RightFoot = 1,
    LeftHand = 2,
    RightHand = 3,
};
ENGINE_ENUM(AvatarIKGoal, "Engine.AvatarIKGoal", LeftFoot, RightFoot, LeftHand, RightHand)

inline constexpr int AVATAR_IK_GOAL_COUNT = 4;

} // namespace engine
