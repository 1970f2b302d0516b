/*
 * Plays the tutorial from its how-to-play pages to its final popup by stepping a test world and
 * answering popups in place of a player. Begin starts the run and hands back the controller. A
 * task then goes through Brief, a call or a timeout that ends it, Announce and Answer, in that
 * order, because the next briefing waits for the previous result to be answered. The profile
 * belongs to the run, and the tests read it through a plain pointer to see what was credited.
 * Frames count as 0.02 seconds, so the helpers turn delays into step counts.
 */
#include "hud/SnowboardTutorialController.h"

#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/TutorialHandler.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tools/RideSession.h"
#include "ui/PopUpController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using State = SnowboardTutorialController::TutorialState;

// Members are built before the constructor body runs, so the folder and the world already exist
// when the scene objects are created. On the way out the destructor body closes the settings
// first, then the world goes, then the folder.
class Tutorial : public ::testing::Test
{
protected:
    Tutorial()
    {
        // Both stores point into this test's temporary folder before the run starts, so nothing
        // saved by one test is read by the next.
        engine::DataPaths::SetDataFolder(data.Path());
        engine::StoredSettings::Open(data.Path());
        // A shared static that picks the layout folder. The destructor puts the default back, or
        // later tests in the same process would load from this one.
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
        for (const char* name : {"UI_Camera", "PopUp"})
        {
            engine::SceneObject* object = engine::SceneObject::Create(name);
            // Starting a run may replace the scene, and the camera and the popup must still be
            // there afterwards.
            engine::DontDestroyOnLoad(object);
            // The loop variable is a char pointer, and wrapping it in a string compares the
            // letters instead of the addresses.
            if (std::string(name) == "PopUp")
            {
                object->AddComponent<PopUpController>();
            }
            else
            {
                object->AddComponent<engine::KitCamera>();
            }
        }
    }
    ~Tutorial() override
    {
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
        engine::StoredSettings::Close();
    }

    // Starts a tutorial run on a freshly reset profile and returns the controller, which can be
    // null, so callers assert on it. The pointer written to aProfile does not own the profile, and
    // is usable only while the run keeps it.
    SnowboardTutorialController* Begin(SnowboardPlayerProfile*& aProfile)
    {
        auto owned = std::make_unique<SnowboardPlayerProfile>();
        owned->Reset();
        // Taken before the move, since owned is empty once StartRun has received it.
        aProfile = owned.get();
        EXPECT_TRUE(RideSession::StartRun("tutorial", std::nullopt, std::move(owned)));
        // The controller is asked for only after a few frames, when the run's objects have had
        // time to start.
        world.Step(3);
        return SnowboardTutorialController::Instance();
    }

    // A popup object that does not exist and one that is closed both count as not showing.
    bool PopupShows() const
    {
        const PopUpController* popup = PopUpController::Existing();
        return popup && popup->IsPopupActive();
    }

    // Closes the open popup with its confirm (or, with aSkip, its cancel) answer.
    void Answer(bool aSkip = false)
    {
        // The popup's current button set decides which callback is its answer. aSkip matters only
        // for a failed task, where cancel means skip; a success takes confirm, and other popups,
        // such as a briefing, take OnDone.
        PopUpController* popup = PopUpController::Existing();
        // A fatal assertion leaves only this helper. The calling test carries on, so one missing
        // popup can show up as several failures.
        ASSERT_TRUE(popup && popup->IsPopupActive());
        if (popup->m_currentButton == eActiveButton::TutorialFail)
        {
            aSkip ? popup->OnCancel() : popup->OnConfirm();
        }
        else if (popup->m_currentButton == eActiveButton::TutorialSuccess)
        {
            popup->OnConfirm();
        }
        else
        {
            popup->OnDone();
        }
        // One frame lets the controller act on the answer before the test looks at the result.
        world.Step();
    }

    // From the respawn to the briefing's close: the task is running.
    void Brief()
    {
        // The delay is turned into frames, and five more cover the cut to a whole number and the
        // frame on which the popup opens.
        world.Step(static_cast<int>(SnowboardTutorialController::START_DELAY / 0.02f) + 5);
        ASSERT_TRUE(PopupShows()) << "the task popup";
        Answer();
    }

    // Waits past the pause between a task's end and its result popup. Call it after the task has
    // completed or failed and before Answer.
    void Announce() { world.Step(static_cast<int>(SnowboardTutorialController::RESULT_DELAY / 0.02f) + 5); }

    test::TempDir data;
    test::TestWorld world;
};

// The sum checked at the end is 100 for task 1, 50 for the repeated task 2, 0 for the skipped task
// 3 and 4 x 100 for the rest, which makes 550.
TEST_F(Tutorial, PagesThenSevenTasksWithTheirExperienceCreditedOnceAtTheEnd)
{
    SnowboardPlayerProfile* profile = nullptr;
    SnowboardTutorialController* tutorial = Begin(profile);
    ASSERT_NE(tutorial, nullptr);
    auto* pages = engine::FindObjectOfType<TutorialHandler>();
    ASSERT_NE(pages, nullptr) << "the how-to-play pages come first";
    EXPECT_EQ(pages->PageCount(), TutorialHandler::PAGE_COUNT);
    // Going left from the first page lands on the last one.
    pages->OnLeft();
    EXPECT_EQ(pages->PageIndex(), TutorialHandler::PAGE_COUNT - 1) << "paging wraps";
    pages->OnContinue();
    world.Step();
    // Marking task 2 as done beforehand makes its success a repeat, which earns 50 instead of 100.
    profile->SetHasDoneTutorialTask2(true);
    // The reset profile's own experience is the baseline, so the later checks do not depend on
    // what a reset profile starts with.
    const std::int64_t expBefore = profile->profileEXP;

    // Task 1 succeeds (first time: 100), task 2 succeeds again (50), task 3 runs out of
    // time and is skipped (nothing); the rest succeed for the first time.
    Brief();
    EXPECT_EQ(tutorial->CurrentState(), State::Task1Navigate);
    const SnowboardHUD* hud = SnowboardHUD::INSTANCE.Get();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->tutorialText->ShownText(), "Tuck and hold top speed for 5 seconds.");
    EXPECT_EQ(hud->LitGlows(), std::vector<std::string>{"up"}) << "touch play lights the stick's up glow";
    EXPECT_EQ(hud->ScoringHUD()->TutorialTaskLine(), "Progress: 0%");
    tutorial->TaskCompleted();
    EXPECT_TRUE(hud->LitGlows().empty()) << "the glows go with the task";
    tutorial->TaskFailed();
    EXPECT_FALSE(tutorial->IsTaskFailed()) << "the first of the two wins";
    Announce();
    Answer();
    EXPECT_TRUE(profile->HasDoneTutorialTask1());
    EXPECT_EQ(tutorial->EarnedEXP(), 100);

    Brief();
    EXPECT_EQ(tutorial->CurrentState(), State::Task2Jump);
    EXPECT_EQ(hud->ScoringHUD()->TutorialTaskLine(), "Progress: 0/2");
    EXPECT_EQ(hud->LitGlows(), std::vector<std::string>{"jump button"});
    tutorial->TaskCompleted();
    Announce();
    Answer();
    EXPECT_EQ(tutorial->EarnedEXP(), 150);

    Brief();
    EXPECT_EQ(tutorial->CurrentState(), State::Task3Spins);
    // 90 / 0.02 gives 4500 frames, and five more carry the clock over the limit. No call to
    // TaskFailed is needed here.
    world.Step(static_cast<int>(SnowboardTutorialController::TASK_TIME_LIMIT / 0.02f) + 5);
    EXPECT_TRUE(tutorial->IsTaskFailed()) << "90 s ran out";
    Announce();
    // Skipping moves on to the next task, but earns nothing and leaves the task's done flag unset.
    Answer(true);
    EXPECT_EQ(tutorial->EarnedEXP(), 150);
    EXPECT_FALSE(profile->HasDoneTutorialTask3());

    for (State task : {State::Task4Grabs, State::Task5Flips, State::Task6Slides, State::Task7SpecialTrick})
    {
        Brief();
        EXPECT_EQ(tutorial->CurrentState(), task);
        tutorial->TaskCompleted();
        Announce();
        // Read before Answer on purpose: answering the last task's result is what pays the whole
        // sum into the profile.
        EXPECT_EQ(profile->profileEXP, expBefore) << "nothing is credited before the end";
        Answer();
    }
    EXPECT_EQ(tutorial->EarnedEXP(), 550);
    EXPECT_EQ(profile->profileEXP, expBefore + 550);
    ASSERT_TRUE(PopupShows()) << "the final popup";
    // Closing the final popup must not pay the sum a second time.
    Answer();
    EXPECT_EQ(profile->profileEXP, expBefore + 550) << "credited once";
}

TEST_F(Tutorial, TheTimerCountsTheTasksNinetySecondsFromTheBriefingsClose)
{
    SnowboardPlayerProfile* profile = nullptr;
    SnowboardTutorialController* tutorial = Begin(profile);
    ASSERT_NE(tutorial, nullptr);
    engine::FindObjectOfType<TutorialHandler>()->OnContinue();
    // Brief is not used here, because the clock has to be read while the popup is still open.
    world.Step(static_cast<int>(SnowboardTutorialController::START_DELAY / 0.02f) + 5);
    ASSERT_TRUE(PopupShows()) << "the task popup";
    const SnowboardHUD* hud = SnowboardHUD::INSTANCE.Get();
    EXPECT_EQ(hud->TimerText(), "01:30") << "the clock waits for the briefing";
    Answer();
    // 500 frames are ten seconds, which takes the clock from 01:30 to 01:20.
    world.Step(static_cast<int>(10.0f / 0.02f));
    EXPECT_EQ(hud->TimerText(), "01:20") << "ten seconds into the task";
    tutorial->TaskCompleted();
    world.Step();
    const std::string ended = hud->TimerText();
    // Only the minutes are fixed. The seconds may have moved on by one in the frame after the task
    // ended, so the full text is kept and compared below.
    EXPECT_EQ(ended.substr(0, 3), "01:");
    // Two more seconds would change the shown text if the clock were still running.
    world.Step(static_cast<int>(2.0f / 0.02f));
    EXPECT_EQ(hud->TimerText(), ended) << "it holds where the task ended, not on the unused run clock";
}

TEST_F(Tutorial, TheTutorialRiderWearsTheDatabasesOutfitAndNoModesTrackIsTouched)
{
    SnowboardPlayerProfile* profile = nullptr;
    ASSERT_NE(Begin(profile), nullptr);
    // Trouble with the mode or the outfit is reported through the log, so the test looks for the
    // absence of those lines and prints the whole log when one turns up.
    EXPECT_FALSE(world.Logs().Contains("INVALID GAME MODE")) << world.Logs().Dump();
    EXPECT_FALSE(world.Logs().Contains("OUTFIT INDEX OUT OF BOUNDS!")) << world.Logs().Dump();
    EXPECT_NE(profile->GetFreestyleTrackID(), "DB_TUTORIAL_01") << "the tutorial is no freestyle track";
}

} // namespace
