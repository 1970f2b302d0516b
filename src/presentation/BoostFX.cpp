/*
 * Keeps a set of particle systems in front of the game camera and slides them sideways as the
 * rider turns. SetTarget has to come first: it hangs the effect on the camera, gathers the child
 * particle systems and leaves them silent. EnableEmission and IsActive then work on that gathered
 * list alone. LateUpdate finds the rider through the camera manager's controller, eases the effect
 * towards the offset SwayAngle asks for and turns it to face the camera.
 */
#include "presentation/BoostFX.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "framework/TqController.h"
#include "presentation/KinematicTrigger.h"
#include "rider/SnowboardPawn.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_CLASS(BoostFX);

namespace
{

using engine::Mathf;
using engine::Vector3;

// The heading term is clamped to this, which bounds the sway near ±20.5°.
constexpr float MAX_HEADING_DOT = 0.35f;
constexpr float RIGHT_ANGLE_DEGREES = 90.0f;
// Metres of sideways offset per degree of sway.
constexpr float SWAY_OFFSET_PER_DEGREE = -0.5f;

} // namespace

const engine::ClassInfo& BoostFX::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<BoostFX, engine::Component>("Tq_SnowboardGame.BoostFX")
                                              .Field("boostParticleOffset", &BoostFX::boostParticleOffset)
                                              .NonSerialized("target", &BoostFX::target)
                                              .NonSerialized("cameraManager", &BoostFX::cameraManager)
                                              .Method("EnableEmission", &BoostFX::EnableEmission)
                                              .Build();
    return info;
}

void BoostFX::OnEnable()
{
    engine::SceneObject& object = GetSceneObject();
    MakeKinematicTrigger(object, [&object] { return object.AddComponent<engine::CapsuleCollider>(); });
}

// With either object null the hierarchy stays as it is, but the references and the particle list
// are still replaced.
void BoostFX::SetTarget(engine::SceneObject* aParentGO, engine::Camera* aNewTarget,
                        Tq_GameplayFramework::TqCameraManager* aCameraManager)
{
    target = engine::Ref<engine::Camera>(aNewTarget);
    if (aParentGO != nullptr && aNewTarget != nullptr)
    {
        engine::Transform& parent = aParentGO->GetTransform();
        parent.SetParent(&aNewTarget->GetTransform(), true);
        // The offset is added along world axes. Moving this object to the parent's position below
        // makes its local position zero, the centre the sway moves around.
        parent.SetPosition(aNewTarget->GetTransform().GetPosition() + boostParticleOffset);
        GetTransform().SetParent(&parent, true);
        GetTransform().SetPosition(parent.GetPosition());
    }
    cameraManager = engine::Ref<Tq_GameplayFramework::TqCameraManager>(aCameraManager);
    particleSystems.clear();
    for (engine::ParticleSystem* system : GetSceneObject().GetComponentsInChildren<engine::ParticleSystem>(true))
    {
        particleSystems.emplace_back(system);
    }
    EnableEmission(false);
}

// Switching off only clears the flag and makes no stop call; switching on also calls Play. Systems
// that no longer exist are skipped.
void BoostFX::EnableEmission(bool aEnableEmission)
{
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems)
    {
        if (engine::ParticleSystem* particles = system.Get())
        {
            particles->emission.enabled = aEnableEmission;
            if (aEnableEmission)
            {
                particles->Play();
            }
        }
    }
}

bool BoostFX::IsActive() const
{
    return std::any_of(
        particleSystems.begin(), particleSystems.end(),
        [](const engine::Ref<engine::ParticleSystem>& aSystem) { return aSystem && aSystem->emission.enabled; });
}

float BoostFX::SwayAngle(Vector3 aCameraRight, const SnowboardPawn& aPawn)
{
    // A stance switch or one of these airborne states gives zero, so LateUpdate eases the streaks
    // back to the centre.
    if (aPawn.SwitchingStance() || aPawn.InAirFromGrind() || aPawn.InAirFromHalfpipe() || aPawn.InAirFromHopForward() ||
        aPawn.InAirFromIdle() || aPawn.InAirFromJump())
    {
        return 0.0f;
    }
    Vector3 right = aCameraRight;
    right.y = 0.0f;
    Vector3 forward = aPawn.GetTransform().Forward();
    forward.y = 0.0f;
    if (aPawn.ReversedStance())
    {
        forward = -forward;
    }
    // Both vectors were flattened but not normalised again, so a steep rider gives a smaller
    // value. Riding straight along the camera's view gives 0, acos 90° and a sway of 0; turned
    // fully to the right it is clamped to 0.35, acos is about 69.5° and the sway about -20.5°.
    const float heading = Mathf::Clamp(Vector3::Dot(forward, right), -MAX_HEADING_DOT, MAX_HEADING_DOT);
    return std::acos(heading) * Mathf::Rad2Deg() - RIGHT_ANGLE_DEGREES;
}

void BoostFX::LateUpdate()
{
    const Tq_GameplayFramework::TqCameraManager* manager = cameraManager.Get();
    const Tq_GameplayFramework::TqController* controller = manager != nullptr ? manager->Controller() : nullptr;
    const auto* pawn = controller != nullptr ? dynamic_cast<const SnowboardPawn*>(controller->Pawn()) : nullptr;
    if (!target || pawn == nullptr)
    {
        return;
    }
    const float sway = SwayAngle(manager->GetTransform().Right(), *pawn);
    // The blend factor is the fixed time step, so each frame closes that fraction of the remaining
    // gap. A sway of -20.5° aims at x = 10.25.
    GetTransform().SetLocalPosition(Vector3::Lerp(GetTransform().GetLocalPosition(),
                                                  Vector3(sway * SWAY_OFFSET_PER_DEGREE, 0.0f, 0.0f),
                                                  engine::Time::FixedDeltaTime()));
    const Vector3 toCamera = manager->GetTransform().GetPosition() - GetTransform().GetPosition();
    // Measured after the move above. A zero vector has no direction to look along, so the old
    // rotation stays.
    if (toCamera != Vector3::Zero())
    {
        GetTransform().SetRotation(engine::Quaternion::LookRotation(toCamera));
    }
}
