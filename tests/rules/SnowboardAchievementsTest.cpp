/*
 * Checks how achievements unlock, how the profile records them and how the popup queue pays out
 * their experience. The career tests need no run: they write counters into a profile and call
 * IsUnlocked, which not only answers but, on first success, also records the unlock and queues it.
 * The in-run tests start a live course and raise finished tricks by hand on the rider's scoring
 * component. The queue tests drive the controller and the popup screen alone, closing each popup
 * with OnDone. The events listened to are static, so the fixtures whose tests subscribe clear them
 * afterwards.
 */
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitText.h"

#include "CourseRunFixture.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "framework/TqQualitySettings.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "rules/SnowboardAchievementCareerTotal.h"
#include "rules/SnowboardAchievementCompletionProgress.h"
#include "rules/SnowboardAchievementController.h"
#include "rules/SnowboardAchievementFlip.h"
#include "rules/SnowboardAchievementGrindForXMetersTotal.h"
#include "rules/SnowboardAchievementLoopTheLoop.h"
#include "rules/SnowboardAchievementSlide.h"
#include "rules/SnowboardAchievementTrackObjectives.h"
#include "rules/SnowboardAchievementTrickPoints.h"
#include "rules/SnowboardAchievementUnlockProgress.h"
#include "ui/PopUpController.h"

#include <algorithm>
#include <functional>
#include <numbers>
#include <vector>

// Career achievements on the content database's templates, the three in-run achievements
// in a live run, and the popup queue that credits their experience one popup at a time.
namespace
{

using Tq_GameplayFramework::TqAchievement;
constexpr float PI = std::numbers::pi_v<float>;

// Remembers every id it is asked to report.
class RecordingGameNetwork : public TqPlugin::TqGameNetwork
{
    ENGINE_CLASS(RecordingGameNetwork)

public:
    // Keeps duplicates, so the length of the list is the number of calls; the delayed reporting
    // test counts on that.
    void ReportAchievements(const std::string& aID) override { reported.push_back(aID); }
    std::vector<std::string> reported;
};

// The info is a function-local static: it is built on the first call, whatever the order of static
// initialization, and the returned reference stays valid afterwards.
const engine::ClassInfo& RecordingGameNetwork::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<RecordingGameNetwork, TqPlugin::TqGameNetwork>("Tests.RecordingGameNetwork").Build();
    return info;
}

ENGINE_REGISTER_CLASS(RecordingGameNetwork);

// Makes a finished trick from a signed number of full turns, fed as one rotation update about the
// first axis alone. Flips(-2) passes -2 * 2 * PI, about -12.57 radians, which the tests treat as a
// double backflip; positive counts are forward flips.
SnowboardScoringTrickRef Flips(float aFlips)
{
    auto trick = std::make_shared<SnowboardScoringTrick>(eScoringTrickStartType::jump, false, eJumpSide::None);
    trick->UpdateTrick({aFlips * 2.0f * PI, 0.0f, 0.0f}, {}, engine::Vector3::Up(), 1.0f, eJumpSide::None);
    return trick;
}

// Writes a field by its reflected name, looked up in the component's runtime class. The ASSERT
// macros return only from this helper: a wrong name or a refused value fails the test, but the
// caller still runs on with the field unset.
void Set(engine::Component& aComponent, const std::string& aName, const engine::Value& aValue)
{
    const engine::ClassInfo& info = aComponent.GetClass();
    const engine::FieldInfo* field = info.FindField(aName);
    ASSERT_NE(field, nullptr) << aName;
    ASSERT_TRUE(info.SetValue(info.FromObject(&aComponent), *field, aValue)) << aName;
}

// A profile and an achievement queue without any track or game. The world member is constructed
// before the constructor body runs, so it is there when the first scene object is created.
class SnowboardCareerAchievementsTest : public ::testing::Test
{
protected:
    SnowboardCareerAchievementsTest()
    {
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        auto made = std::make_unique<SnowboardPlayerProfile>();
        made->Reset();
        // Taken before the move below, which empties made. The player info owns the profile from
        // then on and this pointer only borrows it.
        profile = made.get();
        Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
            std::make_shared<SnowboardPlayerInfo>("Rider", false, false, false, std::move(made)));
        queue = engine::SceneObject::Create("AchievementController")->AddComponent<SnowboardAchievementController>();
    }

    test::TestWorld world;
    SnowboardPlayerProfile* profile = nullptr;
    SnowboardAchievementController* queue = nullptr;
};

// Walks the database's own templates and puts each known counter one below the cap, then on it.
// The setters write absolute values, so two templates that share a counter don't disturb each
// other, whatever their order.
TEST_F(SnowboardCareerAchievementsTest, EachCareerTotalOfTheDatabaseUnlocksAtItsCapOnce)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    ASSERT_NE(database, nullptr);
    // How each class's counter is set to a value.
    using Setter = std::function<void(int)>;
    // Picks the setter from the achievement's runtime class. A class without a counter here gets
    // an empty function, which the loop reads as a sign to skip it.
    const auto counterOf = [this](TqAchievement& aAchievement) -> Setter {
        if (dynamic_cast<SnowboardAchievementCareerTotal*>(&aAchievement))
        {
            // Career points can only be added to here, so the difference is passed: going from 500
            // to 1999 adds 1499.
            return [this](int aValue) { profile->AddCareerPoints(aValue - profile->GetCareerPoints()); };
        }
        if (dynamic_cast<SnowboardAchievementGrindForXMetersTotal*>(&aAchievement))
        {
            return [this](int aValue) { profile->SetTotalMetersGrinded(static_cast<float>(aValue)); };
        }
        if (dynamic_cast<SnowboardAchievementLoopTheLoop*>(&aAchievement))
        {
            return [this](int aValue) { profile->SetTotalLoopsCompleted(aValue); };
        }
        if (dynamic_cast<SnowboardAchievementTrackObjectives*>(&aAchievement))
        {
            // Only the number of entries matters for this counter, so the list is replaced by
            // aValue copies of the same text.
            return [this](int aValue) { profile->unlockedObjectives.assign(static_cast<std::size_t>(aValue), "x"); };
        }
        if (auto* sessions = dynamic_cast<SnowboardAchievementCompletionProgress*>(&aAchievement))
        {
            using Type = SnowboardAchievementCompletionProgress::CompletionType;
            // The type is copied into the lambda, so the setter doesn't read the achievement
            // again. Every type but Freestyle goes to the boardercross counter.
            return [this, type = sessions->progressType](int aValue) {
                type == Type::Freestyle ? profile->SetCompletedFreestyleSessions(aValue)
                                        : profile->SetCompletedBoardercrossSessions(aValue);
            };
        }
        return {};
    };
    // Counts the templates really checked. Without the total at the end, a database whose classes
    // were all skipped would pass.
    int tested = 0;
    for (const engine::Ref<engine::SceneObject>& entry : database->AchievementDefinitions)
    {
        auto* achievement = entry ? entry->GetComponent<TqAchievement>() : nullptr;
        ASSERT_NE(achievement, nullptr);
        const Setter set = counterOf(*achievement);
        if (!set)
        {
            continue;
        }
        SCOPED_TRACE(entry->GetName());
        const engine::ClassInfo& info = achievement->GetClass();
        // The cap is read by reflection because TqAchievement is the only static type at hand. A
        // value that is no number becomes 0 and stops at the assertion below.
        const int cap =
            static_cast<int>(info.GetValue(info.FromObject(achievement), *info.FindField("cap")).ToInt().value_or(0));
        ASSERT_GT(cap, 0);
        // Earlier rounds leave their entries in the queue, so growth is measured from here rather
        // than from zero.
        const std::size_t queued = queue->AchievementQueue.size();
        set(cap - 1);
        EXPECT_FALSE(achievement->IsUnlocked(profile));
        EXPECT_FALSE(profile->GetIsAchievementUnlocked(entry->GetName()));
        set(cap);
        EXPECT_TRUE(achievement->IsUnlocked(profile));
        // Asked again on purpose: the answer must stay true while the queue, checked below, has
        // grown by one entry and not two.
        EXPECT_TRUE(achievement->IsUnlocked(profile));
        EXPECT_TRUE(profile->GetIsAchievementUnlocked(entry->GetName()));
        EXPECT_EQ(queue->AchievementQueue.size(), queued + 1) << "queued once";
        ++tested;
    }
    EXPECT_EQ(tested, 6);
    EXPECT_TRUE(queue->wasAchievementAdded);
}

// Checks the two forms of progress text, a percentage for career points and a count for the
// others, and the answer for a type that has no case.
TEST_F(SnowboardCareerAchievementsTest, ProgressTextsShowTheShareOrTheCount)
{
    auto* career = engine::SceneObject::Create("Career")->AddComponent<SnowboardAchievementCareerTotal>();
    career->cap = 2000;
    profile->AddCareerPoints(500);
    EXPECT_FALSE(career->IsUnlocked(profile));
    // 500 of 2000 points is a quarter.
    EXPECT_EQ(career->GetAchievementProgressString(profile), " (25%)");
    auto* loops = engine::SceneObject::Create("Loops")->AddComponent<SnowboardAchievementLoopTheLoop>();
    loops->cap = 10;
    profile->SetTotalLoopsCompleted(3);
    EXPECT_EQ(loops->GetAchievementProgressString(profile), " (3/10)");
    EXPECT_EQ(SnowboardAchievementUnlockProgress::OutfitProgress({5, 2, 4, 1}, 3), " (11/15)");
    EXPECT_EQ(SnowboardAchievementUnlockProgress::OutfitProgress({5, 2, 4, 1}, 2), " (10/10)");
    EXPECT_EQ(SnowboardAchievementUnlockProgress::OutfitProgress({4, 5, 5, 1}, 1), " (5/5)");

    auto* odd = engine::SceneObject::Create("Odd")->AddComponent<SnowboardAchievementCompletionProgress>();
    odd->cap = 1;
    // 9 stands outside the handled types, so the check must log, answer false and give an empty
    // progress text instead of using some other counter.
    odd->progressType = static_cast<SnowboardAchievementCompletionProgress::CompletionType>(9);
    EXPECT_FALSE(odd->IsUnlocked(profile));
    EXPECT_TRUE(world.Logs().Contains("No case for this enum state."));
    EXPECT_EQ(odd->GetAchievementProgressString(profile), "");
}

// With delayed reporting switched on but no run in progress, the report must still go out at the
// unlock itself.
TEST_F(SnowboardCareerAchievementsTest, ReportsGoToTheGameServiceOutsideARunEvenWhenDelayed)
{
    engine::SceneObject::Create("Plugins")->AddComponent<TqPlugins>();
    auto* network = engine::SceneObject::Create("Network")->AddComponent<RecordingGameNetwork>();
    TqPlugins::Instance()->m_gameNetwork = network;
    // The setting is static and would leak into later tests. No ASSERT stands between this line
    // and the reset below, so the reset is reached even when an expectation fails.
    Tq_GameplayFramework::TqQualitySettings::SetDelayAchievementReporting(true);
    auto* loops = engine::SceneObject::Create("Loops")->AddComponent<SnowboardAchievementLoopTheLoop>();
    loops->cap = 1;
    loops->googlePlayID = "grp.loops";
    profile->SetTotalLoopsCompleted(1);
    EXPECT_TRUE(loops->IsUnlocked(profile));
    EXPECT_EQ(network->reported.size(), 1u) << "at the unlock";
    // These two further checks may add just one report between them, which makes two in all.
    EXPECT_TRUE(loops->IsUnlocked(profile));
    EXPECT_TRUE(loops->IsUnlocked(profile));
    Tq_GameplayFramework::TqQualitySettings::SetDelayAchievementReporting(false);
    EXPECT_EQ(network->reported.size(), 2u) << "once more at the first check of this run of the game, then no more";
}

// Puts the rider on a freestyle track without a finish, so no finish line can end the run while a
// test feeds it tricks.
class SnowboardInRunAchievementsTest : public test::CourseRunFixture
{
protected:
    void SetUp() override
    {
        CourseRunFixture::SetUp();
        ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", "", 0.0f)));
        RideOff();
        // RideOff gives up silently after 400 frames, 8 seconds at 50 a second. A failure here in
        // SetUp keeps the test body from running without a rider.
        ASSERT_NE(Scoring(), nullptr);
    }
    // Listeners capture locals of the test by reference; left in these static events, they would
    // refer to variables that are gone.
    void TearDown() override
    {
        SnowboardAchievementFlip::OnAchievementUnlocked.Clear();
        SnowboardAchievementTrickPoints::OnAchievementUnlocked.Clear();
    }
    // Creates an achievement under the scene object's name, which is also the key the profile
    // records it by. The caller's setup runs before the owner is set, so the achievement is fully
    // configured when it receives the profile.
    template <class T>
    T* Make(const std::string& aName, const std::function<void(T&)>& aSetup)
    {
        T* achievement = engine::SceneObject::Create(aName)->AddComponent<T>();
        Set(*achievement, "expValue", 500);
        aSetup(*achievement);
        achievement->SetOwnerAfterInstantiation(profile);
        return achievement;
    }
    // Raises the scoring component's own event, so the run's achievements hear the trick along
    // with those from Make.
    void Consume(SnowboardScoringTrickRef aTrick) { Scoring()->OnTrickConsumed().Raise(std::move(aTrick)); }
};

TEST_F(SnowboardInRunAchievementsTest, AFlipAchievementWantsTheExactCountAndIsQueuedOnce)
{
    // The run made the database's own double backflip too; count this one.
    int announced = 0;
    SnowboardAchievementFlip::OnAchievementUnlocked.Add([&announced](TqAchievement* aAchievement, int aExp) {
        if (aAchievement->GetSceneObject().GetName() == "DoubleBack")
        {
            EXPECT_EQ(aExp, 500);
            ++announced;
        }
    });
    Make<SnowboardAchievementFlip>("DoubleBack", [](auto& a) {
        a.flipCount = 2;
        a.flipDirection = SnowboardScoringTrick::eFlipDirection::backward;
    });
    SnowboardAchievementController& achievements = *SnowboardAchievementController::instance.Get();
    Consume(Flips(-3));
    EXPECT_FALSE(profile->GetIsAchievementUnlocked("DoubleBack")) << "a triple is no double";
    Consume(Flips(2));
    EXPECT_FALSE(profile->GetIsAchievementUnlocked("DoubleBack")) << "forward is not backward";
    // The second identical trick must neither announce the achievement again nor queue it again.
    Consume(Flips(-2));
    Consume(Flips(-2));
    EXPECT_TRUE(profile->GetIsAchievementUnlocked("DoubleBack"));
    EXPECT_EQ(announced, 1);
    // Counted by name, since the run's own achievements share this queue.
    EXPECT_EQ(std::ranges::count(achievements.AchievementQueue, std::string("DoubleBack"),
                                 &SnowboardAchievementController::QueuedAchievement::name),
              1);
    EXPECT_TRUE(profile->GetIsAchievementUnlocked("Achievement_Global_16_DoubleBackflip")) << "the run's own instance";
    EXPECT_TRUE(Player()->unlockedObjectives->empty()) << "achievements stay off the run's objective list";
}

// Both achievements ask for a single point, so the mode alone decides between them.
TEST_F(SnowboardInRunAchievementsTest, TrickPointsCountOnlyInTheModesTheyName)
{
    Make<SnowboardAchievementTrickPoints>("Big", [](auto& a) { a.trickPoints = 1; });
    Make<SnowboardAchievementTrickPoints>("RaceOnly", [](auto& a) {
        a.trickPoints = 1;
        // A mask with one bit for each mode: with only the Boardercross bit set, a trick in this
        // freestyle run is ignored. The other achievement keeps its default mask, which has to
        // include freestyle.
        a.enabledGameModes = 1 << static_cast<int>(eSnowboardGameMode::Boardercross);
    });
    Consume(Flips(-1));
    EXPECT_TRUE(profile->GetIsAchievementUnlocked("Big"));
    EXPECT_FALSE(profile->GetIsAchievementUnlocked("RaceOnly"));
}

// Covers the description's number format in two languages, then the unlock check once the
// achievement controller is gone.
TEST_F(SnowboardInRunAchievementsTest, TheLengthAchievementsNeedTheQueueAndShowTheirUnits)
{
    auto* slide = Make<SnowboardAchievementSlide>("Long", [](auto& a) { a.meters = 15; });
    Set(*slide, "localizationKey", std::string("achievement_global_13_longgrind"));
    profile->SetUnitType(eUnitType::Metric);
    EXPECT_EQ(slide->GetDescription(false), "Grind 15 meters in one go");
    // The length is written as the language in use writes numbers.
    slide->meters = 1500;
    engine::Localization::Instance().SetLanguage(engine::LanguageCode::DE);
    EXPECT_EQ(slide->GetDescription(false), "Grinde 1.500 Meter am Stück");
    engine::Localization::Instance().SetLanguage(engine::LanguageCode::EN);
    EXPECT_EQ(slide->GetDescription(false), "Grind 1,500 meters in one go");
    // Destroyed at once, not at the end of the frame, so the very next check already runs without
    // a controller and has to log and answer false.
    engine::DestroyImmediate(&SnowboardAchievementController::instance.Get()->GetSceneObject());
    EXPECT_FALSE(slide->IsUnlocked(profile));
    EXPECT_TRUE(world.Logs().Contains("Must be playing from level!"));
    // The menus count it outside a run from the profile's record.
    profile->SetAchievementUnlocked("Long");
    EXPECT_TRUE(slide->IsUnlocked(profile));
}

// The popup screen with its layout, and achievements to queue.
class SnowboardAchievementQueueTest : public ::testing::Test
{
protected:
    // The layout path is set before the popup is created, so a layout loaded from then on comes
    // from the 1280 folder.
    SnowboardAchievementQueueTest()
    {
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        engine::Screen::SetResolution(1280, 720, false);
        // The layout folder the start-up chooses for this screen.
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
        engine::SceneObject::Create("UICamera")->AddComponent<engine::KitCamera>();
        engine::SceneObject::Create("Popup")->AddComponent<PopUpController>();
        popup = PopUpController::GetInstance();
        queue = engine::SceneObject::Create("AchievementController")->AddComponent<SnowboardAchievementController>();
    }
    // Both are static and outlive the fixture: a leftover listener would point at a dead local,
    // and the path would change the layout for later tests.
    ~SnowboardAchievementQueueTest() override
    {
        SnowboardAchievementController::OnAchievementQueueComplete.Clear();
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
    }

    // Returns the scene object, as that is what the queue takes; its name becomes the entry's
    // name.
    engine::SceneObject* Achievement(const std::string& aName, int aExp)
    {
        auto* achievement = engine::SceneObject::Create(aName)->AddComponent<SnowboardAchievementLoopTheLoop>();
        Set(*achievement, "expValue", aExp);
        Set(*achievement, "localizationKeyPopup", std::string("achievement_global_12_looptheloop_popup"));
        return &achievement->GetSceneObject();
    }
    // Gives an empty string when there is no body text, so a missing label fails the comparison
    // instead of crashing.
    std::string Shown() const { return popup->smallBodyText ? popup->smallBodyText->Text() : std::string(); }

    test::TestWorld world;
    PopUpController* popup = nullptr;
    SnowboardAchievementController* queue = nullptr;
};

// Closing one popup brings up the next, and the listener is called once with the whole sum: 100 +
// 250 + 1500 = 1850.
TEST_F(SnowboardAchievementQueueTest, ShowsOnePopupAtATimeAndCreditsTheSumAfterTheLast)
{
    ASSERT_NE(popup, nullptr);
    std::vector<int> credited;
    SnowboardAchievementController::OnAchievementQueueComplete.Add([&credited](int aExp) { credited.push_back(aExp); });
    queue->GetAchievement();
    EXPECT_FALSE(popup->IsPopupActive()) << "nothing was added";
    EXPECT_TRUE(credited.empty());

    queue->AddAchievementToQueue(Achievement("First", 100));
    queue->AddAchievementToQueue(Achievement("Second", 250));
    queue->AddAchievementToQueue(Achievement("Third", 1500));
    queue->GetAchievement();
    std::vector<std::string> order;
    // Five rounds are more than the three entries need; a popup that kept coming back would end as
    // a wrong order, not as an endless loop.
    for (int shown = 0; shown < 5 && popup->IsPopupActive(); ++shown)
    {
        // Read before OnDone, which moves the queue on to the next entry.
        order.push_back(queue->CurrentAchievement.name);
        EXPECT_NE(Shown().find("Ride 10 loop-the-loops"), std::string::npos) << Shown();
        popup->OnDone();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(credited, std::vector<int>{1850});
    EXPECT_FALSE(queue->wasAchievementAdded);
    EXPECT_EQ(queue->AchievementEXPGain, 0);
}

TEST_F(SnowboardAchievementQueueTest, WithoutAListenerTheSumWaitsAndTheQueueOutlivesItsScene)
{
    engine::SceneObject* inRun = Achievement("InRun", 1500);
    queue->AddAchievementToQueue(inRun);
    // The achievement is gone before its popup is shown, so the queue must hold its own copy of
    // the name, text and experience.
    engine::DestroyImmediate(inRun);
    engine::SceneManager::LoadSceneNow(RideSession::EXIT_SCENE);
    world.Step();
    ASSERT_EQ(SnowboardAchievementController::instance.Get(), queue) << "kept across the scene load";
    queue->GetAchievement();
    ASSERT_TRUE(popup && popup->IsPopupActive());
    EXPECT_NE(Shown().find("1,500"), std::string::npos) << Shown();
    EXPECT_NE(Shown().find("Ride 10 loop-the-loops"), std::string::npos) << "kept from the gone achievement";
    popup->OnDone();
    EXPECT_EQ(queue->AchievementEXPGain, 1500) << "no listener: kept";
    EXPECT_TRUE(queue->wasAchievementAdded);
    int credited = 0;
    SnowboardAchievementController::OnAchievementQueueComplete.Add([&credited](int aExp) { credited = aExp; });
    // No entry is left, but wasAchievementAdded is still set, so this call pays out the waiting
    // sum without a popup.
    queue->GetAchievement();
    EXPECT_EQ(credited, 1500);

    queue->AddAchievementToQueue(Achievement("Dropped", 100));
    queue->ClearAchievementQueue();
    // Still 1500 from the payout above; reset so that a payment of the dropped 100 would show.
    credited = 0;
    queue->GetAchievement();
    EXPECT_FALSE(popup->IsPopupActive());
    EXPECT_EQ(credited, 0);
}

} // namespace
