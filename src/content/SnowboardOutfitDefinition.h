#pragma once

#include "content/SnowboardDefinition.h"

#include <string>

// One outfit of a rider: its id (which also names its texture), price in experience and
// the key its texts are formed from.
class SnowboardOutfitDefinition : public SnowboardDefinition
{
    ENGINE_RECORD(SnowboardOutfitDefinition)

public:
    const std::string& ID() const { return id; }
    int Price() const { return price; }
    const std::string& LocalizationKey() const { return localizationKey; }
    bool IsDefaultUnlocked() const { return isDefaultUnlocked; }
    const std::string& LocalyticName() const { return localyticName; }
    bool IsStockItem() const { return isStockItem; }

    std::string Name() const;
    std::string Description() const;
    std::string Color() const;
    std::string TexturePath() const;

    std::string id = "DB_OUTFIT_";
    int price = 0;
    std::string localizationKey;
    // Comes with the rider, so it does not count toward completion.
    bool isDefaultUnlocked = false;
    std::string localyticName;
    bool isStockItem = false;
};
