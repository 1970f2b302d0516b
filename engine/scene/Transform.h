#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{

enum class Space
{
    World,
    Self,
};

// Position, rotation and scale of a scene object relative to its parent, and the
// ordered list of its children. Every object has exactly one, as its first component.
// World values are cached per transform and recomputed on the first read after the
// transform or one of its parents changed.
class Transform final : public Component
{
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override;

    Vector3 GetPosition() const { return (m_valid & POSITION_VALID) ? m_worldPosition : ComputePosition(); }
    void SetPosition(const Vector3& aPosition);
    Vector3 GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& aPosition);
    Quaternion GetRotation() const { return (m_valid & ROTATION_VALID) ? m_worldRotation : ComputeRotation(); }
    void SetRotation(const Quaternion& aRotation);
    Quaternion GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& aRotation);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& aDegrees) { SetRotation(Quaternion::Euler(aDegrees)); }
    Vector3 GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& aDegrees) { SetLocalRotation(Quaternion::Euler(aDegrees)); }
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& aScale);
    // World scale as far as a scale can describe it once rotations and scales mix.
    Vector3 GetLossyScale() const;
    void SetPositionAndRotation(const Vector3& aPosition, const Quaternion& aRotation);

    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    Vector3 Up() const { return GetRotation() * Vector3::Up(); }
    void SetForward(const Vector3& aForward) { SetRotation(Quaternion::LookRotation(aForward)); }
    void SetUp(const Vector3& aUp) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), aUp)); }
    void SetRight(const Vector3& aRight) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), aRight)); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& aPoint) const;
    Vector3 InverseTransformPoint(const Vector3& aPoint) const;
    // Directions use the rotation only; vectors use rotation and scale.
    Vector3 TransformDirection(const Vector3& aDirection) const;
    Vector3 InverseTransformDirection(const Vector3& aDirection) const;
    Vector3 TransformVector(const Vector3& aVector) const;
    Vector3 InverseTransformVector(const Vector3& aVector) const;

    void Translate(const Vector3& aTranslation, Space aSpace = Space::Self);
    void Rotate(const Vector3& aEulerDegrees, Space aSpace = Space::Self);
    void Rotate(const Vector3& aAxis, float aDegrees, Space aSpace = Space::Self);
    void RotateAround(const Vector3& aPoint, const Vector3& aAxis, float aDegrees);
    void LookAt(const Vector3& aTarget, const Vector3& aWorldUp = Vector3::Up());
    void LookAt(const Transform& aTarget, const Vector3& aWorldUp = Vector3::Up());

    Transform* GetParent() const { return m_parent; }
    Transform& GetRoot();
    // Keeping the world pose recomputes the local values under the new parent; otherwise
    // the local values stay and the world pose follows the new parent.
    void SetParent(Transform* aParent, bool aWorldPositionStays = true);
    std::size_t GetChildCount() const { return m_children.size(); }
    Transform* GetChild(std::size_t aIndex) const { return m_children[aIndex]; }
    bool IsChildOf(const Transform& aParent) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int aIndex);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // A descendant by slash path of names ("root/L_thigh/L_leg"); null when absent.
    Transform* Find(std::string_view aPath) const;

    // Changes whenever the world pose may have changed (this transform's or a parent's
    // values, or the parent), so a reader can skip work for a pose it has seen.
    std::uint64_t PoseVersion() const { return m_poseVersion; }
    // Changes whenever any hierarchy changes shape (a parent, a sibling order, a name),
    // so paths resolved by name can be kept until then.
    static std::uint64_t HierarchyVersion() { return s_hierarchyVersion; }
    // The engine layers that mirror poses, each with a queue of its own.
    enum class PoseWatcher : std::uint8_t
    {
        Physics = 0,
        Kit = 1,
    };
    // For engine layers that mirror poses (physics, the UI kit's hit index): once watched,
    // a transform whose world pose changes is queued, once until taken, so the layer visits
    // only those. The layer reads the pose of each it takes, or the next move goes unseen.
    void WatchPose(PoseWatcher aWatcher = PoseWatcher::Physics) { m_poseWatched |= Bit(aWatcher); }
    // The queue is swapped into aMoves, whose storage the next moves reuse.
    static void TakeWatchedMoves(std::vector<Ref<Transform>>& aMoves, PoseWatcher aWatcher = PoseWatcher::Physics);

private:
    friend class SceneObject;
    friend class Engine;

    void AddChild(Transform* aChild);
    void RemoveChild(Transform* aChild);
    // Marks this transform and its subtree for recomputation.
    void MarkPoseChanged();
    [[gnu::noinline]] void QueueWatchedMove();
    static std::uint8_t Bit(PoseWatcher aWatcher)
    {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(aWatcher));
    }
    // A local value changed: drops the local matrix too.
    void LocalChanged();
    Vector3 ComputePosition() const;
    Quaternion ComputeRotation() const;
    const Matrix4x4& WorldMatrix() const { return (m_valid & MATRIX_VALID) ? m_worldMatrix : ComputeWorldMatrix(); }
    const Matrix4x4& ComputeWorldMatrix() const;
    const Matrix4x4& InverseWorldMatrix() const;
    static void MarkHierarchyChanged() { ++s_hierarchyVersion; }

    Vector3 m_localPosition = Vector3::Zero();
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale = Vector3::One();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    // The cached world pose, each part valid while its bit in m_valid is set; a parent
    // with no part valid implies children with no part valid either.
    enum ValidBits : std::uint8_t
    {
        POSITION_VALID = 1u << 0,
        ROTATION_VALID = 1u << 1,
        MATRIX_VALID = 1u << 2,
        INVERSE_VALID = 1u << 3,
    };
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable Matrix4x4 m_worldMatrix;
    mutable Matrix4x4 m_worldInverse;
    mutable Matrix4x4 m_localMatrix;
    mutable std::uint8_t m_valid = 0;
    mutable bool m_localMatrixValid = false;
    std::uint64_t m_poseVersion = 1;
    // One bit per PoseWatcher.
    std::uint8_t m_poseWatched = 0;
    std::uint8_t m_poseQueued = 0;
    static inline std::uint64_t s_hierarchyVersion = 1;
    static constexpr std::size_t WATCHER_COUNT = 2;
    static inline std::vector<Ref<Transform>> s_watchedMoves[WATCHER_COUNT];
};

} // namespace engine
