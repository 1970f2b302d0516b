#pragma once

#include "engine/reflection/EnumInfo.h"

namespace engine
{

// Humanoid bones an animator can hand out by role; the controller or the animator maps
// each role to a child path under the animator's object.
enum class HumanBodyBones
{
    Hips = 0,
    LeftUpperLeg = 1,
    RightUpperLeg = 2,
    LeftLowerLeg = 3,
    RightLowerLeg = 4,
    LeftFoot = 5,
    RightFoot = 6,
    Spine = 7,
    Chest = 8,
    Neck = 9,
    Head = 10,
    LeftShoulder = 11,
    RightShoulder = 12,
    LeftUpperArm = 13,
    RightUpperArm = 14,
    LeftLowerArm = 15,
    RightLowerArm = 16,
    LeftHand = 17,
    RightHand = 18,
    LeftToes = 19,
    RightToes = 20,
};
ENGINE_ENUM(HumanBodyBones, "Engine.HumanBodyBones", Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg,
            LeftFoot, RightFoot, Spine, Chest, Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm,
            LeftLowerArm, RightLowerArm, LeftHand, RightHand, LeftToes, RightToes)

} // namespace engine
