#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TqPattern
{

// What both gameplay frameworks' level infos do with a level's lighting and weather: the
// global shader values the level's materials read, the sun flare's place in the sky, the
// fog rule of the quality table, and the one-level-info-per-scene rule. Lighting is a
// framework's lighting record (sun light, direction, colours and brightnesses).
struct TqLevelShading
{
    // A sun light, when set, gives the direction, brightness and colour.
    template <class Lighting>
    static void TakeLightingFromSun(Lighting& aLighting)
    {
        if (const engine::Light* sun = aLighting.SunLight.Get())
        {
            aLighting.SetSunDirection(sun->Forward());
            aLighting.SunBrightness = sun->intensity;
            aLighting.SunColor = sun->color;
        }
    }

    // A colour times a number scales all four channels, alpha included.
    template <class Lighting>
    static void SetLightingGlobals(const Lighting& aLighting)
    {
        // The shaders take the dynamic lighting brightness as an offset from neutral 1.
        engine::Shader::SetGlobalFloat("_DynamicLightingBrightness", aLighting.DynamicLightingBrightness - 1.0f);
        engine::Shader::SetGlobalColor("_AmbientColor", aLighting.AmbientColor * aLighting.AmbientBrightness);
        engine::Shader::SetGlobalColor("_ParticleColor", aLighting.ParticleColor);
        engine::Shader::SetGlobalColor("_UnlitCharacterMultiply", aLighting.UnlitCharacterColor);
        engine::Shader::SetGlobalColor("_SunColor", aLighting.SunColor * aLighting.SunBrightness);
        const engine::Vector3& sun = aLighting.SunDirection();
        engine::Shader::SetGlobalVector("_SunDirection", engine::Vector4(sun.x, sun.y, sun.z, 0.0f));
    }

    // x, y, z: the wind's direction, normalised here; w: its speed.
    static void SetWindGlobal(const engine::Vector4& aWindDirectionAndSpeed)
    {
        const engine::Vector4& wind = aWindDirectionAndSpeed;
        const engine::Vector3 direction = engine::Vector3(wind.x, wind.y, wind.z).Normalized();
        engine::Shader::SetGlobalVector("_WindDirectionAndSpeed",
                                        engine::Vector4(direction.x, direction.y, direction.z, wind.w));
    }

    // With a flare instance, a sun light and a main camera, the flare sits in the sky
    // opposite the light's travel, seen from the camera.
    template <class Lighting>
    static void PlaceSunFlare(const Lighting& aLighting)
    {
        engine::SceneObject* flare = aLighting.SunFlareInstance.Get();
        const engine::Camera* camera = engine::Camera::Main();
        if (!flare || !aLighting.SunLight || !camera)
        {
            return;
        }
        const engine::Vector3 cameraPosition = camera->GetTransform().GetPosition();
        flare->GetTransform().SetPosition(cameraPosition - aLighting.SunDirection() * aLighting.SunFlareDistance);
    }

    // A fog level the quality table rates low or below switches the scene's fog off;
    // otherwise the scene's own setting stays.
    static void ApplyFog(bool aFogAllowed)
    {
        if (!aFogAllowed)
        {
            engine::RenderSettings::SetFog(false);
        }
    }

    // The newly enabled level info replaces the scene's current one, which is destroyed.
    template <class LevelInfo>
    static void BecomeInstance(engine::Ref<LevelInfo>& aInstance, LevelInfo* aLevelInfo)
    {
        LevelInfo* previous = aInstance.Get();
        if (previous && previous != aLevelInfo)
        {
            engine::Destroy(previous);
        }
        aInstance = aLevelInfo;
    }

    // A level info replaced by a newer one is disabled after the newer one took over.
    template <class LevelInfo>
    static void LeaveInstance(engine::Ref<LevelInfo>& aInstance, const LevelInfo* aLevelInfo)
    {
        if (aInstance.Get() == aLevelInfo)
        {
            aInstance.Reset();
        }
    }
};

} // namespace TqPattern
