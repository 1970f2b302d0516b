/*
 * Builds a separate camera and batch for lens flares and places the flares that the level's
 * markers stand for. Enabling the set-up creates the objects if the effects quality allows it, and
 * Start then fills the batch and asks the spawners to place their flares. Spawners enter a shared
 * list when enabled and leave it when disabled, so only those enabled by the time Start runs are
 * reached from there.
 */
#include "presentation/TqLenseFlares.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/LensFlareBatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineBinding.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(TqLenseFlareInterface::TqFlareCameraSetup);
ENGINE_REGISTER_CLASS(TqLenseFlareInterface::TqFlareSpawner);

namespace TqLenseFlareInterface
{

namespace
{

using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

constexpr float FLARE_CAMERA_SIZE = 1.0f;
constexpr float FLARE_CAMERA_NEAR = -2.0f;
constexpr float FLARE_CAMERA_FAR = 2.0f;

// The list is created on first use, so it exists whichever spawner enables first.
std::vector<engine::Ref<TqFlareSpawner>>& Spawners()
{
    static std::vector<engine::Ref<TqFlareSpawner>> spawners;
    static engine::EngineBinding binding;
    // The idle hook holds the binding, and so this list, until the engine goes.
    binding.Bind({{engine::FramePhase::EarlyFrame, [] {}}}, [] { spawners.clear(); });
    return spawners;
}

engine::SceneObject* LayerChild(const char* aName, engine::SceneObject* aParent)
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    object->SetLayer(TqFlareCameraSetup::FLARE_LAYER);
    if (aParent != nullptr)
    {
        object->GetTransform().SetParent(&aParent->GetTransform(), false);
    }
    return object;
}

} // namespace

const engine::ClassInfo& TqFlareCameraSetup::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqFlareCameraSetup, Tq_GameplayFramework::TqFrameworkBehaviour>(
            "TqLenseFlareInterface.TqFlareCameraSetup")
            .Field("FlareAtlas", &TqFlareCameraSetup::FlareAtlas)
            .Build();
    return info;
}

void TqFlareCameraSetup::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    // The quality is read only on enabling, so a later change has no effect here until the
    // component is enabled again.
    if (TqQualitySettings::EffectsQuality() >= eQualityLevel::Med)
    {
        CreateSetup();
    }
    else
    {
        SetEnabled(false);
    }
}

void TqFlareCameraSetup::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    if (engine::SceneObject* setup = m_setupSceneObject.Get())
    {
        engine::Destroy(setup);
    }
    // Clearing the reference lets CreateSetup build a new set-up after the next enable; while it
    // is set, that method returns at once.
    m_setupSceneObject = {};
    m_batch = {};
}

void TqFlareCameraSetup::CreateSetup()
{
    if (m_setupSceneObject)
    {
        return;
    }
    engine::SceneObject* root = LayerChild("FlareSetup", nullptr);
    engine::SceneObject* cameraObject = LayerChild("FlareCamera", root);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Clearing only depth keeps the picture already drawn, so the flares are added on top of it.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->orthographic = true;
    camera->orthographicSize = FLARE_CAMERA_SIZE;
    camera->farClipPlane = FLARE_CAMERA_FAR;
    // The near plane is negative, which an orthographic camera permits, so the view reaches 2
    // units behind the camera as well as 2 in front.
    camera->nearClipPlane = FLARE_CAMERA_NEAR;
    // Higher depths draw later, so this camera follows those left at the default depth.
    camera->depth += 1.0f;
    // The mask is a set of bits, one per layer: 1 << 8 = 256 selects layer 8 alone, the layer
    // LayerChild gives to these objects.
    camera->cullingMask = 1 << FLARE_LAYER;
    engine::SceneObject* batchObject = LayerChild("FlareBatch", cameraObject);
    auto* batch = batchObject->AddComponent<engine::LensFlareBatch>();
    batch->flareCamera = engine::Ref<engine::Camera>(camera);
    m_setupSceneObject = engine::Ref<engine::SceneObject>(root);
    m_batch = engine::Ref<engine::LensFlareBatch>(batch);
}

void TqFlareCameraSetup::Start()
{
    engine::LensFlareBatch* batch = m_batch.Get();
    // There is no batch when the quality was too low for CreateSetup to run.
    if (batch == nullptr)
    {
        return;
    }
    engine::Texture* atlas = FlareAtlas.Get();
    batch->GetSceneObject().SetName("FlareBatch (" + (atlas != nullptr ? atlas->GetName() : std::string()) + ")");
    batch->atlas = FlareAtlas;
    batch->ForceRefresh();
    auto* renderer = batch->GetComponent<engine::MeshRenderer>();
    // The batch needs a renderer before SetMeshRenderer below, so one is added if the object has
    // none.
    if (renderer == nullptr)
    {
        renderer = batch->GetSceneObject().AddComponent<engine::MeshRenderer>();
    }
    batch->SetMeshRenderer(renderer);
    batch->CreateMaterial()->SetMainTexture(atlas);
    batch->Reset();
    batch->SetDirty();
    // Flares are placed once the batch has its atlas, renderer and material, and before the search
    // below, so that the search finds the new ones too.
    TqFlareSpawner::SpawnAllFlares();
    batch->ForceRefresh();
    for (engine::LensFlare* flare : engine::FindObjectsOfType<engine::LensFlare>())
    {
        flare->Reinitialise();
    }
    // This is the camera on this component's own object, unlike flareCamera, which CreateSetup
    // made for drawing the batch.
    batch->gameCamera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
}

const engine::ClassInfo& TqFlareSpawner::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqFlareSpawner, engine::Component>("TqLenseFlareInterface.TqFlareSpawner")
            .Field("LenseFlareTemplate", &TqFlareSpawner::LenseFlareTemplate)
            .NonSerialized("hasSpawned", &TqFlareSpawner::hasSpawned)
            .Build();
    return info;
}

const std::vector<engine::Ref<TqFlareSpawner>>& TqFlareSpawner::AllSpawners()
{
    return Spawners();
}

void TqFlareSpawner::SpawnAllFlares()
{
    // A spawn may add or remove spawners: walk a copy.
    const std::vector<engine::Ref<TqFlareSpawner>> spawners = Spawners();
    for (const engine::Ref<TqFlareSpawner>& spawner : spawners)
    {
        // A spawner in the copy may have been destroyed by an earlier spawn, in which case its
        // reference gives null and it is skipped.
        if (TqFlareSpawner* live = spawner.Get())
        {
            live->DoSpawn();
        }
    }
}

void TqFlareSpawner::OnEnable()
{
    Spawners().emplace_back(this);
}

void TqFlareSpawner::OnDisable()
{
    // Removes by identity, including any repeated entry for this spawner.
    std::erase_if(Spawners(), [this](const engine::Ref<TqFlareSpawner>& aEntry) { return aEntry.Get() == this; });
}

void TqFlareSpawner::DoSpawn()
{
    if (hasSpawned)
    {
        return;
    }
    // The renderer only marks the spot, so it goes even when there is no template to place.
    if (engine::Renderer* marker = GetComponent<engine::Renderer>())
    {
        engine::Destroy(marker);
    }
    const engine::SceneObject* flare = LenseFlareTemplate.Get();
    if (flare == nullptr)
    {
        return;
    }
    // Set only once a template is known, so a spawner without one can still spawn on a later call.
    // It is set before Instantiate, so a nested DoSpawn call would return early.
    hasSpawned = true;
    engine::Instantiate(*flare, GetTransform().GetPosition(), GetTransform().GetRotation(), &GetTransform());
}

} // namespace TqLenseFlareInterface
