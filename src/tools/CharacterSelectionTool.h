#pragma once

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "foundation/TqBaseSerializedMembers.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class SnowboardBoardDefinition;
class SnowboardCharacterDefinition;
class SnowboardController;
class SnowboardPawn;
class SnowboardPlayerInfo;

// The presets of the rider preset tool, read from Resources/CharacterSelectionPresets.json:
// the twelve rider presets' names (three stages per rider: base, half upgraded, upgraded),
// the rider list position of each of the four riders, and the board list position of each
// of the seven board presets.
class CharacterSelectionPresets : public TqBaseSerializedMembers<CharacterSelectionPresets>
{
    ENGINE_CLASS(CharacterSelectionPresets)

public:
    std::vector<std::string> characterPresetNames;
    std::vector<int> characterPositions;
    std::vector<int> boardPositions;
};

// A development tool for a test scene holding a rider: it dresses and sets up that rider
// with one of twelve rider presets and one of seven board presets, so a rider can be seen
// and tried at three upgrade stages. It writes the choices into the rider's player info,
// and so into a saved profile: it must not stay in a finished scene.
class CharacterSelectionTool : public engine::Component
{
    ENGINE_CLASS(CharacterSelectionTool)

public:
    // Value v is rider v / 3 at stage v % 3.
    enum class CharacterPresets : std::int32_t
    {
        Rider1Base = 0,
        Rider1HalfUpgraded = 1,
        Rider1Upgraded = 2,
        Rider2Base = 3,
        Rider2HalfUpgraded = 4,
        Rider2Upgraded = 5,
        Rider3Base = 6,
        Rider3HalfUpgraded = 7,
        Rider3Upgraded = 8,
        Rider4Base = 9,
        Rider4HalfUpgraded = 10,
        Rider4Upgraded = 11,
    };
    enum class BoardPresets : std::int32_t
    {
        Flow = 0,
        Shredder = 1,
        Anarchy = 2,
        Displaced = 3,
        ExtremeRide = 4,
        AshesToAshes = 5,
        Quillon = 6,
    };
    static constexpr int CHARACTER_PRESET_COUNT = 12;
    static constexpr int BOARD_PRESET_COUNT = 7;

    // Warns that the tool is active, fills the preset maps and sets the rider up as soon
    // as it is possessed.
    void Start() override;

    void PopulateDefinitionLists();
    void SetupSelectedPlayer();
    // The preset's name: the key of Characters.
    static std::string CharacterPresetName(CharacterPresets aPreset);

    std::map<std::string, const SnowboardCharacterDefinition*> Characters;
    std::map<std::string, const SnowboardBoardDefinition*> Boards;
    CharacterPresets SelectedCharacter = CharacterPresets::Rider1Base;
    BoardPresets SelectedBoard = BoardPresets::Flow;
    SnowboardPlayerInfo* EditorPlayerInfo = nullptr;
    // Set in the scene; without one, the first rider that is possessed.
    engine::Ref<SnowboardPawn> EditorPawn;
    engine::Ref<SnowboardController> EditorController;
    // The bone map the rider's animator had before the tool cleared it.
    std::vector<engine::AnimatorBoneMapping> StoredAvatar;

private:
    // The scene's rider, else the first rider found; either only once it is possessed.
    SnowboardPawn* PossessedPawn();
    engine::Routine SetupOncePossessed();
};

ENGINE_ENUM(CharacterSelectionTool::CharacterPresets, "CharacterSelectionTool+CharacterPresets", Rider1Base,
            Rider1HalfUpgraded, Rider1Upgraded, Rider2Base, Rider2HalfUpgraded, Rider2Upgraded, Rider3Base,
            Rider3HalfUpgraded, Rider3Upgraded, Rider4Base, Rider4HalfUpgraded, Rider4Upgraded)
ENGINE_ENUM(CharacterSelectionTool::BoardPresets, "CharacterSelectionTool+BoardPresets", Flow, Shredder, Anarchy,
            Displaced, ExtremeRide, AshesToAshes, Quillon)
