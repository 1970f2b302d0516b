/*
 * Rolls points from the combo label into the total, frame by frame, and checks the amounts and the
 * number of frames. A frame here is one world step followed by one UpdatePoints call, and its
 * length is the number given to TestWorld. SetCurrentCombo loads the combo and the total, Roll
 * starts the movement, and the roll reports its end one update after the points have run out.
 */
#include "ui/PointsRoller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

// The HUD's score labels under "TOP/SCORE".
PointsRoller* MakeRoller()
{
    engine::SceneObject* hud = engine::SceneObject::Create("HUD");
    engine::SceneObject* top = engine::SceneObject::Create("TOP");
    engine::SceneObject* score = engine::SceneObject::Create("SCORE");
    top->GetTransform().SetParent(&hud->GetTransform(), false);
    score->GetTransform().SetParent(&top->GetTransform(), false);
    for (const char* name : {"TOTAL_SCORE_TEXT", "CURRENT_SCORE_TEXT"})
    {
        engine::SceneObject* label = engine::SceneObject::Create(name);
        label->AddComponent<engine::KitText>();
        label->GetTransform().SetParent(&score->GetTransform(), false);
    }
    auto* roller = hud->AddComponent<PointsRoller>();
    // The labels have to be named and parented before this call, which gets nothing but the HUD's
    // transform to find them from.
    roller->Initialize(hud->GetTransform());
    return roller;
}

} // namespace

TEST(PointsRoller, ABankedComboRollsIntoTheTotalInAboutASecond)
{
    test::TestWorld world(0.1);
    PointsRoller* roller = MakeRoller();
    roller->SetCurrentCombo(1000, 5000);
    roller->Roll();
    // At 0.1 s a step, 1000 points in one second is 100 a step, so ten steps empty the combo and
    // bring the total from 5000 to 6000.
    for (int step = 0; step < 10; ++step)
    {
        world.Step();
        roller->UpdatePoints();
    }
    EXPECT_EQ(roller->m_currentText->Text(), "0");
    EXPECT_EQ(roller->m_totalText->Text(), "6,000");
    // No points are left, yet the roll is still on: the eleventh update is the one that ends it.
    EXPECT_TRUE(roller->IsRolling());
    world.Step();
    roller->UpdatePoints();
    EXPECT_FALSE(roller->IsRolling());
    EXPECT_EQ(roller->Total(), 6000);
}

TEST(PointsRoller, ASmallRollMovesAPointAFrameAndPausesFreezeIt)
{
    test::TestWorld world(1.0 / 60.0);
    PointsRoller* roller = MakeRoller();
    // Spread over a second, 30 points would be half a point a frame. The roll moves a whole point
    // instead, so it takes 30 frames plus the closing one.
    roller->SetCurrentCombo(30, 0);
    roller->Roll();
    int frames = 0;
    // The limit keeps a roll that never ends from hanging the test run.
    while (roller->IsRolling() && frames < 100)
    {
        world.Step();
        roller->UpdatePoints();
        ++frames;
    }
    EXPECT_EQ(frames, 31) << "half a second, then the step that empties it";
    EXPECT_EQ(roller->Total(), 30);

    roller->SetCurrentCombo(600, 100);
    roller->Roll();
    world.Step();
    roller->UpdatePoints();
    Tq_GameplayFramework::TqFrameworkBehaviour::FrameworkEvent("OnGamePause");
    const std::int64_t frozen = roller->Current();
    world.Step();
    roller->UpdatePoints();
    EXPECT_EQ(roller->Current(), frozen);
    // Clearing during the pause resets the total but leaves the points still waiting in the combo.
    roller->ClearScore();
    EXPECT_EQ(roller->m_totalText->Text(), "0");
    Tq_GameplayFramework::TqFrameworkBehaviour::FrameworkEvent("OnGameResume");
    world.Step();
    roller->UpdatePoints();
    // The pace is worked out anew from what is left, in whole numbers. With 590 points left, the
    // next frame moves 590 / 60 = 9, leaving 581 and a total of 9.
    EXPECT_EQ(roller->Current(), frozen - frozen / 60) << "the rate of the points left at the resume";
    EXPECT_EQ(roller->Total(), frozen / 60);
}
