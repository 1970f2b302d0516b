#pragma once

#include "engine/reflection/EnumInfo.h"

#include "framework/TqAchievement.h"

#include <optional>
#include <string>
#include <vector>

class SnowboardPlayerProfile;

// A career achievement on the tracks of a mode, the riders, the boards or the outfits unlocked.
class SnowboardAchievementUnlockProgress : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementUnlockProgress)

public:
    enum class ProgressType
    {
        Bigair = 0,
        Halfpipe = 1,
        Freestyle = 2,
        Characters = 3,
        Boards = 4,
        OutfitsPerCharacter = 5,
        Boardercross = 6,
    };
    // The outfit progress counts five outfits a rider.
    static constexpr int OUTFITS_PER_RIDER = 5;

    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    // The text of the outfit progress from each rider's unlocked outfits, for a cap.
    static std::string OutfitProgress(const std::vector<int>& aCounts, int aCap);

    SnowboardPlayerProfile* profile = nullptr;
    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    ProgressType progressType = ProgressType::Bigair;
    int cap = 0;
    bool didAchievementCheck = false;

private:
    std::string Tag() const;
    std::optional<double> Counter(const SnowboardPlayerProfile& aProfile) const;
};

ENGINE_ENUM(SnowboardAchievementUnlockProgress::ProgressType, "SnowboardAchievementUnlockProgress+ProgressType", Bigair,
            Halfpipe, Freestyle, Characters, Boards, OutfitsPerCharacter, Boardercross)
