#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqLevelOverrides.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Light;
class SceneObject;
} // namespace engine

namespace TqGameplay
{

class TqGame;

// The one level component of a track scene: its presence makes the world object build a
// rules object, it names the default rules template, and it turns the level's lighting
// and weather into the global shader values its materials read.
class TqLevelInfo : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqLevelInfo)

public:
    static constexpr float EDITOR_GAME_START_DELAY = 0.5f;

    struct LightingInfo
    {
        const engine::Vector3& SunDirection() const { return sunDirection; }
        void SetSunDirection(const engine::Vector3& aDirection) { sunDirection = aDirection.Normalized(); }

        engine::Ref<engine::Light> SunLight;
        bool LevelHasFog = true;
        float SunBrightness = 1.0f;
        engine::Color SunColor{0.5f, 0.5f, 0.5f, 1.0f};
        engine::Color AmbientColor = engine::Color::White();
        float AmbientBrightness = 0.2f;
        engine::Color ShadowColor = engine::Color::White();
        float ShadowBrightness = 0.2f;
        float DynamicLightingBrightness = 1.0f;
        engine::Color ParticleColor = engine::Color::Grey();
        engine::Color UnlitCharacterColor{0.5f, 0.5f, 0.5f, 1.0f};
        engine::Ref<engine::SceneObject> SunFlareTemplate;
        float SunFlareDistance = 300.0f;
        engine::Ref<engine::SceneObject> SunFlareInstance;

    private:
        engine::Vector3 sunDirection{0.0f, -1.0f, 0.0f};
    };

    struct WeatherInfo
    {
        engine::Vector4 WindDirectionAndSpeed{1.0f, 0.0f, 1.0f, 1.0f};
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    std::string ToString() const override { return levelName + " Info"; }
    virtual TqGame* DefaultGameModeTemplate() const;
    void SetDefaultGameModeTemplate(TqGame* aTemplate);
    virtual void UpdateShaders();
    // Puts the flare in the sky opposite the light's travel, seen from the main camera.
    void UpdateSunPosition();
    // Fog level Low or below switches the scene's fog off; runs after every scene load
    // while this level info is enabled in play.
    void ApplyFog();

    // The level info of the loaded scene, or none.
    static TqLevelInfo* Instance() { return instance.Get(); }
    const std::vector<TqLevelOverrides>& LevelOverrides() const { return levelOverrides; }

    std::string levelName = "Unnamed Level";
    std::optional<LightingInfo> lightingInfo;
    std::optional<WeatherInfo> weatherInfo;
    std::vector<TqLevelOverrides> levelOverrides;

private:
    static inline engine::Ref<TqLevelInfo> instance;

    engine::Ref<TqGame> defaultGameModeTemplate;
    engine::EventToken m_sceneLoadedToken;
};

} // namespace TqGameplay
