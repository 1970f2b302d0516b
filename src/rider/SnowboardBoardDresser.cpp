/*
 * Looks a board up in the content database and puts its mesh and texture on either the skinned
 * in-game renderer or the static menu renderer. Both id-based entry points ask NeedsDressing
 * first, then fetch the definition and hand it to the matching update method. OnEnable makes the
 * material that the renderer receives, so it has to run before the dressing. The worn id is
 * recorded as the last step, so an attempt that returns early leaves it unchanged and the next
 * call with that id tries again.
 */
#include "rider/SnowboardBoardDresser.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardBoardDefinition.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardGameDatabase.h"
#include "rider/SnowboardCharacterDresser.h"

namespace
{

// A missing character definition counts as not female, so a board can be dressed without a rider.
bool IsFemale(const SnowboardCharacterDefinition* aCharacterDefinition)
{
    return aCharacterDefinition != nullptr && aCharacterDefinition->IsFemale();
}

// Logs the missing database itself, so callers only need to test the result for null.
const SnowboardGameDatabase* Database(const engine::Object* aContext)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        engine::Log::Error("SnowboardBoardDresser: no content database; the board is not dressed", aContext);
    }
    return database;
}

} // namespace

ENGINE_REGISTER_CLASS(SnowboardBoardDresser);

const engine::ClassInfo& SnowboardBoardDresser::StaticClass()
{
    using Self = SnowboardBoardDresser;
    // Built once, on the first call, and shared by all later calls.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, engine::Component>("Tq_SnowboardGame.SnowboardBoardDresser")
            .Field("m_dresserType", &Self::m_dresserType)
            .Field("m_snowboardMesh", &Self::m_snowboardMesh)
            .Field("m_uiSnowboardMeshFilter", &Self::m_uiSnowboardMeshFilter)
            .Field("m_uiSnowboardMeshRenderer", &Self::m_uiSnowboardMeshRenderer)
            .Field("baseMaterial", &Self::baseMaterial)
            .Field("lightProbeOriginOverride", &Self::lightProbeOriginOverride)
            .NonSerialized("m_currentBoardID", &Self::m_currentBoardID)
            .Build();
    return info;
}

SnowboardBoardDresser::SnowboardBoardDresser() = default;

// Defined here because the header only forward-declares Material, and the unique_ptr needs the
// full type to delete it.
SnowboardBoardDresser::~SnowboardBoardDresser() = default;

void SnowboardBoardDresser::OnEnable()
{
    // Enabling again keeps the existing material, so a renderer that was given its pointer earlier
    // does not lose it.
    if (!boardMaterial && baseMaterial)
    {
        // Copying keeps the board texture set later from changing the base material, which other
        // objects may share.
        boardMaterial = std::make_unique<engine::Material>(*baseMaterial.Get());
    }
}

void SnowboardBoardDresser::DressBoard(const std::string& boardID,
                                       const SnowboardCharacterDefinition* characterDefinition)
{
    if (!NeedsDressing(boardID))
    {
        return;
    }
    // Reached only when the id is due, so a repeated call with the worn id costs no lookup.
    if (const SnowboardGameDatabase* database = Database(this))
    {
        UpdateBoard(database->GetBoardDefinition(boardID), characterDefinition);
    }
}

void SnowboardBoardDresser::DressUIBoard(const std::string& boardID,
                                         const SnowboardCharacterDefinition* characterDefinition)
{
    // Null here means either that the board is already worn or that Database has logged the error,
    // so the return below needs no message.
    const SnowboardGameDatabase* database = NeedsDressing(boardID) ? Database(this) : nullptr;
    if (database == nullptr)
    {
        return;
    }
    const SnowboardBoardDefinition* boardDefinition = database->GetBoardDefinition(boardID);
    if (boardDefinition == nullptr)
    {
        engine::Log::Warning("There is no board with ID: " + boardID, this);
        return;
    }
    UpdateUIBoard(*boardDefinition, characterDefinition);
}

// Does not ask NeedsDressing: a direct call with a definition rebuilds the board even when its id
// is already worn.
void SnowboardBoardDresser::UpdateBoard(const SnowboardBoardDefinition* boardDefinition,
                                        const SnowboardCharacterDefinition* characterDefinition)
{
    if (boardDefinition == nullptr)
    {
        return;
    }
    engine::SkinnedMeshRenderer* renderer = m_snowboardMesh.Get();
    if (renderer == nullptr)
    {
        engine::Log::Error("SnowboardBoardDresser: no in-game board renderer; the board is not dressed", this);
        return;
    }
    SnowboardCharacterDresser::ApplyRendererSettings(*renderer, lightProbeOriginOverride.Get());
    renderer->sharedMesh = GetBoardMesh(*boardDefinition, m_dresserType, IsFemale(characterDefinition));
    // The dresser keeps ownership and passes a raw pointer. The material goes on before the
    // texture, because the texture is set through the renderer's current material and would
    // otherwise land on the previous one.
    renderer->SetMaterial(boardMaterial.get());
    renderer->GetMaterial()->SetMainTexture(GetBoardTexture(*boardDefinition));
    m_currentBoardID = boardDefinition->ID();
}

engine::Mesh* SnowboardBoardDresser::GetBoardMesh(const SnowboardBoardDefinition& boardDefinition,
                                                  eDresserType dresserType, bool female)
{
    // The game case and the default both leave the switch for the in-game mesh below; the sex
    // matters only there, not for the menu mesh.
    switch (dresserType)
    {
        case eDresserType::ui:
            return engine::Resources::Load<engine::Mesh>(boardDefinition.MeshPathUI());
        case eDresserType::game:
            break;
        default:
            engine::Log::Warning("INVALID DRESSER TYPE!");
            break;
    }
    return engine::Resources::Load<engine::Mesh>(boardDefinition.GetMeshPathGame(female));
}

engine::Texture* SnowboardBoardDresser::GetBoardTexture(const SnowboardBoardDefinition& boardDefinition)
{
    return engine::Resources::Load<engine::Texture>(boardDefinition.TexturePath());
}

void SnowboardBoardDresser::UpdateUIBoard(const SnowboardBoardDefinition& aBoardDefinition,
                                          const SnowboardCharacterDefinition* aCharacterDefinition)
{
    engine::MeshRenderer* renderer = m_uiSnowboardMeshRenderer.Get();
    engine::MeshFilter* filter = m_uiSnowboardMeshFilter.Get();
    if (renderer == nullptr || filter == nullptr)
    {
        engine::Log::Error("SnowboardBoardDresser: no menu board renderer or mesh filter; the board is not dressed",
                           this);
        return;
    }
    // The null anchor leaves the menu renderer's probe anchor as it is; lightProbeOriginOverride
    // is used for the in-game board only.
    SnowboardCharacterDresser::ApplyRendererSettings(*renderer, nullptr);
    filter->SetMesh(GetBoardMesh(aBoardDefinition, m_dresserType, IsFemale(aCharacterDefinition)));
    renderer->SetMaterial(boardMaterial.get());
    renderer->GetMaterial()->SetMainTexture(GetBoardTexture(aBoardDefinition));
    m_currentBoardID = aBoardDefinition.ID();
}

bool SnowboardBoardDresser::NeedsDressing(const std::string& aBoardID) const
{
    // The recorded id starts empty, so without the second test a first call with an empty id would
    // match it and be skipped. With "a" worn, "a" gives false and "b" gives true.
    return aBoardID != m_currentBoardID || aBoardID.empty();
}
