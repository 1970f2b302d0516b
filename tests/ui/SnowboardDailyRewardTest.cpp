/*
 * Drives the daily reward through a calendar day that each test sets itself, and checks what is
 * offered, announced, credited and collected. The fixture opens both stores in a temporary folder,
 * installs a clock that reads m_today, starts the game and fills a points table of 100, 200 and
 * 300. VisitOn plays a whole visit from offer to collection; tests that have to stop halfway call
 * the steps themselves. Each test first makes one call on July 1 to start the count, so July 2 is
 * the earliest day that pays.
 */
#include "ui/SnowboardDailyReward.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/DateText.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqDailyReward.h"
#include "platform/TqPlugins.h"
#include "platform/TqTime.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/PopUpController.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using engine::LocalDate;

std::string Shown(const engine::Ref<engine::KitText>& aLabel)
{
    return aLabel ? aLabel->ShownText() : std::string();
}

class SnowboardDailyRewardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SnowboardGlobalInit::ResetProcessState();
        engine::EncryptedStore::Open(m_data.Path());
        engine::StoredSettings::Open(m_data.Path());
        // The lambda keeps `this` and reads m_today on every call, so assigning the field moves
        // the clock at once. Noon keeps the time of day equal on all dates, so neighbouring days
        // lie exactly 24 hours apart. An empty m_today reports that no reliable time is known.
        TqPlugin::TqTimeAndroid::SetSafeClock([this]() -> std::optional<TqPlugin::TqDateTime> {
            if (!m_today)
            {
                return std::nullopt;
            }
            return TqPlugin::TqTime::MakeDate(m_today->year, m_today->month, m_today->day) + std::chrono::hours(12);
        });
        engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
        m_popup = engine::SceneObject::Create("PopUp")->AddComponent<PopUpController>();
        // Runs once the stores, the clock, the plugins and the popup exist. The assertion ends
        // SetUp on failure, before the main player is dereferenced below.
        ASSERT_TRUE(SnowboardGlobalInit::InitGlobal());
        const auto* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
        m_profile = dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile());
        ASSERT_NE(m_profile, nullptr);
        m_database = SnowboardGameDatabase::Instance();
        m_database->ScoringDefinition.DailyRewardsPoints = {100, 200, 300};
    }
    void TearDown() override
    {
        // Goes first because the installed lambda points into this fixture, which is about to be
        // destroyed. The process state is then reset while both stores are still open.
        TqPlugin::TqTimeAndroid::SetSafeClock(nullptr);
        SnowboardGlobalInit::ResetProcessState();
        engine::EncryptedStore::Close();
        engine::StoredSettings::Close();
    }

    // The reward of a visit on day aDay of July 2024, the popup closed again, credited and
    // collected as the results screen does.
    std::int64_t VisitOn(int aDay)
    {
        m_today = LocalDate{2024, 7, aDay};
        const std::int64_t points = SnowboardDailyReward::TryOfferReward(nullptr, "", announced);
        m_popup->HidePopup();
        // With nothing due, both the credit and the collection are skipped, so such a visit leaves
        // the pending reward as it was.
        if (points >= 1)
        {
            // The order matters: the mark reaches the disk before the service collects. A process
            // killed between the two leaves a saved mark, by which DueReward knows the reward was
            // already given.
            SnowboardDailyReward::MarkRewardCredited();
            engine::EncryptedStore::Save();
            SnowboardDailyReward::ConsumeCreditedReward();
        }
        return points;
    }

    TqDailyReward& Service() { return *TqPlugins::Instance()->m_dailyReward.Get(); }

    test::TestWorld m_world;
    test::TempDir m_data;
    std::optional<LocalDate> m_today = LocalDate{2024, 7, 1};
    PopUpController* m_popup = nullptr;
    SnowboardPlayerProfile* m_profile = nullptr;
    SnowboardGameDatabase* m_database = nullptr;
    bool announced = false;
};

// Day 2 is count 1 and pays 100, day 3 pays 200, day 4 pays 300. Count 4 lies past the table and
// stays at 300. Day 8 follows day 5 by three days, so the count falls back to the first entry.
TEST_F(SnowboardDailyRewardTest, ConsecutiveDaysClimbTheTableAndAGapStartsAgain)
{
    EXPECT_FALSE(SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "")) << "the first start only starts the count";
    EXPECT_EQ(VisitOn(1), 0);
    EXPECT_EQ(VisitOn(2), 100);
    EXPECT_EQ(VisitOn(2), 0) << "once a day";
    EXPECT_EQ(VisitOn(3), 200);
    EXPECT_EQ(VisitOn(4), 300);
    EXPECT_EQ(VisitOn(5), 300) << "the last entry serves every higher count";
    EXPECT_EQ(VisitOn(8), 100) << "a gap of more than a day";
}

TEST_F(SnowboardDailyRewardTest, ExperienceGeneratorsMultiplyTheReward)
{
    SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "");
    m_profile->Set_bool_prof_p1(true);
    EXPECT_EQ(VisitOn(2), 200);
    m_profile->Set_bool_prof_p2(true);
    m_today = LocalDate{2024, 7, 3};
    // Day 3 is worth 200, and 200 x 4 = 800; both factors together would give 1,600. The offer is
    // called directly, since VisitOn would close the popup before its text could be read.
    EXPECT_EQ(SnowboardDailyReward::TryOfferReward(nullptr, "", announced), 800)
        << "the quadruple generator wins over the double one";
    EXPECT_TRUE(announced);
    EXPECT_NE(Shown(m_popup->smallBodyText).find("800"), std::string::npos);
    m_popup->HidePopup();
}

TEST_F(SnowboardDailyRewardTest, ARewardIsAnnouncedOnceAndNotOverAnotherPopup)
{
    SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "");
    m_today = LocalDate{2024, 7, 2};
    m_popup->ShowSmallInfoPopup("other", "Other", nullptr, "", true);
    // Being refused by the other popup must not use up the announcement, as the next attempt
    // shows.
    EXPECT_FALSE(SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, ""));
    m_popup->HidePopup();
    EXPECT_TRUE(SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, ""));
    EXPECT_EQ(Shown(m_popup->smallTitleText), "Daily Reward");
    m_popup->HidePopup();
    EXPECT_FALSE(SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "")) << "already announced";
    // Announcing collects nothing, so the results screen still pays the 100 for the same day.
    EXPECT_EQ(VisitOn(2), 100);
    m_today = LocalDate{2024, 7, 3};
    EXPECT_TRUE(SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "")) << "consumed, so the next is announced";
}

TEST_F(SnowboardDailyRewardTest, AnEmptyTableGivesNothingAndKeepsTheDay)
{
    SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "");
    m_database->ScoringDefinition.DailyRewardsPoints.clear();
    EXPECT_EQ(VisitOn(2), 0);
    EXPECT_TRUE(m_world.Logs().Contains("no rewards points configured"));
    m_database->ScoringDefinition.DailyRewardsPoints = {100};
    EXPECT_EQ(VisitOn(2), 100) << "nothing was credited, so nothing was collected";
}

TEST_F(SnowboardDailyRewardTest, AnOfferAloneTakesNothingAndACreditedRewardIsNeverGivenTwice)
{
    SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "");
    engine::StoredSettings::Save();
    m_today = LocalDate{2024, 7, 2};
    EXPECT_EQ(SnowboardDailyReward::TryOfferReward(nullptr, "", announced), 100);
    m_popup->HidePopup();
    EXPECT_TRUE(Service().IsRewardAvailable()) << "an offer changes nothing";

    // Credited and saved with the profile, then killed before the service collected it.
    SnowboardDailyReward::MarkRewardCredited();
    engine::EncryptedStore::Save();
    engine::EncryptedStore::Close();
    engine::StoredSettings::Close();
    engine::EncryptedStore::Open(m_data.Path());
    engine::StoredSettings::Open(m_data.Path());
    ASSERT_TRUE(Service().IsRewardAvailable());
    // Starts at a value that no count of days can have.
    int days = -1;
    // The saved mark makes this return 0 instead of 100, and the service collects the reward
    // during the same call.
    EXPECT_EQ(SnowboardDailyReward::DueReward(days), 0);
    EXPECT_TRUE(m_world.Logs().Contains("without a second credit"));
    EXPECT_FALSE(Service().IsRewardAvailable()) << "collected on the way";
    engine::StoredSettings::Close();
    engine::StoredSettings::Open(m_data.Path());
    EXPECT_FALSE(Service().IsRewardAvailable()) << "and saved at once";
    EXPECT_EQ(VisitOn(3), 200) << "the streak goes on";
}

TEST_F(SnowboardDailyRewardTest, AClockThatWentBackOrCannotBeTrustedGivesNothing)
{
    SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "");
    EXPECT_EQ(VisitOn(3), 100);
    TqDailyReward* service = &Service();
    m_today = LocalDate{2024, 7, 2};
    // A nonzero start proves that the refused call writes the 0 itself. The clock stands on day 2
    // after a collection on day 3.
    int days = 5;
    EXPECT_EQ(service->ConsumeReward(days), TqDailyReward::eConsumeResult::BackFromTheFuture);
    EXPECT_EQ(days, 0);
    m_today.reset();
    EXPECT_EQ(SnowboardDailyReward::TryOfferReward(nullptr, "", announced), 0);
    service->Reset();
    EXPECT_FALSE(service->HasInitialDate());
}

} // namespace
