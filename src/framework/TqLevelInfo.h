#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqLevelOverrides.h"

#include <string>
#include <vector>

namespace engine
{
class Light;
class Scene;
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{

class TqGame;

// The level data of one track scene: its name, the rules-object template used when no
// start description is pending, per-mode overrides, and the lighting and wind that it
// pushes into global shader values at start. After every scene load while it exists it
// applies the fog rule of the quality settings. One per scene; the latest enabled one is
// the instance. The game derives its own level info with the track's data.
class TqLevelInfo : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqLevelInfo)

public:
    // Colours are red, green, blue, alpha in 0..1.
    class LightingInfo
    {
        ENGINE_RECORD(LightingInfo)

    public:
        const engine::Vector3& SunDirection() const { return sunDirection; }
        // Stores the normalised direction.
        void SetSunDirection(const engine::Vector3& aDirection);

        engine::Ref<engine::Light> SunLight;
        float SunBrightness = 1.0f;
        engine::Color SunColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        engine::Color AmbientColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        float AmbientBrightness = 0.2f;
        float DynamicLightingBrightness = 1.0f;
        engine::Color ParticleColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        engine::Color UnlitCharacterColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        engine::Ref<engine::SceneObject> SunFlareTemplate;
        // Distance from the camera at which the flare is placed.
        float SunFlareDistance = 300.0f;
        engine::Ref<engine::SceneObject> SunFlareInstance;

    private:
        engine::Vector3 sunDirection = engine::Vector3(0.0f, -1.0f, 0.0f);
    };

    // x, y, z: the wind's direction; w: its speed.
    class WeatherInfo
    {
        ENGINE_RECORD(WeatherInfo)

    public:
        engine::Vector4 WindDirectionAndSpeed = engine::Vector4(1.0f, 0.0f, 1.0f, 1.0f);
    };

    static constexpr float EDITOR_GAME_START_DELAY = 0.5f;

    // levelName followed by " Info".
    std::string ToString() const override;
    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    virtual void UpdateShaders();
    // Runs after every scene load while this level info exists.
    virtual void OnSceneLoaded(engine::Scene& aScene);

    static TqLevelInfo* Instance() { return instance.Get(); }
    const std::string& LevelName() const { return levelName; }
    TqGame* GetDefaultGameModeTemplate() const;
    const std::vector<TqLevelOverrides>& LevelOverrides() const { return levelOverrides; }
    // Keeps the sun flare in the sun's direction from the main camera.
    void UpdateSunPosition();
    // Fog quality Low or below switches the scene's fog off.
    void ApplyFog();

    LightingInfo lightingInfo;
    WeatherInfo weatherInfo;

protected:
    std::string levelName = "Unnamed Level";
    engine::Ref<TqGame> defaultGameModeTemplate;
    std::vector<TqLevelOverrides> levelOverrides;

private:
    static inline engine::Ref<TqLevelInfo> instance;
};

} // namespace Tq_GameplayFramework
