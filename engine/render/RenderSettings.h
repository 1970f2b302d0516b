/*
 * Declares the fog modes and a purely static front to the lighting and fog values, which live in
 * RenderState; a fresh state has fog off and the mode at ExponentialSquared.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/reflection/EnumInfo.h"

namespace engine
{

// Values start at 1, so a zero-initialised FogMode equals none of them. ENGINE_ENUM below names
// the enumerators again, so both lists have to change together.
enum class FogMode
{
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
};
ENGINE_ENUM(FogMode, "Engine.FogMode", Linear, Exponential, ExponentialSquared)

// The scene-wide lighting and fog state. Resets with each new engine.
class RenderSettings
{
public:
    static bool Fog();
    static void SetFog(bool aEnabled);
    static Color FogColor();
    static void SetFogColor(Color aColor);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode aMode);
    static float FogDensity();
    static void SetFogDensity(float aDensity);
    static float FogStartDistance();
    static void SetFogStartDistance(float aDistance);
    static float FogEndDistance();
    static void SetFogEndDistance(float aDistance);
    static Color AmbientLight();
    static void SetAmbientLight(Color aColor);
    static float AmbientIntensity();
    static void SetAmbientIntensity(float aIntensity);
};

} // namespace engine
