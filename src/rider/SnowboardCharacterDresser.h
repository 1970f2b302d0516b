#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{
class Material;
class Renderer;
class SceneObject;
class SkinnedMeshRenderer;
class Texture;
class Transform;
} // namespace engine

class SnowboardCharacterDefinition;

// Puts a rider's mesh and outfit on the rider object (or a menu model): instantiates the
// rider's mesh template under the container, gives it the dresser's own copy of the
// rider material with the outfit texture, and finds the toe and ankle bones the feet IK
// and the board placement use. The dresser owns the mesh instance and its material.
class SnowboardCharacterDresser : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardCharacterDresser)

public:
    static constexpr std::string_view BONENAME_LEFTFOOT = "worldRootJoint/root/L_thigh/L_leg/L_ankle/L_toe";
    static constexpr std::string_view BONENAME_RIGHTFOOT = "worldRootJoint/root/R_thigh/R_leg/R_ankle/R_toe";
    static constexpr std::string_view BONENAME_LEFTANKLE = "worldRootJoint/root/L_thigh/L_leg/L_ankle";
    static constexpr std::string_view BONENAME_RIGHTANKLE = "worldRootJoint/root/R_thigh/R_leg/R_ankle";

    SnowboardCharacterDresser();
    ~SnowboardCharacterDresser() override;

    // Makes the dresser's own material. Replaces the framework's enable step, so the
    // dresser takes no part in framework events; its timers still tick in Update.
    void OnEnable() override;

    engine::Transform* LeftFoot() const;
    engine::Transform* RightFoot() const;
    engine::Transform* LeftAnkle() const;
    engine::Transform* RightAnkle() const;
    engine::SkinnedMeshRenderer* CharacterMesh() const;
    engine::SceneObject* CharacterMeshInstance() const;
    engine::Material* CharacterMaterial() const { return characterMaterial.get(); }
    engine::Transform* CharacterMeshContainer() const;

    // Rebuilds the mesh for another (or the empty, first) rider id, else swaps only the
    // outfit when its index changed. An unknown id changes nothing.
    void DressCharacter(const std::string& characterID, int outfitIndex);
    void UpdateCharacterMesh(const SnowboardCharacterDefinition* characterDefinition);
    void UpdateCharacterOutfit(const SnowboardCharacterDefinition* characterDefinition, int outfitIndex);

    // The rider's mesh template; none when it is missing.
    static engine::SceneObject* GetCharacterMesh(const SnowboardCharacterDefinition& characterDefinition);
    // An index outside the rider's outfits falls back to outfit 0 with a warning.
    static engine::Texture* GetCharacterTexture(const SnowboardCharacterDefinition& characterDefinition,
                                                int outfitIndex);
    // The outfit step of both dressers: a material, when there is one, wears the outfit's texture.
    static void WearOutfitTexture(engine::Material* aMaterial, const SnowboardCharacterDefinition& characterDefinition,
                                  int outfitIndex);
    // The rider renderers' shared set-up: the shadow-caster layer, light probes from Med
    // pawn quality up, and the probe anchor when one is given.
    static void ApplyRendererSettings(engine::Renderer& aRenderer, engine::Transform* aProbeAnchor);

    // Set with the template.
    engine::Ref<engine::Transform> characterMeshContainer;
    engine::Ref<engine::Material> characterBaseMaterial;
    engine::Ref<engine::Transform> lightProbeOriginOverride;

    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
    engine::Ref<engine::Transform> leftAnkle;
    engine::Ref<engine::Transform> rightAnkle;
    engine::Ref<engine::SceneObject> characterMeshInstance;
    std::unique_ptr<engine::Material> characterMaterial;
    engine::Ref<engine::SkinnedMeshRenderer> characterMesh;
    int m_currentCharacterOutfitIndex = -1;
    std::string m_currentCharacterID;

private:
    bool InstantiateMesh(const SnowboardCharacterDefinition& aDefinition);
    void SetUpRenderer(const SnowboardCharacterDefinition& aDefinition);
    void FindBones();
    void ShowContainerWhenReady();
    void SetContainerActive(bool aActive);
};
