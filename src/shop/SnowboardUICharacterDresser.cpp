/*
 * Shows one rider from a set of stage models and paints the chosen outfit onto it. Enabling hides
 * every model and prepares a private copy of the base material. DressCharacter then looks the
 * rider up in the game database, matches models by mesh name and hands the match to
 * UpdateCharacterOutfit, which textures that copy and assigns it to the model's skin. Enabling has
 * to come first, since nothing else creates the copy.
 */
#include "shop/SnowboardUICharacterDresser.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardGameDatabase.h"
#include "framework/TqQualitySettings.h"
#include "rider/SnowboardCharacterDresser.h"

ENGINE_REGISTER_CLASS(SnowboardUICharacterDresser);

const engine::ClassInfo& SnowboardUICharacterDresser::StaticClass()
{
    using Self = SnowboardUICharacterDresser;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, Tq_GameplayFramework::TqFrameworkBehaviour>("SnowboardUICharacterDresser")
            .Field("characterBaseMaterial", &Self::characterBaseMaterial)
            .Field("characters", &Self::characters)
            .NonSerialized("m_currentCharacterOutfitIndex", &Self::m_currentCharacterOutfitIndex)
            .Build();
    return info;
}

SnowboardUICharacterDresser::SnowboardUICharacterDresser() = default;
// Defined here because the header only forward-declares Material, and unique_ptr needs the
// complete type to delete it.
SnowboardUICharacterDresser::~SnowboardUICharacterDresser() = default;

engine::Material* SnowboardUICharacterDresser::CharacterMaterial() const
{
    return m_ownMaterial.get();
}

void SnowboardUICharacterDresser::OnEnable()
{
    // The copy is made once, so enabling again keeps the outfit texture already on it, and the
    // base material is not repainted.
    if (!m_ownMaterial && characterBaseMaterial)
    {
        m_ownMaterial = std::make_unique<engine::Material>(*characterBaseMaterial);
    }
    for (const engine::Ref<engine::SceneObject>& model : characters)
    {
        if (model)
        {
            model->SetActive(false);
        }
    }
}

engine::Animator* SnowboardUICharacterDresser::DressCharacter(const std::string& characterID, int outfitIndex)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardCharacterDefinition* definition =
        database != nullptr ? database->GetCharacterDefinition(characterID) : nullptr;
    // An unknown rider leaves before the loop, so the stage keeps whatever it was showing.
    if (definition == nullptr)
    {
        return nullptr;
    }
    engine::Animator* shown = nullptr;
    bool matched = false;
    for (const engine::Ref<engine::SceneObject>& model : characters)
    {
        if (!model)
        {
            continue;
        }
        const bool isRider = model->GetName() == definition->MeshName();
        // One pass both shows and hides. If two models share the mesh name, both appear and the
        // later one's animator is returned.
        model->SetActive(isRider);
        if (isRider)
        {
            matched = true;
            UpdateCharacterOutfit(model.Get(), definition, outfitIndex);
            shown = model->GetComponentInChildren<engine::Animator>();
        }
    }
    // By now every model is hidden, while the material and outfit index keep their previous
    // values.
    if (!matched)
    {
        engine::Log::Warning("BD name: " + definition->MeshName() + " not found!");
    }
    return shown;
}

void SnowboardUICharacterDresser::UpdateCharacterOutfit(engine::SceneObject* characterGO,
                                                        const SnowboardCharacterDefinition* characterDefinition,
                                                        int outfitIndex)
{
    if (characterDefinition == nullptr)
    {
        return;
    }
    // Painted before the model check, so a null characterGO still changes the texture and the
    // stored index.
    SnowboardCharacterDresser::WearOutfitTexture(m_ownMaterial.get(), *characterDefinition, outfitIndex);
    m_currentCharacterOutfitIndex = outfitIndex;
    if (characterGO == nullptr)
    {
        return;
    }
    if (auto* skin = characterGO->GetComponentInChildren<engine::SkinnedMeshRenderer>())
    {
        using Tq_GameplayFramework::eQualityLevel;
        skin->useLightProbes = Tq_GameplayFramework::TqQualitySettings::PawnQuality() > eQualityLevel::Low;
        // Without a base material there is no copy, and the skin keeps the material it has.
        if (m_ownMaterial)
        {
            skin->SetSharedMaterial(m_ownMaterial.get());
        }
    }
}
