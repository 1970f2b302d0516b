/*
 * Checks the static render state: screen, quality, fog, shader keywords and shader globals. The
 * setters and getters are static, so a value set in one place is visible everywhere until a new
 * engine starts from the defaults. Most tests therefore open a test world first, then set values
 * and read them back through the same classes.
 */
#include "engine/render/RenderState.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RenderState, ANewEngineStartsFromTheDefaults)
{
    {
        // The inner block ends this world before the second one is made. Each value set here
        // differs from its default, so a setting that leaked into the next engine would fail a
        // check below.
        test::TestWorld first;
        engine::Screen::SetResolution(1920, 1080, true);
        engine::QualitySettings::SetTargetFrameRate(30);
        engine::QualitySettings::SetSkinWeights(engine::SkinWeights::TwoBones);
        engine::RenderSettings::SetFog(true);
        engine::Shader::EnableKeyword("PAWNQUALITY_LOW");
        engine::Shader::SetGlobalFloat("_Brightness", 2.0f);
    }
    test::TestWorld second;
    EXPECT_EQ(engine::Screen::Width(), 1280);
    EXPECT_EQ(engine::Screen::Height(), 720);
    EXPECT_FALSE(engine::Screen::FullScreen());
    EXPECT_EQ(engine::QualitySettings::TargetFrameRate(), -1);
    EXPECT_EQ(engine::QualitySettings::GetSkinWeights(), engine::SkinWeights::FourBones);
    EXPECT_FALSE(engine::RenderSettings::Fog());
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled("PAWNQUALITY_LOW"));
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_Brightness"), 0.0f);
}

TEST(RenderState, ScreenKeepsAtLeastOnePixelAndDefaultsTheSafeAreaToTheScreen)
{
    test::TestWorld world;
    // Width and height are raised separately to 1, so neither zero nor a negative size gets
    // through.
    engine::Screen::SetResolution(0, -5, false);
    EXPECT_EQ(engine::Screen::Width(), 1);
    EXPECT_EQ(engine::Screen::Height(), 1);
    engine::Screen::SetResolution(1024, 768, false);
    // No safe area has been set, so it takes the current resolution.
    const engine::Rect area = engine::Screen::SafeArea();
    EXPECT_EQ(area.width, 1024.0f);
    EXPECT_EQ(area.height, 768.0f);
}

TEST(Shader, KeywordsToggleByName)
{
    test::TestWorld world;
    engine::Shader::EnableKeyword("B_KEY");
    engine::Shader::EnableKeyword("A_KEY");
    // Enabling a name twice keeps one entry, and the list comes back sorted by name, not in the
    // order of the calls.
    engine::Shader::EnableKeyword("A_KEY");
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(engine::Shader::EnabledKeywords(), (std::vector<std::string>{"A_KEY", "B_KEY"}));
    engine::Shader::DisableKeyword("A_KEY");
    // Disabling a name that was never enabled must leave the other keywords as they are.
    engine::Shader::DisableKeyword("NEVER_ENABLED");
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled("A_KEY"));
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("B_KEY"));
}

TEST(Shader, GlobalsReadBackAndUnsetOnesReadAsZero)
{
    test::TestWorld world;
    engine::Shader::SetGlobalColor("_SunColor", engine::Color(1.0f, 0.5f, 0.25f, 1.0f));
    engine::Shader::SetGlobalVector("_SunDirection", engine::Vector4(0.0f, -1.0f, 0.0f, 0.0f));
    engine::Shader::SetGlobalInt("_Count", 3);
    EXPECT_TRUE((engine::Shader::GetGlobalColor("_SunColor") == engine::Color(1.0f, 0.5f, 0.25f, 1.0f)));
    EXPECT_EQ(engine::Shader::GetGlobalVector("_SunDirection").y, -1.0f);
    EXPECT_EQ(engine::Shader::GetGlobalInt("_Count"), 3);
    EXPECT_TRUE((engine::Shader::GetGlobalColor("_Unset") == engine::Color::Clear()));
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Unset"), nullptr);
}

TEST(Shader, GlobalTextureReadsAsNoneOnceDestroyed)
{
    test::TestWorld world;
    auto texture = std::make_unique<engine::Texture2D>(4, 4);
    engine::Shader::SetGlobalTexture("_Noise", texture.get());
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Noise"), texture.get());
    // The global doesn't own the texture. Once the owner destroys it, the look-up must give null
    // and not the old pointer.
    texture.reset();
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Noise"), nullptr);
}

TEST(Shader, FindGivesOneShaderPerName)
{
    EXPECT_EQ(engine::Shader::Find(""), nullptr);
    const engine::Shader* shader = engine::Shader::Find("Mobile/Particles/Alpha Blended");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->GetName(), "Mobile/Particles/Alpha Blended");
    // A second look-up returns the same object, so shaders can be compared by pointer.
    EXPECT_EQ(engine::Shader::Find("Mobile/Particles/Alpha Blended"), shader);
}
