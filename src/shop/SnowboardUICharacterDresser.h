#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class Material;
class SceneObject;
} // namespace engine

class SnowboardCharacterDefinition;

// The character room's preview rider: one ready-made model per rider mesh on the stage;
// dressing shows the chosen rider's model, hides the others and puts the outfit's
// texture on the one material every model wears, so an outfit change is a texture swap.
class SnowboardUICharacterDresser : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardUICharacterDresser)

public:
    SnowboardUICharacterDresser();
    ~SnowboardUICharacterDresser() override;

    // Not entered in the framework's registry of enabled behaviours.
    void OnEnable() override;

    // The shown model's animator, or null when no model carries the rider's mesh name.
    engine::Animator* DressCharacter(const std::string& characterID, int outfitIndex);
    void UpdateCharacterOutfit(engine::SceneObject* characterGO,
                               const SnowboardCharacterDefinition* characterDefinition, int outfitIndex);

    engine::Material* CharacterMaterial() const;

    // Set with the scene.
    engine::Ref<engine::Material> characterBaseMaterial;
    std::vector<engine::Ref<engine::SceneObject>> characters;

    int m_currentCharacterOutfitIndex = -1;
    std::string m_currentCharacterID;

private:
    std::unique_ptr<engine::Material> m_ownMaterial;
};
