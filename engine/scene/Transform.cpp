/*
 * Stores a local position, rotation and scale for each transform and derives the world values on
 * demand through the parent chain. Each derived value has its own bit in m_valid; a changed local
 * value or parent clears the bits of the whole subtree, and the next read rebuilds only the part
 * asked for. The same clearing queues watched transforms, once per watcher, until TakeWatchedMoves
 * collects them. Parent and child links are raw pointers, which AddChild and RemoveChild keep
 * matched at both ends.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cstring>

namespace engine
{

const ClassInfo& Transform::StaticClass()
{
    // Built on the first call; later calls return the same object.
    static const ClassInfo info = ClassBuilder<Transform, Component>("Engine.Transform").Build();
    return info;
}

const ClassInfo& Transform::GetClass() const
{
    return StaticClass();
}

namespace
{
// Bitwise, so a write of the same value keeps the cache and any other write drops it.
bool Same(const Vector3& a, const Vector3& b)
{
    // 0.0 and -0.0 differ in their bits and so count as a change, while a NaN with the same bits
    // counts as equal, which == would deny.
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

bool Same(const Quaternion& a, const Quaternion& b)
{
    return std::memcmp(&a, &b, sizeof(Quaternion)) == 0;
}

// Objects spinning at one rate turn by the same angle about the same axis every frame, so
// the last turn is kept and they share one sine and cosine. Keyed bitwise, the result is
// always the one AngleAxis gives.
struct LastTurn
{
    float degrees;
    Vector3 axis;
    Quaternion turn;
};
// Starts as the turn AngleAxis gives about no axis.
constinit LastTurn s_lastTurn{0.0f, Vector3::Zero(), Quaternion::Identity()};

// There is a single entry, so two different turns asked for alternately are computed anew each
// time.
Quaternion Turn(float aDegrees, const Vector3& aAxis)
{
    if (std::memcmp(&aDegrees, &s_lastTurn.degrees, sizeof(float)) != 0 || !Same(aAxis, s_lastTurn.axis))
    {
        s_lastTurn = {aDegrees, aAxis, Quaternion::AngleAxis(aDegrees, aAxis)};
    }
    return s_lastTurn.turn;
}
} // namespace

Vector3 Transform::ComputePosition() const
{
    // Reading the parent's matrix also makes the parent valid, which the early stop in
    // MarkPoseChanged relies on.
    m_worldPosition = m_parent ? m_parent->WorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
    m_valid |= POSITION_VALID;
    return m_worldPosition;
}

void Transform::SetPosition(const Vector3& aPosition)
{
    // The local value is what gets stored: under an unrotated, unscaled parent at x = 10, a world
    // x of 12 becomes a local x of 2.
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(aPosition) : aPosition);
}

void Transform::SetLocalPosition(const Vector3& aPosition)
{
    if (!Same(aPosition, m_localPosition))
    {
        m_localPosition = aPosition;
        LocalChanged();
    }
}

Quaternion Transform::ComputeRotation() const
{
    // Built from rotations alone, so scale in the parent chain has no part in it.
    m_worldRotation = m_parent ? m_parent->GetRotation() * m_localRotation : m_localRotation;
    m_valid |= ROTATION_VALID;
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& aRotation)
{
    // A zero quaternion has no direction to normalise and is taken as no rotation.
    const Quaternion rotation = aRotation.IsZero() ? Quaternion::Identity() : aRotation.Normalized();
    // Solves parent * local = world for local: with a parent turned 90 degrees about Y and 120
    // wanted about Y, 30 is stored.
    const Quaternion local = m_parent ? Quaternion::Inverse(m_parent->GetRotation()) * rotation : rotation;
    if (!Same(local, m_localRotation))
    {
        m_localRotation = local;
        LocalChanged();
    }
}

void Transform::SetLocalRotation(const Quaternion& aRotation)
{
    // Normalised before the comparison, because the stored rotation is normalised too; a scaled
    // copy of the same rotation could otherwise look like a change.
    const Quaternion local = aRotation.IsZero() ? Quaternion::Identity() : aRotation.Normalized();
    if (!Same(local, m_localRotation))
    {
        m_localRotation = local;
        LocalChanged();
    }
}

void Transform::SetLocalScale(const Vector3& aScale)
{
    if (!Same(aScale, m_localScale))
    {
        m_localScale = aScale;
        LocalChanged();
    }
}

// The same products, in the same order, as walking the parent chain on every read. Each
// part is made only when asked for: a position needs the parent's matrix, a rotation the
// parent's rotation, so reading a bone's position never builds the chain's rotations.
// The local matrix is kept apart: most world changes come from a moving parent.
const Matrix4x4& Transform::ComputeWorldMatrix() const
{
    if (!m_localMatrixValid)
    {
        m_localMatrix = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
        m_localMatrixValid = true;
    }
    // The parent's matrix stands on the left, so a point is placed by the local matrix first and
    // by the ancestors after it.
    m_worldMatrix = m_parent ? m_parent->WorldMatrix() * m_localMatrix : m_localMatrix;
    m_valid |= MATRIX_VALID;
    return m_worldMatrix;
}

const Matrix4x4& Transform::InverseWorldMatrix() const
{
    if (!(m_valid & INVERSE_VALID))
    {
        m_worldInverse = WorldMatrix().Inverse();
        m_valid |= INVERSE_VALID;
    }
    return m_worldInverse;
}

void Transform::LocalChanged()
{
    // Cleared here and not in MarkPoseChanged, which also runs when only a parent moved and the
    // local matrix still holds.
    m_localMatrixValid = false;
    MarkPoseChanged();
}

// A read makes its transform and every parent valid in some part, so a transform with
// nothing valid has a subtree with nothing valid, and the walk stops there.
void Transform::MarkPoseChanged()
{
    if (m_valid == 0)
    {
        return;
    }
    m_valid = 0;
    // The version counts drops of a valid pose, not writes: ten writes with no read between them
    // raise it at most once.
    ++m_poseVersion;
    // Nonzero when some watcher has no entry yet: watched 0b11 with queued 0b01 leaves 0b10.
    if ((m_poseWatched & ~m_poseQueued) != 0)
    {
        QueueWatchedMove();
    }
    for (Transform* child : m_children)
    {
        child->MarkPoseChanged();
    }
}

// Out of line, so the subtree walk above stays a small loop.
void Transform::QueueWatchedMove()
{
    for (std::size_t watcher = 0; watcher < WATCHER_COUNT; ++watcher)
    {
        const std::uint8_t bit = Bit(static_cast<PoseWatcher>(watcher));
        if ((m_poseWatched & bit) != 0 && (m_poseQueued & bit) == 0)
        {
            m_poseQueued |= bit;
            s_watchedMoves[watcher].emplace_back(this);
        }
    }
}

// After an entry is taken, its pose has to be read again before a further move is queued, because
// MarkPoseChanged returns early while nothing is valid.
void Transform::TakeWatchedMoves(std::vector<Ref<Transform>>& aMoves, PoseWatcher aWatcher)
{
    // Cleared before the swap, or the caller's old entries would land in the queue. The swap also
    // leaves the caller's storage there for reuse.
    aMoves.clear();
    aMoves.swap(s_watchedMoves[static_cast<std::size_t>(aWatcher)]);
    const std::uint8_t keep = static_cast<std::uint8_t>(~Bit(aWatcher));
    for (const Ref<Transform>& entry : aMoves)
    {
        // A transform may have been destroyed since it was queued. For a live one only this
        // watcher's bit is cleared, as the others may still hold their entries.
        if (Transform* transform = entry.Get())
        {
            transform->m_poseQueued &= keep;
        }
    }
}

Vector3 Transform::GetLossyScale() const
{
    return LocalToWorldMatrix().LossyScale();
}

void Transform::SetPositionAndRotation(const Vector3& aPosition, const Quaternion& aRotation)
{
    // If the position changed, the pose is already invalid, so the rotation write does not walk
    // the subtree again.
    SetPosition(aPosition);
    SetRotation(aRotation);
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    return WorldMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const
{
    return InverseWorldMatrix();
}

Vector3 Transform::TransformPoint(const Vector3& aPoint) const
{
    return WorldMatrix().MultiplyPoint3x4(aPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& aPoint) const
{
    return InverseWorldMatrix().MultiplyPoint3x4(aPoint);
}

Vector3 Transform::TransformDirection(const Vector3& aDirection) const
{
    // Uses the rotation only, so the length is kept. At scale 2 without rotation, (1, 0, 0) stays
    // as it is here, while TransformVector makes it (2, 0, 0).
    return GetRotation() * aDirection;
}

Vector3 Transform::InverseTransformDirection(const Vector3& aDirection) const
{
    return Quaternion::Inverse(GetRotation()) * aDirection;
}

Vector3 Transform::TransformVector(const Vector3& aVector) const
{
    return LocalToWorldMatrix().MultiplyVector(aVector);
}

Vector3 Transform::InverseTransformVector(const Vector3& aVector) const
{
    return WorldToLocalMatrix().MultiplyVector(aVector);
}

void Transform::Translate(const Vector3& aTranslation, Space aSpace)
{
    // Own axes give the direction but not the scale: moving by 1 in Space::Self covers one world
    // unit even at scale 2.
    const Vector3 world = aSpace == Space::Self ? TransformDirection(aTranslation) : aTranslation;
    SetPosition(GetPosition() + world);
}

void Transform::Rotate(const Vector3& aEulerDegrees, Space aSpace)
{
    const Quaternion delta = Quaternion::Euler(aEulerDegrees);
    if (aSpace == Space::Self)
    {
        // The order picks the axes: a turn multiplied on the right is about the object's own axes,
        // one on the left about the world's.
        SetLocalRotation(m_localRotation * delta);
    }
    else
    {
        SetRotation(delta * GetRotation());
    }
}

void Transform::Rotate(const Vector3& aAxis, float aDegrees, Space aSpace)
{
    if (aSpace == Space::Self)
    {
        SetLocalRotation(m_localRotation * Turn(aDegrees, aAxis));
    }
    else
    {
        SetRotation(Turn(aDegrees, aAxis) * GetRotation());
    }
}

void Transform::RotateAround(const Vector3& aPoint, const Vector3& aAxis, float aDegrees)
{
    const Quaternion delta = Turn(aDegrees, aAxis);
    // Turns the offset from the point, then the object itself by the same amount. Around the
    // origin, 180 degrees about Y takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(aPoint + delta * (GetPosition() - aPoint));
    SetRotation(delta * GetRotation());
}

void Transform::LookAt(const Vector3& aTarget, const Vector3& aWorldUp)
{
    const Vector3 forward = aTarget - GetPosition();
    // A target at the same position gives no direction to look in, so the rotation stays.
    if (forward.SqrMagnitude() > 0.0f)
    {
        SetRotation(Quaternion::LookRotation(forward, aWorldUp));
    }
}

void Transform::LookAt(const Transform& aTarget, const Vector3& aWorldUp)
{
    LookAt(aTarget.GetPosition(), aWorldUp);
}

Transform& Transform::GetRoot()
{
    Transform* at = this;
    while (at->m_parent)
    {
        at = at->m_parent;
    }
    return *at;
}

void Transform::SetParent(Transform* aParent, bool aWorldPositionStays)
{
    if (aParent == m_parent)
    {
        return;
    }
    // A loop in the parent chain would keep GetRoot and the other upward walks from ever ending.
    if (aParent && (aParent == this || aParent->IsChildOf(*this)))
    {
        Log::Error("Transform: cannot parent " + GetName() + " under its own descendant; parent unchanged");
        return;
    }
    // The last test lets a null parent through, so a template can still be detached from its
    // parent.
    if (GetSceneObject().IsTemplate() != (aParent && aParent->GetSceneObject().IsTemplate()) && aParent)
    {
        Log::Error("Transform: cannot mix template and scene objects in one hierarchy; parent unchanged");
        return;
    }
    // The active state and the world pose depend on the old parent, so they are read before any
    // link changes.
    const bool wasActive = GetSceneObject().IsActiveInHierarchy();
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    if (m_parent)
    {
        m_parent->RemoveChild(this);
    }
    if (aParent)
    {
        aParent->AddChild(this);
    }
    // Runs with the new links in place but before the world pose is put back, so the local values
    // are still the old ones at this point.
    Engine::Instance().OnParentChanged(GetSceneObject(), wasActive);
    if (aWorldPositionStays)
    {
        SetPosition(position);
        SetRotation(rotation);
        // Divides axis by axis: world scale 6 under a parent scale of 2 stores 3. An axis where
        // the parent's scale is 0 keeps the world value, which avoids a division by zero.
        const Vector3 parentScale = m_parent ? m_parent->GetLossyScale() : Vector3::One();
        SetLocalScale(Vector3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                              parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                              parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z));
    }
}

bool Transform::IsChildOf(const Transform& aParent) const
{
    for (const Transform* at = this; at != nullptr; at = at->m_parent)
    {
        if (at == &aParent)
        {
            return true;
        }
    }
    return false;
}

// A root gives 0, the same as a first child.
int Transform::GetSiblingIndex() const
{
    if (!m_parent)
    {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int aIndex)
{
    if (!m_parent)
    {
        return;
    }
    auto& siblings = m_parent->m_children;
    // The index applies to the list without this transform. In A, B, C, moving A to 5 leaves B, C,
    // clamps to 2 and gives B, C, A. World poses do not depend on the order, so the caches stay.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(aIndex, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    MarkHierarchyChanged();
}

void Transform::SetAsLastSibling()
{
    if (m_parent)
    {
        SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
    }
}

void Transform::DetachChildren()
{
    // Each call takes the child out of m_children, and SetParent does not refuse a null parent, so
    // the loop ends.
    while (!m_children.empty())
    {
        m_children.back()->SetParent(nullptr, true);
    }
}

// An empty path gives this transform itself, and a trailing slash changes nothing: "A/" finds the
// same as "A".
Transform* Transform::Find(std::string_view aPath) const
{
    const Transform* at = this;
    while (!aPath.empty() && at)
    {
        const std::size_t slash = aPath.find('/');
        const std::string_view name = aPath.substr(0, slash);
        aPath = slash == std::string_view::npos ? std::string_view() : aPath.substr(slash + 1);
        const Transform* next = nullptr;
        // The first child with the name is taken and there is no going back: if only a second "A"
        // has a child "B", "A/B" gives null.
        for (const Transform* child : at->m_children)
        {
            if (child->GetName() == name)
            {
                next = child;
                break;
            }
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

// Does not touch an earlier parent's list, so the child has to be removed from that first, as
// SetParent does.
void Transform::AddChild(Transform* aChild)
{
    aChild->m_parent = this;
    m_children.push_back(aChild);
    aChild->MarkPoseChanged();
    MarkHierarchyChanged();
}

void Transform::RemoveChild(Transform* aChild)
{
    // Keeps the order of the remaining siblings, which their indices depend on.
    std::erase(m_children, aChild);
    aChild->m_parent = nullptr;
    aChild->MarkPoseChanged();
    MarkHierarchyChanged();
}

} // namespace engine
