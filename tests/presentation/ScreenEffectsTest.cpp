/*
 * Checks the camera effects by building small scenes in the fixture's world, stepping it frame by
 * frame and reading back components, materials, logs and shader globals. The blur tests call
 * MakeCamera first and then AddBlur, which works on the camera that MakeCamera stored. Reduced
 * resolution, lens flares and shader globals are checked on objects of their own. Quality levels,
 * screen percentage and render texture support are static settings, so a test sets them before it
 * creates the component that reads them.
 */
#include "engine/render/Camera.h"
#include "engine/render/FastBloom.h"
#include "engine/render/LensFlare.h"
#include "engine/render/LensFlareBatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"

#include "EffectsFixture.h"
#include "framework/TqCameraManager.h"
#include "framework/TqWorldInfo.h"
#include "presentation/BoostFX.h"
#include "presentation/PrecipitatonSpawner.h"
#include "presentation/ResetShaderGlobals.h"
#include "presentation/ResolutionReduction.h"
#include "presentation/SpeedBlur.h"
#include "presentation/TqLenseFlares.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardScreenEffects.h"

namespace
{

using engine::Vector3;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

// Absolute margin for blur amounts, which come from dividing a distance by a frame time and are
// not exact in float.
constexpr float TOLERANCE = 1e-3f;
constexpr const char* BLUR_SHADER = "Hidden/SpeedBlur";

class ScreenEffectsTest : public EffectsTest
{
protected:
    // The game camera of a live boardercross run at High particles, with its boost.
    engine::SceneObject* MakeCamera(bool aWithBoost = true)
    {
        engine::SceneObject* rules = engine::SceneObject::Create("Rules");
        // The rules object stays inactive: the game component is handed to the world info
        // directly, so its mode can be read without the rules running.
        rules->SetActive(false);
        auto* game = rules->AddComponent<SnowboardGame>();
        // The mode decides whether the spawner has a boost effect to offer. Boardercross gives
        // one; with Freestyle there is none and a blur on that camera switches itself off.
        game->gameMode = aWithBoost ? eSnowboardGameMode::Boardercross : eSnowboardGameMode::Freestyle;
        Tq_GameplayFramework::TqFrameworkBehaviour::WorldInfo()->setActiveGame(game);
        TqQualitySettings::particleQuality = eQualityLevel::High;
        camera = engine::SceneObject::Create("GameCamera");
        // Kept inactive until every component is added and BoostTemplate is set, because
        // components start up on activation and the spawner needs its template by then.
        camera->SetActive(false);
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<Tq_GameplayFramework::TqCameraManager>();
        auto* spawner = camera->AddComponent<PrecipitatonSpawner>();
        spawner->BoostTemplate =
            engine::Ref<engine::SceneObject>(engine::Resources::LoadTemplate("Particles/Camera/BoostStreaks"));
        camera->SetActive(true);
        // The manager shows its camera once it has a viewpoint; these tests need none.
        camera->GetComponent<engine::Camera>()->SetEnabled(true);
        return camera;
    }

    // Adds the blur the way a level does, through ApplyEffect, so it depends on the blur maker
    // being set. Call MakeCamera first. Just the shader is filled in; the other settings keep
    // their defaults, which the expected amounts below rest on.
    SpeedBlur* AddBlur()
    {
        SnowboardEffectSpeedBlur settings;
        settings.shader = BLUR_SHADER;
        settings.ApplyEffect(camera->GetComponent<engine::Camera>());
        return camera->GetComponent<SpeedBlur>();
    }

    // Follows the camera made last. Callers use the result without a null check, so it is meant
    // for a camera made with its boost.
    BoostFX* Boost() const { return camera->GetComponent<PrecipitatonSpawner>()->GetBoostFX(); }

    // Each MakeCamera call replaces this, so AddBlur and Boost then work on the newer camera.
    engine::SceneObject* camera = nullptr;
};

TEST_F(ScreenEffectsTest, SpeedBlurNeedsItsPrerequisites)
{
    // Must be off before the blur starts, since the blur checks for support once it runs and then
    // disables itself. The setting is static, so it is turned back on below for the other two
    // cases.
    engine::RenderTexture::SetSupported(false);
    MakeCamera();
    const SpeedBlur* noTextures = AddBlur();
    m_world.Step();
    EXPECT_FALSE(noTextures->IsEnabled());
    EXPECT_EQ(m_world.Logs().Count(engine::LogType::Error, "RenderTextures not supported"), 1);
    engine::RenderTexture::SetSupported(true);

    // An object with neither a camera manager nor a boost: the missing manager is what gets
    // logged.
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    auto* lonely = bare->AddComponent<SpeedBlur>();
    // This camera has its manager but no boost, so the blur gets past the manager check and stops
    // at the boost. One step then covers both failures, each with its own message.
    engine::SceneObject* other = MakeCamera(false);
    const SpeedBlur* noBoost = AddBlur();
    m_world.Step();
    EXPECT_FALSE(lonely->IsEnabled());
    EXPECT_EQ(m_world.Logs().Count("Cannot find camera manager."), 1);
    EXPECT_FALSE(noBoost->IsEnabled());
    EXPECT_EQ(m_world.Logs().Count("Cannot find boost effect!"), 1);
    EXPECT_NE(other, nullptr);
}

TEST_F(ScreenEffectsTest, BlurEasesWithTheBoostAndFollowsTheCameraSpeed)
{
    MakeCamera();
    const SpeedBlur* blur = AddBlur();
    m_world.Step();
    ASSERT_TRUE(blur->IsEnabled());
    EXPECT_FALSE(blur->IsBlurring()) << "frames pass through while all is calm";

    // A step is 0.02 s, so 50 steps are 1 s of the 2 s ease-in, or 0.5. The margin of 0.02 allows
    // for two frames, as one frame is worth 0.01 here.
    Boost()->EnableEmission(true);
    m_world.Step(50);
    EXPECT_NEAR(blur->StateNormTime(), 0.5f, 0.02f);
    // The total is now 101 steps or 2.02 s, just past the end, and the value is held at exactly 1.
    m_world.Step(51);
    EXPECT_FLOAT_EQ(blur->StateNormTime(), 1.0f) << "2 s to ease in";
    EXPECT_TRUE(blur->IsBlurring());
    ASSERT_NE(blur->AccumTexture(), nullptr);

    // The normalised time starts again for the ease-out: 25 steps are 0.5 s of 1 s. A frame now
    // counts 0.02, hence the wider margin.
    Boost()->EnableEmission(false);
    m_world.Step(25);
    EXPECT_NEAR(blur->StateNormTime(), 0.5f, 0.03f);
    m_world.Step(30);
    EXPECT_FLOAT_EQ(blur->StateNormTime(), 1.0f) << "1 s to ease out";
    // A normalised time of 1 does not by itself mean the blur is off, so a few more frames pass
    // before pass-through is expected.
    m_world.Step(5);
    EXPECT_FALSE(blur->IsBlurring()) << "back to pass-through";

    // The arguments are metres moved and seconds taken: 0.2 / 0.02 = 10 m/s, half of 20, so half
    // of the full amount 0.85 is 0.425. At 0.6 / 0.02 = 30 m/s the ratio is capped at 1.
    EXPECT_NEAR(blur->ShaderAmount(0.2f, 0.02f), 0.425f, TOLERANCE) << "10 m/s against 20";
    EXPECT_NEAR(blur->ShaderAmount(0.6f, 0.02f), 0.85f, TOLERANCE) << "30 m/s is full blur";
}

TEST_F(ScreenEffectsTest, APausedFrameKeepsTheLastBlurAmount)
{
    MakeCamera();
    SpeedBlur* blur = AddBlur();
    m_world.Step();
    Boost()->EnableEmission(true);
    for (int i = 0; i < 20; ++i)
    {
        // Moving 0.2 m per 0.02 s step holds the camera at 10 m/s, the speed that gives 0.425
        // above.
        camera->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.2f * static_cast<float>(i)));
        m_world.Step();
    }
    const engine::Material* material = blur->GetMaterial();
    const float moving = material->GetFloat("_BlurAmmount");
    EXPECT_NEAR(moving, 0.425f, TOLERANCE);
    // With a time scale of 0 the frame takes no time, so a speed cannot be worked out from it; the
    // amount in the material has to stay as it was.
    engine::Time::SetTimeScale(0.0f);
    m_world.Step();
    EXPECT_FLOAT_EQ(material->GetFloat("_BlurAmmount"), moving);
    // The time scale is static and would otherwise stay at 0 after this test.
    engine::Time::SetTimeScale(1.0f);
}

// The level's blur settings live with the rules; this layer's blur is made from them
// through the maker it sets when it starts, and without one a level's blur adds nothing.
TEST_F(ScreenEffectsTest, BlurSettingsReachTheCameraThroughTheBlurMaker)
{
    MakeCamera();
    SnowboardEffectSpeedBlur settings;
    settings.shader = BLUR_SHADER;
    // These values differ from the 0.85 and 20 m/s seen with default settings, so finding them on
    // the blur shows that they were copied.
    settings.maxBlurAmount = 0.5f;
    settings.extraBlur = true;
    settings.maxBlurSpeed = 12.0f;
    const SnowboardEffectSpeedBlur::BlurMaker maker = SnowboardEffectSpeedBlur::MakeBlur();
    // MakeBlur returns a reference to the shared maker. Nothing between clearing and restoring it
    // can end the test early, so the maker is put back before the first check.
    SnowboardEffectSpeedBlur::MakeBlur() = nullptr;
    settings.ApplyEffect(camera->GetComponent<engine::Camera>());
    SnowboardEffectSpeedBlur::MakeBlur() = maker;
    EXPECT_EQ(camera->GetComponent<SpeedBlur>(), nullptr);

    settings.ApplyEffect(camera->GetComponent<engine::Camera>());
    const SpeedBlur* blur = camera->GetComponent<SpeedBlur>();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->shader, BLUR_SHADER);
    EXPECT_FLOAT_EQ(blur->maxBlurAmount, 0.5f);
    EXPECT_TRUE(blur->extraBlur);
    EXPECT_FLOAT_EQ(blur->maxBlurSpeed, 12.0f);
}

TEST_F(ScreenEffectsTest, BloomSettingsReachTheCamera)
{
    MakeCamera();
    SnowboardEffectBloom settings;
    settings.fastBloomShader = "Hidden/FastBloom";
    settings.ApplyEffect(camera->GetComponent<engine::Camera>());
    const auto* bloom = camera->GetComponent<engine::FastBloom>();
    ASSERT_NE(bloom, nullptr);
    // Just the shader was set, so these four numbers are defaults that arrive without a level
    // overriding them.
    EXPECT_FLOAT_EQ(bloom->threshold, 0.47f);
    EXPECT_FLOAT_EQ(bloom->intensity, 0.52f);
    EXPECT_FLOAT_EQ(bloom->blurSize, 1.85f);
    EXPECT_EQ(bloom->blurIterations, 2);
}

TEST_F(ScreenEffectsTest, ReducedResolutionDrawsIntoAScaledPlane)
{
    engine::Screen::SetResolution(1920, 1080, false);
    TqQualitySettings::screenPercentage = 0.75f;
    engine::SceneObject* plane = engine::Resources::LoadTemplate("Prefabs/Screen/ImagePlane");
    ASSERT_NE(plane, nullptr);
    engine::SceneObject* view = engine::SceneObject::Create("View");
    // The template has to be in place when the component starts, so the object is activated last.
    view->SetActive(false);
    auto* viewCamera = view->AddComponent<engine::Camera>();
    view->AddComponent<ResolutionReduction>()->renderPlaneTemplate = engine::Ref<engine::SceneObject>(plane);
    view->SetActive(true);
    const engine::RenderTexture* image = ImagePlane::ImageTexture();
    ASSERT_NE(image, nullptr);
    // 75 percent of each side: 1920 x 0.75 = 1440 and 1080 x 0.75 = 810.
    EXPECT_EQ(image->width, 1440);
    EXPECT_EQ(image->height, 810);
    EXPECT_EQ(viewCamera->targetTexture.Get(), image);
    const auto planes = engine::FindObjectsOfType<ImagePlane>();
    ASSERT_EQ(planes.size(), 1u);
    const Vector3 scale = planes[0]->GetTransform().GetLocalScale();
    // The plane keeps the shape of the screen: 20 units high and 20 x 1920 / 1080 = 35.56 wide.
    EXPECT_NEAR(scale.x, 35.56f, 0.01f);
    EXPECT_FLOAT_EQ(scale.y, 20.0f);

    // At full size there is nothing to reduce, and the component turns itself off as soon as it is
    // added, without a step.
    TqQualitySettings::screenPercentage = 1.0f;
    auto* full = engine::SceneObject::Create("Full")->AddComponent<ResolutionReduction>();
    EXPECT_FALSE(full->IsEnabled());
}

TEST_F(ScreenEffectsTest, FlaresNeedMediumEffectsAndArePlacedOnce)
{
    using TqLenseFlareInterface::TqFlareCameraSetup;
    using TqLenseFlareInterface::TqFlareSpawner;
    engine::SceneObject* flare = engine::SceneObject::Create("SunFlare");
    // Inactive because it serves as the template; the flare that is checked later is the one
    // placed under the marker.
    flare->SetActive(false);
    flare->AddComponent<engine::LensFlare>();
    engine::SceneObject* marker = engine::SceneObject::Create("FlareMarker");
    marker->AddComponent<engine::MeshRenderer>();
    marker->AddComponent<TqFlareSpawner>()->LenseFlareTemplate = engine::Ref<engine::SceneObject>(flare);

    // Low is below the required level: the setup disables itself, creates no flare camera and
    // leaves the marker untouched, so the same marker can serve the Med case.
    TqQualitySettings::effectsQuality = eQualityLevel::Low;
    auto* low = engine::SceneObject::Create("LowCamera")->AddComponent<TqFlareCameraSetup>();
    m_world.Step();
    EXPECT_FALSE(low->IsEnabled());
    EXPECT_EQ(engine::SceneObject::Find("FlareSetup"), nullptr);
    EXPECT_NE(marker->GetComponent<engine::MeshRenderer>(), nullptr) << "the marker keeps its renderer";

    TqQualitySettings::effectsQuality = eQualityLevel::Med;
    engine::SceneObject* game = engine::SceneObject::Create("GameCamera");
    game->AddComponent<engine::Camera>();
    auto* setup = game->AddComponent<TqFlareCameraSetup>();
    // Read before any step, so the flare camera must exist as soon as the setup is added.
    const engine::Camera* flareCamera = setup->Batch()->flareCamera.Get();
    ASSERT_NE(flareCamera, nullptr);
    // A culling mask has one bit per layer: 1 << 8 = 256, so this camera draws layer 8 alone, the
    // layer its own object is on.
    EXPECT_EQ(flareCamera->cullingMask, 256);
    // Clearing depth but not colour keeps the picture already drawn, and the flares go on top of
    // it.
    EXPECT_EQ(flareCamera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_TRUE(flareCamera->orthographic);
    EXPECT_FLOAT_EQ(flareCamera->nearClipPlane, -2.0f);
    EXPECT_FLOAT_EQ(flareCamera->depth, 1.0f);
    EXPECT_EQ(flareCamera->GetSceneObject().GetLayer(), 8);
    m_world.Step();
    EXPECT_EQ(setup->Batch()->RefreshCount(), 2);
    EXPECT_EQ(setup->Batch()->gameCamera.Get(), game->GetComponent<engine::Camera>());
    // Placing the flare removes the marker's renderer and adds one child, the flare itself.
    EXPECT_EQ(marker->GetComponent<engine::MeshRenderer>(), nullptr);
    ASSERT_EQ(marker->GetTransform().GetChildCount(), 1u);
    // A second call must find the marker already served, or flares would pile up under it.
    TqFlareSpawner::SpawnAllFlares();
    EXPECT_EQ(marker->GetTransform().GetChildCount(), 1u) << "each marker places its flare once";

    // Disabling the setup takes its FlareSetup object away too, which is looked for after one more
    // frame.
    setup->SetEnabled(false);
    m_world.Step();
    EXPECT_EQ(engine::SceneObject::Find("FlareSetup"), nullptr);
}

TEST_F(ScreenEffectsTest, ShaderGlobalsResetToNeutral)
{
    // Adding the component to an active object is enough; the globals are read back without a
    // step.
    engine::SceneObject::Create("Neutral")->AddComponent<ResetShaderGlobals>();
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_DynamicLightingBrightness"), -0.2f);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_AmbientColor"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_UnlitCharacterMultiply"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SunColor"), engine::Color::White());
    EXPECT_EQ(engine::Shader::GetGlobalVector("_SunDirection"), engine::Vector4(-1.0f, -1.0f, -1.0f, 0.0f));
}

} // namespace
