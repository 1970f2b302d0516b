/*
 * Attaches the snow effect to a camera and switches its emission as the trigger passes named
 * volumes. OnEnable prepares the trigger, SetTarget parents the effect and collects its particle
 * systems, and OnTriggerEnter then acts on that collected list. Until SetTarget has run the list
 * is empty and a volume changes nothing.
 */
#include "presentation/Precipitator.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "presentation/KinematicTrigger.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(Precipitator);

namespace
{

constexpr std::string_view REVERB_ON = "reverbon_";
constexpr std::string_view REVERB_OFF = "reverboff_";

} // namespace

const engine::ClassInfo& Precipitator::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<Precipitator, engine::Component>("Tq_SnowboardGame.Precipitator")
            .Field("localPosition", &Precipitator::localPosition)
            .NonSerialized("target", &Precipitator::target)
            .Build();
    return info;
}

void Precipitator::OnEnable()
{
    engine::SceneObject& object = GetSceneObject();
    MakeKinematicTrigger(object, [this, &object] {
        auto* sphere = object.AddComponent<engine::SphereCollider>();
        // Used only when the object has no collider; an existing one keeps its own shape. The
        // default localPosition (0, 0, 17) puts the centre at (0, 0, -17). It is read once here,
        // so a later change to localPosition moves the effect but not the sphere.
        sphere->SetRadius(TRIGGER_RADIUS);
        // Once the effect stands at localPosition, the sphere surrounds the camera.
        sphere->SetCenter(-localPosition);
        return sphere;
    });
}

void Precipitator::SetTarget(engine::Camera* aNewTarget)
{
    target = engine::Ref<engine::Camera>(aNewTarget);
    if (aNewTarget != nullptr)
    {
        // Parent first: the local position and rotation that follow are relative to the camera. A
        // null target skips this block and leaves the current parent in place.
        GetTransform().SetParent(&aNewTarget->GetTransform(), false);
        GetTransform().SetLocalPosition(localPosition);
        GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    // Emptied first so that a second call does not list a system twice.
    particleSystems.clear();
    for (engine::ParticleSystem* system : GetSceneObject().GetComponentsInChildren<engine::ParticleSystem>(true))
    {
        particleSystems.emplace_back(system);
    }
}

void Precipitator::OnTriggerEnter(engine::Collider& aOther)
{
    const std::string& name = aOther.GetSceneObject().GetName();
    bool emit = false;
    // The text may stand anywhere in the name, and case matters. A name holding both texts counts
    // as "reverbon_", because that is tested first; a name with neither leaves emission as it was.
    if (name.find(REVERB_ON) != std::string::npos)
    {
        emit = false;
    }
    else if (name.find(REVERB_OFF) != std::string::npos)
    {
        emit = true;
    }
    else
    {
        return;
    }
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems)
    {
        if (engine::ParticleSystem* particles = system.Get())
        {
            particles->emission.enabled = emit;
        }
    }
}

bool Precipitator::IsEmitting() const
{
    // One emitting system is enough. References to destroyed systems are skipped, and an empty
    // list gives false.
    return std::any_of(
        particleSystems.begin(), particleSystems.end(),
        [](const engine::Ref<engine::ParticleSystem>& aSystem) { return aSystem && aSystem->IsEmitting(); });
}
