#pragma once

#include "engine/reflection/Reflected.h"

#include <string>

// The saved progress of one rider inside the profile: the chosen outfit, the stat
// upgrades bought in the character room and the purchase flags of the rider and of its
// outfits 1 to 4 (outfit 0 comes with the rider).
class SnowboardCharacterProgress
{
    ENGINE_RECORD(SnowboardCharacterProgress)

public:
    SnowboardCharacterProgress() = default;
    explicit SnowboardCharacterProgress(std::string aCharacterID);

    std::string characterID;
    int outfitIndex = 0;
    float balanceUpgradeStat = 0.0f;
    float speedUpgradeStat = 0.0f;
    float spinUpgradeStat = 0.0f;
    float jumpUpgradeStat = 0.0f;
    bool isPurchased = false;
    bool isSecondOutfitPurchased = false;
    bool isThirdOutfitPurchased = false;
    bool isFourthOutfitPurchased = false;
    bool isFifthOutfitPurchased = false;
};
