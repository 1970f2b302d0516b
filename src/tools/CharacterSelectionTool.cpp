/*
 * Applies a chosen rider and board preset to a possessed rider in a test scene. Start fills two
 * maps from preset name to content definition, then a coroutine waits for a possessed pawn and
 * hands it to SetupSelectedPlayer. That method looks both choices up, writes them into the player
 * info, runs the pawn's possession again and clears the animator's bone map. The maps must be
 * filled before the setup runs, since an absent entry makes it give up and leave the rider
 * unchanged.
 */
#include "tools/CharacterSelectionTool.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardBoardDefinition.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerInfo.h"
#include "rider/SnowboardCharacterDresser.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"

#include <algorithm>
#include <optional>

ENGINE_REGISTER_CLASS(CharacterSelectionPresets);
ENGINE_REGISTER_CLASS(CharacterSelectionTool);

namespace
{

constexpr int STAGES_PER_RIDER = 3;
constexpr int HALF_UPGRADED_STAGE = 1;
constexpr int UPGRADED_STAGE = 2;
// Outfits are positions counted from 0, so 2 asks for the third outfit and 4 for the fifth.
constexpr int HALF_UPGRADED_OUTFIT = 2;
constexpr int UPGRADED_OUTFIT = 4;
constexpr float HALF_UPGRADE_SHARE = 0.25f;

// What an upgrade stage sets: an outfit position, and the fraction of the rider's maximum given to
// each of the four stats.
struct Stage
{
    int outfit;
    float statShare;
};

// The outfit and stat share of a stage; the base stage changes neither.
std::optional<Stage> StageOf(CharacterSelectionTool::CharacterPresets aPreset)
{
    // The remainder picks the stage. Value 4 gives 1, so outfit 2 and a quarter of the stats;
    // value 5 gives 2, so outfit 4 and full stats; value 3 gives 0 and no stage.
    switch (static_cast<int>(aPreset) % STAGES_PER_RIDER)
    {
        case HALF_UPGRADED_STAGE:
            return Stage{HALF_UPGRADED_OUTFIT, HALF_UPGRADE_SHARE};
        case UPGRADED_STAGE:
            return Stage{UPGRADED_OUTFIT, 1.0f};
        default:
            return std::nullopt;
    }
}

// The outfit asked for, or the rider's last one when it has fewer.
int OutfitFor(const SnowboardCharacterDefinition& aRider, int aOutfit)
{
    const int last = static_cast<int>(aRider.Outfits().size()) - 1;
    // With three outfits the last position is 2, so a request for 4 becomes 2. With none, last is
    // -1 and is raised to 0, because std::clamp needs an upper bound no lower than the lower one.
    return std::clamp(aOutfit, 0, std::max(last, 0));
}

} // namespace

const engine::ClassInfo& CharacterSelectionPresets::StaticClass()
{
    using Self = CharacterSelectionPresets;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, TqBaseSerializedMembers<Self>>("CharacterSelectionPresets")
            .Field("characterPresetNames", &Self::characterPresetNames)
            .Field("characterPositions", &Self::characterPositions)
            .Field("boardPositions", &Self::boardPositions)
            .Build();
    return info;
}

const engine::ClassInfo& CharacterSelectionTool::StaticClass()
{
    using Self = CharacterSelectionTool;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, engine::Component>("CharacterSelectionTool")
                                              .Field("SelectedCharacter", &Self::SelectedCharacter)
                                              .Field("SelectedBoard", &Self::SelectedBoard)
                                              .Field("EditorPawn", &Self::EditorPawn)
                                              .Build();
    return info;
}

void CharacterSelectionTool::Start()
{
    engine::Log::Warning("Character testing tool currently active, please remove with final scene commit!");
    PopulateDefinitionLists();
    StartCoroutine(SetupOncePossessed());
}

// Serves both to fill Characters and to search it, so the keys agree. A preset without a
// configured name falls back to its enum name.
std::string CharacterSelectionTool::CharacterPresetName(CharacterPresets aPreset)
{
    const CharacterSelectionPresets* presets = CharacterSelectionPresets::Instance();
    const auto index = static_cast<std::size_t>(aPreset);
    if (presets && index < presets->characterPresetNames.size())
    {
        return presets->characterPresetNames[index];
    }
    return engine::EnumName(aPreset);
}

void CharacterSelectionTool::PopulateDefinitionLists()
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const CharacterSelectionPresets* presets = CharacterSelectionPresets::Instance();
    if (!database || !presets)
    {
        engine::Log::Error("CharacterSelectionTool: no content database or no presets; no presets to choose from");
        return;
    }
    // Bound by reference, as are the boards below: the maps keep pointers to these elements, which
    // would dangle if the lists were copied here, or if the database's lists were later resized.
    const std::vector<SnowboardCharacterDefinition>& riders = database->CharacterDefinitions;
    for (int value = 0; value < CHARACTER_PRESET_COUNT; ++value)
    {
        const auto preset = static_cast<CharacterPresets>(value);
        // Three consecutive presets share a rider: values 6, 7 and 8 all give group 2, the third
        // entry of characterPositions. A missing entry becomes -1 and is rejected by the range
        // check below.
        const auto group = static_cast<std::size_t>(value / STAGES_PER_RIDER);
        const int position = group < presets->characterPositions.size() ? presets->characterPositions[group] : -1;
        if (position < 0 || position >= static_cast<int>(riders.size()))
        {
            engine::Log::Error("CharacterSelectionTool: the rider list has no position " + std::to_string(position) +
                               "; the preset " + CharacterPresetName(preset) + " is left out");
            continue;
        }
        Characters[CharacterPresetName(preset)] = &riders[static_cast<std::size_t>(position)];
    }
    const std::vector<SnowboardBoardDefinition>& boards = database->BoardDefinitions;
    // The test for an empty list protects the clamp and the indexing below, which need at least
    // one board.
    for (int value = 0; value < BOARD_PRESET_COUNT && !boards.empty(); ++value)
    {
        const auto index = static_cast<std::size_t>(value);
        const int asked = index < presets->boardPositions.size() ? presets->boardPositions[index] : 0;
        // Boards are more lenient than riders: a missing position means the first board, and one
        // out of range moves to the nearest end. With ten boards, 12 becomes 9 and -2 becomes 0.
        const int position = std::clamp(asked, 0, static_cast<int>(boards.size()) - 1);
        Boards[engine::EnumName(static_cast<BoardPresets>(value))] = &boards[static_cast<std::size_t>(position)];
    }
}

void CharacterSelectionTool::SetupSelectedPlayer()
{
    SnowboardPawn* pawn = EditorPawn.Get();
    Tq_GameplayFramework::TqController* controller = pawn ? pawn->Controller() : nullptr;
    // Without a controller, or with a player info of another type, this is null and the check
    // below stops the setup before anything is written.
    EditorPlayerInfo = controller ? dynamic_cast<SnowboardPlayerInfo*>(controller->PlayerInfo()) : nullptr;
    EditorController = dynamic_cast<SnowboardController*>(controller);
    const auto rider = Characters.find(CharacterPresetName(SelectedCharacter));
    const auto board = Boards.find(engine::EnumName(SelectedBoard));
    if (!pawn || !EditorPlayerInfo || rider == Characters.end() || board == Boards.end())
    {
        engine::Log::Error("CharacterSelectionTool: no possessed rider with a player info, or no such preset; "
                           "the rider is left as it is");
        return;
    }
    const SnowboardCharacterDefinition& definition = *rider->second;
    const std::string& id = definition.ID();
    // For a base stage this block is skipped, so the outfit and stats already in the player info
    // for that rider stay, including those from an earlier upgraded preset.
    if (const std::optional<Stage> stage = StageOf(SelectedCharacter))
    {
        EditorPlayerInfo->SetCurrentOutfit(id, OutfitFor(definition, stage->outfit));
        // At half upgrade, a maximum balance of 80 gives 20.
        EditorPlayerInfo->SetCurrentBalanceStat(id, stage->statShare * definition.MaxBalance());
        EditorPlayerInfo->SetCurrentSpeedStat(id, stage->statShare * definition.MaxSpeed());
        EditorPlayerInfo->SetCurrentJumpStat(id, stage->statShare * definition.MaxOllie());
        EditorPlayerInfo->SetCurrentSpinStat(id, stage->statShare * definition.MaxSpin());
    }
    EditorPlayerInfo->SetCurrentCharacter(id);
    EditorPlayerInfo->SetCurrentBoard(board->second->ID());
    // Possession is run again only after the rider and board are set, so that it works with the
    // new choice.
    pawn->OnPosess(EditorController.Get());
    const SnowboardCharacterDresser* dresser = pawn->CharacterDresser();
    const engine::Transform* container = dresser ? dresser->characterMeshContainer.Get() : nullptr;
    if (engine::Animator* animator = container ? container->GetSceneObject().GetComponent<engine::Animator>() : nullptr)
    {
        // The map is saved before it is cleared; the other way round, StoredAvatar would be empty.
        // Each setup overwrites the previous copy.
        StoredAvatar = animator->boneMap;
        animator->boneMap.clear();
    }
}

SnowboardPawn* CharacterSelectionTool::PossessedPawn()
{
    SnowboardPawn* pawn = EditorPawn.Get();
    if (!pawn)
    {
        for (SnowboardPawn* found : engine::FindObjectsOfType<SnowboardPawn>())
        {
            if (found->Controller())
            {
                pawn = found;
                break;
            }
        }
    }
    // A pawn set in the scene is never replaced by another: while it has no controller the result
    // is null, even if a different rider is already possessed.
    return pawn && pawn->Controller() ? pawn : nullptr;
}

engine::Routine CharacterSelectionTool::SetupOncePossessed()
{
    // The condition may hold on the first test or much later; if no rider is ever possessed, the
    // setup never runs.
    co_await engine::WaitUntil{[this] { return PossessedPawn() != nullptr; }};
    // Stored first because SetupSelectedPlayer takes its pawn from EditorPawn, which may have been
    // empty until the search found one.
    EditorPawn = PossessedPawn();
    SetupSelectedPlayer();
}
