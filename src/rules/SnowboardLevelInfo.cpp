#include "rules/SnowboardLevelInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Shader.h"

#include "content/SnowboardDeviceQuality.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardPlayerInfo.h"

ENGINE_REGISTER_CLASS(SnowboardLevelInfo);

const engine::ClassInfo& SnowboardLevelInfo::SnowInfo::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SnowInfo>("SnowboardLevelInfo.SnowInfo")
                                              .Field("sparkleIntensity", &SnowInfo::sparkleIntensity)
                                              .Field("fresnelColor", &SnowInfo::fresnelColor)
                                              .Build();
    return info;
}

const engine::ClassInfo& SnowboardLevelInfo::EffectInfo::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<EffectInfo>("SnowboardLevelInfo.EffectInfo")
                                              .Field("editorTesting", &EffectInfo::editorTesting)
                                              .Build();
    return info;
}

const engine::ClassInfo& SnowboardLevelInfo::PrecipitationInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PrecipitationInfo>("SnowboardLevelInfo.PrecipitationInfo")
            .Field("precipitationIntensity", &PrecipitationInfo::precipitationIntensity)
            .Build();
    return info;
}

const engine::ClassInfo& SnowboardLevelInfo::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SnowboardLevelInfo, TqLevelInfo>("SnowboardLevelInfo")
                                              .Field("snowInfo", &SnowboardLevelInfo::snowInfo)
                                              .Field("effectInfo", &SnowboardLevelInfo::effectInfo)
                                              .Field("precipitationInfo", &SnowboardLevelInfo::precipitationInfo)
                                              .Field("grindTracks", &SnowboardLevelInfo::grindTracks)
                                              .Field("heightCullingData", &SnowboardLevelInfo::heightCullingData)
                                              .Field("collisionCullingData", &SnowboardLevelInfo::collisionCullingData)
                                              .Field("collisionCullingDataLookup",
                                                     &SnowboardLevelInfo::collisionCullingDataLookup)
                                              .Field("cinematicViewpoints", &SnowboardLevelInfo::cinematicViewpoints)
                                              .Field("treesHaveSnow", &SnowboardLevelInfo::treesHaveSnow)
                                              .Field("ultraDrawDistance", &SnowboardLevelInfo::ultraDrawDistance)
                                              .Field("highDrawDistance", &SnowboardLevelInfo::highDrawDistance)
                                              .Field("mediumDrawDistance", &SnowboardLevelInfo::mediumDrawDistance)
                                              .Field("lowDrawDistance", &SnowboardLevelInfo::lowDrawDistance)
                                              .Field("minimumDrawDistance", &SnowboardLevelInfo::minimumDrawDistance)
                                              .Build();
    return info;
}

SnowboardLevelInfo* SnowboardLevelInfo::Instance()
{
    return dynamic_cast<SnowboardLevelInfo*>(TqLevelInfo::Instance());
}

void SnowboardLevelInfo::OnEnable()
{
    Tq_GameplayFramework::TqWorldInfo::SetDetfaultPlayerType(SnowboardPlayerInfo::StaticClass());
    TqLevelInfo::OnEnable();
}

void SnowboardLevelInfo::Start()
{
    Tq_GameplayFramework::TqQualitySettings::LoadQualitySettings(false);
    Tq_GameplayFramework::TqQualitySettings::ApplyQualitySettings();
    TqLevelInfo::Start();
}

void SnowboardLevelInfo::UpdateShaders()
{
    TqLevelInfo::UpdateShaders();
    engine::Shader::SetGlobalFloat("_SnowSparkleIntensity", snowInfo.sparkleIntensity);
    engine::Shader::SetGlobalColor("_SnowFresnelColor", snowInfo.fresnelColor);
    for (const auto keyword : {eEnvironmentSnowShaderSparkleKeyword::SPARKLE_TRIPLANAR,
                               eEnvironmentSnowShaderSparkleKeyword::SPARKLE_LIGHTMAP})
    {
        engine::Shader::DisableKeyword(engine::EnumName(keyword));
    }
    engine::Shader::EnableKeyword(engine::EnumName(SnowboardDeviceQuality::SupportsSnowTriplanarSparkle()
                                                       ? eEnvironmentSnowShaderSparkleKeyword::SPARKLE_TRIPLANAR
                                                       : eEnvironmentSnowShaderSparkleKeyword::SPARKLE_LIGHTMAP));
}

void SnowboardLevelInfo::ApplyEffects(int /*aBits*/) const
{
    // Speed blur and bloom belong to the screen effects of the devices with extra
    // effects; no such device and no screen effect exists in this build yet.
}
