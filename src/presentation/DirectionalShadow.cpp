/*
 * Builds and runs a projected shadow for one rider. EnableStep creates a child object with the
 * camera and projector, plus the texture and material that link them; DisableStep takes it all
 * down, and a quality change goes through both. In LateUpdate the caster lists are refreshed if
 * needed, the camera is placed on the sun's line and the map is rendered. The list from
 * AllRenderers is shared by all instances, so each has to remove its own entries before it forgets
 * its casters.
 */
#include "presentation/DirectionalShadow.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/EngineBinding.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqLevelInfo.h"
#include "framework/TqQualitySettings.h"
#include "rider/SnowboardBoardDresser.h"
#include "rider/SnowboardCharacterDresser.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(DirectionalShadow);

namespace
{

using engine::Ref;
using engine::Renderer;
using engine::Vector3;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

constexpr float PROJECTOR_NEAR_PLANE = 0.5f;
constexpr float ORTHOGRAPHIC_SIZE_DIVISOR = 1.5f;
constexpr int SHADOW_MAP_DEPTH_BITS = 1;
constexpr int HIGH_RESOLUTION_FACTOR = 2;
constexpr int ULTRA_RESOLUTION_FACTOR = 4;

// Casters of every directional shadow, so each pass can hide the other riders.
std::vector<Ref<Renderer>>& AllRenderers()
{
    // Entries can outlive their renderers as dead references; RemoveOwnCasters sweeps those out.
    static std::vector<Ref<Renderer>> all;
    static engine::EngineBinding binding;
    // The idle hook holds the binding, and so this state, until the engine goes.
    binding.Bind({{engine::FramePhase::EarlyFrame, [] {}}}, [] { all.clear(); });
    return all;
}

// Compares addresses, so a null argument would match a dead entry; IsCaster tests for null first.
bool Contains(const std::vector<Ref<Renderer>>& aList, const Renderer* aRenderer)
{
    return std::any_of(aList.begin(), aList.end(),
                       [aRenderer](const Ref<Renderer>& aEntry) { return aEntry.Get() == aRenderer; });
}

} // namespace

const engine::ClassInfo& DirectionalShadow::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<DirectionalShadow, engine::Component>("Tq_SnowboardGame.DirectionalShadow")
            .Field("LocalOffset", &DirectionalShadow::LocalOffset)
            .Field("BoundsSize", &DirectionalShadow::BoundsSize)
            .Field("SilhouetteShader", &DirectionalShadow::SilhouetteShader)
            .Field("defaultShadowmapResolution", &DirectionalShadow::defaultShadowmapResolution)
            .Field("shadowMapResolution", &DirectionalShadow::shadowMapResolution)
            .Field("shadowProjectorShader", &DirectionalShadow::shadowProjectorShader)
            .Field("shadowFalloff", &DirectionalShadow::shadowFalloff)
            .Field("shadowedLayers", &DirectionalShadow::shadowedLayers)
            .Field("shadowDistance", &DirectionalShadow::shadowDistance)
            .Field("m_offsetMultiplier", &DirectionalShadow::m_offsetMultiplier)
            .Field("characterDresser", &DirectionalShadow::characterDresser)
            .Field("boardDresser", &DirectionalShadow::boardDresser)
            .Build();
    return info;
}

DirectionalShadow::~DirectionalShadow() = default;

void DirectionalShadow::Awake()
{
    // Held from Awake to OnDestroy, not from enable to disable, so a shadow switched off by low
    // quality still hears the change that brings it back.
    TqQualitySettings::OnQualitySettingsApplied.Add(this, &DirectionalShadow::QualityChanged);
    subscribed = true;
}

void DirectionalShadow::OnDestroy()
{
    if (subscribed)
    {
        TqQualitySettings::OnQualitySettingsApplied.Remove(this, &DirectionalShadow::QualityChanged);
    }
    RemoveOwnCasters();
}

void DirectionalShadow::OnEnable()
{
    EnableStep();
}

void DirectionalShadow::OnDisable()
{
    DisableStep();
}

void DirectionalShadow::QualityChanged()
{
    engine::Log::Info("Shadow quality changed", this);
    // EnableStep builds nothing while a shadow object exists, so the old one has to go first for
    // the map to get its new size.
    DisableStep();
    // A shadow switched off by a low quality comes back when the quality allows it again.
    if (!IsEnabled() && TqQualitySettings::ShadowQuality() >= eQualityLevel::Med)
    {
        SetEnabled(true);
    }
    else
    {
        EnableStep();
    }
    renderersNeedRefresh = true;
}

void DirectionalShadow::EnableStep()
{
    switch (TqQualitySettings::ShadowQuality())
    {
        case eQualityLevel::Min:
        case eQualityLevel::Low:
            SetEnabled(false);
            return;
        case eQualityLevel::Med:
            shadowMapResolution = defaultShadowmapResolution;
            break;
        case eQualityLevel::High:
            shadowMapResolution = defaultShadowmapResolution * HIGH_RESOLUTION_FACTOR;
            break;
        case eQualityLevel::Ultra:
            shadowMapResolution = defaultShadowmapResolution * ULTRA_RESOLUTION_FACTOR;
            break;
    }
    if (!engine::RenderTexture::Supported() || shadowRenderObject)
    {
        return;
    }
    engine::Log::Info("----> Setting up directiona shadow", this);
    engine::SceneObject* object = engine::SceneObject::Create("DirectionalShadow");
    object->GetTransform().SetParent(&GetTransform(), false);
    shadowRenderObject = Ref<engine::SceneObject>(object);

    // Rounded to a power of two: a default of 100 at High asks for 200 and gets 256.
    const int side = engine::Mathf::ClosestPowerOfTwo(shadowMapResolution);
    shadowMap = std::make_unique<engine::RenderTexture>(side, side, SHADOW_MAP_DEPTH_BITS);
    shadowMap->Create();
    engine::Log::Info("----> Render texture created: " + std::to_string(side) + "x" + std::to_string(side) +
                          " format: Default created: " + (shadowMap->IsCreated() ? "True" : "False"),
                      this);

    auto* camera = object->AddComponent<engine::Camera>();
    // Kept off so that it draws only when RenderShadowmap calls it.
    camera->SetEnabled(false);
    camera->orthographic = true;
    camera->useOcclusionCulling = false;
    camera->targetTexture = Ref<engine::RenderTexture>(shadowMap.get());
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::White();
    shadowmapCamera = Ref<engine::Camera>(camera);

    RefreshRenderers();
    // Lets LateUpdate run; DisableStep clears it again.
    hasCasterList = true;

    shadowProjectorMaterial = std::make_unique<engine::Material>(engine::Shader::Find(shadowProjectorShader));
    shadowProjectorMaterial->SetTexture("_ShadowTex", shadowMap.get());
    shadowProjectorMaterial->SetTexture("_FalloffTex", shadowFalloff.Get());
    auto* projector = object->AddComponent<engine::Projector>();
    projector->orthographic = true;
    projector->aspectRatio = 1.0f;
    projector->nearClipPlane = PROJECTOR_NEAR_PLANE;
    projector->farClipPlane = shadowDistance;
    // The projector takes the layers to skip, so the mask is inverted: with shadowedLayers at 0
    // every layer is ignored and no shadow shows.
    projector->ignoreLayers = ~shadowedLayers;
    projector->material = Ref<engine::Material>(shadowProjectorMaterial.get());
    shadowProjector = Ref<engine::Projector>(projector);
    SetOpacity(1.0f);
}

void DirectionalShadow::DisableStep()
{
    // The object goes at once, not later in the frame, since its camera and projector hold
    // references to the texture and material freed below.
    if (engine::SceneObject* object = shadowRenderObject.Get())
    {
        engine::DestroyImmediate(object);
    }
    shadowRenderObject = {};
    shadowmapCamera = {};
    shadowProjector = {};
    shadowProjectorMaterial.reset();
    shadowMap.reset();
    // Has to come before renderers.clear(), because it picks this shadow's entries out of the
    // shared list by looking them up in renderers.
    RemoveOwnCasters();
    renderers.clear();
    dontRender.clear();
    hasCasterList = false;
}

// Without a material the value is dropped, and EnableStep starts a new material at 1, so an
// opacity does not survive a rebuild.
void DirectionalShadow::SetOpacity(float newOpacity)
{
    if (shadowProjectorMaterial)
    {
        shadowProjectorMaterial->SetFloat("_Opacity", newOpacity);
    }
}

void DirectionalShadow::RemoveOwnCasters()
{
    // Dead entries go too, whichever shadow added them.
    std::erase_if(AllRenderers(),
                  [this](const Ref<Renderer>& aEntry) { return !aEntry || Contains(renderers, aEntry.Get()); });
}

void DirectionalShadow::RefreshRenderers()
{
    // Runs against the old list first, so casters found again are not entered in the shared list
    // twice.
    RemoveOwnCasters();
    renderers.clear();
    dontRender.clear();
    for (engine::SkinnedMeshRenderer* skinned :
         GetSceneObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    {
        renderers.emplace_back(skinned);
        AllRenderers().emplace_back(skinned);
    }
    for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>(true))
    {
        // This wider search returns the skinned meshes again; only what is left over goes on the
        // list to hide during the pass.
        if (!Contains(renderers, renderer))
        {
            dontRender.emplace_back(renderer);
        }
    }
    renderersNeedRefresh = false;
}

bool DirectionalShadow::IsCaster(const Renderer* aRenderer) const
{
    return aRenderer != nullptr && Contains(renderers, aRenderer);
}

// A refresh is due when a caster has been destroyed or a dresser now holds a mesh that is not in
// the list. A missing dresser, or one without a mesh, counts as no change.
bool DirectionalShadow::CastersChanged() const
{
    if (std::any_of(renderers.begin(), renderers.end(), [](const Ref<Renderer>& aEntry) { return !aEntry; }))
    {
        return true;
    }
    if (const SnowboardBoardDresser* board = boardDresser.Get();
        board != nullptr && board->m_snowboardMesh && !IsCaster(board->m_snowboardMesh.Get()))
    {
        return true;
    }
    const SnowboardCharacterDresser* character = characterDresser.Get();
    return character != nullptr && character->characterMesh && !IsCaster(character->characterMesh.Get());
}

void DirectionalShadow::LateUpdate()
{
    // The flag is static, so while one shadow renders, a LateUpdate reached from inside that
    // render returns here for any instance.
    if (!hasCasterList || sRenderingShadow)
    {
        return;
    }
    if (renderersNeedRefresh || CastersChanged())
    {
        RefreshRenderers();
    }
    sRenderingShadow = true;
    if (PositionShadowmapCam())
    {
        RenderShadowmap();
    }
    sRenderingShadow = false;
}

bool DirectionalShadow::PositionShadowmapCam()
{
    const Tq_GameplayFramework::TqLevelInfo* level = Tq_GameplayFramework::TqLevelInfo::Instance();
    engine::Camera* camera = shadowmapCamera.Get();
    if (level == nullptr)
    {
        if (!reportedNoLevelInfo)
        {
            engine::Log::Error("Directional shadow error: No Level Info", this);
            reportedNoLevelInfo = true;
        }
        return false;
    }
    if (camera == nullptr)
    {
        return false;
    }
    const Vector3 centre = GetTransform().GetPosition() + GetTransform().GetRotation() * LocalOffset;
    camera->orthographicSize = BoundsSize / ORTHOGRAPHIC_SIZE_DIVISOR;
    camera->nearClipPlane = 0.0f;
    camera->farClipPlane = BoundsSize * 2.0f * m_offsetMultiplier;
    // With BoundsSize 2 and a multiplier of 1 the eye sits 1 unit from the centre against the
    // sun's direction, looking along it, and the far plane lies 4 units away. The orthographic
    // size is 2 / 1.5, about 1.33.
    const Vector3 eye = centre - level->lightingInfo.SunDirection() * (BoundsSize * 0.5f) * m_offsetMultiplier;
    camera->GetTransform().SetPositionAndRotation(eye, engine::Quaternion::LookRotation(centre - eye));
    if (engine::Projector* projector = shadowProjector.Get())
    {
        // Camera and projector share one object and so one pose; only the size has to be copied.
        projector->orthographicSize = camera->orthographicSize;
    }
    return true;
}

void DirectionalShadow::RenderShadowmap()
{
    // Holds just the renderers this pass switched off, so one that was already disabled stays that
    // way. A renderer met twice is recorded once, as the second call finds it disabled.
    std::vector<Renderer*> hidden;
    auto hide = [&hidden](Renderer* aRenderer) {
        if (aRenderer != nullptr && aRenderer->IsEnabled())
        {
            aRenderer->SetEnabled(false);
            hidden.push_back(aRenderer);
        }
    };
    for (const Ref<Renderer>& renderer : dontRender)
    {
        hide(renderer.Get());
    }
    // The shared list also holds this rider's own casters, which have to stay visible.
    for (const Ref<Renderer>& renderer : AllRenderers())
    {
        if (!IsCaster(renderer.Get()))
        {
            hide(renderer.Get());
        }
    }
    // Casters get 0 on their own materials below; the global 1 is for whatever has no value of its
    // own.
    engine::Shader::SetGlobalFloat("_SilhouetteBrightness", 1.0f);
    for (const Ref<Renderer>& caster : renderers)
    {
        if (Renderer* renderer = caster.Get())
        {
            for (engine::Material* material : renderer->GetMaterials())
            {
                material->SetFloat("_SilhouetteBrightness", 0.0f);
            }
        }
    }
    if (const Tq_GameplayFramework::TqLevelInfo* level = Tq_GameplayFramework::TqLevelInfo::Instance();
        level != nullptr && shadowProjectorMaterial)
    {
        shadowProjectorMaterial->SetColor("_ShadowColor",
                                          level->lightingInfo.AmbientColor * level->lightingInfo.AmbientBrightness);
    }
    if (shadowMap && !shadowMap->IsCreated())
    {
        shadowMap->Create();
    }
    if (engine::Camera* camera = shadowmapCamera.Get())
    {
        camera->targetTexture = Ref<engine::RenderTexture>(shadowMap.get());
        camera->RenderWithShader(engine::Shader::Find(SilhouetteShader), "");
    }
    // Every path from the first hide has to reach this loop; an early return in between would
    // leave the other riders invisible.
    for (Renderer* renderer : hidden)
    {
        renderer->SetEnabled(true);
    }
}
