#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine
{

class Texture;

// The render area's process-wide state, one value per engine. The first use after a new
// engine appears starts it afresh and installs the camera pass on that engine; the pass
// hook owns a guard whose release (with the engine) marks the state stale again.
struct RenderState
{
    // The state for the current engine (a loose state when no engine exists).
    static RenderState& Get();
    // Installs the state on the current engine if that has not happened yet.
    static void Bind();

    int screenWidth = DEFAULT_SCREEN_WIDTH;
    int screenHeight = DEFAULT_SCREEN_HEIGHT;
    float dpi = DEFAULT_DPI;
    bool fullScreen = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    std::optional<Rect> safeArea;

    int antiAliasing = 0;
    SkinWeights skinWeights = SkinWeights::FourBones;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    int masterTextureLimit = 0;
    float shadowDistance = DEFAULT_SHADOW_DISTANCE;
    float lodBias = 1.0f;
    int vSyncCount = 1;
    int targetFrameRate = -1;

    bool fog = false;
    Color fogColor = Color::Gray();
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = DEFAULT_FOG_DENSITY;
    float fogStartDistance = 0.0f;
    float fogEndDistance = DEFAULT_FOG_END;
    Color ambientLight = Color::Black();
    float ambientIntensity = 1.0f;

    std::map<std::string, float, std::less<>> globalFloats;
    std::map<std::string, int, std::less<>> globalInts;
    std::map<std::string, Color, std::less<>> globalColors;
    std::map<std::string, Vector4, std::less<>> globalVectors;
    std::map<std::string, Ref<Texture>, std::less<>> globalTextures;
    std::set<std::string, std::less<>> keywords;

    // What the device offers; tests switch them off to see the fallbacks.
    bool supportsRenderTextures = true;
    bool supportsImageEffects = true;

    static constexpr int DEFAULT_SCREEN_WIDTH = 1280;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 720;
    static constexpr float DEFAULT_DPI = 96.0f;
    static constexpr float DEFAULT_SHADOW_DISTANCE = 150.0f;
    static constexpr float DEFAULT_FOG_DENSITY = 0.01f;
    static constexpr float DEFAULT_FOG_END = 300.0f;
};

// Starts the render state afresh now (for callers that outlive an engine).
void ResetRenderState();

// The frame's render pass, after LateUpdate: particle systems advance by the scaled
// frame time, then every enabled camera runs its hooks in depth order.
void AdvanceParticleSystems(float aSeconds);
void RunCameraPass();

} // namespace engine
