/*
 * Measures an achievement by the completed sessions of the kind held in progressType. Sessions
 * maps that kind to one of the profile's counters; Counter converts the result for the unlock
 * step, and the progress string sets it against the cap. Tag picks its text in a parallel switch,
 * so a new kind needs a case in both.
 */
#include "rules/SnowboardAchievementCompletionProgress.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardPlayerProfile.h"
#include "rules/SnowboardAchievementReport.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementCompletionProgress);

const engine::ClassInfo& SnowboardAchievementCompletionProgress::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementCompletionProgress, TqAchievement>(
            "SnowboardAchievementCompletionProgress")
            .Field("cap", &SnowboardAchievementCompletionProgress::cap)
            .Field("gameCenterID", &SnowboardAchievementCompletionProgress::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementCompletionProgress::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementCompletionProgress::gameCircleID)
            .Field("progressType", &SnowboardAchievementCompletionProgress::progressType)
            .NonSerialized("didAchievementCheck", &SnowboardAchievementCompletionProgress::didAchievementCheck)
            .Build();
    return info;
}

void SnowboardAchievementCompletionProgress::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
}

bool SnowboardAchievementCompletionProgress::IsUnlocked(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // The counter is empty for a profile of another type and for a progressType outside the listed
    // kinds. It is passed on as empty, not turned into a zero count.
    return SnowboardAchievementReport::CareerTotalStep(*this, aProfile, didAchievementCheck, googlePlayID,
                                                       player ? Counter(*player) : std::optional<double>(), cap, Tag());
}

std::optional<int> SnowboardAchievementCompletionProgress::Sessions(const SnowboardPlayerProfile& aProfile) const
{
    // There is no default case, so a compiler can warn about an enumerator left out. A value
    // outside the enum drops through to the nullopt below.
    switch (progressType)
    {
        case CompletionType::Bigair:
            return aProfile.CompletedBigairSessions();
        case CompletionType::Halfpipe:
            return aProfile.CompletedHalfpipeSessions();
        case CompletionType::Freestyle:
            return aProfile.CompletedFreestyleSessions();
        case CompletionType::Multiplayer:
            return aProfile.CompletedMultiplayerSessions();
        case CompletionType::Boardercross:
            return aProfile.CompletedBoardercrossSessions();
    }
    return std::nullopt;
}

std::optional<double> SnowboardAchievementCompletionProgress::Counter(const SnowboardPlayerProfile& aProfile) const
{
    const std::optional<int> sessions = Sessions(aProfile);
    // Keeps the empty state while converting; dereferencing without the test would be undefined
    // for an unknown kind.
    return sessions ? std::optional<double>(*sessions) : std::nullopt;
}

// Halfpipe with a cap of 10 gives CompletedHalfpipeSessions_10. The texts are written out because
// they do not all match the enumerators: Bigair is spelt BigAir here. For an unknown kind the
// prefix stays empty and the cap stands alone.
std::string SnowboardAchievementCompletionProgress::Tag() const
{
    const char* prefix = "";
    switch (progressType)
    {
        case CompletionType::Bigair:
            prefix = "CompletedBigAirSessions_";
            break;
        case CompletionType::Halfpipe:
            prefix = "CompletedHalfpipeSessions_";
            break;
        case CompletionType::Freestyle:
            prefix = "CompletedFreestyleSessions_";
            break;
        case CompletionType::Multiplayer:
            prefix = "CompletedMultiplayerSessions_";
            break;
        case CompletionType::Boardercross:
            prefix = "CompletedBoardercrossSessions_";
            break;
    }
    return prefix + std::to_string(cap);
}

std::string SnowboardAchievementCompletionProgress::GetAchievementProgressString(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    const std::optional<int> sessions = player ? Sessions(*player) : std::nullopt;
    // Without a count the text is empty, so a missing value is not shown as a fraction starting at
    // zero.
    return sessions ? SnowboardAchievementReport::Fraction(*sessions, cap) : std::string();
}
