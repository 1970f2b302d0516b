/*
 * Serves a player's rider choices and stats, going through GetSnowboardProfile on each call to
 * decide between the profile and the object's own fields. Getters refresh their field before
 * returning it, so they are not const, and CopyFromProfile calls them just for that effect.
 * Setters for a rider's outfit and upgrades pass through ProfileForRider first, because the
 * profile combines stats for its current rider only. The modifier bits stay out of this exchange:
 * they are read and written here alone.
 */
#include "content/SnowboardPlayerInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "content/SnowboardPlayerProfile.h"

#include <utility>

namespace
{

// The enum values are bit positions, not masks, so each must be unique and lie between 0 and 31.
std::int32_t ModifierFlag(eModifiers aModifier)
{
    // BigHead is 0 and gives 1 << 0 = 1; a modifier with the value 3 would give 8.
    return std::int32_t{1} << static_cast<std::int32_t>(aModifier);
}

} // namespace

ENGINE_REGISTER_CLASS(SnowboardPlayerInfo);

const engine::ClassInfo& SnowboardPlayerInfo::StaticClass()
{
    using Info = SnowboardPlayerInfo;
    // Built on the first call and shared by all later ones, so the reference returned stays valid.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Info, Tq_GameplayFramework::TqPlayerInfo>("SnowboardPlayerInfo")
            .Field("modifierBits", &Info::modifierBits, engine::Visibility::Private)
            .Field("currentStance", &Info::currentStance, engine::Visibility::Private)
            .Field("currentSpeedStat", &Info::currentSpeedStat, engine::Visibility::Private)
            .Field("currentBalanceStat", &Info::currentBalanceStat, engine::Visibility::Private)
            .Field("currentJumpStat", &Info::currentJumpStat, engine::Visibility::Private)
            .Field("currentSpinStat", &Info::currentSpinStat, engine::Visibility::Private)
            .Field("currentCharacter", &Info::currentCharacter, engine::Visibility::Private)
            .Field("currentBoard", &Info::currentBoard, engine::Visibility::Private)
            .Field("currentOutfit", &Info::currentOutfit, engine::Visibility::Private)
            .Build();
    return info;
}

SnowboardPlayerInfo::SnowboardPlayerInfo(std::string_view aPlayername, bool aIsAI, bool aIsRemote, bool aIsReplay,
                                         std::unique_ptr<Tq_GameplayFramework::TqPlayerProfile> aProfile)
    : TqPlayerInfo(aPlayername, aIsAI, aIsRemote, aIsReplay, std::move(aProfile))
{
    // The body runs after the base constructor has been handed the profile, so the copy can find
    // it there.
    CopyFromProfile();
}

SnowboardPlayerProfile* SnowboardPlayerInfo::GetSnowboardProfile() const
{
    // The cast gives null both when there is no saved profile and when it is of another type.
    // Callers treat the two cases alike and fall back to their fields.
    return dynamic_cast<SnowboardPlayerProfile*>(SavedProfile());
}

eStanceType SnowboardPlayerInfo::CurrentStance()
{
    if (const SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        currentStance = profile->GetCurrentStance();
    }
    return currentStance;
}

std::string SnowboardPlayerInfo::CurrentCharacter()
{
    if (const SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        currentCharacter = profile->GetCurrentCharacterID();
    }
    return currentCharacter;
}

std::string SnowboardPlayerInfo::CurrentBoard()
{
    if (const SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        currentBoard = profile->GetCurrentBoardID();
    }
    return currentBoard;
}

// The outfit belongs to the rider, not to the player, so it is looked up under the profile's
// current rider. GetCharacterProgress adds a record for a rider that has none, so even this read
// can change the profile.
int SnowboardPlayerInfo::CurrentOutfit()
{
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        currentOutfit = profile->GetCharacterProgress(profile->GetCurrentCharacterID()).outfitIndex;
    }
    return currentOutfit;
}

// The profile combines rider, upgrade and board anew on each call, so a change of any of them
// shows at the next read.
float SnowboardPlayerInfo::CurrentSpeedStat()
{
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        currentSpeedStat = profile->GetCombinedSpeed();
    }
    return currentSpeedStat;
}

float SnowboardPlayerInfo::CurrentBalanceStat()
{
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        currentBalanceStat = profile->GetCombinedBalance();
    }
    return currentBalanceStat;
}

// The jump stat is what the profile calls air.
float SnowboardPlayerInfo::CurrentJumpStat()
{
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        currentJumpStat = profile->GetCombinedAir();
    }
    return currentJumpStat;
}

float SnowboardPlayerInfo::CurrentSpinStat()
{
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        currentSpinStat = profile->GetCombinedSpin();
    }
    return currentSpinStat;
}

void SnowboardPlayerInfo::SetName(const std::string& aName)
{
    // The name is set here first, so it holds even without a profile.
    playerName = aName;
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        profile->SetPlayerName(aName);
    }
}

void SnowboardPlayerInfo::SetCurrentCharacter(const std::string& aId)
{
    currentCharacter = aId;
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        profile->SetCurrentCharacterID(aId);
    }
}

void SnowboardPlayerInfo::SetCurrentBoard(const std::string& aId)
{
    currentBoard = aId;
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        profile->SetCurrentBoardID(aId);
    }
}

void SnowboardPlayerInfo::SetCurrentStance(eStanceType aStance)
{
    currentStance = aStance;
    if (SnowboardPlayerProfile* profile = GetSnowboardProfile())
    {
        profile->SetCurrentStance(aStance);
    }
}

SnowboardPlayerProfile* SnowboardPlayerInfo::ProfileForRider(const std::string& aCharacterID)
{
    SnowboardPlayerProfile* profile = GetSnowboardProfile();
    // An unchanged rider is not written again. Without a profile the stored rider is left alone
    // too.
    if (profile != nullptr && profile->GetCurrentCharacterID() != aCharacterID)
    {
        SetCurrentCharacter(aCharacterID);
    }
    return profile;
}

void SnowboardPlayerInfo::SetCurrentOutfit(const std::string& aCharacterID, int aIndex)
{
    // Stored before the profile is looked up, so the choice is kept in either case.
    currentOutfit = aIndex;
    if (SnowboardPlayerProfile* profile = ProfileForRider(aCharacterID))
    {
        profile->GetCharacterProgress(aCharacterID).outfitIndex = aIndex;
    }
}

// The value is only the rider's upgrade share, while the field holds the combined stat. The getter
// is therefore called afterwards to refresh the field from the profile, which works because
// ProfileForRider has already made this rider current.
void SnowboardPlayerInfo::SetCurrentSpeedStat(const std::string& aCharacterID, float aValue)
{
    if (SnowboardPlayerProfile* profile = ProfileForRider(aCharacterID))
    {
        profile->GetCharacterProgress(aCharacterID).speedUpgradeStat = aValue;
        CurrentSpeedStat();
    }
}

void SnowboardPlayerInfo::SetCurrentJumpStat(const std::string& aCharacterID, float aValue)
{
    if (SnowboardPlayerProfile* profile = ProfileForRider(aCharacterID))
    {
        profile->GetCharacterProgress(aCharacterID).jumpUpgradeStat = aValue;
        CurrentJumpStat();
        return;
    }
    // With no profile there is nothing to combine the value with, so it becomes the whole stat.
    currentJumpStat = aValue;
}

void SnowboardPlayerInfo::SetCurrentBalanceStat(const std::string& aCharacterID, float aValue)
{
    if (SnowboardPlayerProfile* profile = ProfileForRider(aCharacterID))
    {
        profile->GetCharacterProgress(aCharacterID).balanceUpgradeStat = aValue;
        CurrentBalanceStat();
    }
}

void SnowboardPlayerInfo::SetCurrentSpinStat(const std::string& aCharacterID, float aValue)
{
    if (SnowboardPlayerProfile* profile = ProfileForRider(aCharacterID))
    {
        profile->GetCharacterProgress(aCharacterID).spinUpgradeStat = aValue;
        CurrentSpinStat();
    }
}

bool SnowboardPlayerInfo::IsModifierActive(eModifiers nModifier) const
{
    return (modifierBits & ModifierFlag(nModifier)) != 0;
}

void SnowboardPlayerInfo::SetModifierActive(eModifiers nModifier, bool bIsActive)
{
    // Only the one bit changes. With a mask of 5, clearing bit 0 leaves 4, and clearing it again
    // still leaves 4.
    modifierBits = bIsActive ? (modifierBits | ModifierFlag(nModifier)) : (modifierBits & ~ModifierFlag(nModifier));
}

void SnowboardPlayerInfo::CopyFromProfile()
{
    SnowboardPlayerProfile* profile = GetSnowboardProfile();
    if (profile == nullptr)
    {
        // The name given to the constructor and the default choices stay in force.
        return;
    }
    playerName = profile->GetPlayerName();
    // The results are dropped on purpose: each getter stores what it reads. They read the profile
    // and not one another's fields, so their order is free.
    CurrentStance();
    CurrentSpeedStat();
    CurrentBalanceStat();
    CurrentJumpStat();
    CurrentSpinStat();
    CurrentCharacter();
    CurrentBoard();
    CurrentOutfit();
}
