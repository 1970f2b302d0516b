/*
 * Describes a rider as reflected content data with public fields, read-only accessors over them,
 * and a few computed answers. Loaded values go into the fields; callers use the accessors, which
 * return strings and lists by reference into the record, so those references live only as long as
 * the record does. The unlock questions combine this fixed data with the player's saved progress.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"

#include "content/SnowboardDefinition.h"
#include "content/SnowboardOutfitDefinition.h"

#include <string>
#include <string_view>
#include <vector>

// One rider: how it is unlocked and what it costs, its texts, its outfits and its four
// riding stats (each a starting value and a ceiling for bought upgrades, 0 to 1).
class SnowboardCharacterDefinition : public SnowboardDefinition
{
    ENGINE_RECORD(SnowboardCharacterDefinition)

public:
    enum class eUnlockType
    {
        // Also the field's default, so a rider whose data leaves unlockType out is open from the
        // start.
        free = 0,
        purchased = 1,
        // Depends on the other riders, so it can change without anything being stored for this
        // one.
        all_others_unlocked = 2,
    };

    // Unlocking this global achievement also unlocks the all-others rider.
    static constexpr std::string_view UNLOCK_ALL_CHARACTER_ACHIEVEMENT_NAME = "Achievement_Global_04_UnlockCharacters";
    // Outfit indexes 0 to this minus one can be unlocked.
    static constexpr int UNLOCKABLE_OUTFIT_COUNT = 5;

    const std::string& ID() const { return id; }
    int Order() const { return order; }
    eUnlockType UnlockType() const { return unlockType; }
    int Price() const { return price; }
    const std::string& NameKey() const { return nameKey; }
    const std::string& DescriptionKey() const { return descriptionKey; }
    const std::string& TemplateName() const { return templateName; }
    bool IsFemale() const { return female; }
    const std::vector<SnowboardOutfitDefinition>& Outfits() const { return outfits; }
    float DefaultSpeed() const { return defaultSpeed; }
    float MaxSpeed() const { return maxSpeed; }
    float DefaultSpin() const { return defaultSpin; }
    float MaxSpin() const { return maxSpin; }
    float DefaultOllie() const { return defaultOllie; }
    float MaxOllie() const { return maxOllie; }
    float DefaultBalance() const { return defaultBalance; }
    float MaxBalance() const { return maxBalance; }
    float UpgradeCostPercentage() const { return upgradeCostPercentage; }
    const std::string& MeshName() const { return meshName; }
    const std::vector<std::string>& UIAnimations() const { return uiAnimation; }
    const std::string& LocalyticName() const { return localyticName; }
    const std::string& LeaderboardLocalizationKey() const { return leaderboardLocalizationKey; }
    bool IsStockItem() const { return isStockItem; }

    std::string LocalizedName() const;
    // Folder plus mesh name, without a file extension; the default name gives
    // "Meshes/Characters/character_rig".
    std::string MeshPath() const;

    // Read the main player's saved profile; computed afresh at every call.
    bool IsUnlocked() const;
    // Index 0 is true even without a profile; a negative index, or 5 and above, logs a warning and
    // gives false.
    bool IsOutfitUnlocked(int outfitIndex) const;

    // Only the common prefix of rider ids; the data has to supply the full id, because progress is
    // looked up by it.
    std::string id = "DB_CHARACTER_";
    int order = 0;
    eUnlockType unlockType = eUnlockType::free;
    int price = 0;
    std::string nameKey;
    std::string descriptionKey;
    std::string templateName;
    bool female = false;
    std::vector<SnowboardOutfitDefinition> outfits;
    float defaultSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float defaultSpin = 0.0f;
    float maxSpin = 0.0f;
    float defaultOllie = 0.0f;
    float maxOllie = 0.0f;
    float defaultBalance = 0.0f;
    float maxBalance = 0.0f;
    float upgradeCostPercentage = 0.0f;
    std::string meshName = "character_rig";
    std::vector<std::string> uiAnimation;
    std::string localyticName;
    std::string leaderboardLocalizationKey;
    bool isStockItem = false;

private:
    // Called from IsUnlocked and calls it in turn on the other riders; it leaves out riders of
    // this same unlock type to keep that from looping.
    bool AreAllOthersUnlocked() const;
};

ENGINE_ENUM(SnowboardCharacterDefinition::eUnlockType, "SnowboardCharacterDefinition+eUnlockType", free, purchased,
            all_others_unlocked)
