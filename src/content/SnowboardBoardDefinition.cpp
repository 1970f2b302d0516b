/*
 * Describes a board to the engine's reflection and derives from its data what the game shows and
 * loads. Text keys come from localizationKeyIndex, and resource paths from fixed folders joined
 * with a mesh name or the id. Whether the board is unlocked is not stored: IsUnlocked works it out
 * from the unlock type and, for purchased boards, the main player's profile.
 */
#include "content/SnowboardBoardDefinition.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"

namespace
{
constexpr std::string_view KEY_PREFIX = "customization_select_board";
constexpr std::string_view UI_MESH_FOLDER = "Meshes/Boards/UI/";
constexpr std::string_view GAME_MESH_FOLDER = "Meshes/Boards/Game/";
constexpr std::string_view TEXTURE_FOLDER = "Textures/Boards/";
constexpr std::string_view MEASUREMENT_FORMAT = "0.#";
} // namespace

const engine::ClassInfo& SnowboardBoardDefinition::StaticClass()
{
    using B = SnowboardBoardDefinition;
    static const engine::ClassInfo info = engine::ClassBuilder<B, SnowboardDefinition>("SnowboardBoardDefinition")
                                              .Field("id", &B::id)
                                              .Field("order", &B::order)
                                              .Field("price", &B::price)
                                              .Field("unlockType", &B::unlockType)
                                              .Field("localizationKeyIndex", &B::localizationKeyIndex)
                                              .Field("boostSpeed", &B::boostSpeed)
                                              .Field("boostOllie", &B::boostOllie)
                                              .Field("boostSpin", &B::boostSpin)
                                              .Field("boostBalance", &B::boostBalance)
                                              .Field("boardMeshNameUI", &B::boardMeshNameUI)
                                              .Field("maleBoardMeshNameGame", &B::maleBoardMeshNameGame)
                                              .Field("femaleBoardMeshNameGame", &B::femaleBoardMeshNameGame)
                                              .Field("localyticName", &B::localyticName)
                                              .Field("length", &B::length)
                                              .Field("width", &B::width)
                                              .Field("weight", &B::weight)
                                              .Field("isStockItem", &B::isStockItem)
                                              .Build();
    return info;
}

std::string SnowboardBoardDefinition::NameKey() const
{
    return KeyWithIndex("_title");
}

std::string SnowboardBoardDefinition::Name() const
{
    return engine::Localization::Instance().Get(NameKey());
}

std::string SnowboardBoardDefinition::DescriptionKey() const
{
    return KeyWithIndex("_desc");
}

std::string SnowboardBoardDefinition::Description(const SnowboardPlayerProfile& aProfile) const
{
    // Stored values are metric; the profile passed in, not the main player's, decides the units
    // shown. It is captured by reference, which holds because the lambda is used only within this
    // call.
    const auto shown = [&aProfile](float aValue, eMeasurementType aType) {
        return SnowboardGlobalInit::GetMeasurementValue(aValue, aType, aProfile, MEASUREMENT_FORMAT, true, false);
    };
    // The arguments go in as length, width, weight, and the localized descriptions depend on that
    // order.
    return engine::TextFormat::Format(
        engine::Localization::Instance().Get(DescriptionKey()), shown(length, eMeasurementType::CentimetersOrInches),
        shown(width, eMeasurementType::CentimetersOrInches), shown(weight, eMeasurementType::KilogramsOrPounds));
}

std::string SnowboardBoardDefinition::HowToUnlockKey() const
{
    return KeyWithIndex("_unlock");
}

std::string SnowboardBoardDefinition::HowToUnlock() const
{
    return engine::Localization::Instance().Get(HowToUnlockKey());
}

std::string SnowboardBoardDefinition::MeshPathUI() const
{
    return std::string(UI_MESH_FOLDER) + boardMeshNameUI;
}

std::string SnowboardBoardDefinition::GetMeshPathGame(bool aFemale) const
{
    // Both names default to the same mesh, so the flag changes the path only for boards whose data
    // sets them apart.
    return std::string(GAME_MESH_FOLDER) + (aFemale ? femaleBoardMeshNameGame : maleBoardMeshNameGame);
}

std::string SnowboardBoardDefinition::TexturePath() const
{
    // The texture has no name field of its own: id "DB_BOARD_X" gives
    // "Textures/Boards/DB_BOARD_X". The id is also what IsUnlocked looks up among purchases, so
    // changing it affects both.
    return std::string(TEXTURE_FOLDER) + id;
}

bool SnowboardBoardDefinition::IsUnlocked() const
{
    switch (unlockType)
    {
        case eUnlockType::free:
            // Needs no profile, so a free board is unlocked even when there is no main player.
            return true;
        case eUnlockType::purchased: {
            const SnowboardPlayerProfile* profile = MainPlayerProfile();
            // Without a main profile a purchased board counts as locked; the null test has to come
            // first because the lookup goes through the pointer.
            return profile != nullptr && profile->BoardIsPurchased(id);
        }
    }
    // Both enumerators return above, so this is reached only by a value outside the enum, such as
    // 2; the board then stays locked.
    engine::Log::Warning("Unknown board unlock type.");
    return false;
}

std::string SnowboardBoardDefinition::KeyWithIndex(std::string_view aSuffix) const
{
    // The number is written without padding: index 7 with "_title" gives
    // "customization_select_board7_title". Title, description and unlock text share the index, so
    // changing it moves all three.
    return std::string(KEY_PREFIX) + std::to_string(localizationKeyIndex) + std::string(aSuffix);
}
