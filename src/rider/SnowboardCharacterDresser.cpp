/*
 * Builds a rider's model from a character definition and keeps track of which rider and outfit are
 * worn, so that DressCharacter redoes only what changed. A new rider goes through a fixed
 * sequence: instantiate the mesh, set up its renderer, find its bones, then show the container.
 * The later steps use the instance stored by the first, so they run only when it succeeded. The
 * outfit is just a texture on the dresser's own material, which OnEnable has to create before the
 * first dressing and which stays the same across mesh changes.
 */
#include "rider/SnowboardCharacterDresser.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardGameDatabase.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqQualitySettings.h"

namespace
{

// Resolved to a layer by name in ApplyRendererSettings, which the board dresser calls too, so
// rider and board share the layer.
constexpr std::string_view SHADOW_CASTER_LAYER = "shadow_caster";
// Without a level info (the menus) the new mesh stays hidden this long, seconds, so it
// first shows in its animated pose.
constexpr float MENU_SHOW_DELAY = 0.1f;

} // namespace

ENGINE_REGISTER_CLASS(SnowboardCharacterDresser);

const engine::ClassInfo& SnowboardCharacterDresser::StaticClass()
{
    using Self = SnowboardCharacterDresser;
    // The references found while dressing and the worn id and outfit index are registered as
    // non-serialized, apart from the three fields set with the template.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, Tq_GameplayFramework::TqFrameworkBehaviour>(
            "Tq_SnowboardGame.SnowboardCharacterDresser")
            .Field("characterMeshContainer", &Self::characterMeshContainer)
            .Field("characterBaseMaterial", &Self::characterBaseMaterial)
            .Field("lightProbeOriginOverride", &Self::lightProbeOriginOverride)
            .NonSerialized("leftFoot", &Self::leftFoot)
            .NonSerialized("rightFoot", &Self::rightFoot)
            .NonSerialized("leftAnkle", &Self::leftAnkle)
            .NonSerialized("rightAnkle", &Self::rightAnkle)
            .NonSerialized("characterMeshInstance", &Self::characterMeshInstance)
            .NonSerialized("characterMesh", &Self::characterMesh)
            .NonSerialized("m_currentCharacterOutfitIndex", &Self::m_currentCharacterOutfitIndex)
            .NonSerialized("m_currentCharacterID", &Self::m_currentCharacterID)
            .Build();
    return info;
}

SnowboardCharacterDresser::SnowboardCharacterDresser() = default;

// Needs the full Material type to delete the owned material, and the header only forward-declares
// it.
SnowboardCharacterDresser::~SnowboardCharacterDresser() = default;

void SnowboardCharacterDresser::OnEnable()
{
    // Made once: enabling again must not replace a material that the current mesh already wears.
    if (!characterMaterial && characterBaseMaterial)
    {
        characterMaterial = std::make_unique<engine::Material>(*characterBaseMaterial.Get());
    }
}

// This bone belongs to the current mesh instance and changes when the mesh is rebuilt, so callers
// should ask again rather than keep the pointer. SnowboardBoard does so in every LateUpdate. The
// same holds for the other bone getters.
engine::Transform* SnowboardCharacterDresser::LeftFoot() const
{
    return leftFoot.Get();
}

engine::Transform* SnowboardCharacterDresser::RightFoot() const
{
    return rightFoot.Get();
}

engine::Transform* SnowboardCharacterDresser::LeftAnkle() const
{
    return leftAnkle.Get();
}

engine::Transform* SnowboardCharacterDresser::RightAnkle() const
{
    return rightAnkle.Get();
}

engine::SkinnedMeshRenderer* SnowboardCharacterDresser::CharacterMesh() const
{
    return characterMesh.Get();
}

engine::SceneObject* SnowboardCharacterDresser::CharacterMeshInstance() const
{
    return characterMeshInstance.Get();
}

engine::Transform* SnowboardCharacterDresser::CharacterMeshContainer() const
{
    return characterMeshContainer.Get();
}

void SnowboardCharacterDresser::DressCharacter(const std::string& characterID, int outfitIndex)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        engine::Log::Error("SnowboardCharacterDresser: no content database; the rider is not dressed", this);
        return;
    }
    // With rider "a" in outfit 1, a call for "a" and 1 does nothing, "a" and 2 swaps only the
    // texture, and "b" and 1 rebuilds both. The empty id always takes this branch, since it would
    // otherwise equal the initial recorded id.
    if (characterID != m_currentCharacterID || characterID.empty())
    {
        const SnowboardCharacterDefinition* definition = database->GetCharacterDefinition(characterID);
        UpdateCharacterMesh(definition);
        // Needed even when the index is unchanged, because the same index means a different
        // texture for another rider.
        UpdateCharacterOutfit(definition, outfitIndex);
    }
    else if (outfitIndex != m_currentCharacterOutfitIndex)
    {
        UpdateCharacterOutfit(database->GetCharacterDefinition(characterID), outfitIndex);
    }
}

void SnowboardCharacterDresser::UpdateCharacterMesh(const SnowboardCharacterDefinition* characterDefinition)
{
    // The null test comes first, so InstantiateMesh never gets a missing definition. When either
    // fails, the bones, the container and the recorded id stay as they were.
    if (characterDefinition == nullptr || !InstantiateMesh(*characterDefinition))
    {
        return;
    }
    SetUpRenderer(*characterDefinition);
    FindBones();
    ShowContainerWhenReady();
    // Recorded only after the new mesh is in place, so a failed rebuild is tried again on the next
    // call.
    m_currentCharacterID = characterDefinition->ID();
}

void SnowboardCharacterDresser::UpdateCharacterOutfit(const SnowboardCharacterDefinition* characterDefinition,
                                                      int outfitIndex)
{
    if (characterDefinition == nullptr)
    {
        return;
    }
    // The current mesh already wears this material, so changing its texture is enough and no mesh
    // has to be rebuilt.
    WearOutfitTexture(characterMaterial.get(), *characterDefinition, outfitIndex);
    // Stores the requested index, not the fallback. With 3 outfits and index 5 the rider wears
    // outfit 0 but 5 is recorded, so asking for 5 again does not repeat the load or the warning.
    m_currentCharacterOutfitIndex = outfitIndex;
}

engine::SceneObject* SnowboardCharacterDresser::GetCharacterMesh(
    const SnowboardCharacterDefinition& characterDefinition)
{
    return engine::Resources::Load<engine::SceneObject>(characterDefinition.MeshPath());
}

engine::Texture* SnowboardCharacterDresser::GetCharacterTexture(const SnowboardCharacterDefinition& characterDefinition,
                                                                int outfitIndex)
{
    const auto& outfits = characterDefinition.Outfits();
    // A negative index is as far out of range as one past the end.
    if (outfitIndex < 0 || outfitIndex >= static_cast<int>(outfits.size()))
    {
        engine::Log::Warning("OUTFIT INDEX OUT OF BOUNDS!");
        outfitIndex = 0;
    }
    // Tested after the range check because index 0 is valid only when there is at least one
    // outfit. An empty list therefore logs the warning as well and then yields no texture.
    if (outfits.empty())
    {
        return nullptr;
    }
    return engine::Resources::Load<engine::Texture>(outfits[static_cast<std::size_t>(outfitIndex)].TexturePath());
}

void SnowboardCharacterDresser::WearOutfitTexture(engine::Material* aMaterial,
                                                  const SnowboardCharacterDefinition& characterDefinition,
                                                  int outfitIndex)
{
    // The dresser has no material when OnEnable found no base material.
    if (aMaterial != nullptr)
    {
        aMaterial->SetMainTexture(GetCharacterTexture(characterDefinition, outfitIndex));
    }
}

void SnowboardCharacterDresser::ApplyRendererSettings(engine::Renderer& aRenderer, engine::Transform* aProbeAnchor)
{
    aRenderer.GetSceneObject().SetLayer(engine::SceneObject::NameToLayer(SHADOW_CASTER_LAYER));
    // The comparison is strict: Low turns light probes off and each higher level turns them on.
    // The quality is read at this moment, so a later change shows only after the settings are
    // applied again.
    aRenderer.useLightProbes =
        Tq_GameplayFramework::TqQualitySettings::PawnQuality() > Tq_GameplayFramework::eQualityLevel::Low;
    // A null anchor keeps whatever anchor the renderer already has instead of clearing it.
    if (aProbeAnchor != nullptr)
    {
        aRenderer.probeAnchor = aProbeAnchor;
    }
}

// Checks the template and the container before touching the old instance, so a false result means
// that the current mesh is still there and still shown.
bool SnowboardCharacterDresser::InstantiateMesh(const SnowboardCharacterDefinition& aDefinition)
{
    const engine::SceneObject* meshTemplate = GetCharacterMesh(aDefinition);
    engine::Transform* container = characterMeshContainer.Get();
    if (meshTemplate == nullptr)
    {
        engine::Log::Error("SnowboardCharacterDresser: no mesh template at " + aDefinition.MeshPath() +
                               "; the current mesh stays",
                           this);
        return false;
    }
    if (container == nullptr)
    {
        engine::Log::Error("SnowboardCharacterDresser: no mesh container; the current mesh stays", this);
        return false;
    }
    if (engine::SceneObject* previous = characterMeshInstance.Get())
    {
        // Hidden at once: until the end of the frame it would still be found first below
        // the container, and the modifiers would scale its head instead of the new one's.
        previous->SetActive(false);
        engine::Destroy(previous);
    }
    engine::SceneObject* instance = engine::Instantiate(*meshTemplate, container);
    // Clears any offset saved in the template so that the model sits exactly on the container. The
    // scale is left alone.
    instance->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    instance->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    // SetUpRenderer and FindBones read the instance through this reference without a null check,
    // so it must be set before they run.
    characterMeshInstance = instance;
    return true;
}

void SnowboardCharacterDresser::SetUpRenderer(const SnowboardCharacterDefinition& aDefinition)
{
    // The container may still be hidden from an earlier dressing.
    characterMesh = characterMeshInstance->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    engine::SkinnedMeshRenderer* renderer = characterMesh.Get();
    // Not fatal: the caller still finds the bones and shows the container, so feet and board
    // placement can work without the renderer.
    if (renderer == nullptr)
    {
        engine::Log::Error("SnowboardCharacterDresser: " + aDefinition.MeshPath() +
                               " has no SkinnedMeshRenderer; material, layer and light probes are skipped",
                           this);
        return;
    }
    renderer->SetMaterial(characterMaterial.get());
    ApplyRendererSettings(*renderer, lightProbeOriginOverride.Get());
}

void SnowboardCharacterDresser::FindBones()
{
    // The paths start below the instance's root and name every joint on the way, so renaming or
    // inserting a joint in a rider's rig breaks the lookup. SnowboardBoard skips its placement
    // when a toe is missing.
    const engine::Transform& root = characterMeshInstance->GetTransform();
    leftFoot = root.Find(BONENAME_LEFTFOOT);
    rightFoot = root.Find(BONENAME_RIGHTFOOT);
    leftAnkle = root.Find(BONENAME_LEFTANKLE);
    rightAnkle = root.Find(BONENAME_RIGHTANKLE);
}

void SnowboardCharacterDresser::ShowContainerWhenReady()
{
    // Hides the container in both cases. In a level it is shown again within the same call, so
    // only the menus get the delay.
    SetContainerActive(false);
    if (Tq_GameplayFramework::TqLevelInfo::Instance() == nullptr)
    {
        // The dresser's own Update drives this timer, so the dresser must keep updating while the
        // container is hidden or the model does not appear.
        SetTimer<bool>(
            MENU_SHOW_DELAY, [this](bool aActive) { SetContainerActive(aActive); }, true, false);
    }
    else
    {
        SetContainerActive(true);
    }
}

void SnowboardCharacterDresser::SetContainerActive(bool aActive)
{
    // Switches the container rather than the mesh instance, so everything below it is hidden or
    // shown together. Without a container there is nothing to do.
    if (engine::Transform* container = characterMeshContainer.Get())
    {
        container->GetSceneObject().SetActive(aActive);
    }
}
