/*
 * Creates the rider's trails, contrails and particle effects from templates and drives them from
 * the pawn's state. CreateEffects decides by particle quality what exists; whatever was left out
 * stays null or an empty list, which the later steps pass over. Update then sets trails, sprays
 * and shadow each frame from the pawn's mode, velocity and ground hit. Landings and tree hits are
 * bursts instead: an event starts them and a timer ends them. The original opacities and rates are
 * recorded once at creation, and the sprays scale from those.
 */
#include "presentation/SnowboardEffectsComponent.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqGame.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqReplicatedBehaviour.h"
#include "framework/TqWorldInfo.h"
#include "presentation/Contrail.h"
#include "presentation/DirectionalShadow.h"
#include "presentation/SnowTrail.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rules/SnowboardLevelInfo.h"

ENGINE_REGISTER_CLASS(SnowboardEffectsComponent);

namespace
{

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using Mode = eSnowboardPawnMode;
using Self = SnowboardEffectsComponent;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

constexpr std::string_view TREE_TAG = "collision_tree";
constexpr std::string_view PARTICLES_OBJECT = "Particles";
// The sprays reach full strength at this speed, m/s.
constexpr float FULL_SPRAY_SPEED = 5.0f;
// The skid spray needs more speed than this, m/s.
constexpr float MIN_SKID_SPEED = 1.0f;
// Bailing and grinding effects sit this high above the rider's origin.
constexpr Vector3 UPPER_BODY_OFFSET = Vector3(0.0f, 0.5f, 0.0f);
// The bail trail is this much narrower than a sideways board.
constexpr float BAIL_TRAIL_WIDTH_FACTOR = 0.7f;
constexpr float HALF_TURN_DEGREES = 180.0f;

} // namespace

const engine::ClassInfo& SnowboardEffectsComponent::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, SnowboardPawnComponent>("Tq_SnowboardGame.SnowboardEffectsComponent")
            .Field("contrailPoints", &Self::contrailPoints)
            .Field("characterShadow", &Self::characterShadow)
            .Field("contrailTemplate", &Self::contrailTemplate)
            .Field("contrailMaxOpacityAngularVelocity", &Self::contrailMaxOpacityAngularVelocity)
            .Field("contrailMaxOpacityLinearVelocity", &Self::contrailMaxOpacityLinearVelocity)
            .Field("snowboarTrailRendererTemplate", &Self::snowboarTrailRendererTemplate)
            .Field("snowboarBailTrailRendererTemplate", &Self::snowboarBailTrailRendererTemplate)
            .Field("snowboarTrailRendererPoint", &Self::snowboarTrailRendererPoint)
            .Field("snowTrailBailFadeoutRate", &Self::snowTrailBailFadeoutRate)
            .Field("snowTrailOffset", &Self::snowTrailOffset)
            .Field("boardFrontWidth", &Self::boardFrontWidth)
            .Field("boardSideWidth", &Self::boardSideWidth)
            .Field("snowTrailParticleTemplate", &Self::snowTrailParticleTemplate)
            .Field("snowTrailParticleTemplate_MED", &Self::snowTrailParticleTemplate_MED)
            .Field("snowSkidParticleTemplate", &Self::snowSkidParticleTemplate)
            .Field("snowSkidParticleTemplate_MED", &Self::snowSkidParticleTemplate_MED)
            .Field("snowLandParticleTemplate", &Self::snowLandParticleTemplate)
            .Field("snowLandParticleTemplate_MED", &Self::snowLandParticleTemplate_MED)
            .Field("hitTreeParticleTemplate", &Self::hitTreeParticleTemplate)
            .Field("hitTreeParticleTemplate_MED", &Self::hitTreeParticleTemplate_MED)
            .Field("bailingParticleTemplate", &Self::bailingParticleTemplate)
            .Field("bailingParticleTemplate_MED", &Self::bailingParticleTemplate_MED)
            .Field("grindingParticleTemplate", &Self::grindingParticleTemplate)
            .Field("grindingParticleTemplate_MED", &Self::grindingParticleTemplate_MED)
            .Field("snowboardFront", &Self::snowboardFront)
            .Field("snowboardRear", &Self::snowboardRear)
            .Field("snowboardCenter", &Self::snowboardCenter)
            .Field("shadowTargetOpacity", &Self::shadowTargetOpacity)
            .Field("shadowFadeInTime", &Self::shadowFadeInTime)
            .Field("shadowFadeOutTime", &Self::shadowFadeOutTime)
            .Field("currentShadowOpacity", &Self::currentShadowOpacity)
            .Method("StopEmitLandingParticles", &Self::StopEmitLandingParticles)
            .Method("StopEmitTreeParticles", &Self::StopEmitTreeParticles)
            .Build();
    return info;
}

void SnowboardEffectsComponent::Start()
{
    CreateEffects();
}

// The tree effect has no parent, so it would outlive the rider if it were not destroyed here. The
// other effects hang below the rider's own transforms.
void SnowboardEffectsComponent::OnDestroy()
{
    DestroyEffects();
}

// True for a simulated proxy in a connected game that is not a replay. In a replay such a pawn
// still gets its effects.
bool SnowboardEffectsComponent::IsNetworkCopy() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr ||
        pawn->NetAuthority() != Tq_GameplayFramework::TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy)
    {
        return false;
    }
    Tq_GameplayFramework::TqWorldInfo* world = WorldInfo();
    const Tq_GameplayFramework::TqGame* game = world->ActiveGame();
    return world->HasNetworkConnected() && (game == nullptr || !game->IsReplay());
}

// Builds in tiers. Below Low there are no effects at all, Low brings the contrails and the board's
// snow trail, and Med and above add the bail trail and the particle effects.
void SnowboardEffectsComponent::CreateEffects()
{
    // The parent object is made before any early return, so it exists on network copies and at
    // every quality.
    engine::SceneObject* particles = engine::SceneObject::Create(std::string(PARTICLES_OBJECT));
    particles->GetTransform().SetParent(&GetTransform(), false);
    particles->GetTransform().SetLocalPosition(Vector3::Zero());
    particles->GetTransform().SetLocalRotation(Quaternion::Identity());
    particleTransformParent = engine::Ref<engine::Transform>(&particles->GetTransform());
    if (IsNetworkCopy())
    {
        // With nothing created, the pawn and collision events that may still arrive find empty
        // lists and a null tree effect, and so emit nothing.
        SetEnabled(false);
        return;
    }
    const eQualityLevel quality = TqQualitySettings::ParticleQuality();
    if (quality >= eQualityLevel::Low)
    {
        if (const engine::SceneObject* trail = contrailTemplate.Get())
        {
            for (const engine::Ref<engine::Transform>& point : contrailPoints)
            {
                if (engine::Transform* parent = point.Get())
                {
                    engine::SceneObject* copy = engine::Instantiate(*trail, parent, false);
                    copy->GetTransform().SetLocalPosition(Vector3::Zero());
                    copy->GetTransform().SetLocalRotation(Quaternion::Identity());
                    contrails.emplace_back(copy->GetComponent<Contrail>());
                }
            }
        }
        snowboardTrailRenderer = engine::Ref<SnowTrail>(CreateTrail(snowboarTrailRendererTemplate));
    }
    if (quality < eQualityLevel::Med)
    {
        return;
    }
    snowboardBailTrailRenderer = engine::Ref<SnowTrail>(CreateTrail(snowboarBailTrailRendererTemplate));
    engine::Transform* parent = particleTransformParent.Get();
    snowTrailParticle = engine::Ref<engine::SceneObject>(CreateParticle(
        snowTrailParticleTemplate, snowTrailParticleTemplate_MED, parent, Vector3::Zero(), snowTrailParticleSystems));
    snowSkidParticle = engine::Ref<engine::SceneObject>(CreateParticle(
        snowSkidParticleTemplate, snowSkidParticleTemplate_MED, parent, Vector3::Zero(), snowSkidParticleSystems));
    snowLandParticle = engine::Ref<engine::SceneObject>(CreateParticle(
        snowLandParticleTemplate, snowLandParticleTemplate_MED, parent, Vector3::Zero(), snowLandParticleSystems));
    bailingParticle = engine::Ref<engine::SceneObject>(CreateParticle(
        bailingParticleTemplate, bailingParticleTemplate_MED, parent, UPPER_BODY_OFFSET, bailingParticleSystems));
    grindingParticle = engine::Ref<engine::SceneObject>(CreateParticle(
        grindingParticleTemplate, grindingParticleTemplate_MED, parent, UPPER_BODY_OFFSET, grindingParticleSystems));
    // The tree burst is wanted where trees carry snow. It gets no parent because it must stay at
    // the tree that was hit while the rider moves on.
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    if (level != nullptr && level->TreesHaveSnow())
    {
        hitTreeParticle = engine::Ref<engine::SceneObject>(CreateParticle(
            hitTreeParticleTemplate, hitTreeParticleTemplate_MED, nullptr, Vector3::Zero(), hitTreeParticleSystems));
    }
    for (const engine::Ref<engine::ParticleSystem>& system : snowTrailParticleSystems)
    {
        // These lists run parallel to the systems, entry for entry, and must be filled before the
        // first Update scales the values. Scaling the current value each frame instead would
        // shrink it further every time.
        snowTrailParticleOriginalOpacities.push_back(system->main.startColor.a);
        snowTrailParticleOriginalEmissionRates.push_back(system->emission.rateOverTime);
    }
    for (const engine::Ref<engine::ParticleSystem>& system : snowSkidParticleSystems)
    {
        snowSkidParticleOriginalEmissionRates.push_back(system->emission.rateOverTime);
    }
    // The templates may come with emission on, so everything is silenced once; from here on the
    // pawn's state decides.
    for (const Systems* systems : {&snowTrailParticleSystems, &snowSkidParticleSystems, &snowLandParticleSystems,
                                   &hitTreeParticleSystems, &bailingParticleSystems, &grindingParticleSystems})
    {
        SetEmission(*systems, false);
    }
}

// Gives null when the template or the attachment point is not set. The trail's update then returns
// early, so a rider without that trail needs no other handling.
SnowTrail* SnowboardEffectsComponent::CreateTrail(const engine::Ref<engine::SceneObject>& aTemplate)
{
    const engine::SceneObject* trail = aTemplate.Get();
    engine::Transform* parent = snowboarTrailRendererPoint.Get();
    if (trail == nullptr || parent == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(*trail, parent, false);
    copy->GetTransform().SetLocalPosition(Vector3::Zero());
    copy->GetTransform().SetLocalRotation(Quaternion::Identity());
    return copy->GetComponent<SnowTrail>();
}

// Appends the systems of the new copy to aSystems, which the callers later use to switch the
// effect as a whole. When no template is set for the quality, the result is null and the list
// stays as it was.
engine::SceneObject* SnowboardEffectsComponent::CreateParticle(const engine::Ref<engine::SceneObject>& aFull,
                                                               const engine::Ref<engine::SceneObject>& aMedium,
                                                               engine::Transform* aParent, Vector3 aLocalPosition,
                                                               Systems& aSystems)
{
    // The medium template is for exactly Med; any higher quality takes the full one. There is no
    // fallback from one to the other when a template is missing.
    const bool medium = TqQualitySettings::ParticleQuality() == eQualityLevel::Med;
    const engine::SceneObject* effect = medium ? aMedium.Get() : aFull.Get();
    if (effect == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(*effect, aParent, false);
    if (aParent != nullptr)
    {
        copy->GetTransform().SetLocalPosition(aLocalPosition);
        copy->GetTransform().SetLocalRotation(Quaternion::Identity());
    }
    for (engine::ParticleSystem* system : copy->GetComponentsInChildren<engine::ParticleSystem>(true))
    {
        aSystems.emplace_back(system);
    }
    return copy;
}

void SnowboardEffectsComponent::DestroyEffects()
{
    if (engine::SceneObject* tree = hitTreeParticle.Get())
    {
        engine::Destroy(tree);
    }
    // Clearing the reference makes a second call do nothing, and a collision that still arrives
    // returns early.
    hitTreeParticle = {};
}

// The result holds plain pointers to the contrails alive at the time of the call, so it should be
// used at once and not kept.
std::vector<Contrail*> SnowboardEffectsComponent::Contrails() const
{
    std::vector<Contrail*> live;
    for (const engine::Ref<Contrail>& contrail : contrails)
    {
        if (Contrail* trail = contrail.Get())
        {
            live.push_back(trail);
        }
    }
    return live;
}

// Switches the emission and not the system itself, so particles already in the air live out their
// time instead of vanishing.
void SnowboardEffectsComponent::SetEmission(const Systems& aSystems, bool aEnabled)
{
    for (const engine::Ref<engine::ParticleSystem>& system : aSystems)
    {
        if (engine::ParticleSystem* particles = system.Get())
        {
            particles->emission.enabled = aEnabled;
        }
    }
}

bool SnowboardEffectsComponent::IsEmitting(const engine::SceneObject* aEffect)
{
    if (aEffect == nullptr)
    {
        return false;
    }
    for (const engine::ParticleSystem* system : aEffect->GetComponentsInChildren<engine::ParticleSystem>(true))
    {
        if (system->emission.enabled)
        {
            return true;
        }
    }
    return false;
}

// Sets just the shadow's target; UpdateShadow moves the opacity there over the following frames.
// The grinding spray, in contrast, switches at once, and any change to another mode ends it.
void SnowboardEffectsComponent::OnPawnModeChanged(eSnowboardPawnMode aPreviousPawnMode, eSnowboardPawnMode aNewPawnMode)
{
    SnowboardPawnComponent::OnPawnModeChanged(aPreviousPawnMode, aNewPawnMode);
    const bool grinding = aNewPawnMode == Mode::Grinding;
    shadowTargetOpacity = grinding ? 0.0f : 1.0f;
    SetEmission(grindingParticleSystems, grinding);
}

void SnowboardEffectsComponent::OnPawnLand()
{
    SnowboardPawnComponent::OnPawnLand();
    if (const SnowboardPawn* pawn = Pawn(); pawn != nullptr && pawn->OnSnow())
    {
        StartEmitLandingParticles();
    }
    // A timer still running from an earlier landing is stopped first, as it would cut the new
    // burst short. The new timer then gives this landing its full emission time.
    stopLandParticleTimer.Stop();
    stopLandParticleTimer = SetTimer(
        LANDING_EMIT_TIME, [this] { StopEmitLandingParticles(); }, false);
}

void SnowboardEffectsComponent::OnCollisionEnter(const engine::Collision& aCollision)
{
    const engine::Collider* collider = aCollision.GetCollider();
    engine::SceneObject* tree = hitTreeParticle.Get();
    // Without a tree effect, at low quality or on trees without snow, a hit is ignored before its
    // tag is compared.
    if (collider == nullptr || tree == nullptr || !collider->GetSceneObject().CompareTag(TREE_TAG))
    {
        return;
    }
    // The effect is shared by all hits, so it has to be moved to this tree before it emits. A
    // second hit within the emission time moves it on and restarts the timer.
    tree->GetTransform().SetPosition(collider->GetTransform().GetPosition());
    StartEmitTreeParticles();
    stopTreeParticleTimer.Stop();
    stopTreeParticleTimer = SetTimer(
        TREE_HIT_EMIT_TIME, [this] { StopEmitTreeParticles(); }, false);
}

void SnowboardEffectsComponent::StartEmitLandingParticles()
{
    for (const engine::Ref<engine::ParticleSystem>& system : snowLandParticleSystems)
    {
        if (engine::ParticleSystem* particles = system.Get())
        {
            // The landing systems are also played, unlike the tree ones, so that a system which
            // has run to its end starts again.
            particles->Play();
            particles->emission.enabled = true;
        }
    }
}

void SnowboardEffectsComponent::StopEmitLandingParticles()
{
    SetEmission(snowLandParticleSystems, false);
}

void SnowboardEffectsComponent::StartEmitTreeParticles()
{
    SetEmission(hitTreeParticleSystems, true);
}

void SnowboardEffectsComponent::StopEmitTreeParticles()
{
    SetEmission(hitTreeParticleSystems, false);
}

// Blends from the front width to the side width by how far the board points away from its
// direction of travel. Parallel gives a sine of 0 and the front width, square across gives 1 and
// the side width, and halfway, at a dot product of 0.5, the sine of 45 degrees gives about 0.71 of
// the way. The absolute value makes riding backwards count like riding forwards.
float SnowboardEffectsComponent::TrailWidth(Vector3 aVelocity, Vector3 aForward, Vector3 aNormal) const
{
    // Scale multiplies component by component, so on level ground, with the normal (0, 1, 0), this
    // removes the height part and leaves the horizontal direction.
    const Vector3 velocity = (aVelocity - Vector3::Scale(aVelocity, aNormal)).Normalized();
    const Vector3 forward = (aForward - Vector3::Scale(aForward, aNormal)).Normalized();
    const float along = Mathf::Abs(Vector3::Dot(velocity, forward));
    return Mathf::Lerp(boardFrontWidth, boardSideWidth, std::sin((1.0f - along) * 0.5f * Mathf::PI()));
}

void SnowboardEffectsComponent::Update()
{
    // Timers run before the check of the pawn, so bursts still end when there is no pawn or body.
    // The updates below use the body without testing it and rely on that check.
    TickTimers();
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr || pawn->Body() == nullptr)
    {
        return;
    }
    UpdateSnowTrail(*pawn);
    UpdateBailTrail(*pawn);
    UpdateContrails(*pawn);
    UpdateSnowSpray(*pawn);
    UpdateSkidSpray(*pawn);
    UpdateBailingSpray(*pawn);
    UpdateShadow();
}

void SnowboardEffectsComponent::UpdateSnowTrail(const SnowboardPawn& aPawn)
{
    SnowTrail* trail = snowboardTrailRenderer.Get();
    const Vector3 normal = aPawn.GroundHit.normal;
    // A zero normal gives no surface to lay the trail on, so the trail is left as it is.
    if (trail == nullptr || normal == Vector3::Zero())
    {
        return;
    }
    const float width = TrailWidth(aPawn.Body()->GetVelocity(), GetTransform().Forward(), normal);
    trail->emit = aPawn.PawnMode() == Mode::OnGround && aPawn.OnSnow();
    trail->trailData.usingSizeCurve = false;
    // The point is lifted off the snow along the normal. Where a board centre is set, it then
    // replaces x and z, so the trail follows the board sideways while its height still comes from
    // the ground hit.
    Vector3 position = aPawn.GroundHit.point + normal * snowTrailOffset;
    if (const engine::Transform* centre = snowboardCenter.Get())
    {
        const Vector3 board = centre->GetPosition();
        position.x = board.x;
        position.z = board.z;
    }
    trail->GetTransform().SetPosition(position);
    trail->trailData.forwardOverride = -normal;
    trail->_currentWidth = width;
}

void SnowboardEffectsComponent::UpdateBailTrail(const SnowboardPawn& aPawn)
{
    SnowTrail* trail = snowboardBailTrailRenderer.Get();
    const Vector3 normal = aPawn.WorldGroundHit.normal;
    if (trail == nullptr || normal == Vector3::Zero())
    {
        return;
    }
    // This reads the emit flag of the previous frame, so it must come before the flag is set
    // below. While the trail is idle the opacity returns to full, which makes each new bail start
    // with a solid trail.
    if (!trail->emit)
    {
        snowtrailBailCurrentOpacity = 1.0f;
    }
    else if (aPawn.RecoveringFromBail())
    {
        // The rate is a divisor and so works as a time in seconds: at a value of 2 a full trail
        // fades out over 2 seconds of recovery.
        snowtrailBailCurrentOpacity -= engine::Time::DeltaTime() / snowTrailBailFadeoutRate;
    }
    trail->SetOpacity(snowtrailBailCurrentOpacity);
    const SnowboardPhysicsComponent* physics = aPawn.physicsComponent.Get();
    // Being in the bailed mode is not enough: the wheels must report ground contact and the
    // surface must be snow, or a tumbling rider would draw a trail through the air.
    trail->emit =
        aPawn.PawnMode() == Mode::Bailed && physics != nullptr && physics->IsWheelGrounded() && aPawn.OnSnow();
    trail->trailData.usingSizeCurve = false;
    trail->GetTransform().SetPosition(aPawn.WorldGroundHit.point + normal * snowTrailOffset);
    trail->trailData.forwardOverride = -normal;
    trail->_currentWidth = boardSideWidth * BAIL_TRAIL_WIDTH_FACTOR;
}

void SnowboardEffectsComponent::UpdateContrails(const SnowboardPawn& aPawn)
{
    float opacity = 0.0f;
    if (aPawn.PawnMode() == Mode::InAir)
    {
        const engine::Rigidbody& body = *aPawn.Body();
        // Spin and speed are multiplied, so a fast jump without spin shows nothing. Half the full
        // spin at full speed gives 0.5, and the air time scales that in over the first second:
        // after half a second the opacity is 0.25. The product is clamped as a whole, so twice the
        // full spin makes up for half the speed.
        opacity = Mathf::Clamp01((body.GetAngularVelocity().Magnitude() / contrailMaxOpacityAngularVelocity) *
                                 (body.GetVelocity().Magnitude() / contrailMaxOpacityLinearVelocity)) *
                  Mathf::Clamp01(aPawn.AirTime());
    }
    for (const engine::Ref<Contrail>& handle : contrails)
    {
        if (Contrail* contrail = handle.Get())
        {
            contrail->SetOpacity(opacity);
            contrail->emit = opacity > 0.0f;
        }
    }
}

void SnowboardEffectsComponent::UpdateSnowSpray(const SnowboardPawn& aPawn)
{
    engine::SceneObject* spray = snowTrailParticle.Get();
    if (spray == nullptr)
    {
        return;
    }
    const Vector3 velocity = aPawn.Body()->GetVelocity();
    // At 2.5 m/s the strength is 0.5, so both opacity and emission rate are half of their recorded
    // originals; from 5 m/s on they stay at the full values.
    const float strength = Mathf::Clamp01(velocity.Magnitude() / FULL_SPRAY_SPEED);
    const bool onGround = aPawn.PawnMode() == Mode::OnGround;
    for (std::size_t i = 0; i < snowTrailParticleSystems.size(); ++i)
    {
        engine::ParticleSystem* system = snowTrailParticleSystems[i].Get();
        if (system == nullptr)
        {
            continue;
        }
        system->emission.enabled = onGround;
        if (onGround)
        {
            system->main.startColor.a = strength * snowTrailParticleOriginalOpacities[i];
            system->emission.rateOverTime = strength * snowTrailParticleOriginalEmissionRates[i];
        }
    }
    // The snow comes off the trailing end, which is the rear when moving forwards and the front
    // when riding backwards. Standing still counts as not forwards.
    const bool forwards = Vector3::Dot(GetTransform().Forward(), velocity) > 0.0f;
    if (const engine::Transform* end = (forwards ? snowboardRear : snowboardFront).Get())
    {
        spray->GetTransform().SetPosition(end->GetPosition());
    }
    const Vector3 along = aPawn.GetAlongSlope(velocity);
    // A zero vector has no direction to look along, so the spray keeps its last rotation.
    // Otherwise it faces against the travel, along the slope.
    if (along != Vector3::Zero())
    {
        spray->GetTransform().SetRotation(Quaternion::LookRotation(-along));
    }
}

void SnowboardEffectsComponent::UpdateSkidSpray(const SnowboardPawn& aPawn)
{
    engine::SceneObject* skid = snowSkidParticle.Get();
    if (skid == nullptr)
    {
        return;
    }
    const Vector3 velocity = aPawn.Body()->GetVelocity();
    const Vector3 along = aPawn.GetAlongSlope(velocity).Normalized();
    const Vector3 right = aPawn.GetAlongSlope(GetTransform().Right()).Normalized();
    // Both vectors are unit length, so this is the sideways share of the motion: 0 when the board
    // runs straight, 1 or -1 when it slides square to the right or left.
    const float across = Vector3::Dot(along, right);
    const float speed = velocity.Magnitude();
    // A slide at 45 degrees and 2.5 m/s gives about 0.71 times 0.5, or 0.35 of the original rate.
    const float strength = Mathf::Clamp01(Mathf::Abs(across) * Mathf::Clamp01(speed / FULL_SPRAY_SPEED));
    if (const engine::Transform* centre = snowboardCenter.Get())
    {
        // The rotation is taken afresh from the board each frame, so the half turn below starts
        // from the board's own direction and does not add up.
        skid->GetTransform().SetPositionAndRotation(centre->GetPosition(), centre->GetRotation());
    }
    if (across < 0.0f)
    {
        // A slide to the left turns the effect round, so that one template serves both sides.
        skid->GetTransform().SetRotation(skid->GetTransform().GetRotation() *
                                         Quaternion::AngleAxis(HALF_TURN_DEGREES, Vector3::Up()));
    }
    // At exactly 1 m/s or less there is no skid spray. Above that, a board running straight still
    // has emission enabled, but its rate comes to zero.
    const bool emitting = aPawn.PawnMode() == Mode::OnGround && speed > MIN_SKID_SPEED;
    for (std::size_t i = 0; i < snowSkidParticleSystems.size(); ++i)
    {
        if (engine::ParticleSystem* system = snowSkidParticleSystems[i].Get())
        {
            system->emission.enabled = emitting;
            if (emitting)
            {
                system->emission.rateOverTime = strength * snowSkidParticleOriginalEmissionRates[i];
            }
        }
    }
}

// Needs a bail with ground contact, but unlike the bail trail it does not ask for snow.
void SnowboardEffectsComponent::UpdateBailingSpray(const SnowboardPawn& aPawn)
{
    const SnowboardPhysicsComponent* physics = aPawn.physicsComponent.Get();
    SetEmission(bailingParticleSystems,
                aPawn.PawnMode() == Mode::Bailed && physics != nullptr && physics->IsWheelGrounded());
}

void SnowboardEffectsComponent::UpdateShadow()
{
    // The fade time is that of the whole way between 0 and 1. With a fade-out time of 0.5 seconds,
    // a frame of 0.1 seconds lowers the opacity by 0.2, and a grind that ends halfway fades back
    // in from the value reached. MoveTowards stops exactly at the target, which is what lets the
    // inequality below end the fade.
    const float fadeTime = currentShadowOpacity > shadowTargetOpacity ? shadowFadeOutTime : shadowFadeInTime;
    if (currentShadowOpacity != shadowTargetOpacity)
    {
        currentShadowOpacity =
            Mathf::MoveTowards(currentShadowOpacity, shadowTargetOpacity, engine::Time::DeltaTime() / fadeTime);
    }
    if (DirectionalShadow* shadow = characterShadow.Get())
    {
        shadow->SetOpacity(currentShadowOpacity);
    }
}
