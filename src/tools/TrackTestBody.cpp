/*
 * Keeps a sliding test body parallel to the ground and records how its run ends. Each fixed step
 * counts itself, checks the wheel's contact for the out-of-bounds layer, then turns the rigidbody
 * to the surface normal a ray finds. Collision and trigger callbacks set the same kind of result
 * flags, which stay set once raised. The finish, wheel and probe start come in through the
 * setters.
 */
#include "tools/TrackTestBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "tools/TrackLayers.h"

ENGINE_REGISTER_CLASS(TrackTestBody);

namespace
{
// How far below the box the snow is looked for, m: longer than the wheel's reach.
constexpr float SNOW_PROBE_DISTANCE = 3.0f;
} // namespace

const engine::ClassInfo& TrackTestBody::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TrackTestBody, engine::Component>("TrackTestBody").Build();
    return info;
}

void TrackTestBody::FixedUpdate()
{
    ++m_fixedSteps;
    CheckGround();
    LieOnSnow();
}

void TrackTestBody::OnCollisionEnter(const engine::Collision& aCollision)
{
    const engine::SceneObject* other = aCollision.GetGameObject();
    if (other && other->GetLayer() == TrackLayers::OUT_OF_BOUNDS)
    {
        m_outOfBounds = true;
    }
}

// Compares object identity, so other triggers are ignored, and with no finish set nothing matches.
void TrackTestBody::OnTriggerEnter(engine::Collider& aOther)
{
    if (&aOther.GetSceneObject() == m_finish.Get())
    {
        m_reachedFinish = true;
    }
}

void TrackTestBody::SetFinish(engine::SceneObject* aFinish)
{
    m_finish = aFinish;
}

void TrackTestBody::SetWheel(engine::WheelCollider* aWheel)
{
    m_wheel = aWheel;
}

// The wheel usually meets the floor before the box does.
void TrackTestBody::CheckGround()
{
    engine::WheelHit hit;
    const engine::WheelCollider* wheel = m_wheel.Get();
    if (wheel && wheel->GetGroundHit(hit) && hit.collider.Get() &&
        hit.collider.Get()->GetSceneObject().GetLayer() == TrackLayers::OUT_OF_BOUNDS)
    {
        m_outOfBounds = true;
    }
}

// In the air the box keeps its last attitude, as a rider holds still over a jump.
void TrackTestBody::LieOnSnow()
{
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body)
    {
        return;
    }
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 down = -transform.Up();
    engine::RaycastHit hit;
    // The ray follows the box's own down axis, not the world's. With a probe start of 0.5 it
    // covers 0.5 to 3.5 m from the box's position.
    if (!engine::Physics::Raycast(transform.GetPosition() + down * m_probeStart, down, hit, SNOW_PROBE_DISTANCE))
    {
        return;
    }
    // Keeps the box's heading while tilting it: forward (0, 0, 1) on normal (0, 0.8, 0.6) becomes
    // (0, -0.48, 0.64), pointing down the slope.
    engine::Vector3 heading = engine::Vector3::ProjectOnPlane(transform.Forward(), hit.normal);
    // Forward parallel to the normal projects to zero, which gives LookRotation no direction, so
    // world forward stands in.
    if (heading.SqrMagnitude() <= 0.0f)
    {
        heading = engine::Vector3::ProjectOnPlane(engine::Vector3::Forward(), hit.normal);
    }
    body->SetRotation(engine::Quaternion::LookRotation(heading, hit.normal));
}
