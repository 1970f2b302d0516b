#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "framework/eQualityLevel.h"

namespace engine
{
class SceneObject;
class Transform;
} // namespace engine

// Fixes a tree's detail level by vegetation quality: Ultra shows "LOD0", High "LOD1",
// anything lower "LOD2"; distance switching ends. A low-resolution scene keeps its
// level-of-detail group.
class TreeConfigurator : public engine::Component
{
    ENGINE_CLASS(TreeConfigurator)

public:
    void OnEnable() override;
    void OnDisable() override;
    void Configure();

    engine::Ref<engine::Transform> low;
    engine::Ref<engine::Transform> med;
    engine::Ref<engine::Transform> high;

private:
    bool subscribed = false;
};

// Places its decoration (a template) at its own pose once the geometry quality allows it.
class DecorationSpawner : public engine::Component
{
    ENGINE_CLASS(DecorationSpawner)

public:
    void Start() override;

    engine::Ref<engine::SceneObject> decoration;
    Tq_GameplayFramework::eQualityLevel minLevelGeometryQuality = Tq_GameplayFramework::eQualityLevel::Med;
};

// A group of spectators, shown only at animated-prop quality Ultra.
class SnowboardCrowdSpawner : public engine::Component
{
    ENGINE_CLASS(SnowboardCrowdSpawner)

public:
    void Start() override;
};
