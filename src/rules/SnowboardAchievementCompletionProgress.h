#pragma once

#include "engine/reflection/EnumInfo.h"

#include "framework/TqAchievement.h"

#include <string>

// A global achievement on the completed runs of one kind. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardAchievementCompletionProgress : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementCompletionProgress)

public:
    enum class CompletionType
    {
        Bigair = 0,
        Halfpipe = 1,
        Freestyle = 2,
        Multiplayer = 3,
        Boardercross = 4,
    };

    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int cap = 0;
    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    CompletionType progressType = CompletionType::Bigair;
};

ENGINE_ENUM(SnowboardAchievementCompletionProgress::CompletionType,
            "SnowboardAchievementCompletionProgress+CompletionType", Bigair, Halfpipe, Freestyle, Multiplayer,
            Boardercross)
