/*
 * Reads and writes the fog and ambient values of the shared RenderState and holds nothing itself.
 * Each call goes through RenderState::Get(), which binds to the current engine first, so a value
 * set under an earlier engine gives way to its default at the first access under a new one.
 * Setters store what they are given, with no clamping or cross-checks.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderState.h"

namespace engine
{

bool RenderSettings::Fog()
{
    return RenderState::Get().fog;
}

void RenderSettings::SetFog(bool aEnabled)
{
    RenderState::Get().fog = aEnabled;
}

Color RenderSettings::FogColor()
{
    return RenderState::Get().fogColor;
}

void RenderSettings::SetFogColor(Color aColor)
{
    RenderState::Get().fogColor = aColor;
}

FogMode RenderSettings::GetFogMode()
{
    return RenderState::Get().fogMode;
}

void RenderSettings::SetFogMode(FogMode aMode)
{
    RenderState::Get().fogMode = aMode;
}

float RenderSettings::FogDensity()
{
    return RenderState::Get().fogDensity;
}

void RenderSettings::SetFogDensity(float aDensity)
{
    RenderState::Get().fogDensity = aDensity;
}

float RenderSettings::FogStartDistance()
{
    return RenderState::Get().fogStartDistance;
}

// Not compared with the end distance: with the default end of 300, a start of 400 is kept and read
// back as 400.
void RenderSettings::SetFogStartDistance(float aDistance)
{
    RenderState::Get().fogStartDistance = aDistance;
}

float RenderSettings::FogEndDistance()
{
    return RenderState::Get().fogEndDistance;
}

void RenderSettings::SetFogEndDistance(float aDistance)
{
    RenderState::Get().fogEndDistance = aDistance;
}

Color RenderSettings::AmbientLight()
{
    return RenderState::Get().ambientLight;
}

void RenderSettings::SetAmbientLight(Color aColor)
{
    RenderState::Get().ambientLight = aColor;
}

float RenderSettings::AmbientIntensity()
{
    return RenderState::Get().ambientIntensity;
}

void RenderSettings::SetAmbientIntensity(float aIntensity)
{
    RenderState::Get().ambientIntensity = aIntensity;
}

} // namespace engine
