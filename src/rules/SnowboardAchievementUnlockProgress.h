#pragma once

#include "engine/reflection/EnumInfo.h"

#include "framework/TqAchievement.h"

#include <string>

// A global achievement on unlocked tracks of a mode, riders, boards or outfits. Its parameters are set on its template;
// the unlock test reports locked until the run rules give it.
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

    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    ProgressType progressType = ProgressType::Bigair;
    int cap = 0;
};

ENGINE_ENUM(SnowboardAchievementUnlockProgress::ProgressType, "SnowboardAchievementUnlockProgress+ProgressType", Bigair,
            Halfpipe, Freestyle, Characters, Boards, OutfitsPerCharacter, Boardercross)
