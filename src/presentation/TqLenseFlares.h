#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/LensFlareBatch.h"
#include "engine/scene/Component.h"

#include "framework/TqFrameworkBehaviour.h"

#include <vector>

namespace engine
{
class SceneObject;
class Texture;
} // namespace engine

namespace TqLenseFlareInterface
{

// On the game camera, from effects quality Med up: the flare batch and its own
// orthographic camera on layer 8 beside the game camera, and the level's flares placed.
class TqFlareCameraSetup : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(TqFlareCameraSetup)

public:
    static constexpr int FLARE_LAYER = 8;

    void OnDisable() override;
    void OnEnable() override;
    void Start() override;

    void CreateSetup();
    engine::SceneObject* SetupSceneObject() const { return m_setupSceneObject.Get(); }
    engine::LensFlareBatch* Batch() const { return m_batch.Get(); }

    engine::Ref<engine::Texture> FlareAtlas;

private:
    engine::Ref<engine::SceneObject> m_setupSceneObject;
    engine::Ref<engine::LensFlareBatch> m_batch;
};

// A flare marker in the level: places its flare once, when the set-up spawns them all.
class TqFlareSpawner : public engine::Component
{
    ENGINE_CLASS(TqFlareSpawner)

public:
    static void SpawnAllFlares();
    static const std::vector<engine::Ref<TqFlareSpawner>>& AllSpawners();

    void OnEnable() override;
    void OnDisable() override;
    void DoSpawn();

    engine::Ref<engine::SceneObject> LenseFlareTemplate;
    bool hasSpawned = false;
};

} // namespace TqLenseFlareInterface
