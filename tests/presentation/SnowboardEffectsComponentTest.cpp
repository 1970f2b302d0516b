/*
 * Checks the rider's snow, trail, contrail and shadow effects by building a rider, stepping a
 * headless world and reading the component's state back. Most tests get their component from Make,
 * which sets the quality, fills in the templates and board points, activates the rider and steps
 * once. They then change the pawn or body and step again, or call an event handler directly. The
 * quality settings are static, so each test sets its own before the rider starts. The last test
 * loads the complete rider template instead, to check the wiring stored there.
 */
#include "presentation/SnowboardEffectsComponent.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"

#include "EffectsFixture.h"
#include "presentation/BlobShadow.h"
#include "presentation/Contrail.h"
#include "presentation/DirectionalShadow.h"
#include "presentation/SnowTrail.h"
#include "rules/SnowboardLevelInfo.h"

#include <cmath>
#include <string>

namespace
{

using engine::Vector3;
using Mode = eSnowboardPawnMode;
using Tq_GameplayFramework::eQualityLevel;

// Absolute slack for computed widths, positions and faded opacities.
constexpr float TOLERANCE = 1e-4f;

class EffectsComponentTest : public EffectsTest
{
protected:
    // The rider with its effects component wired to the shipped effect templates.
    SnowboardEffectsComponent* Make(eQualityLevel aQuality) { return Make(rider, aQuality); }

    // Takes the rider as a parameter, hiding the fixture's member of the same name, so one test
    // can build a new rider for each quality level.
    SnowboardEffectsComponent* Make(EffectsRider& rider, eQualityLevel aQuality)
    {
        // Set before the component is added and activated, because the quality decides which
        // effects it creates.
        QualityGuard::Q::particleQuality = aQuality;
        auto* effects = rider.object->AddComponent<SnowboardEffectsComponent>();
        // Two points, so two contrails are expected wherever the quality allows them.
        effects->contrailPoints = {engine::Ref<engine::Transform>(rider.front),
                                   engine::Ref<engine::Transform>(rider.rear)};
        effects->contrailTemplate = Template("Effects/Trails/Contrail");
        effects->snowboarTrailRendererTemplate = Template("Effects/Trails/SnowTrail");
        effects->snowboarBailTrailRendererTemplate = Template("Effects/Trails/BailTrail");
        effects->snowboarTrailRendererPoint = engine::Ref<engine::Transform>(rider.trailPoint);
        effects->snowboardFront = engine::Ref<engine::Transform>(rider.front);
        effects->snowboardRear = engine::Ref<engine::Transform>(rider.rear);
        effects->snowboardCenter = engine::Ref<engine::Transform>(rider.centre);
        // Pairs each full-quality template field with its asset name; the loop below adds the
        // folder, so "SnowSpray" loads "Particles/Rider/SnowSpray".
        const std::pair<engine::Ref<engine::SceneObject> SnowboardEffectsComponent::*, const char*> particles[] = {
            {&SnowboardEffectsComponent::snowTrailParticleTemplate, "SnowSpray"},
            {&SnowboardEffectsComponent::snowSkidParticleTemplate, "SnowSkid"},
            {&SnowboardEffectsComponent::snowLandParticleTemplate, "SnowLand"},
            {&SnowboardEffectsComponent::hitTreeParticleTemplate, "HitTreeSnow"},
            {&SnowboardEffectsComponent::bailingParticleTemplate, "BailingSpray"},
            {&SnowboardEffectsComponent::grindingParticleTemplate, "GrindingSparks"},
        };
        // The reduced variants are supplied at every quality level, so picking between them and
        // the full ones is left to the component.
        effects->snowTrailParticleTemplate_MED = Template("Particles/Rider/SnowSpray_MED");
        effects->snowSkidParticleTemplate_MED = Template("Particles/Rider/SnowSkid_MED");
        effects->snowLandParticleTemplate_MED = Template("Particles/Rider/SnowLand_MED");
        effects->hitTreeParticleTemplate_MED = Template("Particles/Rider/HitTreeSnow_MED");
        effects->bailingParticleTemplate_MED = Template("Particles/Rider/BailingSpray_MED");
        effects->grindingParticleTemplate_MED = Template("Particles/Rider/GrindingSparks_MED");
        for (const auto& [field, name] : particles)
        {
            effects->*field = Template(std::string("Particles/Rider/") + name);
        }
        // Activation comes after all fields are filled, and the step follows it, so callers can
        // read the created effects as soon as this returns.
        rider.Activate();
        m_world.Step();
        return effects;
    }

    static engine::Ref<engine::SceneObject> Template(const std::string& aPath)
    {
        return engine::Ref<engine::SceneObject>(engine::Resources::LoadTemplate(aPath));
    }

    // Searches the children as well, since the particle system need not sit on the effect's root.
    // The effect must not be null.
    static engine::ParticleSystem* System(const engine::SceneObject* aEffect)
    {
        return aEffect->GetComponentInChildren<engine::ParticleSystem>(true);
    }

    EffectsRider rider;
};

// Walks the quality levels from Min to Ultra. Min has nothing, Low adds contrails and the snow
// trail, Med adds the bail trail and the particles in their _MED form, and High and Ultra use the
// full particles.
TEST_F(EffectsComponentTest, QualityDecidesWhichEffectsExist)
{
    struct Case
    {
        eQualityLevel quality;
        std::size_t contrails;
        bool trail;
        bool particles;
        bool medium;
    };
    // The level info is in the scene before any rider starts; the tree-hit effect is among those
    // expected below.
    engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
    for (const Case& c :
         {Case{eQualityLevel::Min, 0, false, false, false}, Case{eQualityLevel::Low, 2, true, false, false},
          Case{eQualityLevel::Med, 2, true, true, true}, Case{eQualityLevel::High, 2, true, true, false},
          Case{eQualityLevel::Ultra, 2, true, true, false}})
    {
        // A new rider per case keeps effects made at one quality from being counted at the next.
        EffectsRider fresh;
        SnowboardEffectsComponent* effects = Make(fresh, c.quality);
        SCOPED_TRACE(static_cast<int>(c.quality));
        EXPECT_EQ(effects->Contrails().size(), c.contrails);
        EXPECT_EQ(effects->SnowboardTrailRenderer() != nullptr, c.trail);
        // The bail trail goes with the particles, not with the snow trail: at Low the snow trail
        // exists and this one does not.
        EXPECT_EQ(effects->SnowboardBailTrailRenderer() != nullptr, c.particles);
        for (const engine::SceneObject* effect :
             {effects->SnowTrailParticle(), effects->SnowSkidParticle(), effects->SnowLandParticle(),
              effects->HitTreeParticle(), effects->BailingParticle(), effects->GrindingParticle()})
        {
            ASSERT_EQ(effect != nullptr, c.particles);
            if (effect != nullptr)
            {
                // Reached only from Med upwards, so the medium column has no effect on the Min and
                // Low cases.
                EXPECT_EQ(effect->GetName().find("_MED") != std::string::npos, c.medium) << effect->GetName();
            }
        }
        // Spray and skid are left out because the rider's motion drives them rather than a single
        // event. At Min and Low these pointers are null, so IsEmitting must also accept null and
        // return false.
        for (const engine::SceneObject* effect : {effects->SnowLandParticle(), effects->HitTreeParticle(),
                                                  effects->BailingParticle(), effects->GrindingParticle()})
        {
            EXPECT_FALSE(SnowboardEffectsComponent::IsEmitting(effect)) << "event effects start silent";
        }
    }
}

TEST_F(EffectsComponentTest, LowQualityTrailLivesHalfAsLong)
{
    const SnowboardEffectsComponent* effects = Make(eQualityLevel::Low);
    // Read from the template itself, so the expected half follows any change to the asset.
    const float templateLife =
        engine::Resources::LoadTemplate("Effects/Trails/SnowTrail")->GetComponent<SnowTrail>()->trailData.lifeTime;
    EXPECT_FLOAT_EQ(effects->SnowboardTrailRenderer()->trailData.lifeTime, templateLife * 0.5f);
}

TEST_F(EffectsComponentTest, TrailWidthFollowsTheSlidingAngle)
{
    const SnowboardEffectsComponent* effects = Make(eQualityLevel::High);
    const float front = effects->boardFrontWidth;
    const float side = effects->boardSideWidth;
    const Vector3 up = Vector3::Up();
    // Moving along the board gives the front width, and moving across it gives the side width.
    EXPECT_NEAR(effects->TrailWidth(Vector3(0, 0, 8), Vector3::Forward(), up), front, TOLERANCE);
    EXPECT_NEAR(effects->TrailWidth(Vector3(8, 0, 0), Vector3::Forward(), up), side, TOLERANCE);
    // At 45 degrees the cosine between velocity and board is sqrt(0.5), about 0.707. The remaining
    // 0.293 of a quarter turn is 0.46 rad, whose sine is about 0.44, so the width lies 44% of the
    // way from front to side.
    const float share = std::sin((1.0f - std::sqrt(0.5f)) * 0.5f * engine::Mathf::PI());
    EXPECT_NEAR(share, 0.44f, 0.005f);
    EXPECT_NEAR(effects->TrailWidth(Vector3(5, 0, 5), Vector3::Forward(), up), front + (side - front) * share,
                TOLERANCE);
}

TEST_F(EffectsComponentTest, TrailEmitsOnlyOnGroundAndSitsOnTheSnow)
{
    SnowboardEffectsComponent* effects = Make(eQualityLevel::High);
    // The hit supplies only the height: the trail is expected at -0.6 plus the offset, but at the
    // board centre's x rather than at the hit's 3.
    rider.pawn->GroundHit.point = Vector3(3, -0.6f, 9);
    rider.body->SetVelocity(Vector3(0, 0, 10));
    m_world.Step();
    const SnowTrail* trail = effects->SnowboardTrailRenderer();
    EXPECT_TRUE(trail->emit);
    const Vector3 at = trail->GetTransform().GetPosition();
    EXPECT_NEAR(at.y, -0.6f + effects->snowTrailOffset, TOLERANCE);
    EXPECT_NEAR(at.x, rider.centre->GetPosition().x, TOLERANCE);
    EXPECT_EQ(trail->trailData.forwardOverride, Vector3::Down());
    // Only the field changes and no mode event is sent, so the trail has to read the pawn's mode
    // on each step.
    rider.pawn->pawnMode = Mode::InAir;
    m_world.Step();
    EXPECT_FALSE(trail->emit);
}

TEST_F(EffectsComponentTest, ContrailsShowOnlyWhenSpinningFastInTheAir)
{
    SnowboardEffectsComponent* effects = Make(eQualityLevel::High);
    rider.body->SetVelocity(Vector3(0, 0, 15));
    // Speed and spin are set once, so the checks below differ in pawn mode and air time.
    rider.body->SetAngularVelocity(Vector3(0, 3, 0));
    m_world.Step();
    EXPECT_FLOAT_EQ(effects->Contrails()[0]->GetOpacity(), 0.0f) << "on the ground";
    rider.pawn->pawnMode = Mode::InAir;
    rider.pawn->airTime = 0.0f;
    m_world.Step();
    EXPECT_FLOAT_EQ(effects->Contrails()[0]->GetOpacity(), 0.0f) << "at take-off";
    // At zero opacity the contrail also stops emitting, rather than laying down an invisible
    // strip.
    EXPECT_FALSE(effects->Contrails()[0]->emit);
    rider.pawn->airTime = 0.5f;
    m_world.Step();
    // Half a second in the air gives half opacity. The second contrail is read here, so both board
    // points are covered.
    EXPECT_NEAR(effects->Contrails()[1]->GetOpacity(), 0.5f, 0.01f);
    EXPECT_TRUE(effects->Contrails()[1]->emit);
}

TEST_F(EffectsComponentTest, SpraysScaleFromTheirRecordedValues)
{
    SnowboardEffectsComponent* effects = Make(eQualityLevel::High);
    const engine::ParticleSystem* spray = System(effects->SnowTrailParticle());
    // The loaded template keeps its authored values and serves as the reference for the scaled
    // instance.
    const engine::ParticleSystem* original = System(engine::Resources::LoadTemplate("Particles/Rider/SnowSpray"));
    rider.body->SetVelocity(Vector3::Zero());
    m_world.Step();
    EXPECT_TRUE(spray->emission.enabled) << "a rider standing still sprays at rate 0";
    EXPECT_FLOAT_EQ(spray->emission.rateOverTime, 0.0f);
    EXPECT_FALSE(SnowboardEffectsComponent::IsEmitting(effects->SnowSkidParticle()));
    rider.body->SetVelocity(Vector3(0, 0, 2.5f));
    // The rate was just driven to 0 and several steps follow, so scaling the live value would
    // leave it at 0. Only scaling from the recorded value gives a steady half.
    m_world.Step(5);
    EXPECT_FLOAT_EQ(spray->emission.rateOverTime, original->emission.rateOverTime * 0.5f) << "no drift";
    EXPECT_FLOAT_EQ(spray->main.startColor.a, original->main.startColor.a * 0.5f);
    EXPECT_NEAR(effects->SnowTrailParticle()->GetTransform().GetPosition().z, rider.rear->GetPosition().z, TOLERANCE);
}

TEST_F(EffectsComponentTest, LandingAndTreeHitRestartTheirTimers)
{
    engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
    SnowboardEffectsComponent* effects = Make(eQualityLevel::High);
    const engine::SceneObject* landing = effects->SnowLandParticle();
    effects->OnPawnLand();
    // Steps last 0.02 s. The second landing comes at 0.3 s, and the check after 20 more steps
    // falls at 0.7 s and 0.4 s. Spray that is still on there shows the second landing restarted
    // the timer; 7 further steps make 0.54 s, by when it must be off.
    m_world.Step(15);
    effects->OnPawnLand();
    m_world.Step(20);
    EXPECT_TRUE(SnowboardEffectsComponent::IsEmitting(landing)) << "0.7 s after the first, 0.4 s after the second";
    // A timer fires on the step after its time is used up.
    m_world.Step(7);
    EXPECT_FALSE(SnowboardEffectsComponent::IsEmitting(landing));

    engine::SceneObject* tree = engine::SceneObject::Create("Tree");
    tree->SetTag("collision_tree");
    tree->GetTransform().SetPosition(Vector3(4, 0, 20));
    auto* trunk = tree->AddComponent<engine::BoxCollider>();
    // Only the collider is filled in, so the effect's position has to come from the tree that owns
    // it.
    engine::Collision hit;
    hit.collider = engine::Ref<engine::Collider>(trunk);
    effects->OnCollisionEnter(hit);
    ASSERT_NE(effects->HitTreeParticle(), nullptr) << "the level's trees have snow";
    EXPECT_EQ(effects->HitTreeParticle()->GetTransform().GetPosition(), Vector3(4, 0, 20));
    // The same pattern with a longer timer: 4 s after the first hit but 2 s after the second the
    // snow still flies, and at 3.04 s after the second it has stopped.
    m_world.Step(100);
    effects->OnCollisionEnter(hit);
    m_world.Step(100);
    EXPECT_TRUE(SnowboardEffectsComponent::IsEmitting(effects->HitTreeParticle()));
    m_world.Step(52);
    EXPECT_FALSE(SnowboardEffectsComponent::IsEmitting(effects->HitTreeParticle()));
}

TEST_F(EffectsComponentTest, GrindingFadesTheShadowAndLightsTheSparks)
{
    SnowboardEffectsComponent* effects = Make(eQualityLevel::High);
    // The handler is called directly and the pawn's own mode stays untouched, so sparks and shadow
    // both react to the event alone.
    effects->OnPawnModeChanged(Mode::OnGround, Mode::Grinding);
    EXPECT_TRUE(SnowboardEffectsComponent::IsEmitting(effects->GrindingParticle()));
    m_world.Step(10);
    EXPECT_NEAR(effects->currentShadowOpacity, 0.0f, TOLERANCE) << "0.2 s to fade out";
    effects->OnPawnModeChanged(Mode::Grinding, Mode::InAir);
    EXPECT_FALSE(SnowboardEffectsComponent::IsEmitting(effects->GrindingParticle()));
    // Coming back is slower than fading out: 25 steps are 0.5 s and give 0.5, so the full return
    // takes 1 s.
    m_world.Step(25);
    EXPECT_NEAR(effects->currentShadowOpacity, 0.5f, 0.01f);
    m_world.Step(25);
    EXPECT_NEAR(effects->currentShadowOpacity, 1.0f, TOLERANCE);
}

TEST_F(EffectsComponentTest, BailTrailFadesOnlyWhileRecovering)
{
    SnowboardEffectsComponent* effects = Make(eQualityLevel::High);
    rider.pawn->pawnMode = Mode::Bailed;
    m_world.Step(2);
    // Headless the leg wheel touches nothing, so the bail trail never emits here.
    EXPECT_FALSE(effects->SnowboardBailTrailRenderer()->emit);
    // With the trail not emitting, 0.2 s of recovery must leave the opacity at 1.
    rider.pawn->recoveringFromBail = true;
    m_world.Step(10);
    EXPECT_FLOAT_EQ(effects->SnowtrailBailCurrentOpacity(), 1.0f) << "not emitting: back at 1";
}

// Uses the base fixture, because the rider and its component come from the template and nothing is
// wired by hand.
TEST_F(EffectsTest, TheShippedRiderCarriesItsEffectsAndShadows)
{
    QualityGuard::Q::particleQuality = eQualityLevel::High;
    QualityGuard::Q::shadowQuality = eQualityLevel::High;
    engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
    const engine::SceneObject* original = engine::Resources::LoadTemplate("Rider/SnowboardRider");
    ASSERT_NE(original, nullptr);
    engine::SceneObject* rider = engine::Instantiate(*original);
    m_world.Step(2);
    const auto* effects = rider->GetComponent<SnowboardEffectsComponent>();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->Contrails().size(), 2u);
    ASSERT_NE(effects->SnowboardTrailRenderer(), nullptr);
    EXPECT_NE(effects->SnowboardBailTrailRenderer(), nullptr);
    for (const engine::SceneObject* effect :
         {effects->SnowTrailParticle(), effects->SnowSkidParticle(), effects->SnowLandParticle(),
          effects->HitTreeParticle(), effects->BailingParticle(), effects->GrindingParticle()})
    {
        EXPECT_NE(effect, nullptr);
    }
    // The reference must point at the shadow on this instance, not at the one on the template it
    // was copied from.
    EXPECT_EQ(effects->characterShadow.Get(), rider->GetComponent<DirectionalShadow>());
    ASSERT_NE(rider->GetComponent<DirectionalShadow>()->ShadowMap(), nullptr);
    EXPECT_EQ(rider->GetComponent<DirectionalShadow>()->ShadowMap()->width, 256);
    EXPECT_TRUE(rider->GetComponent<BlobShadow>()->m_shadowPlane);
    // Counts only errors logged under SceneLoader, so unrelated messages do not fail the test.
    EXPECT_EQ(m_world.Logs().Count(engine::LogType::Error, "SceneLoader"), 0)
        << "every effect the template names exists";
}

} // namespace
