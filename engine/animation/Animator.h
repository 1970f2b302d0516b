#pragma once

#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Transform;

// A parameter name resolved once: reads and writes through it skip hashing the name and
// searching the parameters. It keeps the slot it found with the binding it was found
// under, so after the animator binds another controller, or when it is used on another
// animator, it finds the name again.
class AnimatorParameterId
{
public:
    explicit AnimatorParameterId(std::string_view aName);

    const std::string& Name() const { return m_name; }

private:
    friend class Animator;

    std::string m_name;
    int m_hash = 0;
    mutable std::uint64_t m_binding = 0;
    mutable int m_index = -1;
};

enum class AnimatorCullingMode
{
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2,
};
ENGINE_ENUM(AnimatorCullingMode, "Engine.AnimatorCullingMode", AlwaysAnimate, CullUpdateTransforms, CullCompletely)

// A simulated skeletal animator: it runs the controller's state machines on clip names
// and lengths, with no poses. Each frame, in the animation pass, every layer advances by
// the scaled frame time × speed and takes at most one transition; then, in the IK pass,
// goals are reset to the mapped bones' world transforms (worked out on the first read of
// a goal not written since, as the pose of the pass) and every component on this
// object gets OnAnimatorIK(layer) for each layer with an IK pass. Goals are data for
// the components that read them; nothing moves the bones.
//
// The animator binds the controller on first use and again whenever the field points at
// another one; binding resets parameters and layers to the controller's defaults.
// Unknown parameter, state and layer names log one line each and are ignored.
//
// GetCurrentAnimatorClipInfo lists the incoming clip first during a cross-fade, so the
// dominant clip is the one of highest weight and an even split goes to the incoming one.
class Animator : public Component
{
    ENGINE_CLASS(Animator)

public:
    Animator() = default;
    ~Animator() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static int StringToHash(std::string_view aName);

    bool HasController() const;
    int GetLayerCount() const;
    int GetParameterCount() const;
    std::string GetLayerName(int aLayer) const;
    int GetLayerIndex(std::string_view aName) const;

    // A trigger also reads and sets as a bool.
    bool GetBool(std::string_view aName) const;
    bool GetBool(int aHash) const;
    int GetInteger(std::string_view aName) const;
    int GetInteger(int aHash) const;
    float GetFloat(std::string_view aName) const;
    float GetFloat(int aHash) const;
    void SetBool(std::string_view aName, bool aValue);
    void SetBool(int aHash, bool aValue);
    void SetInteger(std::string_view aName, int aValue);
    void SetInteger(int aHash, int aValue);
    void SetFloat(std::string_view aName, float aValue);
    void SetFloat(int aHash, float aValue);
    void SetTrigger(std::string_view aName);
    void SetTrigger(int aHash);
    void ResetTrigger(std::string_view aName);
    void ResetTrigger(int aHash);
    bool GetBool(const AnimatorParameterId& aId) const;
    int GetInteger(const AnimatorParameterId& aId) const;
    float GetFloat(const AnimatorParameterId& aId) const;
    void SetBool(const AnimatorParameterId& aId, bool aValue);
    void SetInteger(const AnimatorParameterId& aId, int aValue);
    void SetFloat(const AnimatorParameterId& aId, float aValue);
    void SetTrigger(const AnimatorParameterId& aId);

    float GetLayerWeight(int aLayer) const;
    void SetLayerWeight(int aLayer, float aWeight);
    // The state playing now; during a cross-fade, the one being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int aLayer) const;
    // The state being faded in; empty outside a cross-fade.
    AnimatorStateInfo GetNextAnimatorStateInfo(int aLayer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int aLayer) const;
    // The same into aClips, whose storage is reused: for callers that ask every frame.
    void GetCurrentAnimatorClipInfo(int aLayer, std::vector<AnimatorClipInfo>& aClips) const;
    bool IsInTransition(int aLayer) const;

    // Layer -1 picks the first layer that has the state.
    void Play(std::string_view aStateName, int aLayer = -1, float aNormalizedTime = 0.0f);
    // Fades over a fraction of the current state's length.
    void CrossFade(std::string_view aStateName, float aNormalizedDuration, int aLayer = -1,
                   float aNormalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view aStateName, float aSeconds, int aLayer = -1,
                              float aNormalizedTimeOffset = 0.0f);
    // Moves every layer on by aSeconds × speed.
    void Advance(float aSeconds);

    Vector3 GetIKPosition(AvatarIKGoal aGoal) const;
    Quaternion GetIKRotation(AvatarIKGoal aGoal) const;
    float GetIKPositionWeight(AvatarIKGoal aGoal) const;
    float GetIKRotationWeight(AvatarIKGoal aGoal) const;
    void SetIKPosition(AvatarIKGoal aGoal, const Vector3& aPosition);
    void SetIKRotation(AvatarIKGoal aGoal, const Quaternion& aRotation);
    void SetIKPositionWeight(AvatarIKGoal aGoal, float aWeight);
    void SetIKRotationWeight(AvatarIKGoal aGoal, float aWeight);
    Vector3 GetLookAtPosition() const { return m_lookAtPosition; }
    float GetLookAtWeight() const { return m_lookAtWeight; }
    void SetLookAtPosition(const Vector3& aPosition) { m_lookAtPosition = aPosition; }
    void SetLookAtWeight(float aWeight) { m_lookAtWeight = aWeight; }

    // The bone's transform below this object: the animator's own map first, then the
    // controller's; null when unmapped or the path is missing.
    Transform* GetBoneTransform(HumanBodyBones aBone) const;
    // Resets the goals to the mapped bones, then calls OnAnimatorIK per IK layer.
    void RunIkPass();

    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    bool applyRootMotion = false;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    std::vector<AnimatorBoneMapping> boneMap;

private:
    // A transform's own values, as a bone's world pose depends on them.
    struct LocalPose
    {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct IkGoal
    {
        Vector3 position = Vector3::Zero();
        Quaternion rotation = Quaternion::Identity();
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        // Set by the reset while position or rotation still stands for the bone's world
        // pose at the reset: it is worked out from boneChain (the bone's local values,
        // then its parents' up to the root) on the first read, and never when a write
        // comes first, as most goals are written before anyone reads them.
        bool positionFromBone = false;
        bool rotationFromBone = false;
        std::vector<LocalPose> boneChain;
    };

    // Inline, as every parameter access checks it: the rebinding is rare and large.
    bool BindingHolds() const
    {
        const RuntimeAnimatorController* controller = runtimeAnimatorController.Get();
        return (controller ? controller->GetInstanceId() : ObjectId{}) == m_boundController;
    }
    void Bind() const
    {
        if (!BindingHolds())
        {
            Rebind(runtimeAnimatorController.Get());
        }
    }
    // Binds aController (or none) in place of the bound one.
    void Rebind(const RuntimeAnimatorController* aController) const;
    // The parameter of that hash and kind, or null after a one-time warning that names
    // it by aName when given, else by its hash.
    AnimatorParameterValue* FindParameter(int aHash, std::string_view aName,
                                          AnimatorControllerParameterType aType) const;
    AnimatorParameterValue* FindParameter(std::string_view aName, AnimatorControllerParameterType aType) const;
    // Through the id's remembered slot while the binding it was resolved under holds.
    AnimatorParameterValue* FindParameter(const AnimatorParameterId& aId, AnimatorControllerParameterType aType) const;
    // The rest of that: binds, resolves the id again, or warns.
    AnimatorParameterValue* ResolveParameter(const AnimatorParameterId& aId,
                                             AnimatorControllerParameterType aType) const;
    AnimatorLayer* FindLayer(int aLayer) const;
    // The layer holding the state (aLayer, or the first one for -1) and the state's index.
    AnimatorLayer* FindStateLayer(std::string_view aStateName, int aLayer, int& aState) const;
    void WarnOnce(const std::string& aKey, const std::string& aText) const;
    void ResetGoalsToBones();
    // Works out a goal's pending bone pose, so reads see the pose of the reset.
    const IkGoal& ResolvedGoal(AvatarIKGoal aGoal) const;
    // The world pose of the first link of a chain (bone first, root last), by the same
    // products in the same order as Transform's, so the result is the same to the bit.
    static Vector3 ChainWorldPosition(const std::vector<LocalPose>& aChain);
    static Quaternion ChainWorldRotation(const std::vector<LocalPose>& aChain);
    Transform* ResolveBone(HumanBodyBones aBone) const;
    // Drops the resolved bones when the rig, the bone map or the controller changed.
    void CheckBoneCache() const;
    // A bone of the cache (resolved on first use), once CheckBoneCache has run.
    Transform* CachedBoneTransform(HumanBodyBones aBone) const;

    static constexpr std::size_t BONE_COUNT = static_cast<std::size_t>(HumanBodyBones::RightToes) + 1;
    struct CachedBone
    {
        bool resolved = false;
        Ref<Transform> transform;
    };

    // When this animator was awoken among all animators: the passes run in that order.
    std::uint64_t m_awakening = 0;
    // Playback bound to the controller; rebuilt when the field names another one.
    mutable ObjectId m_boundController{};
    // Unique to this binding among all animators' bindings: parameter ids check it.
    mutable std::uint64_t m_binding = 0;
    mutable AnimatorParameters m_parameters;
    mutable std::vector<AnimatorLayer> m_layers;
    mutable std::set<std::string, std::less<>> m_warned;
    mutable std::array<IkGoal, AVATAR_IK_GOAL_COUNT> m_goals{};
    // The IK pass's receivers, kept so a frame's pass allocates nothing.
    std::vector<Ref<Component>> m_ikReceivers;
    Vector3 m_lookAtPosition = Vector3::Zero();
    float m_lookAtWeight = 0.0f;
    // Bone paths resolved once per rig: the hierarchy version, map and controller
    // they were resolved under.
    mutable std::array<CachedBone, BONE_COUNT> m_bones{};
    mutable std::uint64_t m_bonesHierarchyVersion = 0;
    mutable ObjectId m_bonesController{};
    mutable std::vector<AnimatorBoneMapping> m_bonesMap;
};

} // namespace engine
