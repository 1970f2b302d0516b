#pragma once

#include "engine/animation/HumanBodyBones.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class AnimatorControllerParameterType
{
    Float = 1,
    Int = 3,
    Bool = 4,
    Trigger = 9,
};
ENGINE_ENUM(AnimatorControllerParameterType, "Engine.AnimatorControllerParameterType", Float, Int, Bool, Trigger)

// If and IfNot test a bool (If also a set trigger); the others compare an int or float
// parameter with the threshold.
enum class AnimatorConditionMode
{
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7,
};
ENGINE_ENUM(AnimatorConditionMode, "Engine.AnimatorConditionMode", If, IfNot, Greater, Less, Equals, NotEqual)

// A parameter and its value when an animator binds the controller; only the default
// of the parameter's own type is read.
struct AnimatorControllerParameter
{
    ENGINE_RECORD(AnimatorControllerParameter)

    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition
{
    ENGINE_RECORD(AnimatorCondition)

    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A transition fires when all its conditions hold and, with hasExitTime, once the
// source state's normalized time passes exitTime (a fraction below 1 is reached again
// on every loop). At least one of the two is required. A trigger it tests is reset when
// it fires. duration is the cross-fade in seconds; 0 switches at once.
struct AnimatorTransition
{
    ENGINE_RECORD(AnimatorTransition)

    // A state name, or ANY_STATE: then it is tried first, from whatever state plays.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.1f;
    // For any-state transitions: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

// A state plays one clip; length is the clip's length in seconds at speed 1.
struct AnimatorState
{
    ENGINE_RECORD(AnimatorState)

    std::string name;
    std::string clip;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
};

struct AnimatorControllerLayer
{
    ENGINE_RECORD(AnimatorControllerLayer)

    std::string name;
    float defaultWeight = 1.0f;
    // Whether the animator's IK pass calls OnAnimatorIK for this layer.
    bool ikPass = false;
    // The state entered when the layer starts; empty means the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

// A bone role and the slash path of its transform below the animator's object.
struct AnimatorBoneMapping
{
    ENGINE_RECORD(AnimatorBoneMapping)

    HumanBodyBones bone = HumanBodyBones::Hips;
    std::string path;
};

// The data of a simulated animator: parameters, layers of states with their
// transitions, and a bone map. Loaded as a data asset
// ({"asset": "RuntimeAnimatorController", "fields": {...}}) and shared by the animators
// that use it; an animator reads it when it binds, so edits afterwards are not seen.
class RuntimeAnimatorController : public Asset
{
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override;

    static constexpr std::string_view ANY_STATE = "*";

    // Index of the named state in the layer, or -1.
    int FindState(int aLayer, std::string_view aName) const;
    // The path mapped to the bone, or empty.
    std::string_view FindBonePath(HumanBodyBones aBone) const;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    std::vector<AnimatorBoneMapping> bones;
};

} // namespace engine
