#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqCinematicViewpoint.h"
#include "framework/TqLevelInfo.h"
#include "rider/SnowboardGrindTrack.h"
#include "rules/CullableCollision.h"
#include "rules/CullableSceneObject.h"
#include "rules/SnowboardScreenEffects.h"

#include <cstdint>
#include <vector>

// The sparkle keywords of the snow shader; the names are the keywords.
enum class eEnvironmentSnowShaderSparkleKeyword : std::int32_t
{
    SPARKLE_TRIPLANAR = 0,
    SPARKLE_LIGHTMAP = 1,
};

ENGINE_ENUM(eEnvironmentSnowShaderSparkleKeyword, "eEnvironmentSnowShaderSparkleKeyword", SPARKLE_TRIPLANAR,
            SPARKLE_LIGHTMAP)

// The game's level component of a track scene: the scene's own data (grind tracks, the
// intro's viewpoints, draw distances, snow shading and effect settings). It makes the
// game's player info the world's default and sets the snow shader globals.
class SnowboardLevelInfo : public Tq_GameplayFramework::TqLevelInfo
{
    ENGINE_CLASS(SnowboardLevelInfo)

public:
    class SnowInfo
    {
        ENGINE_RECORD(SnowInfo)

    public:
        float sparkleIntensity = 0.0f;
        engine::Color fresnelColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    };

    class EffectInfo
    {
        ENGINE_RECORD(EffectInfo)

    public:
        enum class eEffectBit : std::int32_t
        {
            NONE = 0,
            BLUR = 1,
            BLOOM = 2,
            ALL = 3,
        };
        bool editorTesting = false;
        SnowboardEffectSpeedBlur speedBlur;
        SnowboardEffectBloom bloom;
    };

    class PrecipitationInfo
    {
        ENGINE_RECORD(PrecipitationInfo)

    public:
        float precipitationIntensity = 0.5f;
        // The level's falling snow (a template carrying a Precipitator), or none.
        engine::Ref<engine::SceneObject> precipitationTemplate;
    };

    static constexpr int collisionCullingDataLookupMultiplicator = 5;
    static constexpr float DEFAULT_DRAW_DISTANCE = 500.0f;

    void OnEnable() override;
    void Start() override;
    void UpdateShaders() override;

    // The level instance when it is the game's kind.
    static SnowboardLevelInfo* Instance();
    // Applies the level's screen effects (blur, bloom) on the scene's first camera
    // manager's camera on the devices that show them.
    void ApplyEffects(int aBits) const;

    const std::vector<SnowboardGrindTrack>& GrindTracks() const { return grindTracks; }
    const std::vector<engine::Ref<Tq_GameplayFramework::TqCinematicViewpoint>>& CinematicViewpoints() const
    {
        return cinematicViewpoints;
    }
    bool TreesHaveSnow() const { return treesHaveSnow; }
    float UltraDrawDistance() const { return ultraDrawDistance; }
    float HighDrawDistance() const { return highDrawDistance; }
    float MediumDrawDistance() const { return mediumDrawDistance; }
    float LowDrawDistance() const { return lowDrawDistance; }
    float MinimumDrawDistance() const { return minimumDrawDistance; }

    SnowInfo snowInfo;
    EffectInfo effectInfo;
    PrecipitationInfo precipitationInfo;
    // Decoration switched by height from the camera, and the collision objects the
    // collision culler switches (height order, with the start index of each height slice).
    std::vector<CullableSceneObject> heightCullingData;
    std::vector<CullableCollision> collisionCullingData;
    std::vector<int> collisionCullingDataLookup;

private:
    std::vector<SnowboardGrindTrack> grindTracks;
    std::vector<engine::Ref<Tq_GameplayFramework::TqCinematicViewpoint>> cinematicViewpoints;
    bool treesHaveSnow = true;
    float ultraDrawDistance = DEFAULT_DRAW_DISTANCE;
    float highDrawDistance = DEFAULT_DRAW_DISTANCE;
    float mediumDrawDistance = DEFAULT_DRAW_DISTANCE;
    float lowDrawDistance = DEFAULT_DRAW_DISTANCE;
    float minimumDrawDistance = DEFAULT_DRAW_DISTANCE;
};
