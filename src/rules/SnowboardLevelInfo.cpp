/*
 * Holds a level's snow, effect and precipitation settings, exposes them to reflection, and applies
 * the snow and camera effect parts. On enabling it names the player type for the world, and on
 * start it loads and applies the quality settings, each before the base class's own step.
 * UpdateShaders sends the snow values to global shader state and picks one sparkle variant for the
 * device. ApplyEffects adds the requested camera effects on devices that support them.
 */
#include "rules/SnowboardLevelInfo.h"

#include "engine/core/CastCache.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Objects.h"

#include "content/SnowboardDeviceQuality.h"
#include "content/SnowboardPlayerInfo.h"
#include "framework/TqCameraManager.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"

ENGINE_REGISTER_CLASS(SnowboardLevelInfo);

// The description is a function static, built on the first call and shared afterwards, as in the
// other StaticClass methods here. The nested records carry the outer class's name as a prefix.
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
                                              .Field("speedBlur", &EffectInfo::speedBlur)
                                              .Field("bloom", &EffectInfo::bloom)
                                              .Build();
    return info;
}

const engine::ClassInfo& SnowboardLevelInfo::PrecipitationInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PrecipitationInfo>("SnowboardLevelInfo.PrecipitationInfo")
            .Field("precipitationIntensity", &PrecipitationInfo::precipitationIntensity)
            .Field("precipitationTemplate", &PrecipitationInfo::precipitationTemplate)
            .Build();
    return info;
}

const engine::ClassInfo& SnowboardLevelInfo::StaticClass()
{
    // Each string ties a name to a member, so a renamed member keeps its binding only while its
    // string stays the same. TqLevelInfo is given as the base.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardLevelInfo, TqLevelInfo>("SnowboardLevelInfo")
            .Field("snowInfo", &SnowboardLevelInfo::snowInfo)
            .Field("effectInfo", &SnowboardLevelInfo::effectInfo)
            .Field("precipitationInfo", &SnowboardLevelInfo::precipitationInfo)
            .Field("grindTracks", &SnowboardLevelInfo::grindTracks)
            .Field("heightCullingData", &SnowboardLevelInfo::heightCullingData)
            .Field("collisionCullingData", &SnowboardLevelInfo::collisionCullingData)
            .Field("collisionCullingDataLookup", &SnowboardLevelInfo::collisionCullingDataLookup)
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

// The cache is shared by all callers and outlives a single level, so the current base instance is
// passed in on each call instead of being remembered here.
SnowboardLevelInfo* SnowboardLevelInfo::Instance()
{
    // Asked many times a frame, of the same level.
    static CastCache<SnowboardLevelInfo> cast;
    return cast(TqLevelInfo::Instance());
}

void SnowboardLevelInfo::OnEnable()
{
    // Set before the base step, so that anything the base does on enabling already finds
    // SnowboardPlayerInfo as the default player type.
    Tq_GameplayFramework::TqWorldInfo::SetDetfaultPlayerType(SnowboardPlayerInfo::StaticClass());
    TqLevelInfo::OnEnable();
}

void SnowboardLevelInfo::Start()
{
    // Loading has to come before applying, and both before the base start, which then runs under
    // the chosen settings.
    Tq_GameplayFramework::TqQualitySettings::LoadQualitySettings(false);
    Tq_GameplayFramework::TqQualitySettings::ApplyQualitySettings();
    TqLevelInfo::Start();
}

void SnowboardLevelInfo::UpdateShaders()
{
    TqLevelInfo::UpdateShaders();
    engine::Shader::SetGlobalFloat("_SnowSparkleIntensity", snowInfo.sparkleIntensity);
    engine::Shader::SetGlobalColor("_SnowFresnelColor", snowInfo.fresnelColor);
    // Global keywords stay set until they are disabled, so both variants are cleared before one is
    // enabled. Otherwise a variant left on earlier could be active together with the new one.
    for (const auto keyword : {eEnvironmentSnowShaderSparkleKeyword::SPARKLE_TRIPLANAR,
                               eEnvironmentSnowShaderSparkleKeyword::SPARKLE_LIGHTMAP})
    {
        engine::Shader::DisableKeyword(engine::EnumName(keyword));
    }
    engine::Shader::EnableKeyword(engine::EnumName(SnowboardDeviceQuality::SupportsSnowTriplanarSparkle()
                                                       ? eEnvironmentSnowShaderSparkleKeyword::SPARKLE_TRIPLANAR
                                                       : eEnvironmentSnowShaderSparkleKeyword::SPARKLE_LIGHTMAP));
}

// aBits is a mask of eEffectBit values, so one call can ask for blur, bloom or both. An effect is
// applied only if its bit is set and the level's own record has it enabled; other bits are
// ignored.
void SnowboardLevelInfo::ApplyEffects(int aBits) const
{
    // There is no editor, so only the devices with extra effects show them.
    if (!SnowboardDeviceQuality::HasShieldEffects())
    {
        return;
    }
    // Effects go on the camera that shares an object with the camera manager; if either is absent,
    // the call does nothing.
    const auto* manager = engine::FindObjectOfType<Tq_GameplayFramework::TqCameraManager>();
    engine::Camera* camera = manager != nullptr ? manager->GetComponent<engine::Camera>() : nullptr;
    if (camera == nullptr)
    {
        return;
    }
    // The records are the level's settings; each application adds one effect to the camera.
    EffectInfo effects = effectInfo;
    // Works on the local copy, so whatever applying an effect changes in its record is dropped on
    // return and the level's settings stay as they were. When both bits are set, blur is added
    // before bloom.
    if ((aBits & static_cast<int>(EffectInfo::eEffectBit::BLUR)) != 0 && effects.speedBlur.IsEnabled())
    {
        effects.speedBlur.ApplyEffect(camera);
    }
    if ((aBits & static_cast<int>(EffectInfo::eEffectBit::BLOOM)) != 0 && effects.bloom.IsEnabled())
    {
        effects.bloom.ApplyEffect(camera);
    }
}
