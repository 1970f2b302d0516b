/*
 * Queues messages of different importance, lets time pass and checks which one holds the centre of
 * the screen. The first fixture runs the manager on a bare object, so its rules are seen without
 * any layout; the second puts it on the HUD's layout, where animation clips, shaking and the
 * backsplash come in. QueueMessage decides at once whether a message shows or waits, and the rest
 * happens as frames pass. Whether two calls fall in the same frame matters, so a world step
 * between them is part of the test.
 */
#include "hud/SnowboardScoringMessageManager.h"

#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "framework/TqQualitySettings.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "rider/SnowboardController.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/AnimateColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The centre message queue: importance order, capacity, same-frame doubles, follow-up
// lines and the forced message.
namespace
{

using Message = SnowboardScoringMessage;
using Type = Message::eMessageType;
using Effect = Message::eMessageEffect;

// Shortens the tests to what the queue orders by; the points default to 0, which leaves the points
// line empty.
Message Make(const std::string& aText, Type aType, std::int64_t aPoints = 0)
{
    return Message(aText, aType, aPoints, Effect::pop_and_shake);
}

class MessageQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        queue = engine::SceneObject::Create("Messages")->AddComponent<SnowboardScoringMessageManager>();
        world.Step();
    }

    // The history lists a message again each time it comes up, so one that was displaced and
    // returned appears twice.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const Message& message : queue->ShownHistory())
        {
            texts.push_back(message.Messages().front());
        }
        return texts;
    }

    // Frames of 0.02 s.
    void Seconds(float aSeconds) { world.Step(static_cast<int>(aSeconds / 0.02f + 0.5f)); }

    test::TestWorld world;
    SnowboardScoringMessageManager* queue = nullptr;
};

TEST_F(MessageQueue, DoublesInOneFrameShowOnceAndEqualMessagesTakeTurns)
{
    queue->QueueMessage(Make("Sick!", Type::trick_completed, 500));
    // Dropped as a double of the message just queued. Without that, the history at the end would
    // hold a further "Sick!".
    queue->QueueMessage(Make("Sick!", Type::trick_completed, 500));
    EXPECT_EQ(queue->LargeText(), "Sick!");
    EXPECT_EQ(queue->BottomText(), "500 PTS");
    queue->QueueMessage(Make("Awesome!", Type::trick_completed));
    EXPECT_EQ(queue->LargeText(), "Awesome!") << "the newer of equals shows at once";
    EXPECT_EQ(queue->BottomText(), "") << "no points, no points line";
    // Slightly longer than one message's time on screen, so each such wait moves the queue on by
    // exactly one message.
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "Sick!") << "shown in the same frame, it waited its turn";
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Sick!", "Awesome!", "Sick!"}));
}

TEST_F(MessageQueue, LessImportantMessagesWaitAndTwoLinesFollowUp)
{
    queue->QueueMessage(Make("Kickflip", Type::trick_completed, 100));
    world.Step();
    // Queued on purpose from least to most important in part, so that arrival order cannot explain
    // the result. By type the order is objective, its second line, points lost, then the special
    // trick, and a lower number comes first.
    queue->QueueMessage(Make("Loop!", Type::special_trick));
    queue->QueueMessage(Message(std::vector<std::string>{"Objective complete!", "Land a 2,500 point trick"},
                                Type::objective, 0, Effect::pop_and_shake));
    queue->QueueMessage(Make("Points lost", Type::points_lost, 300));
    EXPECT_EQ(queue->LargeText(), "Kickflip");
    // The two-line objective counts as one entry; its second line takes its own turn only after
    // the first has been shown.
    EXPECT_EQ(queue->QueuedMessages().size(), 3u);
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "Objective complete!");
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "Land a 2,500 point trick") << "the follow-up (6) beats points lost (9)";
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "Points lost");
    EXPECT_TRUE(queue->IsLargeTextRed());
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "Loop!");
    EXPECT_FALSE(queue->IsLargeTextRed());
    // A more important message replaces a less important one at once.
    queue->QueueMessage(Make("Backflip", Type::trick_completed));
    EXPECT_EQ(queue->LargeText(), "Backflip");
}

TEST_F(MessageQueue, ATwoLineMessageDisplacedAsItCameUpShowsWholeOnceLater)
{
    queue->QueueMessage(Message(std::vector<std::string>{"Objective complete!", "Reach gate 3"}, Type::objective, 0,
                                Effect::pop_and_shake));
    // No frame passes between the two calls, so the objective is displaced before it was really
    // seen and goes back to wait with both lines. The checks that follow make sure that its second
    // line neither gets lost nor is queued twice.
    queue->QueueMessage(Make("Checkpoint!", Type::timegate_passed));
    EXPECT_EQ(queue->LargeText(), "Checkpoint!");
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "Objective complete!");
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "Reach gate 3");
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "") << "its second line shows once";
}

TEST_F(MessageQueue, AFullQueueDropsItsLeastImportantAndTheEndOfARunKeepsObjectives)
{
    // This message takes the screen and outranks what follows, so the later ones all stay in the
    // queue, where they can be counted.
    queue->QueueMessage(Make("GO!", Type::none));
    for (int index = 0; index < 5; ++index)
    {
        queue->QueueMessage(Make("special " + std::to_string(index), Type::special_trick));
    }
    // Five special tricks, one objective and one pickup fill the queue to its limit.
    queue->QueueMessage(Make("objective", Type::objective));
    queue->QueueMessage(Make("snowflake", Type::pickup));
    ASSERT_EQ(queue->QueuedMessages().size(), SnowboardScoringMessageManager::MAX_QUEUED_MESSAGES);
    // One more than fits: an entry has to leave and the size stays the same. Making room sorts the
    // queue, which brings the objective to the front although five special tricks came before it.
    queue->QueueMessage(Make("time up", Type::timeup));
    EXPECT_EQ(queue->QueuedMessages().size(), SnowboardScoringMessageManager::MAX_QUEUED_MESSAGES);
    EXPECT_EQ(queue->QueuedMessages().front().Type(), Type::objective) << "sorted when it dropped";
    // With this argument the objective and the time-up message stay and the other waiting types
    // go. The message on screen is a separate matter, cleared with the rest by ClearAllMessages.
    queue->ClearMessagesExceptType(132);
    ASSERT_EQ(queue->QueuedMessages().size(), 2u);
    EXPECT_EQ(queue->QueuedMessages()[0].Messages().front(), "objective");
    EXPECT_EQ(queue->QueuedMessages()[1].Messages().front(), "time up");
    queue->ClearAllMessages();
    EXPECT_TRUE(queue->QueuedMessages().empty());
    EXPECT_EQ(queue->LargeText(), "");
}

TEST_F(MessageQueue, AForcedMessageHoldsTheScreenAndDropsWhatItOutranks)
{
    queue->QueueMessage(Make("Kickflip", Type::trick_completed));
    // Puts the trick's arrival in an earlier frame than the forced message, so the two do not
    // count as arriving together.
    world.Step();
    queue->SetForcedMessage(Message("Balance", Type::balance, 0, Effect::none));
    EXPECT_EQ(queue->LargeText(), "Kickflip") << "a more important message keeps its time";
    // These two lie on either side of the forced message in importance: the special trick ranks
    // below it and the pickup above. Once the forced message is up, even the pickup waits.
    queue->QueueMessage(Make("Loop!", Type::special_trick));
    queue->QueueMessage(Make("snowflake", Type::pickup));
    Seconds(3.1f);
    EXPECT_EQ(queue->LargeText(), "Balance");
    // Setting the same message again is how it is kept up; this call also removes the waiting
    // special trick.
    queue->SetForcedMessage(Message("Balance", Type::balance, 0, Effect::none));
    ASSERT_EQ(queue->QueuedMessages().size(), 1u) << "the special trick is dropped, the pickup waits";
    // An empty optional ends the forced message, and the pickup comes up in the same call, without
    // a frame in between.
    queue->SetForcedMessage(std::nullopt);
    EXPECT_EQ(queue->LargeText(), "snowflake");
    EXPECT_TRUE(queue->QueuedMessages().empty());
}

// The queue on the HUD's own layout, whose clips pop a message on and take it off.
class MessageEffects : public ::testing::Test
{
protected:
    // Opens the settings in a temporary directory first, then wires the scoring display and the
    // message manager into the HUD before any frame runs, so that its start finds them. The
    // closing assertion is fatal, and googletest skips the test body after a fatal failure here,
    // so the tests can use queue freely.
    void SetUp() override
    {
        engine::StoredSettings::Open(data.Path());
        engine::SceneObject* object = engine::SceneObject::Create("HUD");
        hud = object->AddComponent<SnowboardHUD>();
        auto* scoring = object->AddComponent<SnowboardScoringHUD>();
        hud->m_scoringHUD = scoring;
        scoring->m_messageManager = object->AddComponent<SnowboardScoringMessageManager>();
        hud->SetController(engine::SceneObject::Create("Controller")->AddComponent<SnowboardController>());
        Tq_GameplayFramework::TqQualitySettings::SetUIAnimationActive(true);
        world.Step(2);
        // The intro is over: the centre of the layout shows.
        hud->OnFadInDone();
        world.Step();
        queue = hud->ScoringHUD()->m_messageManager.Get();
        ASSERT_NE(queue, nullptr);
    }
    void TearDown() override
    {
        // A test may have switched UI animation off, and the switch is static, so it goes back on
        // for the tests that follow, while the settings are still open.
        Tq_GameplayFramework::TqQualitySettings::SetUIAnimationActive(true);
        engine::StoredSettings::Close();
    }

    // Looks an element up by its path below the HUD's root object and gives null when nothing has
    // that path.
    engine::SceneObject* Element(const char* aPath) const
    {
        engine::Transform* found = hud->UI_HUD_GO->GetTransform().Find(aPath);
        return found ? &found->GetSceneObject() : nullptr;
    }
    // A missing element or one without an animation counts as not playing.
    bool Plays(const char* aPath, const char* aClip) const
    {
        engine::SceneObject* element = Element(aPath);
        const auto* animation = element ? element->GetComponent<engine::Animation>() : nullptr;
        return animation && animation->IsPlaying(aClip);
    }
    void Seconds(float aSeconds) { world.Step(static_cast<int>(aSeconds / 0.02f + 0.5f)); }

    static constexpr const char* PIVOT = "CENTER/BACKSPLASH_PIVOT";
    static constexpr const char* POINTS_LINE = "CENTER/BOTTOM_MESSAGE";

    // Declared before the world, and members are destroyed in reverse order, so the directory
    // outlives the objects in the world.
    test::TempDir data;
    test::TestWorld world;
    SnowboardHUD* hud = nullptr;
    SnowboardScoringMessageManager* queue = nullptr;
};

TEST_F(MessageEffects, AHiddenMessageStaysUpUntilItsClipHasPlayedOnlyWithAnimationOn)
{
    queue->QueueMessage(Make("Sick!", Type::trick_completed, 500));
    EXPECT_TRUE(Plays(PIVOT, "ScoringOn"));
    EXPECT_TRUE(Plays(POINTS_LINE, "ScoringOnDelay"));
    // Lands between the end of the message's time and the end of the clip that takes it off: the
    // texts are still set here and gone 0.4 s later.
    Seconds(3.05f);
    EXPECT_TRUE(Plays(PIVOT, "ScoringOff")) << "its time is up: it pops off";
    EXPECT_TRUE(Plays(POINTS_LINE, "ScoringOffDelay"));
    EXPECT_EQ(queue->LargeText(), "Sick!") << "the clip takes the texts off screen";
    EXPECT_EQ(queue->BottomText(), "500 PTS");
    Seconds(0.4f);
    EXPECT_EQ(queue->LargeText(), "");
    EXPECT_EQ(queue->BottomText(), "");
    EXPECT_FALSE(Element(PIVOT)->IsActiveSelf());

    Tq_GameplayFramework::TqQualitySettings::SetUIAnimationActive(false);
    queue->QueueMessage(Make("Rad!", Type::trick_completed, 200));
    EXPECT_FALSE(Plays(PIVOT, "ScoringOn")) << "no clips without UI animation";
    // The same wait as above, where the texts were still up for the clip; with no clip to wait for
    // they are already gone.
    Seconds(3.05f);
    EXPECT_EQ(queue->LargeText(), "") << "hidden at once";
}

TEST_F(MessageEffects, AShakeJoltsOnlyTheLinesShownAndTheBacksplashFitsTheText)
{
    queue->QueueMessage(Message("Whoa", Type::trick_completed, 0, Effect::shake));
    EXPECT_TRUE(Element(PIVOT)->GetComponent<AutoShake>()->IsActive());
    EXPECT_FALSE(Element(POINTS_LINE)->GetComponent<AutoShake>()->IsActive()) << "no points, no points line";
    engine::SceneObject* backsplash = Element("CENTER/BACKSPLASH_PIVOT/BACKSPLASH");
    const float initWidth = backsplash->GetComponent<engine::KitButton>()->GetWidth();
    const auto* large = Element("CENTER/BACKSPLASH_PIVOT/LARGE_MESSAGE")->GetComponent<engine::KitText>();
    const float shortWidth = backsplash->GetTransform().GetLocalScale().x;
    // The backsplash is sized by scaling, so its width on screen is the scale times the unscaled
    // width, corrected by the layout ratio.
    EXPECT_GE(shortWidth * initWidth * SnowboardConst::DELTA_RATIO, large->TotalWidth()) << "it covers the text";
    // Replaces "Whoa" at once. Its effect is a pop without a shake, and its text is longer, so one
    // message tests both the stopped shake and the wider backsplash.
    queue->QueueMessage(Message("Missed the flag by a mile", Type::missed_flag, 0, Effect::pop));
    EXPECT_FALSE(Element(PIVOT)->GetComponent<AutoShake>()->IsActive()) << "a new effect stops the shake";
    EXPECT_GT(backsplash->GetTransform().GetLocalScale().x, shortWidth);
}

} // namespace
