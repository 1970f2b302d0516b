#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "content/eStanceType.h"
#include "framework/TqPlayerInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class SnowboardPlayerProfile;

// Rider modifiers a player can switch on; each is one bit of the player's mask.
enum class eModifiers : std::int32_t
{
    BigHead = 0,
};

ENGINE_ENUM(eModifiers, "eModifiers", BigHead)

// The game's player: the framework's identity plus the rider choice (stance, rider,
// board, outfit, the four combined stats) and the rider modifiers. With a saved profile
// the choices are read from the profile, and the fields keep the last values read;
// without one the fields are the only store. Modifiers last as long as the player info.
class SnowboardPlayerInfo : public Tq_GameplayFramework::TqPlayerInfo
{
    ENGINE_CLASS(SnowboardPlayerInfo)

public:
    SnowboardPlayerInfo() = default;
    // Takes the name and the rider choice from a game profile.
    SnowboardPlayerInfo(std::string_view aPlayername, bool aIsAI, bool aIsRemote, bool aIsReplay,
                        std::unique_ptr<Tq_GameplayFramework::TqPlayerProfile> aProfile = nullptr);

    // The saved profile when it is the game's profile.
    SnowboardPlayerProfile* GetSnowboardProfile() const;

    eStanceType CurrentStance();
    std::string CurrentCharacter();
    std::string CurrentBoard();
    int CurrentOutfit();
    float CurrentSpeedStat();
    float CurrentBalanceStat();
    float CurrentJumpStat();
    float CurrentSpinStat();

    // Also renames the saved profile.
    void SetName(const std::string& aName) override;

    // The menus' choices: kept here and, with a saved profile, written to it at once.
    void SetCurrentCharacter(const std::string& aId);
    void SetCurrentBoard(const std::string& aId);
    void SetCurrentStance(eStanceType aStance);
    // The outfit and the stat upgrades of a rider; that rider becomes the current one.
    void SetCurrentOutfit(const std::string& aCharacterID, int aIndex);
    void SetCurrentSpeedStat(const std::string& aCharacterID, float aValue);
    void SetCurrentJumpStat(const std::string& aCharacterID, float aValue);
    void SetCurrentBalanceStat(const std::string& aCharacterID, float aValue);
    void SetCurrentSpinStat(const std::string& aCharacterID, float aValue);

    bool IsModifierActive(eModifiers nModifier) const;
    void SetModifierActive(eModifiers nModifier, bool bIsActive);

private:
    void CopyFromProfile();
    // The profile with the rider made current, or null without a profile.
    SnowboardPlayerProfile* ProfileForRider(const std::string& aCharacterID);

    std::int32_t modifierBits = 0;
    eStanceType currentStance = eStanceType::Regular;
    float currentSpeedStat = 0.0f;
    float currentBalanceStat = 0.0f;
    float currentJumpStat = 0.0f;
    float currentSpinStat = 0.0f;
    std::string currentCharacter;
    std::string currentBoard;
    std::int32_t currentOutfit = 0;
};
