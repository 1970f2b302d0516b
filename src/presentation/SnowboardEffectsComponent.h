/*
 * Declares the component that turns a rider's state and events into trails, sprays and contrails.
 * The public Ref fields hold templates and scene points set from outside; the private Refs hold
 * the instances in use. Each particle object is paired with a Systems list, which is what emission
 * is switched through, and the snow and skid sprays also keep their original values as the base
 * for scaling. Continuous effects are split over the private Update functions, while the landing
 * and tree effects have start and stop pairs backed by timers.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqTimer.h"
#include "presentation/SnowTrail.h"
#include "rider/SnowboardPawnComponent.h"

#include <vector>

namespace engine
{
class Collision;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace engine

class Contrail;
class DirectionalShadow;

// The rider's visual effects: its snow and bail trails, the contrails and six particle
// effects (snow and skid spray, landing burst, bailing spray, grinding sparks, tree-hit
// snow), made at start by particle quality (the _MED templates at exactly Med) and from
// then on only placed, switched and rescaled from the values their templates had. It
// also fades the rider's directional shadow out while grinding.
class SnowboardEffectsComponent : public SnowboardPawnComponent
{
    ENGINE_CLASS(SnowboardEffectsComponent)

public:
    // Seconds the event-driven effects run after their last event.
    static constexpr float LANDING_EMIT_TIME = 0.5f;
    static constexpr float TREE_HIT_EMIT_TIME = 3.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& aCollision) override;
    void OnPawnModeChanged(eSnowboardPawnMode aPreviousPawnMode, eSnowboardPawnMode aNewPawnMode) override;
    void OnPawnLand() override;

    void StartEmitLandingParticles();
    void StopEmitLandingParticles();
    void StartEmitTreeParticles();
    void StopEmitTreeParticles();

    // The trail width for a board moving that way on ground of that normal.
    float TrailWidth(engine::Vector3 aVelocity, engine::Vector3 aForward, engine::Vector3 aNormal) const;

    // These accessors lend plain pointers out of Refs that the component keeps. A Ref can be
    // empty, so a caller should expect null and should not hold the pointer beyond the effect's
    // life.
    SnowTrail* SnowboardTrailRenderer() const { return snowboardTrailRenderer.Get(); }
    SnowTrail* SnowboardBailTrailRenderer() const { return snowboardBailTrailRenderer.Get(); }
    std::vector<Contrail*> Contrails() const;
    engine::SceneObject* SnowTrailParticle() const { return snowTrailParticle.Get(); }
    engine::SceneObject* SnowSkidParticle() const { return snowSkidParticle.Get(); }
    engine::SceneObject* SnowLandParticle() const { return snowLandParticle.Get(); }
    engine::SceneObject* HitTreeParticle() const { return hitTreeParticle.Get(); }
    engine::SceneObject* BailingParticle() const { return bailingParticle.Get(); }
    engine::SceneObject* GrindingParticle() const { return grindingParticle.Get(); }
    float SnowtrailBailCurrentOpacity() const { return snowtrailBailCurrentOpacity; }
    // Whether any system of the effect object emits.
    static bool IsEmitting(const engine::SceneObject* aEffect);

    // Set with the template.
    std::vector<engine::Ref<engine::Transform>> contrailPoints;
    engine::Ref<DirectionalShadow> characterShadow;
    engine::Ref<engine::SceneObject> contrailTemplate;
    float contrailMaxOpacityAngularVelocity = 3.0f;
    float contrailMaxOpacityLinearVelocity = 15.0f;
    engine::Ref<engine::SceneObject> snowboarTrailRendererTemplate;
    engine::Ref<engine::SceneObject> snowboarBailTrailRendererTemplate;
    engine::Ref<engine::Transform> snowboarTrailRendererPoint;
    float snowTrailBailFadeoutRate = 0.5f;
    float snowTrailOffset = 0.02f;
    float boardFrontWidth = 1.0f;
    float boardSideWidth = 0.2f;
    // The templates come in pairs, matching the aFull and aMedium parameters of CreateParticle. A
    // new effect needs both, plus its own instance Ref and Systems list below.
    engine::Ref<engine::SceneObject> snowTrailParticleTemplate;
    engine::Ref<engine::SceneObject> snowTrailParticleTemplate_MED;
    engine::Ref<engine::SceneObject> snowSkidParticleTemplate;
    engine::Ref<engine::SceneObject> snowSkidParticleTemplate_MED;
    engine::Ref<engine::SceneObject> snowLandParticleTemplate;
    engine::Ref<engine::SceneObject> snowLandParticleTemplate_MED;
    engine::Ref<engine::SceneObject> hitTreeParticleTemplate;
    engine::Ref<engine::SceneObject> hitTreeParticleTemplate_MED;
    engine::Ref<engine::SceneObject> bailingParticleTemplate;
    engine::Ref<engine::SceneObject> bailingParticleTemplate_MED;
    engine::Ref<engine::SceneObject> grindingParticleTemplate;
    engine::Ref<engine::SceneObject> grindingParticleTemplate_MED;
    engine::Ref<engine::Transform> snowboardFront;
    engine::Ref<engine::Transform> snowboardRear;
    engine::Ref<engine::Transform> snowboardCenter;
    // Target and current opacity both default to 1.0, so an unchanged component begins with its
    // shadow already at the target. The default times differ fivefold: 1.0 to fade in against 0.2
    // to fade out.
    float shadowTargetOpacity = 1.0f;
    float shadowFadeInTime = 1.0f;
    float shadowFadeOutTime = 0.2f;
    float currentShadowOpacity = 1.0f;

protected:
    // Virtual together with DestroyEffects: a subclass that makes something extra here has to
    // release it in the other.
    virtual void CreateEffects();
    virtual void DestroyEffects();

private:
    using Systems = std::vector<engine::Ref<engine::ParticleSystem>>;

    // Gives two results: the object as the return value and its particle systems through aSystems,
    // which is why that parameter is not const. Keep both, as SetEmission works on the list and
    // not on the object.
    engine::SceneObject* CreateParticle(const engine::Ref<engine::SceneObject>& aFull,
                                        const engine::Ref<engine::SceneObject>& aMedium, engine::Transform* aParent,
                                        engine::Vector3 aLocalPosition, Systems& aSystems);
    SnowTrail* CreateTrail(const engine::Ref<engine::SceneObject>& aTemplate);
    // Static, as it needs nothing but the list it is given; the same code serves all six effects.
    static void SetEmission(const Systems& aSystems, bool aEnabled);
    bool IsNetworkCopy() const;

    // The pawn comes in as const, so these steps read the rider and write only to the effects.
    void UpdateSnowTrail(const SnowboardPawn& aPawn);
    void UpdateBailTrail(const SnowboardPawn& aPawn);
    void UpdateContrails(const SnowboardPawn& aPawn);
    void UpdateSnowSpray(const SnowboardPawn& aPawn);
    void UpdateSkidSpray(const SnowboardPawn& aPawn);
    void UpdateBailingSpray(const SnowboardPawn& aPawn);
    void UpdateShadow();

    engine::Ref<engine::Transform> particleTransformParent;
    std::vector<engine::Ref<Contrail>> contrails;
    engine::Ref<SnowTrail> snowboardTrailRenderer;
    engine::Ref<SnowTrail> snowboardBailTrailRenderer;
    // A member and not a local, so that a fade carries on from one frame to the next.
    float snowtrailBailCurrentOpacity = 1.0f;
    engine::Ref<engine::SceneObject> snowTrailParticle;
    engine::Ref<engine::SceneObject> snowSkidParticle;
    engine::Ref<engine::SceneObject> snowLandParticle;
    engine::Ref<engine::SceneObject> hitTreeParticle;
    engine::Ref<engine::SceneObject> bailingParticle;
    engine::Ref<engine::SceneObject> grindingParticle;
    Systems snowTrailParticleSystems;
    Systems snowSkidParticleSystems;
    Systems snowLandParticleSystems;
    Systems hitTreeParticleSystems;
    Systems bailingParticleSystems;
    Systems grindingParticleSystems;
    // Scaling has to start from these stored values. Scaling the live value each frame would
    // compound: halving a rate of 10 twice gives 2.5, where half of the original stays 5.
    std::vector<float> snowTrailParticleOriginalOpacities;
    std::vector<float> snowTrailParticleOriginalEmissionRates;
    std::vector<float> snowSkidParticleOriginalEmissionRates;
    // The handles let a new event move a stop that is already pending. With LANDING_EMIT_TIME at
    // 0.5, landings at 0.0 and 0.3 seconds must end the burst at 0.8; a stop left over from the
    // first would cut it at 0.5.
    Tq_Timers::TqTimerHandle stopTreeParticleTimer;
    Tq_Timers::TqTimerHandle stopLandParticleTimer;
};
