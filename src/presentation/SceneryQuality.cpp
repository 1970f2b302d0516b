/*
 * Ties scenery to the global quality settings through three scene components. The tree component
 * subscribes to the settings event while enabled and picks its detail level again whenever the
 * event fires. The other two read the settings once in Start, so a later change of quality does
 * not reach them.
 */
#include "presentation/SceneryQuality.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/LODGroup.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"

ENGINE_REGISTER_CLASS(TreeConfigurator);
ENGINE_REGISTER_CLASS(DecorationSpawner);
ENGINE_REGISTER_CLASS(SnowboardCrowdSpawner);

namespace
{

using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

void FillSlot(engine::Ref<engine::Transform>& aSlot, const engine::Transform& aTree, std::string_view aName)
{
    // A slot that already holds a transform is kept; the lookup by name only fills the gaps.
    if (!aSlot)
    {
        aSlot = engine::Ref<engine::Transform>(aTree.Find(aName));
    }
}

} // namespace

const engine::ClassInfo& TreeConfigurator::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TreeConfigurator, engine::Component>("TreeConfigurator")
                                              .Field("low", &TreeConfigurator::low)
                                              .Field("med", &TreeConfigurator::med)
                                              .Field("high", &TreeConfigurator::high)
                                              .Method("Configure", &TreeConfigurator::Configure)
                                              .Build();
    return info;
}

void TreeConfigurator::OnEnable()
{
    FillSlot(low, GetTransform(), "LOD2");
    FillSlot(med, GetTransform(), "LOD1");
    FillSlot(high, GetTransform(), "LOD0");
    TqQualitySettings::OnQualitySettingsApplied.Add(this, &TreeConfigurator::Configure);
    subscribed = true;
    // The event only reports later changes, so the present settings are applied here at once.
    Configure();
}

void TreeConfigurator::OnDisable()
{
    if (subscribed)
    {
        TqQualitySettings::OnQualitySettingsApplied.Remove(this, &TreeConfigurator::Configure);
        subscribed = false;
    }
}

void TreeConfigurator::Configure()
{
    if (TqQualitySettings::UseLowResScene())
    {
        return;
    }
    if (engine::LODGroup* group = GetComponent<engine::LODGroup>())
    {
        // The group has to go before the levels are switched by hand, or both would control the
        // same objects. On later calls there is no group left and only the switching below runs.
        engine::DestroyImmediate(group);
    }
    const eQualityLevel quality = TqQualitySettings::VegitationQuality();
    engine::Ref<engine::Transform>& chosen =
        quality == eQualityLevel::Ultra ? high : (quality == eQualityLevel::High ? med : low);
    // With an empty slot for the wanted level nothing is switched, so the tree does not end up
    // with its other levels hidden and none shown.
    if (!chosen)
    {
        return;
    }
    for (engine::Ref<engine::Transform>* level : {&low, &med, &high})
    {
        if (engine::Transform* transform = level->Get())
        {
            // Compares slot addresses, which is why chosen is a reference and not a copy. At
            // quality High it refers to med, so med is activated and low and high are deactivated.
            transform->GetSceneObject().SetActive(level == &chosen);
        }
    }
}

const engine::ClassInfo& DecorationSpawner::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<DecorationSpawner, engine::Component>("DecorationSpawner")
            .Field("decoration", &DecorationSpawner::decoration)
            .Field("minLevelGeometryQuality", &DecorationSpawner::minLevelGeometryQuality)
            .Build();
    return info;
}

void DecorationSpawner::Start()
{
    const engine::SceneObject* original = decoration.Get();
    // Relies on the quality levels being declared in rising order.
    if (original == nullptr || TqQualitySettings::EnvironmentGeometryQuality() < minLevelGeometryQuality)
    {
        return;
    }
    const engine::Transform& spawner = GetTransform();
    engine::SceneObject* copy =
        engine::Instantiate(*original, spawner.GetPosition(), spawner.GetRotation(), &GetTransform());
    // Instantiate is given only a position and a rotation, so the scale is carried over
    // separately.
    copy->GetTransform().SetLocalScale(spawner.GetLocalScale());
}

const engine::ClassInfo& SnowboardCrowdSpawner::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardCrowdSpawner, engine::Component>("SnowboardCrowdSpawner").Build();
    return info;
}

void SnowboardCrowdSpawner::Start()
{
    if (TqQualitySettings::AnimatedPropQuality() != eQualityLevel::Ultra)
    {
        // Switches off the whole scene object, and nothing here turns it on again.
        GetSceneObject().SetActive(false);
    }
}
