/*
 * Unlocks an achievement once the profile's total of grinded metres reaches a cap, and words its
 * progress and description. Nothing here listens to tricks: the total is read from the profile
 * passed in each time someone asks, and the shared career step does the comparing, recording and
 * reporting. The description takes its units from the main player's profile instead, found through
 * the world.
 */
#include "rules/SnowboardAchievementGrindForXMetersTotal.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardAchievementReport.h"
#include "ui/Utils.h"

namespace
{
// Follows world, main player and saved profile, and gives null as soon as one of them is missing
// or the profile is of another type. Callers must have a wording that needs no profile.
const SnowboardPlayerProfile* MainProfile()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    return main ? dynamic_cast<const SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
}
} // namespace

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementGrindForXMetersTotal);

const engine::ClassInfo& SnowboardAchievementGrindForXMetersTotal::StaticClass()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The check flag is registered as NonSerialized because it is working state, not
    // a setting.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementGrindForXMetersTotal, TqAchievement>(
            "SnowboardAchievementGrindForXMetersTotal")
            .Field("gameCenterID", &SnowboardAchievementGrindForXMetersTotal::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementGrindForXMetersTotal::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementGrindForXMetersTotal::gameCircleID)
            .Field("cap", &SnowboardAchievementGrindForXMetersTotal::cap)
            .NonSerialized("didAchievementCheck", &SnowboardAchievementGrindForXMetersTotal::didAchievementCheck)
            .Build();
    return info;
}

void SnowboardAchievementGrindForXMetersTotal::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
}

bool SnowboardAchievementGrindForXMetersTotal::IsUnlocked(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // A profile of another type gives an empty counter, but the career step returns false for it
    // before looking at the counter. The cap is part of the analytics tag, so a cap of 1000 sends
    // GrindForTotalMeters_1000 and changing the cap changes the tag.
    return SnowboardAchievementReport::CareerTotalStep(*this, aProfile, didAchievementCheck, googlePlayID,
                                                       player ? Counter(*player) : std::optional<double>(), cap,
                                                       "GrindForTotalMeters_" + std::to_string(cap));
}

std::optional<double> SnowboardAchievementGrindForXMetersTotal::Counter(const SnowboardPlayerProfile& aProfile) const
{
    return static_cast<double>(aProfile.TotalMetersGrinded());
}

std::string SnowboardAchievementGrindForXMetersTotal::GetAchievementProgressString(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    const float meters = player ? player->TotalMetersGrinded() : 0.0f;
    // The cast cuts the fraction off: 250 of 1000 metres gives 25, and 999 gives 99, so 100 does
    // not show early. There is no upper limit, so 1500 of 1000 gives 150.
    const int percent = meters <= 0.0f ? 0 : static_cast<int>(meters / static_cast<float>(cap) * 100.0f);
    return " (" + std::to_string(percent) + "%)";
}

std::string SnowboardAchievementGrindForXMetersTotal::GetDescription(bool isPopupLocalization) const
{
    const SnowboardPlayerProfile* units = MainProfile();
    // Without a profile to choose the units, the cap is shown as plain metres. The resulting text
    // is then put into the base description as its format argument.
    const std::string length =
        units ? SnowboardConst::GetMeasurementValue(static_cast<float>(cap), eMeasurementType::MetersOrFeet, *units,
                                                    "N0", true, false)
              : Utils::FormatN0(cap) + " M";
    return engine::TextFormat::Format(TqAchievement::GetDescription(isPopupLocalization), length);
}
