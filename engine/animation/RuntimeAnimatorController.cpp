/*
 * Describes the controller's data to the reflection system and answers two look-ups on it. The
 * descriptions nest as the data does: the controller holds parameters, layers and bones, a layer
 * holds states and transitions, and a transition holds conditions. FindState and FindBonePath scan
 * those vectors on every call and keep no index of their own, so they see the contents as they are
 * at that moment.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>

namespace engine
{

// Only the controller is registered here; the record types below are reached as elements of its
// vectors.
ENGINE_REGISTER_CLASS(RuntimeAnimatorController);

const ClassInfo& AnimatorControllerParameter::StaticClass()
{
    // A function-local static is built on the first call, once even if threads race for it, so
    // later calls return the same object. The other StaticClass functions rely on this too.
    static const ClassInfo info = ClassBuilder<AnimatorControllerParameter>("Engine.AnimatorControllerParameter")
                                      .Field("name", &AnimatorControllerParameter::name)
                                      .Field("type", &AnimatorControllerParameter::type)
                                      .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
                                      .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
                                      .Field("defaultBool", &AnimatorControllerParameter::defaultBool)
                                      .Build();
    return info;
}

const ClassInfo& AnimatorCondition::StaticClass()
{
    // threshold is described for every mode, although If and IfNot test a bool and have no use for
    // it.
    static const ClassInfo info = ClassBuilder<AnimatorCondition>("Engine.AnimatorCondition")
                                      .Field("parameter", &AnimatorCondition::parameter)
                                      .Field("mode", &AnimatorCondition::mode)
                                      .Field("threshold", &AnimatorCondition::threshold)
                                      .Build();
    return info;
}

const ClassInfo& AnimatorTransition::StaticClass()
{
    // from and to hold state names, not indexes: reordering a layer's states leaves its
    // transitions intact, but renaming a state means renaming it in them as well.
    static const ClassInfo info = ClassBuilder<AnimatorTransition>("Engine.AnimatorTransition")
                                      .Field("from", &AnimatorTransition::from)
                                      .Field("to", &AnimatorTransition::to)
                                      .Field("conditions", &AnimatorTransition::conditions)
                                      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
                                      .Field("exitTime", &AnimatorTransition::exitTime)
                                      .Field("duration", &AnimatorTransition::duration)
                                      .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf)
                                      .Build();
    return info;
}

const ClassInfo& AnimatorState::StaticClass()
{
    static const ClassInfo info = ClassBuilder<AnimatorState>("Engine.AnimatorState")
                                      .Field("name", &AnimatorState::name)
                                      .Field("clip", &AnimatorState::clip)
                                      .Field("length", &AnimatorState::length)
                                      .Field("loop", &AnimatorState::loop)
                                      .Field("speed", &AnimatorState::speed)
                                      .Build();
    return info;
}

const ClassInfo& AnimatorControllerLayer::StaticClass()
{
    // The order of states carries meaning, since an empty defaultState stands for the first of
    // them.
    static const ClassInfo info = ClassBuilder<AnimatorControllerLayer>("Engine.AnimatorControllerLayer")
                                      .Field("name", &AnimatorControllerLayer::name)
                                      .Field("defaultWeight", &AnimatorControllerLayer::defaultWeight)
                                      .Field("ikPass", &AnimatorControllerLayer::ikPass)
                                      .Field("defaultState", &AnimatorControllerLayer::defaultState)
                                      .Field("states", &AnimatorControllerLayer::states)
                                      .Field("transitions", &AnimatorControllerLayer::transitions)
                                      .Build();
    return info;
}

const ClassInfo& AnimatorBoneMapping::StaticClass()
{
    // Nothing here keeps bone unique across mappings; FindBonePath takes the first match.
    static const ClassInfo info = ClassBuilder<AnimatorBoneMapping>("Engine.AnimatorBoneMapping")
                                      .Field("bone", &AnimatorBoneMapping::bone)
                                      .Field("path", &AnimatorBoneMapping::path)
                                      .Build();
    return info;
}

const ClassInfo& RuntimeAnimatorController::StaticClass()
{
    // Asset is given as the base class, which the plain records above do not have.
    static const ClassInfo info = ClassBuilder<RuntimeAnimatorController, Asset>("Engine.RuntimeAnimatorController")
                                      .Field("parameters", &RuntimeAnimatorController::parameters)
                                      .Field("layers", &RuntimeAnimatorController::layers)
                                      .Field("bones", &RuntimeAnimatorController::bones)
                                      .Build();
    return info;
}

const ClassInfo& RuntimeAnimatorController::GetClass() const
{
    return StaticClass();
}

// Compares names exactly, case included. ANY_STATE gets no special treatment, so "*" yields -1
// unless a state really bears that name.
int RuntimeAnimatorController::FindState(int aLayer, std::string_view aName) const
{
    // With two layers, 0 and 1 pass while -1 and 2 return -1, so callers need not check the layer
    // first. A controller without layers rejects every index.
    if (aLayer < 0 || aLayer >= static_cast<int>(layers.size()))
    {
        return -1;
    }
    const std::vector<AnimatorState>& states = layers[static_cast<std::size_t>(aLayer)].states;
    const auto found = std::find_if(states.begin(), states.end(),
                                    [aName](const AnimatorState& aState) { return aState.name == aName; });
    // The distance from the start is the index: among Idle, Run, Jump, "Run" gives 1. Of two
    // states with the same name the earlier wins.
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// The view points into the mapping's own string, so it must not outlive the controller or a change
// to bones.
std::string_view RuntimeAnimatorController::FindBonePath(HumanBodyBones aBone) const
{
    const auto found = std::find_if(bones.begin(), bones.end(),
                                    [aBone](const AnimatorBoneMapping& aMapping) { return aMapping.bone == aBone; });
    // An unmapped bone and one mapped to an empty path look the same to the caller.
    return found == bones.end() ? std::string_view() : std::string_view(found->path);
}

} // namespace engine
