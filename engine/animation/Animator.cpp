/*
 * Drives controller-based animation in two engine phases: one advances the layers of the enabled
 * animators by the frame time, the other lets components adjust the IK goals. Both phases work
 * from a registry sorted by awakening. Rebind builds layers and parameters from the controller,
 * and lookups make sure of that binding before they read either. Each rebinding takes a new
 * serial, which tells a cached parameter id that its index is out of date. Bones have a cache of
 * their own, and IK goals are worked out from captured bone poses only when they are read.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineBinding.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>

namespace engine
{

ENGINE_REGISTER_CLASS(Animator);

namespace
{
// A bone path below the animator; a "*" segment stands for any child, so one map serves
// rigs whose root objects carry different names.
Transform* FindBone(const Transform& aFrom, std::string_view aPath)
{
    const std::size_t slash = aPath.find('/');
    const std::string_view segment = aPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : aPath.substr(slash + 1);
    if (segment != "*")
    {
        Transform* child = aFrom.Find(segment);
        return child && !rest.empty() ? FindBone(*child, rest) : child;
    }
    // Children are tried in order, and one counts only if the whole rest of the path is found
    // below it. A first child without Hips therefore does not end the search.
    for (std::size_t index = 0; index < aFrom.GetChildCount(); ++index)
    {
        Transform* child = aFrom.GetChild(index);
        if (Transform* found = rest.empty() ? child : FindBone(*child, rest))
        {
            return found;
        }
    }
    return nullptr;
}

// FNV-1a, 32 bits: stable across runs, so hashes may be stored.
constexpr std::uint32_t HASH_OFFSET = 2166136261u;
constexpr std::uint32_t HASH_PRIME = 16777619u;

// The bone each goal starts from in the IK pass.
constexpr std::array<HumanBodyBones, AVATAR_IK_GOAL_COUNT> GOAL_BONES = {
    HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot, HumanBodyBones::LeftHand, HumanBodyBones::RightHand};

// Enabled animators in the order they were awoken, so a pass skips the disabled ones
// (most of a scene's, as dressing keeps every character's rig) without looking at them.
std::vector<Animator*>& Registry()
{
    // Built on first use, so the list exists whatever the order in which static objects are
    // initialised.
    static std::vector<Animator*> animators;
    return animators;
}

// The last awakening serial handed out.
std::uint64_t s_lastAwakening = 0;

EngineBinding s_binding;
// The last binding serial handed out; 0 is never a bound controller's.
std::uint64_t s_lastBinding = 0;

// The exception goes one way: a Bool parameter is refused where a Trigger is asked for, and Int
// and Float do not stand in for each other.
bool AcceptsType(AnimatorControllerParameterType aStored, AnimatorControllerParameterType aAsked)
{
    // A trigger also reads and sets as a bool.
    return aStored == aAsked ||
           (aAsked == AnimatorControllerParameterType::Bool && aStored == AnimatorControllerParameterType::Trigger);
}

// The storage of the last pass's list, so a frame's passes allocate nothing.
std::vector<Ref<Animator>> s_passStorage;

// The animators live when a pass starts, as handles: a pass may destroy some. A pass
// run from inside another would take fresh storage, as the outer one holds it.
class LiveAnimators
{
public:
    LiveAnimators()
        : m_animators(std::exchange(s_passStorage, {}))
    {
        // Drops the handles of the last pass but keeps the capacity, which is the point of passing
        // the vector on.
        m_animators.clear();
        for (Animator* animator : Registry())
        {
            if (animator->IsActiveAndEnabled())
            {
                m_animators.emplace_back(animator);
            }
        }
    }
    // Gives the buffer back for the next pass; the old handles stay in it until then.
    ~LiveAnimators() { s_passStorage = std::move(m_animators); }
    LiveAnimators(const LiveAnimators&) = delete;
    LiveAnimators& operator=(const LiveAnimators&) = delete;

    auto begin() const { return m_animators.begin(); }
    auto end() const { return m_animators.end(); }

private:
    std::vector<Ref<Animator>> m_animators;
};

void RunAnimationPass()
{
    const float delta = Time::DeltaTime();
    // The temporary list lives until the loop ends, so the storage goes back only after the last
    // animator. The registry may change meanwhile without upsetting the iteration.
    for (const Ref<Animator>& animator : LiveAnimators())
    {
        if (animator)
        {
            animator->Advance(delta);
        }
    }
}

void RunIkPasses()
{
    for (const Ref<Animator>& animator : LiveAnimators())
    {
        // Checked again because a callback run for an earlier animator can disable this one after
        // the list was made.
        if (animator && animator->IsActiveAndEnabled())
        {
            animator->RunIkPass();
        }
    }
}

void BindToEngine()
{
    // Every Awake comes through here, but the passes must be hooked up once only, or a frame would
    // advance the animators more than once.
    if (!s_binding.IsBound())
    {
        s_binding.Bind({{FramePhase::Animation, RunAnimationPass}, {FramePhase::Ik, RunIkPasses}});
    }
}

std::string TypeName(AnimatorControllerParameterType aType)
{
    // The null pointer carries nothing but its type, which selects the info of this enum.
    return EngineEnumInfo(static_cast<AnimatorControllerParameterType*>(nullptr))
        .NameOf(static_cast<std::int64_t>(aType));
}

std::size_t GoalIndex(AvatarIKGoal aGoal)
{
    // A value past the last goal is taken as the last one. A negative value turns huge in the cast
    // and ends there too.
    return std::min(static_cast<std::size_t>(aGoal), GOAL_BONES.size() - 1);
}

} // namespace

const ClassInfo& Animator::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Animator, Component>("Engine.Animator")
                                      .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
                                      .Field("speed", &Animator::speed)
                                      .Field("applyRootMotion", &Animator::applyRootMotion)
                                      .Field("cullingMode", &Animator::cullingMode)
                                      .Field("boneMap", &Animator::boneMap)
                                      .Build();
    return info;
}

Animator::~Animator()
{
    // The registry holds raw pointers, so an animator must not outlive its entry there. Erasing
    // one that is not listed does nothing.
    std::erase(Registry(), this);
}

void Animator::Awake()
{
    BindToEngine();
    // Serials start at 1 and only grow, so they record the order of awakening. OnEnable sorts by
    // this number and needs it set beforehand.
    m_awakening = ++s_lastAwakening;
}

void Animator::OnEnable()
{
    std::vector<Animator*>& animators = Registry();
    // Keeps the list sorted by serial. With 1, 3 and 4 listed, enabling 2 puts it between 1 and 3,
    // so an animator that was disabled returns to its old place and not to the end.
    const auto position = std::upper_bound(
        animators.begin(), animators.end(), m_awakening,
        [](std::uint64_t aAwakening, const Animator* aAnimator) { return aAwakening < aAnimator->m_awakening; });
    animators.insert(position, this);
}

void Animator::OnDisable()
{
    // A running pass holds handles of its own, so removing the pointer here does not disturb it.
    std::erase(Registry(), this);
}

// The hash is worked out once, so lookups through the id need no string work. The name is kept for
// the warning text.
AnimatorParameterId::AnimatorParameterId(std::string_view aName)
    : m_name(aName)
    , m_hash(Animator::StringToHash(aName))
{
}

int Animator::StringToHash(std::string_view aName)
{
    std::uint32_t hash = HASH_OFFSET;
    for (const char character : aName)
    {
        // The cast keeps bytes above 127 from being sign-extended, which would give other hashes
        // where char is signed.
        hash = (hash ^ static_cast<unsigned char>(character)) * HASH_PRIME;
    }
    // Large hashes come out negative: "a" hashes to 3826002220, returned as -468965076. A negative
    // hash is therefore valid and must not be read as "not found".
    return static_cast<int>(hash);
}

bool Animator::HasController() const
{
    return runtimeAnimatorController.Get() != nullptr;
}

int Animator::GetLayerCount() const
{
    Bind();
    return static_cast<int>(m_layers.size());
}

int Animator::GetParameterCount() const
{
    Bind();
    return m_parameters.Count();
}

std::string Animator::GetLayerName(int aLayer) const
{
    // An empty result can also mean that there is no such layer, which FindLayer warns about.
    const AnimatorLayer* layer = FindLayer(aLayer);
    return layer ? layer->GetName() : std::string();
}

int Animator::GetLayerIndex(std::string_view aName) const
{
    Bind();
    const auto found = std::find_if(m_layers.begin(), m_layers.end(),
                                    [aName](const AnimatorLayer& aLayer) { return aLayer.GetName() == aName; });
    // The first of several equal names wins. An unknown name gives -1 without a warning, unlike
    // the lookups by index.
    return found == m_layers.end() ? -1 : static_cast<int>(found - m_layers.begin());
}

bool Animator::GetBool(std::string_view aName) const
{
    // False also stands for a missing parameter or one of another type. A Trigger is accepted and
    // reads true while it is set.
    const AnimatorParameterValue* value = FindParameter(aName, AnimatorControllerParameterType::Bool);
    return value ? value->boolValue : false;
}

bool Animator::GetBool(int aHash) const
{
    // With an empty name the warning identifies the parameter by its hash, as the name cannot be
    // had back from that.
    const AnimatorParameterValue* value = FindParameter(aHash, {}, AnimatorControllerParameterType::Bool);
    return value ? value->boolValue : false;
}

int Animator::GetInteger(std::string_view aName) const
{
    // A Float parameter is refused rather than converted, so the result is 0 then.
    const AnimatorParameterValue* value = FindParameter(aName, AnimatorControllerParameterType::Int);
    return value ? value->intValue : 0;
}

int Animator::GetInteger(int aHash) const
{
    const AnimatorParameterValue* value = FindParameter(aHash, {}, AnimatorControllerParameterType::Int);
    return value ? value->intValue : 0;
}

float Animator::GetFloat(std::string_view aName) const
{
    const AnimatorParameterValue* value = FindParameter(aName, AnimatorControllerParameterType::Float);
    return value ? value->floatValue : 0.0f;
}

float Animator::GetFloat(int aHash) const
{
    const AnimatorParameterValue* value = FindParameter(aHash, {}, AnimatorControllerParameterType::Float);
    return value ? value->floatValue : 0.0f;
}

void Animator::SetBool(std::string_view aName, bool aValue)
{
    // On a Trigger, true and false do the same as SetTrigger and ResetTrigger, as both kinds keep
    // their value in boolValue.
    if (AnimatorParameterValue* value = FindParameter(aName, AnimatorControllerParameterType::Bool))
    {
        value->boolValue = aValue;
    }
}

void Animator::SetBool(int aHash, bool aValue)
{
    if (AnimatorParameterValue* value = FindParameter(aHash, {}, AnimatorControllerParameterType::Bool))
    {
        value->boolValue = aValue;
    }
}

void Animator::SetInteger(std::string_view aName, int aValue)
{
    // FindParameter deals with the warning, so on null a setter has nothing left to do.
    if (AnimatorParameterValue* value = FindParameter(aName, AnimatorControllerParameterType::Int))
    {
        value->intValue = aValue;
    }
}

void Animator::SetInteger(int aHash, int aValue)
{
    if (AnimatorParameterValue* value = FindParameter(aHash, {}, AnimatorControllerParameterType::Int))
    {
        value->intValue = aValue;
    }
}

void Animator::SetFloat(std::string_view aName, float aValue)
{
    if (AnimatorParameterValue* value = FindParameter(aName, AnimatorControllerParameterType::Float))
    {
        value->floatValue = aValue;
    }
}

void Animator::SetFloat(int aHash, float aValue)
{
    if (AnimatorParameterValue* value = FindParameter(aHash, {}, AnimatorControllerParameterType::Float))
    {
        value->floatValue = aValue;
    }
}

void Animator::SetTrigger(std::string_view aName)
{
    // Only a Trigger passes here. A Bool of that name is refused, although SetBool takes both
    // kinds.
    if (AnimatorParameterValue* value = FindParameter(aName, AnimatorControllerParameterType::Trigger))
    {
        value->boolValue = true;
    }
}

void Animator::SetTrigger(int aHash)
{
    if (AnimatorParameterValue* value = FindParameter(aHash, {}, AnimatorControllerParameterType::Trigger))
    {
        value->boolValue = true;
    }
}

void Animator::ResetTrigger(std::string_view aName)
{
    if (AnimatorParameterValue* value = FindParameter(aName, AnimatorControllerParameterType::Trigger))
    {
        value->boolValue = false;
    }
}

void Animator::ResetTrigger(int aHash)
{
    if (AnimatorParameterValue* value = FindParameter(aHash, {}, AnimatorControllerParameterType::Trigger))
    {
        value->boolValue = false;
    }
}

// The overloads that take an id use the index cached in it, so repeated calls need neither hashing
// nor a search.
bool Animator::GetBool(const AnimatorParameterId& aId) const
{
    const AnimatorParameterValue* value = FindParameter(aId, AnimatorControllerParameterType::Bool);
    return value ? value->boolValue : false;
}

int Animator::GetInteger(const AnimatorParameterId& aId) const
{
    const AnimatorParameterValue* value = FindParameter(aId, AnimatorControllerParameterType::Int);
    return value ? value->intValue : 0;
}

float Animator::GetFloat(const AnimatorParameterId& aId) const
{
    const AnimatorParameterValue* value = FindParameter(aId, AnimatorControllerParameterType::Float);
    return value ? value->floatValue : 0.0f;
}

void Animator::SetBool(const AnimatorParameterId& aId, bool aValue)
{
    if (AnimatorParameterValue* value = FindParameter(aId, AnimatorControllerParameterType::Bool))
    {
        value->boolValue = aValue;
    }
}

void Animator::SetInteger(const AnimatorParameterId& aId, int aValue)
{
    if (AnimatorParameterValue* value = FindParameter(aId, AnimatorControllerParameterType::Int))
    {
        value->intValue = aValue;
    }
}

void Animator::SetFloat(const AnimatorParameterId& aId, float aValue)
{
    if (AnimatorParameterValue* value = FindParameter(aId, AnimatorControllerParameterType::Float))
    {
        value->floatValue = aValue;
    }
}

void Animator::SetTrigger(const AnimatorParameterId& aId)
{
    if (AnimatorParameterValue* value = FindParameter(aId, AnimatorControllerParameterType::Trigger))
    {
        value->boolValue = true;
    }
}

float Animator::GetLayerWeight(int aLayer) const
{
    const AnimatorLayer* layer = FindLayer(aLayer);
    return layer ? layer->weight : 0.0f;
}

void Animator::SetLayerWeight(int aLayer, float aWeight)
{
    if (AnimatorLayer* layer = FindLayer(aLayer))
    {
        // A weight of 1.5 is stored as 1, and -0.2 as 0.
        layer->weight = std::clamp(aWeight, 0.0f, 1.0f);
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int aLayer) const
{
    const AnimatorLayer* layer = FindLayer(aLayer);
    // A default-built info stands in for a missing layer, so callers get a value in either case.
    return layer ? layer->CurrentStateInfo() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int aLayer) const
{
    const AnimatorLayer* layer = FindLayer(aLayer);
    return layer ? layer->NextStateInfo() : AnimatorStateInfo();
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int aLayer) const
{
    const AnimatorLayer* layer = FindLayer(aLayer);
    return layer ? layer->ClipInfo() : std::vector<AnimatorClipInfo>();
}

void Animator::GetCurrentAnimatorClipInfo(int aLayer, std::vector<AnimatorClipInfo>& aClips) const
{
    if (const AnimatorLayer* layer = FindLayer(aLayer))
    {
        layer->ClipInfo(aClips);
        return;
    }
    // Without this, a caller that reuses its vector would take the clips of an earlier call for
    // those of the missing layer.
    aClips.clear();
}

bool Animator::IsInTransition(int aLayer) const
{
    const AnimatorLayer* layer = FindLayer(aLayer);
    return layer && layer->IsInTransition();
}

void Animator::Play(std::string_view aStateName, int aLayer, float aNormalizedTime)
{
    int state = -1;
    // The state index written here belongs to the returned layer and means nothing for another
    // one.
    if (AnimatorLayer* layer = FindStateLayer(aStateName, aLayer, state))
    {
        layer->Play(state, aNormalizedTime);
    }
}

void Animator::CrossFade(std::string_view aStateName, float aNormalizedDuration, int aLayer,
                         float aNormalizedTimeOffset)
{
    int state = -1;
    if (AnimatorLayer* layer = FindStateLayer(aStateName, aLayer, state))
    {
        // The duration is a fraction of the current state's length, the state being left: 0.25 of
        // a 2 second state fades for 0.5 seconds. The target's length plays no part.
        const float seconds = aNormalizedDuration * layer->CurrentStateInfo().length;
        layer->CrossFade(state, seconds, aNormalizedTimeOffset);
    }
}

void Animator::CrossFadeInFixedTime(std::string_view aStateName, float aSeconds, int aLayer,
                                    float aNormalizedTimeOffset)
{
    int state = -1;
    if (AnimatorLayer* layer = FindStateLayer(aStateName, aLayer, state))
    {
        // Takes seconds as they are, so the fade does not depend on the current state; the offset
        // is still normalized.
        layer->CrossFade(state, aSeconds, aNormalizedTimeOffset);
    }
}

void Animator::Advance(float aSeconds)
{
    Bind();
    for (AnimatorLayer& layer : m_layers)
    {
        // At speed 1.5 a step of 0.02 seconds becomes 0.03. All layers get the same step and the
        // same parameter set.
        layer.Advance(aSeconds * speed, m_parameters);
    }
}

Vector3 Animator::GetIKPosition(AvatarIKGoal aGoal) const
{
    // Reading can trigger the work that ResetGoalsToBones put off, so the first read after a reset
    // costs more than the next.
    return ResolvedGoal(aGoal).position;
}

Quaternion Animator::GetIKRotation(AvatarIKGoal aGoal) const
{
    return ResolvedGoal(aGoal).rotation;
}

float Animator::GetIKPositionWeight(AvatarIKGoal aGoal) const
{
    return m_goals[GoalIndex(aGoal)].positionWeight;
}

float Animator::GetIKRotationWeight(AvatarIKGoal aGoal) const
{
    return m_goals[GoalIndex(aGoal)].rotationWeight;
}

void Animator::SetIKPosition(AvatarIKGoal aGoal, const Vector3& aPosition)
{
    IkGoal& goal = m_goals[GoalIndex(aGoal)];
    goal.position = aPosition;
    // Clearing the flag keeps the next read from replacing this position with the bone's. Rotation
    // has a flag of its own and goes on following the bone.
    goal.positionFromBone = false;
}

void Animator::SetIKRotation(AvatarIKGoal aGoal, const Quaternion& aRotation)
{
    IkGoal& goal = m_goals[GoalIndex(aGoal)];
    goal.rotation = aRotation;
    goal.rotationFromBone = false;
}

void Animator::SetIKPositionWeight(AvatarIKGoal aGoal, float aWeight)
{
    // ResetGoalsToBones leaves weights alone, so a weight lasts from pass to pass until it is set
    // again.
    m_goals[GoalIndex(aGoal)].positionWeight = std::clamp(aWeight, 0.0f, 1.0f);
}

void Animator::SetIKRotationWeight(AvatarIKGoal aGoal, float aWeight)
{
    m_goals[GoalIndex(aGoal)].rotationWeight = std::clamp(aWeight, 0.0f, 1.0f);
}

Transform* Animator::GetBoneTransform(HumanBodyBones aBone) const
{
    const auto index = static_cast<std::size_t>(aBone);
    // Values without a cache slot are looked up directly; a negative one turns huge in the cast
    // and lands here as well.
    if (index >= BONE_COUNT)
    {
        return ResolveBone(aBone);
    }
    CheckBoneCache();
    return CachedBoneTransform(aBone);
}

// Callers run CheckBoneCache first and pass a bone below BONE_COUNT; neither is checked here.
Transform* Animator::CachedBoneTransform(HumanBodyBones aBone) const
{
    CachedBone& cached = m_bones[static_cast<std::size_t>(aBone)];
    if (!cached.resolved)
    {
        cached.transform = ResolveBone(aBone);
        // Set even when no bone was found, so a missing one is not searched for again until the
        // cache is emptied.
        cached.resolved = true;
    }
    return cached.transform.Get();
}

void Animator::CheckBoneCache() const
{
    const ObjectId controller = runtimeAnimatorController.Id();
    // The map is compared by content with the copy taken last time, so an edit made in place is
    // noticed without anyone announcing it.
    const bool sameMap = std::equal(boneMap.begin(), boneMap.end(), m_bonesMap.begin(), m_bonesMap.end(),
                                    [](const AnimatorBoneMapping& a, const AnimatorBoneMapping& b) {
                                        return a.bone == b.bone && a.path == b.path;
                                    });
    // A bone depends on all three: the transforms, the controller's paths and the animator's own
    // map. A change in one of them empties the whole cache.
    if (m_bonesHierarchyVersion == Transform::HierarchyVersion() && m_bonesController == controller && sameMap)
    {
        return;
    }
    m_bones.fill({});
    m_bonesHierarchyVersion = Transform::HierarchyVersion();
    m_bonesController = controller;
    m_bonesMap = boneMap;
}

Transform* Animator::ResolveBone(HumanBodyBones aBone) const
{
    // The animator's own mapping goes before the controller's. Only its first entry for the bone
    // counts, and an empty path there falls through to the controller.
    const auto own = std::find_if(boneMap.begin(), boneMap.end(),
                                  [aBone](const AnimatorBoneMapping& aMapping) { return aMapping.bone == aBone; });
    std::string_view path = own == boneMap.end() ? std::string_view() : std::string_view(own->path);
    if (path.empty())
    {
        const RuntimeAnimatorController* controller = runtimeAnimatorController.Get();
        path = controller ? controller->FindBonePath(aBone) : std::string_view();
    }
    return path.empty() ? nullptr : FindBone(GetTransform(), path);
}

void Animator::RunIkPass()
{
    Bind();
    // Done once per pass and not per layer, so goals set by receivers in one layer are still there
    // for the next.
    ResetGoalsToBones();
    // Goes by index and reads the size each time, because a callback may lead to Rebind, which
    // clears and refills m_layers.
    for (std::size_t index = 0; index < m_layers.size(); ++index)
    {
        if (!m_layers[index].HasIkPass())
        {
            continue;
        }
        std::vector<Ref<Component>>& receivers = m_ikReceivers;
        receivers.clear();
        // Gathered before any call, as a callback may add or remove components. The list is made
        // anew for each IK layer and so picks up such changes.
        GetSceneObject().ForEachComponent<Component>(
            [&receivers](Component& aComponent) { receivers.emplace_back(&aComponent); });
        for (const Ref<Component>& receiver : receivers)
        {
            // Tested right before the call, since an earlier receiver may have destroyed or
            // disabled this one.
            if (!receiver || !receiver->IsActiveAndEnabled())
            {
                continue;
            }
            try
            {
                // A std::exception from one receiver is logged and the remaining receivers still
                // get their call.
                receiver->OnAnimatorIK(static_cast<int>(index));
            }
            catch (const std::exception& error)
            {
                Log::Exception(error, receiver.Get());
            }
        }
    }
}

// Const, with the bound state mutable, so that read-only queries can bind too. Pointers to layers
// or parameter values from before this call must not be used after it.
void Animator::Rebind(const RuntimeAnimatorController* aController) const
{
    m_boundController = aController ? aController->GetInstanceId() : ObjectId{};
    // The counter is shared by all animators, so no two bindings have the same serial. The new one
    // outdates every index cached in a parameter id, even when the controller is null.
    m_binding = ++s_lastBinding;
    m_layers.clear();
    // Parameters are set up before the layers because each layer's Bind is given them.
    m_parameters.Reset(aController ? aController->parameters : std::vector<AnimatorControllerParameter>());
    if (!aController)
    {
        return;
    }
    const std::string owner = "Animator '" + GetName() + "' (" + aController->GetName() + ")";
    for (const AnimatorControllerLayer& definition : aController->layers)
    {
        m_layers.emplace_back().Bind(definition, m_parameters, owner);
    }
}

AnimatorParameterValue* Animator::FindParameter(int aHash, std::string_view aName,
                                                AnimatorControllerParameterType aType) const
{
    Bind();
    const int index = m_parameters.IndexOf(aHash);
    // Only the index shows whether the parameter exists, as the hash itself may be negative.
    if (index < 0)
    {
        // The label is also the warning key: 'Speed' in quotes when the name is known, "with hash
        // 42" when it is not.
        const std::string label = aName.empty() ? "with hash " + std::to_string(aHash) : "'" + std::string(aName) + "'";
        WarnOnce(label, "Animator '" + GetName() + "': parameter " + label + " does not exist; the call is ignored");
        return nullptr;
    }
    AnimatorParameterValue& value = m_parameters.At(index);
    if (!AcceptsType(value.type, aType))
    {
        // The key is the bare name, distinct from the quoted one used for a missing parameter. A
        // second mismatch on the same parameter stays silent, even if another type is asked for.
        WarnOnce(value.name, "Animator '" + GetName() + "': parameter '" + value.name + "' is a " +
                                 TypeName(value.type) + ", not a " + TypeName(aType) + "; the call is ignored");
        return nullptr;
    }
    return &value;
}

AnimatorParameterValue* Animator::FindParameter(std::string_view aName, AnimatorControllerParameterType aType) const
{
    return FindParameter(StringToHash(aName), aName, aType);
}

// The frequent case makes no call, so it needs no saved registers; inline into the
// accessors below, its only callers.
inline AnimatorParameterValue* Animator::FindParameter(const AnimatorParameterId& aId,
                                                       AnimatorControllerParameterType aType) const
{
    // Equal serials show that the index was found in this animator's present parameters. An id
    // used on two animators in turn misses here at each switch and is resolved again.
    if (BindingHolds() && aId.m_binding == m_binding && aId.m_index >= 0)
    {
        AnimatorParameterValue& value = m_parameters.At(aId.m_index);
        if (AcceptsType(value.type, aType))
        {
            return &value;
        }
    }
    return ResolveParameter(aId, aType);
}

// The slower path, for an id that is new, out of date, missing or of the wrong type. It writes to
// the const id, whose cached fields are not part of its meaning.
AnimatorParameterValue* Animator::ResolveParameter(const AnimatorParameterId& aId,
                                                   AnimatorControllerParameterType aType) const
{
    Bind();
    if (aId.m_binding != m_binding)
    {
        aId.m_binding = m_binding;
        // A missing parameter is cached as -1, which fails the index tests and ends in the warning
        // below.
        aId.m_index = m_parameters.IndexOf(aId.m_hash);
    }
    if (aId.m_index >= 0)
    {
        AnimatorParameterValue& value = m_parameters.At(aId.m_index);
        if (AcceptsType(value.type, aType))
        {
            return &value;
        }
    }
    // Missing or of another kind: the by-name path says so once.
    return FindParameter(aId.m_hash, aId.m_name, aType);
}

AnimatorLayer* Animator::FindLayer(int aLayer) const
{
    Bind();
    if (aLayer >= 0 && aLayer < static_cast<int>(m_layers.size()))
    {
        // Points into m_layers, so it holds only until the next Rebind.
        return &m_layers[static_cast<std::size_t>(aLayer)];
    }
    WarnOnce("layer " + std::to_string(aLayer),
             "Animator '" + GetName() + "': there is no layer " + std::to_string(aLayer) + "; the call is ignored");
    return nullptr;
}

AnimatorLayer* Animator::FindStateLayer(std::string_view aStateName, int aLayer, int& aState) const
{
    Bind();
    for (std::size_t index = 0; index < m_layers.size(); ++index)
    {
        // A negative aLayer searches all layers, and the first one that has the state wins. A
        // number past the last layer matches none and ends in the warning.
        if (aLayer >= 0 && static_cast<int>(index) != aLayer)
        {
            continue;
        }
        aState = m_layers[index].FindState(aStateName);
        if (aState >= 0)
        {
            return &m_layers[index];
        }
    }
    const std::string name(aStateName);
    WarnOnce("state " + name, "Animator '" + GetName() + "': there is no state '" + name + "'" +
                                  (aLayer >= 0 ? " in layer " + std::to_string(aLayer) : std::string()) +
                                  "; the call is ignored");
    return nullptr;
}

void Animator::WarnOnce(const std::string& aKey, const std::string& aText) const
{
    // insert() reports true only for a new key, so each key warns once per animator however often
    // the call is repeated.
    if (m_warned.insert(aKey).second)
    {
        Log::Warning(aText, this);
    }
}

// Taking the local values costs a few copies per parent; working out the world pose
// costs a matrix product per parent, for a pose that is mostly overwritten unread.
void Animator::ResetGoalsToBones()
{
    // CachedBoneTransform relies on this check; once is enough, as nothing in the loop changes the
    // hierarchy.
    CheckBoneCache();
    for (std::size_t index = 0; index < m_goals.size(); ++index)
    {
        const Transform* bone = CachedBoneTransform(GOAL_BONES[index]);
        // A goal without a bone keeps what it held before.
        if (!bone)
        {
            continue;
        }
        IkGoal& goal = m_goals[index];
        goal.boneChain.clear();
        // The chain runs from the bone up to the root, so the bone is at the front and the root at
        // the back. It always has at least one entry.
        for (const Transform* link = bone; link; link = link->GetParent())
        {
            goal.boneChain.push_back({link->GetLocalPosition(), link->GetLocalRotation(), link->GetLocalScale()});
        }
        // Both values now count as unread. They are worked out from the captured chain, so a
        // transform moved later in the pass does not change them.
        goal.positionFromBone = true;
        goal.rotationFromBone = true;
    }
}

const Animator::IkGoal& Animator::ResolvedGoal(AvatarIKGoal aGoal) const
{
    IkGoal& goal = m_goals[GoalIndex(aGoal)];
    // Position and rotation are resolved apart, so a value set by a receiver survives while the
    // other still comes from the bone. Each flag is cleared once its value is stored, so the chain
    // is walked once.
    if (goal.positionFromBone)
    {
        goal.position = ChainWorldPosition(goal.boneChain);
        goal.positionFromBone = false;
    }
    if (goal.rotationFromBone)
    {
        goal.rotation = ChainWorldRotation(goal.boneChain);
        goal.rotationFromBone = false;
    }
    return goal;
}

// Needs a chain that is not empty, ordered from bone to root. The bone's own rotation and scale
// are left out, as they do not move its origin.
Vector3 Animator::ChainWorldPosition(const std::vector<LocalPose>& aChain)
{
    const LocalPose& bone = aChain.front();
    // A bone without a parent is already in world space, and the code below needs a parent to
    // start from.
    if (aChain.size() == 1)
    {
        return bone.position;
    }
    auto link = aChain.rbegin();
    Matrix4x4 parent = Matrix4x4::TRS(link->position, link->rotation, link->scale);
    // Multiplies from the root down and stops before the bone, which is the last entry in reverse
    // order.
    for (++link; link != std::prev(aChain.rend()); ++link)
    {
        parent = parent * Matrix4x4::TRS(link->position, link->rotation, link->scale);
    }
    // Without rotations, a root at x 1 with scale 2, a parent at x 3 and a bone at x 0.5 give 1 +
    // 2 * 3 = 7 for the parent and 7 + 2 * 0.5 = 8 for the bone.
    return parent.MultiplyPoint3x4(bone.position);
}

Quaternion Animator::ChainWorldRotation(const std::vector<LocalPose>& aChain)
{
    auto link = aChain.rbegin();
    Quaternion rotation = link->rotation;
    for (++link; link != aChain.rend(); ++link)
    {
        // The parent's rotation stands on the left, so the order from root to bone matters. This
        // time the bone itself is included, and scale is ignored.
        rotation = rotation * link->rotation;
    }
    return rotation;
}

} // namespace engine
