/*
 * Declares an achievement that compares the completed sessions of one chosen kind with a cap. The
 * public calls receive the profile to measure, and the private helpers turn it into the counter
 * and tag that IsUnlocked passes on.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"

#include "framework/TqAchievement.h"

#include <optional>
#include <string>
#include <vector>

class SnowboardPlayerProfile;

// A career achievement on the completed runs of one kind.
class SnowboardAchievementCompletionProgress : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementCompletionProgress)

public:
    // Explicit numbers keep each value fixed if the list is reordered. A new kind must also be
    // added to the ENGINE_ENUM list below.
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
    // Set by SetOwnerAfterInstantiation, and null when the owner is of another type; not
    // registered as a reflected field.
    SnowboardPlayerProfile* profile = nullptr;
    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    CompletionType progressType = CompletionType::Bigair;
    bool didAchievementCheck = false;

private:
    std::string Tag() const;
    std::optional<double> Counter(const SnowboardPlayerProfile& aProfile) const;
    std::optional<int> Sessions(const SnowboardPlayerProfile& aProfile) const;
};

ENGINE_ENUM(SnowboardAchievementCompletionProgress::CompletionType,
            "SnowboardAchievementCompletionProgress+CompletionType", Bigair, Halfpipe, Freestyle, Multiplayer,
            Boardercross)
