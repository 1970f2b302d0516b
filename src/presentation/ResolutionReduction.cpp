/*
 * Draws the camera's view at reduced size and shows it on a plane. ResolutionReduction
 * instantiates the plane template, ImagePlane creates the texture in its OnEnable, and the camera
 * then takes that texture as its target. The two components meet only through the static texture,
 * which ImagePlane owns.
 */
#include "presentation/ResolutionReduction.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/EngineBinding.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"

ENGINE_REGISTER_CLASS(ResolutionReduction);
ENGINE_REGISTER_CLASS(ImagePlane);

namespace
{

using Tq_GameplayFramework::TqQualitySettings;

constexpr int IMAGE_DEPTH_BITS = 1;

} // namespace

const engine::ClassInfo& ResolutionReduction::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ResolutionReduction, engine::Component>("Tq_SnowboardGame.ResolutionReduction")
            .NonSerialized("renderCamera", &ResolutionReduction::renderCamera)
            .Field("renderPlaneTemplate", &ResolutionReduction::renderPlaneTemplate)
            .Build();
    return info;
}

void ResolutionReduction::OnEnable()
{
    // At full resolution or above no plane or texture is needed, so the component switches itself
    // off and the camera keeps its target.
    if (TqQualitySettings::ScreenPercentage() >= 1.0f)
    {
        SetEnabled(false);
        return;
    }
    auto* camera = GetComponent<engine::Camera>();
    const engine::SceneObject* plane = renderPlaneTemplate.Get();
    if (camera == nullptr || plane == nullptr)
    {
        return;
    }
    // Must come before ImageTexture() is read below, since enabling the plane is what creates the
    // texture.
    engine::Instantiate(*plane);
    renderCamera = engine::Ref<engine::Camera>(camera);
    camera->targetTexture = engine::Ref<engine::RenderTexture>(ImagePlane::ImageTexture());
}

const engine::ClassInfo& ImagePlane::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ImagePlane, engine::Component>("Tq_SnowboardGame.ImagePlane")
            .NonSerialized("imageTexture", &ImagePlane::imageTexture)
            .Field("renderShader", &ImagePlane::renderShader)
            .Build();
    return info;
}

void ImagePlane::OnEnable()
{
    static engine::EngineBinding binding;
    // The idle hook holds the binding, and so this state, until the engine goes.
    binding.Bind({{engine::FramePhase::EarlyFrame, [] {}}}, [] { s_imageTexture.reset(); });
    const float share = TqQualitySettings::ScreenPercentage();
    const int screenWidth = engine::Screen::Width();
    const int screenHeight = engine::Screen::Height();
    // The casts drop fractions: 1334 x 750 at 0.75 gives 1000 x 562. Assigning here also frees a
    // texture left from an earlier enable.
    s_imageTexture = std::make_unique<engine::RenderTexture>(static_cast<int>(screenWidth * share),
                                                             static_cast<int>(screenHeight * share), IMAGE_DEPTH_BITS);
    s_imageTexture->Create();
    // This reference only exposes the texture to reflection; the static pointer remains the owner.
    imageTexture = engine::Ref<engine::RenderTexture>(s_imageTexture.get());
    if (auto* renderer = GetComponent<engine::Renderer>())
    {
        auto* material = renderer->GetMaterial();
        material->SetShader(engine::Shader::Find(renderShader));
        material->SetMainTexture(s_imageTexture.get());
    }
    // Taken from the screen, not the texture, so the rounding above does not distort the plane.
    // The float casts matter: 1920 x 1080 gives about 1.78 and a plane about 35.6 wide and 20
    // high, where integer division would give 1.
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    GetTransform().SetLocalScale(engine::Vector3(aspect * PLANE_HEIGHT, PLANE_HEIGHT, 0.0f));
}

void ImagePlane::OnDisable()
{
    s_imageTexture.reset();
}
