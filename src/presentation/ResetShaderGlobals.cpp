/*
 * Writes a fixed set of lighting values to the global shader properties each time the component is
 * enabled. The values are shared by whatever shaders read these names, so a later write by other
 * code replaces them; this class does not put earlier values back.
 */
#include "presentation/ResetShaderGlobals.h"

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Shader.h"

ENGINE_REGISTER_CLASS(ResetShaderGlobals);

namespace
{

constexpr float NEUTRAL_DYNAMIC_LIGHTING = -0.2f;
// Used for both the character multiplier and the ambient colour, so an edit here changes both.
constexpr engine::Color NEUTRAL_GREY = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
// Passed on as it stands and not normalized: its length is about 1.73, not 1.
constexpr engine::Vector4 NEUTRAL_SUN_DIRECTION = engine::Vector4(-1.0f, -1.0f, -1.0f, 0.0f);

} // namespace

const engine::ClassInfo& ResetShaderGlobals::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ResetShaderGlobals, engine::Component>("Tq_SnowboardGame.ResetShaderGlobals").Build();
    return info;
}

void ResetShaderGlobals::OnEnable()
{
    engine::Shader::SetGlobalFloat("_DynamicLightingBrightness", NEUTRAL_DYNAMIC_LIGHTING);
    engine::Shader::SetGlobalColor("_UnlitCharacterMultiply", NEUTRAL_GREY);
    engine::Shader::SetGlobalColor("_AmbientColor", NEUTRAL_GREY);
    engine::Shader::SetGlobalColor("_SunColor", engine::Color::White());
    engine::Shader::SetGlobalVector("_SunDirection", NEUTRAL_SUN_DIRECTION);
}
