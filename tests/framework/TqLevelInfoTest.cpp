/*
 * Runs TqLevelInfo inside a fresh TestWorld and reads the outcome back from shared engine state:
 * shader globals, render settings, the static instance and the flare's transform. Most tests
 * create the component, fill in its lighting fields, then either step the world so that startup
 * runs or call one update method directly. The fields have to be filled in before that step or
 * call, because that is when they are published. The fog test also changes a static quality
 * setting and puts it back when it is done.
 */
#include "framework/TqLevelInfo.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tq_GameplayFramework;

namespace
{

// About 0.7071, the size of the two equal components of a unit vector lying diagonally between x
// and z. Its square counted twice gives 1, which is how the wind check tells a normalised
// direction from a raw one.
const float INV_SQRT2 = 1.0f / std::sqrt(2.0f);
constexpr float SUN_INTENSITY = 2.0f;
const engine::Color SUN_LIGHT_COLOUR(1.0f, 0.5f, 0.25f, 1.0f);
// Pitching +z down by 90 degrees points the sun straight down.
constexpr float STRAIGHT_DOWN_PITCH = 90.0f;

// The component belongs to the scene object created here, so the caller must not delete it and the
// pointer is good only while that object lives.
TqLevelInfo* MakeLevelInfo()
{
    return engine::SceneObject::Create("LevelInfo")->AddComponent<TqLevelInfo>();
}

TEST(TqLevelInfo, WritesTheEditorLightingAndTheNormalisedWindIntoShaderGlobalsAtStart)
{
    test::TestWorld world;
    TqLevelInfo* level = MakeLevelInfo();
    level->lightingInfo.SunBrightness = 2.0f;

    world.Step();

    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_DynamicLightingBrightness"), 0.0f);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_AmbientColor"), engine::Color(0.2f, 0.2f, 0.2f, 0.2f));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_ParticleColor"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_UnlitCharacterMultiply"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Alpha carries the brightness of 2 set above. The colour channels stay at 1 because no sun
    // light is assigned; with a light they are scaled, as the next test shows.
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SunColor"), engine::Color(1.0f, 1.0f, 1.0f, 2.0f));
    EXPECT_EQ(engine::Shader::GetGlobalVector("_SunDirection"), engine::Vector4(0.0f, -1.0f, 0.0f, 0.0f));
    EXPECT_EQ(engine::Shader::GetGlobalVector("_WindDirectionAndSpeed"),
              engine::Vector4(INV_SQRT2, 0.0f, INV_SQRT2, 1.0f));
}

TEST(TqLevelInfo, TakesDirectionBrightnessAndColourFromTheSunLight)
{
    test::TestWorld world;
    engine::SceneObject* sunObject = engine::SceneObject::Create("Sun");
    sunObject->GetTransform().SetRotation(engine::Quaternion::Euler(STRAIGHT_DOWN_PITCH, 0.0f, 0.0f));
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->intensity = SUN_INTENSITY;
    sun->color = SUN_LIGHT_COLOUR;
    TqLevelInfo* level = MakeLevelInfo();
    level->lightingInfo.SunLight = sun;
    // Points sideways, unlike the light, so the _SunDirection check below passes only if the
    // light's own rotation wins over the stored direction.
    level->lightingInfo.SetSunDirection(engine::Vector3(1.0f, 0.0f, 0.0f));

    // The world is not stepped in this test, so this one call has to fetch rotation, intensity and
    // colour from the light.
    level->UpdateShaders();

    // Light colour times intensity: 1.0, 0.5 and 0.25 times 2 give 2.0, 1.0 and 0.5.
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SunColor"), engine::Color(2.0f, 1.0f, 0.5f, 2.0f));
    EXPECT_EQ(engine::Shader::GetGlobalVector("_SunDirection"), engine::Vector4(0.0f, -1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(level->lightingInfo.SunBrightness, SUN_INTENSITY);
}

TEST(TqLevelInfo, StoresTheSunDirectionNormalised)
{
    TqLevelInfo::LightingInfo lighting;

    lighting.SetSunDirection(engine::Vector3(0.0f, -2.0f, 0.0f));

    EXPECT_EQ(lighting.SunDirection(), engine::Vector3(0.0f, -1.0f, 0.0f));
}

TEST(TqLevelInfo, TextFormIsTheLevelNameFollowedByInfo)
{
    test::TestWorld world;

    EXPECT_EQ(MakeLevelInfo()->ToString(), "Unnamed Level Info");
}

TEST(TqLevelInfo, PlacesTheSunFlareAwayFromTheMainCameraAgainstTheSunDirection)
{
    test::TestWorld world;
    engine::Engine& engine = engine::Engine::Instance();
    // The template is created in the template scene and not among the live objects; the position
    // checked below is that of SunFlareInstance, a separate reference.
    engine::SceneObject* flareTemplate = engine.CreateObject("Flare", &engine.GetTemplateScene());
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    cameraObject->AddComponent<engine::Camera>();
    TqLevelInfo* level = MakeLevelInfo();
    level->lightingInfo.SunLight = engine::SceneObject::Create("Sun")->AddComponent<engine::Light>();
    level->lightingInfo.SunFlareTemplate = flareTemplate;
    world.Step();

    level->lightingInfo.SetSunDirection(engine::Vector3(0.0f, -1.0f, 0.0f));
    level->UpdateSunPosition();

    ASSERT_TRUE(level->lightingInfo.SunFlareInstance.IsAlive());
    const float distance = level->lightingInfo.SunFlareDistance;
    // The camera position minus the sun direction times the distance: (10, 0, 0) - (0, -1, 0) *
    // distance gives (10, distance, 0).
    EXPECT_EQ(level->lightingInfo.SunFlareInstance->GetTransform().GetPosition(),
              engine::Vector3(10.0f, distance, 0.0f));
}

TEST(TqLevelInfo, AfterASceneLoadSwitchesFogOffOnlyAtLowFogQualityOrBelow)
{
    struct FogCase
    {
        eQualityLevel fogQuality;
        bool fogAfterLoad;
    };
    constexpr FogCase cases[] = {{eQualityLevel::Min, false},
                                 {eQualityLevel::Low, false},
                                 {eQualityLevel::Med, true},
                                 {eQualityLevel::High, true},
                                 {eQualityLevel::Ultra, true}};
    // The quality setting is static and outlives each TestWorld in the loop, so it is saved here
    // and restored afterwards; otherwise later tests would run with the last case's value.
    const eQualityLevel kept = TqQualitySettings::FogQuality();
    for (const FogCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.fogQuality));
        test::TestWorld world;
        TqQualitySettings::SetFogQuality(c.fogQuality);
        // Fog is switched on before the level info exists, so a false reading after the load can
        // come only from what happens once the scene is built.
        engine::SceneManager::RegisterBuilder("FoggyTrack", [](engine::Scene&) {
            engine::RenderSettings::SetFog(true);
            MakeLevelInfo();
        });

        engine::SceneManager::LoadScene("FoggyTrack");
        world.Step();

        EXPECT_EQ(engine::RenderSettings::Fog(), c.fogAfterLoad);
    }
    TqQualitySettings::SetFogQuality(kept);
}

TEST(TqLevelInfo, ANewerLevelInfoReplacesTheInstanceAndDestroysTheOlder)
{
    test::TestWorld world;
    // A Ref can still be asked whether its object is alive after the step below destroys it, which
    // a plain pointer could not answer.
    const engine::Ref<TqLevelInfo> older = MakeLevelInfo();
    TqLevelInfo* newer = MakeLevelInfo();

    world.Step();

    EXPECT_FALSE(older.IsAlive());
    EXPECT_EQ(TqLevelInfo::Instance(), newer);
}

} // namespace
