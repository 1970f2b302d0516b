/*
 * Answers the questions the game asks about one rider: its display name, its mesh path, and
 * whether the rider or one of its outfits is open to the player. The record itself holds only
 * content data; what the player owns is looked up in the main player's profile by the rider's id.
 * The rule for the all-others rider goes further and walks the whole content database, asking each
 * remaining rider the same question.
 */
#include "content/SnowboardCharacterDefinition.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"

namespace
{
// Ends with a slash because MeshPath appends the mesh name directly.
constexpr std::string_view MESH_FOLDER = "Meshes/Characters/";
} // namespace

// The description is built once, at the first call, and shared afterwards. The field names are
// plain text, separate from the C++ members, so renaming a member does not rename its field.
const engine::ClassInfo& SnowboardCharacterDefinition::StaticClass()
{
    using C = SnowboardCharacterDefinition;
    static const engine::ClassInfo info = engine::ClassBuilder<C, SnowboardDefinition>("SnowboardCharacterDefinition")
                                              .Field("id", &C::id)
                                              .Field("order", &C::order)
                                              .Field("unlockType", &C::unlockType)
                                              .Field("price", &C::price)
                                              .Field("nameKey", &C::nameKey)
                                              .Field("descriptionKey", &C::descriptionKey)
                                              .Field("templateName", &C::templateName)
                                              .Field("female", &C::female)
                                              .Field("outfits", &C::outfits)
                                              .Field("defaultSpeed", &C::defaultSpeed)
                                              .Field("maxSpeed", &C::maxSpeed)
                                              .Field("defaultSpin", &C::defaultSpin)
                                              .Field("maxSpin", &C::maxSpin)
                                              .Field("defaultOllie", &C::defaultOllie)
                                              .Field("maxOllie", &C::maxOllie)
                                              .Field("defaultBalance", &C::defaultBalance)
                                              .Field("maxBalance", &C::maxBalance)
                                              .Field("upgradeCostPercentage", &C::upgradeCostPercentage)
                                              .Field("meshName", &C::meshName)
                                              .Field("uiAnimation", &C::uiAnimation)
                                              .Field("localyticName", &C::localyticName)
                                              .Field("leaderboardLocalizationKey", &C::leaderboardLocalizationKey)
                                              .Field("isStockItem", &C::isStockItem)
                                              .Build();
    return info;
}

std::string SnowboardCharacterDefinition::LocalizedName() const
{
    return engine::Localization::Instance().Get(nameKey);
}

std::string SnowboardCharacterDefinition::MeshPath() const
{
    return std::string(MESH_FOLDER) + meshName;
}

bool SnowboardCharacterDefinition::IsUnlocked() const
{
    SnowboardPlayerProfile* profile = MainPlayerProfile();
    // There is no default label: a number outside the enumeration falls through to the error below
    // and counts as locked.
    switch (unlockType)
    {
        case eUnlockType::free:
            return true;
        case eUnlockType::purchased:
            return profile != nullptr && profile->GetCharacterProgress(id).isPurchased;
        // The achievement is tested first, so the walk over all riders runs only when it is not
        // unlocked. Without a profile the walk still runs, and free riders still count in it.
        case eUnlockType::all_others_unlocked:
            return (profile != nullptr && profile->GetIsAchievementUnlocked(UNLOCK_ALL_CHARACTER_ACHIEVEMENT_NAME)) ||
                   AreAllOthersUnlocked();
    }
    engine::Log::Error("Unknown unlock type!");
    return false;
}

bool SnowboardCharacterDefinition::IsOutfitUnlocked(int outfitIndex) const
{
    // The first outfit needs no flag, so it is answered before the profile is looked up and stays
    // available without one.
    if (outfitIndex == 0)
    {
        return true;
    }
    if (outfitIndex < 0 || outfitIndex >= UNLOCKABLE_OUTFIT_COUNT)
    {
        engine::Log::Warning("INVALID OUTFIT ID FOR THIS CHARACTER!");
        return false;
    }
    SnowboardPlayerProfile* profile = MainPlayerProfile();
    if (profile == nullptr)
    {
        return false;
    }
    const SnowboardCharacterProgress& progress = profile->GetCharacterProgress(id);
    // The flags start at the second outfit, hence the shift by one: outfitIndex 1 reads
    // isSecondOutfitPurchased at position 0, and outfitIndex 4 reads isFifthOutfitPurchased at
    // position 3.
    const bool flags[UNLOCKABLE_OUTFIT_COUNT - 1] = {progress.isSecondOutfitPurchased, progress.isThirdOutfitPurchased,
                                                     progress.isFourthOutfitPurchased, progress.isFifthOutfitPurchased};
    return flags[outfitIndex - 1];
}

bool SnowboardCharacterDefinition::AreAllOthersUnlocked() const
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        return false;
    }
    int unlockedOthers = 0;
    for (const SnowboardCharacterDefinition& rider : database->CharacterDefinitions)
    {
        // Riders of the all-others type are skipped before IsUnlocked is called on them. Without
        // that test this rider would ask itself again and the recursion would not end.
        if (rider.unlockType != eUnlockType::all_others_unlocked && rider.IsUnlocked())
        {
            ++unlockedOthers;
        }
    }
    // Only riders of other types have to be unlocked: with nine riders, one of them of the
    // all-others type, eight are needed. If no other riders exist, zero of zero counts as
    // complete.
    const int others = static_cast<int>(database->CharacterDefinitions.size()) -
                       database->GetCharacterUnlockTypeCount(eUnlockType::all_others_unlocked);
    return unlockedOthers >= others;
}
