#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace engine
{

const ClassInfo& Transform::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Transform, Component>("Engine.Transform").Build();
    return info;
}

const ClassInfo& Transform::GetClass() const
{
    return StaticClass();
}

Vector3 Transform::GetPosition() const
{
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& aPosition)
{
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(aPosition) : aPosition;
}

Quaternion Transform::GetRotation() const
{
    return m_parent ? m_parent->GetRotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& aRotation)
{
    const Quaternion rotation = aRotation.IsZero() ? Quaternion::Identity() : aRotation.Normalized();
    m_localRotation = m_parent ? Quaternion::Inverse(m_parent->GetRotation()) * rotation : rotation;
}

void Transform::SetLocalRotation(const Quaternion& aRotation)
{
    m_localRotation = aRotation.IsZero() ? Quaternion::Identity() : aRotation.Normalized();
}

Vector3 Transform::GetLossyScale() const
{
    return LocalToWorldMatrix().LossyScale();
}

void Transform::SetPositionAndRotation(const Vector3& aPosition, const Quaternion& aRotation)
{
    SetPosition(aPosition);
    SetRotation(aRotation);
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    return m_parent ? m_parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const
{
    return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(const Vector3& aPoint) const
{
    return LocalToWorldMatrix().MultiplyPoint3x4(aPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& aPoint) const
{
    return WorldToLocalMatrix().MultiplyPoint3x4(aPoint);
}

Vector3 Transform::TransformDirection(const Vector3& aDirection) const
{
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
    const Vector3 world = aSpace == Space::Self ? TransformDirection(aTranslation) : aTranslation;
    SetPosition(GetPosition() + world);
}

void Transform::Rotate(const Vector3& aEulerDegrees, Space aSpace)
{
    const Quaternion delta = Quaternion::Euler(aEulerDegrees);
    if (aSpace == Space::Self)
    {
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
        SetLocalRotation(m_localRotation * Quaternion::AngleAxis(aDegrees, aAxis));
    }
    else
    {
        SetRotation(Quaternion::AngleAxis(aDegrees, aAxis) * GetRotation());
    }
}

void Transform::RotateAround(const Vector3& aPoint, const Vector3& aAxis, float aDegrees)
{
    const Quaternion delta = Quaternion::AngleAxis(aDegrees, aAxis);
    SetPosition(aPoint + delta * (GetPosition() - aPoint));
    SetRotation(delta * GetRotation());
}

void Transform::LookAt(const Vector3& aTarget, const Vector3& aWorldUp)
{
    const Vector3 forward = aTarget - GetPosition();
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
    if (aParent && (aParent == this || aParent->IsChildOf(*this)))
    {
        Log::Error("Transform: cannot parent " + GetName() + " under its own descendant; parent unchanged");
        return;
    }
    if (GetSceneObject().IsTemplate() != (aParent && aParent->GetSceneObject().IsTemplate()) && aParent)
    {
        Log::Error("Transform: cannot mix template and scene objects in one hierarchy; parent unchanged");
        return;
    }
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
    Engine::Instance().OnParentChanged(GetSceneObject(), wasActive);
    if (aWorldPositionStays)
    {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = m_parent ? m_parent->GetLossyScale() : Vector3::One();
        m_localScale = Vector3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                               parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                               parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z);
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
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(aIndex, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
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
    while (!m_children.empty())
    {
        m_children.back()->SetParent(nullptr, true);
    }
}

Transform* Transform::Find(std::string_view aPath) const
{
    const Transform* at = this;
    while (!aPath.empty() && at)
    {
        const std::size_t slash = aPath.find('/');
        const std::string_view name = aPath.substr(0, slash);
        aPath = slash == std::string_view::npos ? std::string_view() : aPath.substr(slash + 1);
        const Transform* next = nullptr;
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

void Transform::AddChild(Transform* aChild)
{
    aChild->m_parent = this;
    m_children.push_back(aChild);
}

void Transform::RemoveChild(Transform* aChild)
{
    std::erase(m_children, aChild);
    aChild->m_parent = nullptr;
}

} // namespace engine
