// The content's answers to the framework's questions about levels and the saved profile,
// handed to the framework when the library starts.

#include "content/KEYS.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqUtils.h"
#include "framework/TqAchievement.h"
#include "framework/TqGameResults.h"

#include <string>

namespace
{

using Tq_GameplayFramework::TqAchievement;
using Tq_GameplayFramework::TqGameResults;
using Tq_GameplayFramework::TqPlayerProfile;

// Level lookup handed to the framework. The database being unavailable and the scene matching no
// level both give an empty ID.
std::string LevelIDOf(const std::string& aTrackScene)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* level =
        database != nullptr ? database->GetLevelDefinationBySceneName(aTrackScene) : nullptr;
    return level != nullptr ? level->ID() : std::string();
}

// Unlock report handed to the framework. A profile of another type logs nothing, while a missing
// current level still logs, with an empty track name.
void ReportUnlock(TqPlayerProfile& aProfile, const std::string& aAchievementName)
{
    auto* profile = dynamic_cast<SnowboardPlayerProfile*>(&aProfile);
    if (profile == nullptr)
    {
        return;
    }
    const SnowboardLevelDefinition* track = profile->GetCurrentLevelDefinition();
    TqUtils::TryLogAnalytics(KEYS::EventName(KEYS::LocalyticsEventTags::Game_ObjectivesCompletedPk),
                             track != nullptr ? track->LocalyticName() : std::string(), aAchievementName);
}

// The constant exists for its initializer: the comma expression makes both registrations during
// static initialization, then yields true. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool filled =
    (TqGameResults::FillLevelIDLookup(&LevelIDOf), TqAchievement::FillUnlockAnalytic(&ReportUnlock), true);

} // namespace
