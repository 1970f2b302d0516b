/*
 * Checks the queue of time-extension messages first on its own and then with a display. The first
 * two tests look at which gate message holds the screen, how displaced ones return and what a full
 * queue keeps. The last one starts the queue without a layout, builds the objects it looks for by
 * name, and expects the next queued message to be written into them.
 */
#include "hud/SnowboardTimegateMessageManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "hud/SnowboardHUD.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The time-extension queue: the centre queue's rules over gate messages, its seconds
// line, and its display in the HUD's layout.
namespace
{

using Message = SnowboardTimegateMessage;
using Type = Message::eMessageType;

// Most tests need only gate messages, so that type is the default; pass another type to get a
// different importance.
Message Gate(const std::string& aText, double aSeconds, Type aType = Type::timegate_passed)
{
    return Message(aText, aType, aSeconds, Message::eMessageEffect::pop);
}

class TimeExtensions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        queue = engine::SceneObject::Create("Messages")->AddComponent<SnowboardTimegateMessageManager>();
        world.Step();
    }

    // The cast cuts the seconds to a whole number, so 10.0 reads "Time extended! 10".
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const Message& message : queue->ShownHistory())
        {
            texts.push_back(message.Message() + " " + std::to_string(static_cast<int>(message.SecondsGained())));
        }
        return texts;
    }
    void Seconds(float aSeconds) { world.Step(static_cast<int>(aSeconds / 0.02f + 0.5f)); }

    test::TestWorld world;
    SnowboardTimegateMessageManager* queue = nullptr;
};

TEST_F(TimeExtensions, GatesInOneFrameTakeTurnsAndADoubleShowsOnce)
{
    queue->QueueMessage(Gate("Time extended!", 10.0));
    queue->QueueMessage(Gate("Time extended!", 10.0));
    EXPECT_EQ(queue->ExtensionText(), "Time extended!");
    EXPECT_EQ(queue->SecondsText(), "+10 sec");
    // Still in the frame of the first gate, so the first is not lost when this one takes its place
    // but returns afterwards. The double queued before it leaves no trace in the history.
    queue->QueueMessage(Gate("Bonus time!", 5.0));
    EXPECT_EQ(queue->SecondsText(), "+5 sec") << "the newer of equals shows at once";
    Seconds(3.1f);
    EXPECT_EQ(queue->SecondsText(), "+10 sec") << "shown in the same frame, it waited its turn";
    Seconds(3.1f);
    EXPECT_EQ(queue->ExtensionText(), "");
    EXPECT_EQ(queue->SecondsText(), "");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Time extended! 10", "Bonus time! 5", "Time extended! 10"}));
}

TEST_F(TimeExtensions, AFullQueueHoldsSixAndNoSecondsMeansNoSecondsLine)
{
    // Outranks the gates, so it keeps the screen and the gates below pile up in the queue.
    queue->QueueMessage(Gate("start", 0.0, Type::none));
    EXPECT_EQ(queue->SecondsText(), "") << "0 seconds gained: no seconds line";
    world.Step();
    // Gates 1 to 6 fill the queue, and gates 7 and 8 each need one entry to leave. The gates rank
    // as equals, so importance alone does not say which one goes.
    for (int gate = 1; gate <= 8; ++gate)
    {
        queue->QueueMessage(Gate("gate " + std::to_string(gate), gate));
    }
    EXPECT_EQ(queue->QueuedMessages().size(), SnowboardTimegateMessageManager::MAX_QUEUED_MESSAGES);
    EXPECT_EQ(queue->QueuedMessages().back().Message(), "gate 8")
        << "the newest stays: the one queued before it gave way";
    queue->ClearAllMessages();
    EXPECT_TRUE(queue->QueuedMessages().empty());
    EXPECT_FALSE(queue->CurrentMessage().has_value());
}

// Only the HUD's layout holds the display, and the HUD loads it in its own start: the
// queue keeps looking until it is there.
TEST(TimeExtensionDisplay, FindsItsTextsOnceTheHUDHasLoadedItsLayout)
{
    test::TestWorld world;
    engine::SceneObject* hudObject = engine::SceneObject::Create("HUD");
    // Switched off before the HUD component is added, which keeps the HUD from loading its own
    // layout; the one built below takes its place.
    hudObject->SetActive(false);
    auto* hud = hudObject->AddComponent<SnowboardHUD>();
    auto* queue = hudObject->AddComponent<SnowboardTimegateMessageManager>();
    // The queue keeps the text itself, so it can be read back before there is a label to write it
    // to.
    queue->QueueMessage(Gate("Time extended!", 10.0));
    EXPECT_EQ(queue->ExtensionText(), "Time extended!") << "no layout yet: nothing to write to";

    engine::SceneObject* layout = engine::SceneObject::Create("UI_INGAME_HUD");
    // The names and the nesting count, as the queue finds its labels through them. The object is
    // attached without keeping its world position.
    const auto child = [](engine::SceneObject* aParent, const char* aName) {
        engine::SceneObject* object = engine::SceneObject::Create(aName);
        object->GetTransform().SetParent(&aParent->GetTransform(), false);
        return object;
    };
    engine::SceneObject* extension = child(child(layout, "COMBO"), "TIME_EXTENSION");
    auto* text = child(extension, "TIME_EXTENSION_TEXT")->AddComponent<engine::KitText>();
    engine::SceneObject* secondsObject = child(extension, "TIME_EXTENSION_SECONDS");
    auto* seconds = secondsObject->AddComponent<engine::KitText>();
    engine::SceneObject* glow = child(secondsObject, "GLOW");
    // From here on the queue can find the display. No frame is stepped before the next check, so
    // the lookup has to happen within QueueMessage.
    hud->UI_HUD_GO = layout;

    queue->QueueMessage(Gate("Bonus time!", 5.0));
    EXPECT_EQ(text->Text(), "Bonus time!");
    EXPECT_EQ(seconds->Text(), "+5 sec");
    EXPECT_FALSE(seconds->IsHidden());
    // The glow is a child of the seconds label and follows it: on while there are seconds to show,
    // off once the line is empty.
    EXPECT_TRUE(glow->IsActiveSelf());
    queue->ClearAllMessages();
    EXPECT_EQ(text->Text(), "");
    EXPECT_TRUE(seconds->IsHidden()) << "an empty seconds line hides";
    EXPECT_FALSE(glow->IsActiveSelf());
}

} // namespace
