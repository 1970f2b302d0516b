/*
 * Ties a collider component to its Bullet shape. Awake builds the shape, OnEnable and OnDisable
 * add and remove it, and later shape changes go through RebuildShape, which takes the collider
 * out, replaces the shape and puts it back. ColliderState, created by the first build, holds the
 * shape, its offset and the tag that leads back to the collider.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(Collider);

namespace
{
// Smallest scale a shape takes on any axis, so a zero scale never makes a zero shape.
constexpr float MIN_SCALE = 1e-4f;

// The sign of a mirrored axis is dropped and a zero axis is raised to the minimum: (-2, 0, 1)
// becomes (2, 0.0001, 1).
Vector3 ShapeScale(const Transform& aTransform)
{
    const Vector3 lossy = aTransform.GetLossyScale();
    return {std::max(std::fabs(lossy.x), MIN_SCALE), std::max(std::fabs(lossy.y), MIN_SCALE),
            std::max(std::fabs(lossy.z), MIN_SCALE)};
}

// Null when there is no physics world; the leaving paths, such as OnDisable and the destructor,
// then have nothing to do.
BulletWorld* FindWorld()
{
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? &world->Bullet() : nullptr;
}
} // namespace

const ClassInfo& Collider::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Collider, Component>("Engine.Collider")
                                      .Abstract()
                                      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger)
                                      .Property("center", &Collider::GetCenter, &Collider::SetCenter)
                                      .Property("material", &Collider::GetMaterial, &Collider::SetMaterial)
                                      .Build();
    return info;
}

Collider::Collider() = default;

Collider::~Collider()
{
    if (BulletWorld* world = FindWorld())
    {
        world->DropCollider(*this);
    }
}

void Collider::Awake()
{
    RebuildShape();
}

void Collider::OnEnable()
{
    // A failed build leaves no shape, and the collider stays out until a later RebuildShape
    // succeeds.
    if (m_state && m_state->shape)
    {
        PhysicsWorld::Get().Bullet().AddCollider(*this);
    }
}

void Collider::OnDisable()
{
    if (BulletWorld* world = FindWorld())
    {
        world->RemoveCollider(*this);
    }
}

void Collider::OnDestroy()
{
    if (BulletWorld* world = FindWorld())
    {
        world->DropCollider(*this);
    }
}

void Collider::SetIsTrigger(bool aIsTrigger)
{
    if (aIsTrigger == m_isTrigger)
    {
        return;
    }
    // A trigger lives as its own object, a solid collider inside its body: re-join.
    const bool joined = IsInWorld();
    BulletWorld* world = m_state && m_state->inWorld ? FindWorld() : nullptr;
    if (world)
    {
        world->DropCollider(*this);
    }
    // Changed only between the drop and the add, so the collider leaves as its old kind and joins
    // as its new one.
    m_isTrigger = aIsTrigger;
    if (world && joined)
    {
        world->AddCollider(*this);
    }
}

void Collider::SetCenter(Vector3 aCenter)
{
    if (!std::isfinite(aCenter.x) || !std::isfinite(aCenter.y) || !std::isfinite(aCenter.z))
    {
        Log::Error("Collider: center is not a finite vector; keeping the previous center", this);
        return;
    }
    m_center = aCenter;
    if (m_state)
    {
        RebuildShape();
    }
}

Rigidbody* Collider::GetAttachedRigidbody() const
{
    // A parked collider can still report its body here, though IsInWorld is false for it.
    return m_state && m_state->inWorld ? m_state->tag.body.Get() : nullptr;
}

bool Collider::IsInWorld() const
{
    return m_state && m_state->inWorld && !m_state->parked;
}

Bounds Collider::GetBounds() const
{
    const Transform& transform = GetTransform();
    if (!m_state || !m_state->shape)
    {
        return Bounds(transform.GetPosition(), Vector3::Zero());
    }
    const btTransform pose = Compose(ToBullet(transform.GetPosition(), transform.GetRotation()), m_state->shapeOffset);
    btVector3 min;
    btVector3 max;
    m_state->shape->getAabb(pose, min, max);
    Bounds bounds;
    bounds.SetMinMax(FromBullet(min), FromBullet(max));
    return bounds;
}

void Collider::RebuildShape()
{
    // A shape that could not be built before may join now that it can.
    const bool join = IsInWorld() || (m_state && IsActiveAndEnabled());
    // A parked collider leaves too: Bullet must not keep the shape about to be replaced.
    if (m_state && m_state->inWorld)
    {
        FindWorld()->DropCollider(*this);
    }
    // On the first build join is false, as there was no state yet, so adding is left to OnEnable.
    if (!m_state)
    {
        m_state = std::make_unique<ColliderState>();
        m_state->tag.collider = this;
    }
    ColliderState& state = *m_state;
    // The shape goes before the mesh data because it may point into that data.
    state.shape.reset();
    state.meshData.reset();
    state.shapeOffset = btTransform::getIdentity();
    if (BuildShape(state) && state.shape)
    {
        const Vector3 scale = ShapeScale(GetTransform());
        // Multiplies instead of overwriting, so a scaling set by BuildShape is kept.
        state.shape->setLocalScaling(state.shape->getLocalScaling() * ToBullet(scale));
        // The tag lives in the heap-held state, so its address stays the same across rebuilds.
        state.shape->setUserPointer(&state.tag);
        // The center and any offset from BuildShape are in unscaled local units: center (0, 1, 0)
        // at scale 2 puts the shape at (0, 2, 0).
        state.shapeOffset.setOrigin(
            ToBullet(Vector3::Scale(m_center + FromBullet(state.shapeOffset.getOrigin()), scale)));
    }
    else
    {
        // BuildShape may return false after setting a shape; an empty pointer is how the other
        // methods recognise that there is none.
        state.shape.reset();
    }
    if (join && state.shape)
    {
        PhysicsWorld::Get().Bullet().AddCollider(*this);
    }
}

} // namespace engine
