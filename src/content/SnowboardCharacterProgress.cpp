/*
 * Describes the fields of a rider's saved progress to the reflection system and builds a fresh
 * record for a given rider id.
 */
#include "content/SnowboardCharacterProgress.h"

#include "engine/reflection/ClassBuilder.h"

#include <utility>

// Each stored field is paired with its member by hand, so a new member needs its own entry here to
// be part of the description. The static local is built at the first call and then reused.
const engine::ClassInfo& SnowboardCharacterProgress::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardCharacterProgress>("SnowboardCharacterProgress")
            .Field("characterID", &SnowboardCharacterProgress::characterID)
            .Field("outfitIndex", &SnowboardCharacterProgress::outfitIndex)
            .Field("balanceUpgradeStat", &SnowboardCharacterProgress::balanceUpgradeStat)
            .Field("speedUpgradeStat", &SnowboardCharacterProgress::speedUpgradeStat)
            .Field("spinUpgradeStat", &SnowboardCharacterProgress::spinUpgradeStat)
            .Field("jumpUpgradeStat", &SnowboardCharacterProgress::jumpUpgradeStat)
            .Field("isPurchased", &SnowboardCharacterProgress::isPurchased)
            .Field("isSecondOutfitPurchased", &SnowboardCharacterProgress::isSecondOutfitPurchased)
            .Field("isThirdOutfitPurchased", &SnowboardCharacterProgress::isThirdOutfitPurchased)
            .Field("isFourthOutfitPurchased", &SnowboardCharacterProgress::isFourthOutfitPurchased)
            .Field("isFifthOutfitPurchased", &SnowboardCharacterProgress::isFifthOutfitPurchased)
            .Build();
    return info;
}

// Sets the id alone; the member defaults give outfit 0, no upgrades and nothing purchased. The id
// is taken by value and moved, so a temporary string is not copied.
SnowboardCharacterProgress::SnowboardCharacterProgress(std::string aCharacterID)
    : characterID(std::move(aCharacterID))
{
}
