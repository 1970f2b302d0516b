/*
 * Checks the two kinds of rider shadow: a blob patch laid on the ground and a directional shadow
 * rendered into a map and projected. The helpers attach a shadow to a rider that is still
 * inactive, fill in its fields and then activate it, so the shadow quality and the level info must
 * be set up before they are called. Tests then step the world or call ApplyQualitySettings, which
 * reaches live shadows at once, and look at the patch, the map, the cameras and the logs.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"

#include "EffectsFixture.h"
#include "presentation/BlobShadow.h"
#include "presentation/DirectionalShadow.h"
#include "rules/SnowboardLevelInfo.h"
#include "support/TempDir.h"

#include <cmath>

namespace
{

using engine::Vector3;
using Mode = eSnowboardPawnMode;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

constexpr float TOLERANCE = 1e-4f;

class ShadowTest : public EffectsTest
{
protected:
    // Uses the fixture's own rider, so call it once per test. The board root is set before
    // Activate because the shadow starts up there.
    BlobShadow* MakeBlob()
    {
        auto* blob = rider.object->AddComponent<BlobShadow>();
        blob->m_boardRoot = engine::Ref<engine::SceneObject>(&rider.centre->GetSceneObject());
        rider.Activate();
        return blob;
    }

    // A rider with a skinned body and one plain renderer, and its directional shadow.
    DirectionalShadow* MakeDirectional(EffectsRider& aRider)
    {
        // GetMaterial is called for its effect, not its result: the body then has a material,
        // whose silhouette value a later test reads.
        aRider.Child("Body", Vector3::Zero())
            ->GetSceneObject()
            .AddComponent<engine::SkinnedMeshRenderer>()
            ->GetMaterial();
        // The badge is there to be left out: a rider built here has one caster, the skinned body.
        aRider.Child("Badge", Vector3::Zero())->GetSceneObject().AddComponent<engine::MeshRenderer>();
        auto* shadow = aRider.object->AddComponent<DirectionalShadow>();
        shadow->SilhouetteShader = "Hidden/RiderSilhouette";
        shadow->shadowProjectorShader = "Projector/RiderShadow";
        aRider.Activate();
        return shadow;
    }

    // Tests that need a second rider, or a new one per quality level, create their own and pass it
    // to MakeDirectional.
    EffectsRider rider;
};

TEST_F(ShadowTest, BlobDistanceGrowsWithHeightAndFollowsTheMode)
{
    QualityGuard::Q::shadowQuality = eQualityLevel::Low;
    const BlobShadow* blob = MakeBlob();
    ASSERT_TRUE(blob->m_shadowPlane) << "the patch comes from \"character_shadow\"";
    struct Case
    {
        Mode mode;
        float distance;
        float value;
    };
    // On the ground or in the air the value is ((distance - 0.05) x 2) ^ 0.9 and not below 0: 0.55
    // gives 1, and 1.05 gives 2 ^ 0.9, about 1.87. Bailed has a floor of 1, so 0.2 gives 1 instead
    // of about 0.34, while 1.05 is above the floor. Grinding gives 2 even at distance 0.
    for (const Case& c :
         {Case{Mode::OnGround, 0.0f, 0.0f}, Case{Mode::OnGround, 0.05f, 0.0f}, Case{Mode::OnGround, 0.55f, 1.0f},
          Case{Mode::InAir, 1.05f, std::pow(2.0f, 0.9f)}, Case{Mode::Bailed, 0.2f, 1.0f},
          Case{Mode::Bailed, 1.05f, std::pow(2.0f, 0.9f)}, Case{Mode::Grinding, 0.0f, 2.0f}})
    {
        rider.pawn->pawnMode = c.mode;
        EXPECT_NEAR(blob->DistanceValue(c.distance), c.value, TOLERANCE)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
    engine::SceneObject* rail = engine::SceneObject::Create("Rail");
    rail->SetLayer(26);
    // Back to OnGround, where distance 0 gave 0 in the table, so the 2 below can come from the
    // layer alone.
    rider.pawn->pawnMode = Mode::OnGround;
    rider.pawn->GroundHit.collider = engine::Ref<engine::Collider>(rail->AddComponent<engine::BoxCollider>());
    EXPECT_FLOAT_EQ(blob->DistanceValue(0.0f), 2.0f) << "ground on layer 26 always gets 2";
}

TEST_F(ShadowTest, BlobPatchLiesOnTheGroundAndLeavesAtMinQuality)
{
    QualityGuard::Q::shadowQuality = eQualityLevel::Med;
    engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
    BlobShadow* blob = MakeBlob();
    // The rider and its ground hit are both set by hand before the step, which places the patch
    // from them.
    rider.object->GetTransform().SetPosition(Vector3(2.0f, 1.0f, 5.0f));
    rider.pawn->WorldGroundHit.point = Vector3(2.0f, 0.0f, 5.0f);
    m_world.Step();
    const engine::SceneObject* patch = blob->m_shadowPlane.Get();
    EXPECT_NEAR(patch->GetTransform().GetPosition().y, blob->m_groundOffset, TOLERANCE);
    const engine::Material* material = patch->GetComponent<engine::Renderer>()->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    // The distance works out at 1.3, which is 0.3 more than the height of the rider's object over
    // the ground point. (1.3 - 0.05) x 2 = 2.5, and 2.5 ^ 0.9 is about 2.28.
    EXPECT_NEAR(material->GetFloat("_Distance"), std::pow((1.3f - 0.05f) * 2.0f, 0.9f), 1e-3f);
    EXPECT_TRUE(material->HasProperty("_ShadowColor"));

    // The change reaches the blob through ApplyQualitySettings without a step. The raw patch and
    // material pointers above are not used past this call, since the blob lets go of its patch
    // here.
    TqQualitySettings::shadowQuality = eQualityLevel::Min;
    TqQualitySettings::ApplyQualitySettings();
    EXPECT_FALSE(blob->m_shadowPlane);
    EXPECT_FALSE(blob->IsEnabled());
}

TEST_F(ShadowTest, DirectionalMapSizeFollowsTheShadowQuality)
{
    engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
    for (const auto& [quality, side] : {std::pair{eQualityLevel::Med, 128}, std::pair{eQualityLevel::High, 256},
                                        std::pair{eQualityLevel::Ultra, 512}})
    {
        // Set before the shadow is made, as the map is created on activation; each level gets a
        // fresh rider.
        TqQualitySettings::shadowQuality = quality;
        EffectsRider fresh;
        const DirectionalShadow* shadow = MakeDirectional(fresh);
        ASSERT_NE(shadow->ShadowMap(), nullptr) << side;
        EXPECT_EQ(shadow->ShadowMap()->width, side);
        EXPECT_TRUE(shadow->ShadowMap()->IsCreated());
        // The projector takes the layers to leave out, the shadow the layers to fall on, so one is
        // the bitwise complement of the other.
        EXPECT_EQ(shadow->ShadowProjector()->ignoreLayers, ~shadow->shadowedLayers);
        EXPECT_FLOAT_EQ(shadow->ShadowProjectorMaterial()->GetFloat("_Opacity"), 1.0f);
    }
    TqQualitySettings::shadowQuality = eQualityLevel::Med;
    EffectsRider odd;
    DirectionalShadow* rounded = MakeDirectional(odd);
    // Changed after activation, so the map is rebuilt by applying the settings again. 200 is 56
    // away from 256 and 72 away from 128, hence 256.
    rounded->defaultShadowmapResolution = 200;
    TqQualitySettings::ApplyQualitySettings();
    EXPECT_EQ(rounded->ShadowMap()->width, 256) << "the closest power of two";
}

TEST_F(ShadowTest, DirectionalShadowLeavesAtLowAndComesBack)
{
    engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
    TqQualitySettings::shadowQuality = eQualityLevel::High;
    DirectionalShadow* shadow = MakeDirectional(rider);
    m_world.Step();
    EXPECT_EQ(shadow->ShadowmapCamera()->RenderCount(), 1);
    TqQualitySettings::shadowQuality = eQualityLevel::Low;
    TqQualitySettings::ApplyQualitySettings();
    EXPECT_FALSE(shadow->IsEnabled());
    EXPECT_EQ(shadow->ShadowMap(), nullptr);
    // The shadow is disabled at this point and still has to react to ApplyQualitySettings, or
    // nothing would bring it back.
    TqQualitySettings::shadowQuality = eQualityLevel::Med;
    TqQualitySettings::ApplyQualitySettings();
    EXPECT_TRUE(shadow->IsEnabled()) << "a raised quality brings the shadow back";
    ASSERT_NE(shadow->ShadowMap(), nullptr);
    m_world.Step();
    // The count reads 1 again for the shadow that came back, and does not carry on to 2.
    EXPECT_EQ(shadow->ShadowmapCamera()->RenderCount(), 1);

    // Support is switched off before the new rider is activated, so its shadow starts without ever
    // getting a map.
    engine::RenderTexture::SetSupported(false);
    EffectsRider bare;
    const DirectionalShadow* none = MakeDirectional(bare);
    EXPECT_TRUE(none->IsEnabled()) << "no render textures: enabled, doing nothing";
    EXPECT_EQ(none->ShadowMap(), nullptr);
}

TEST_F(ShadowTest, EachPassDrawsOnlyItsOwnRider)
{
    engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
    TqQualitySettings::shadowQuality = eQualityLevel::Med;
    DirectionalShadow* mine = MakeDirectional(rider);
    EffectsRider other;
    const DirectionalShadow* theirs = MakeDirectional(other);
    ASSERT_EQ(mine->Casters().size(), 1u);
    EXPECT_EQ(theirs->Casters().size(), 1u);
    // The pass is run by hand for one rider: the camera is placed first, then renders. During the
    // pass the other rider's casters are hidden, and they must be enabled again once it ends.
    mine->PositionShadowmapCam();
    mine->RenderShadowmap();
    // The cast is needed because a braced list in a range-for must hold one type, and mine is not
    // a pointer to const.
    for (const DirectionalShadow* shadow : {static_cast<const DirectionalShadow*>(mine), theirs})
    {
        EXPECT_TRUE(shadow->Casters()[0]->IsEnabled()) << "hidden renderers are shown again";
    }
    // The global value is 1 while the rider's own material holds 0, so the two are checked
    // separately.
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_SilhouetteBrightness"), 1.0f);
    ASSERT_NE(mine->Casters()[0]->GetSharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(mine->Casters()[0]->GetSharedMaterial()->GetFloat("_SilhouetteBrightness"), 0.0f);
    EXPECT_EQ(mine->ShadowmapCamera()->ReplacementShader()->GetName(), "Hidden/RiderSilhouette");

    // This was the other rider's sole caster, so the list is empty once it has been rebuilt. The
    // steps give the destruction and the rebuild time to happen.
    engine::Destroy(theirs->Casters()[0].Get());
    m_world.Step(2);
    EXPECT_TRUE(theirs->Casters().empty()) << "a destroyed caster rebuilds the list";
}

TEST_F(ShadowTest, AMissingPatchIsOneLineAndNoShadow)
{
    test::TempDir empty;
    // An empty assets folder makes the load of the patch fail. It is set before MakeBlob, and the
    // quality is High so that quality cannot be the reason for the missing shadow.
    engine::Resources::SetAssetsRoot(empty.Path());
    QualityGuard::Q::shadowQuality = eQualityLevel::High;
    const BlobShadow* blob = MakeBlob();
    // Three frames and still one warning: the load failure is not reported every frame.
    m_world.Step(3);
    EXPECT_FALSE(blob->m_shadowPlane);
    EXPECT_EQ(m_world.Logs().Count(engine::LogType::Warning, "\"character_shadow\" is missing"), 1);
}

TEST_F(ShadowTest, NoLevelInfoSkipsThePassWithOneLine)
{
    TqQualitySettings::shadowQuality = eQualityLevel::Med;
    // No SnowboardLevelInfo is created here, unlike in the other directional tests. The shadow and
    // its camera still exist, but each of the five frames skips the render and the error is logged
    // once.
    const DirectionalShadow* shadow = MakeDirectional(rider);
    m_world.Step(5);
    EXPECT_EQ(shadow->ShadowmapCamera()->RenderCount(), 0);
    EXPECT_EQ(m_world.Logs().Count(engine::LogType::Error, "Directional shadow error: No Level Info"), 1);
}

} // namespace
