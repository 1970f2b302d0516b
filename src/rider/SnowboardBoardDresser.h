#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine
{
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
class Texture;
class Transform;
} // namespace engine

class SnowboardBoardDefinition;
class SnowboardCharacterDefinition;

// Puts a board's mesh, material and texture on a board renderer: the skinned in-game
// board on the rider, or the static menu board. Owns its copy of the base material.
class SnowboardBoardDresser : public engine::Component
{
    ENGINE_CLASS(SnowboardBoardDresser)

public:
    enum class eDresserType
    {
        game = 0,
        ui = 1,
    };

    SnowboardBoardDresser();
    ~SnowboardBoardDresser() override;

    // Makes the dresser's own board material.
    void OnEnable() override;

    engine::Material* BoardMaterial() const { return boardMaterial.get(); }

    // In-game use: rebuilds for another (or the empty, first) board id; an unknown id
    // changes nothing.
    void DressBoard(const std::string& boardID, const SnowboardCharacterDefinition* characterDefinition);
    // Menu use: the same, on the menu renderer; an unknown id is logged.
    void DressUIBoard(const std::string& boardID, const SnowboardCharacterDefinition* characterDefinition);
    void UpdateBoard(const SnowboardBoardDefinition* boardDefinition,
                     const SnowboardCharacterDefinition* characterDefinition);

    // The menu mesh for ui, the in-game mesh of that sex for game (and, with a warning,
    // for any other value).
    static engine::Mesh* GetBoardMesh(const SnowboardBoardDefinition& boardDefinition, eDresserType dresserType,
                                      bool female);
    static engine::Texture* GetBoardTexture(const SnowboardBoardDefinition& boardDefinition);

    // Set with the template.
    eDresserType m_dresserType = eDresserType::ui;
    engine::Ref<engine::SkinnedMeshRenderer> m_snowboardMesh;
    engine::Ref<engine::MeshFilter> m_uiSnowboardMeshFilter;
    engine::Ref<engine::MeshRenderer> m_uiSnowboardMeshRenderer;
    engine::Ref<engine::Material> baseMaterial;
    engine::Ref<engine::Transform> lightProbeOriginOverride;

    std::unique_ptr<engine::Material> boardMaterial;
    std::string m_currentBoardID;

private:
    void UpdateUIBoard(const SnowboardBoardDefinition& aBoardDefinition,
                       const SnowboardCharacterDefinition* aCharacterDefinition);
    // Dressing is due for another id, and always for the empty one.
    bool NeedsDressing(const std::string& aBoardID) const;
};

ENGINE_ENUM(SnowboardBoardDresser::eDresserType, "Tq_SnowboardGame.SnowboardBoardDresser+eDresserType", game, ui)
