#pragma once

#include "engine/reflection/EnumInfo.h"

#include "content/SnowboardDefinition.h"

#include <string>

class SnowboardPlayerProfile;

// One board: its price and unlock kind, the boosts it adds to the rider's four stats,
// its mesh names and its measurements; its texts are keyed by a number.
class SnowboardBoardDefinition : public SnowboardDefinition
{
    ENGINE_RECORD(SnowboardBoardDefinition)

public:
    enum class eUnlockType
    {
        free = 0,
        purchased = 1,
    };

    const std::string& ID() const { return id; }
    int Order() const { return order; }
    int Price() const { return price; }
    eUnlockType UnlockType() const { return unlockType; }
    int LocalizationKeyIndex() const { return localizationKeyIndex; }
    float BoostSpeed() const { return boostSpeed; }
    float BoostOllie() const { return boostOllie; }
    float BoostSpin() const { return boostSpin; }
    float BoostBalance() const { return boostBalance; }
    const std::string& LocalyticName() const { return localyticName; }
    float BoardLength() const { return length; }
    float BoardWidth() const { return width; }
    float BoardWeight() const { return weight; }
    bool IsStockItem() const { return isStockItem; }

    std::string NameKey() const;
    std::string Name() const;
    std::string DescriptionKey() const;
    // The description with the length, width and weight in the profile's units.
    std::string Description(const SnowboardPlayerProfile& aProfile) const;
    std::string HowToUnlockKey() const;
    std::string HowToUnlock() const;
    std::string MeshPathUI() const;
    std::string GetMeshPathGame(bool aFemale) const;
    std::string TexturePath() const;

    // Reads the main player's saved profile; computed afresh at every call.
    bool IsUnlocked() const;

    std::string id = "DB_BOARD_";
    int order = 0;
    int price = 0;
    eUnlockType unlockType = eUnlockType::free;
    int localizationKeyIndex = 0;
    float boostSpeed = 0.0f;
    float boostOllie = 0.0f;
    float boostSpin = 0.0f;
    float boostBalance = 0.0f;
    std::string boardMeshNameUI = "snowboard_ui_regular";
    std::string maleBoardMeshNameGame = "snowboard_rigged";
    std::string femaleBoardMeshNameGame = "snowboard_rigged";
    std::string localyticName;
    // Centimetres, centimetres, kilograms.
    float length = 0.0f;
    float width = 0.0f;
    float weight = 0.0f;
    bool isStockItem = false;

private:
    std::string KeyWithIndex(std::string_view aSuffix) const;
};

ENGINE_ENUM(SnowboardBoardDefinition::eUnlockType, "SnowboardBoardDefinition+eUnlockType", free, purchased)
