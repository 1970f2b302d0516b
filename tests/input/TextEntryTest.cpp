/*
 * Covers two ways of entering a name: typed characters collected by KeyboardController, and the
 * device's on-screen keyboard driven by MobileKeyboardController. Typing comes from a script
 * indexed by frame, so the step counts in the tests decide which events have been seen. The
 * entered text goes to a label in capitals and on to a callback or a method called by name. A last
 * test covers the component that switches multi-touch off.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

#include "input/KeyboardController.h"
#include "input/MobileKeyboardController.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tq_SnowboardGame::KeyboardController;
using Tq_SnowboardGame::MobileKeyboardController;

namespace
{

// Stands in for the receiver of a finished name and keeps what it is given, so a test can also see
// whether it was called twice.
class NameTarget : public engine::Component
{
    ENGINE_CLASS(NameTarget)

public:
    void TakeName(std::string aName) { names.push_back(std::move(aName)); }
    std::vector<std::string> names;
};

// The mobile keyboard is given its receiver's method as a string, so the method has to be
// registered under that same name. The static is built on the first call and shared afterwards.
const engine::ClassInfo& NameTarget::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<NameTarget, engine::Component>("Test.NameTarget")
                                              .Method("TakeName", &NameTarget::TakeName)
                                              .Build();
    return info;
}

class TextEntryTest : public ::testing::Test
{
protected:
    void Play(const std::string& aJson)
    {
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(aJson, "typing.json"));
    }

    // The order matters: the world must exist before the object is created in it, and the label is
    // added to that object.
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Entry");
    engine::SpriteText* label = object->AddComponent<engine::SpriteText>();
};

} // namespace

// Steps 1 + 74 make 75 frames and bring the caret. Six more reach frame 80 and the "c", ten more
// reach frame 90 and the backspace, which also restarts the count of 75.
TEST_F(TextEntryTest, TypedTextGetsACaretThatBlinksAndBackspaceRemovesIt)
{
    // Typing needs a held key; "a" is held from frame 0 to 200.
    Play(R"({"events": [{"frame": 0, "key": "A"}, {"frame": 0, "text": "ab"}, {"frame": 80, "text": "c"},
        {"frame": 90, "text": "\b"}, {"frame": 200, "key": "A", "down": false}]})");
    auto* entry = object->AddComponent<KeyboardController>();
    std::vector<std::string> changes;
    entry->Open("", label, 8, [&](const std::string& aText) { changes.push_back(aText); });
    world.Step(1);
    EXPECT_EQ(entry->text(), "ab");
    // The label shows capitals while the entry keeps the letters as typed.
    EXPECT_EQ(label->Text(), "AB");
    world.Step(74);
    EXPECT_EQ(entry->text(), "ab|") << "the caret shows on the 75th frame";
    world.Step(6);
    EXPECT_EQ(entry->text(), "abc|") << "typing keeps the caret at the end";
    // The callback is handed the caret too, so a listener must expect it in the text.
    EXPECT_EQ(changes.back(), "abc|");
    world.Step(10);
    EXPECT_EQ(entry->text(), "ab") << "backspace takes the caret and the last letter";
    world.Step(74);
    EXPECT_EQ(entry->text(), "ab");
    world.Step(1);
    EXPECT_EQ(entry->text(), "ab|") << "75 frames after the backspace the caret is back";
    entry->SetDone(true);
    // Finishing turns the entry itself into capitals, and a caret showing at that moment stays in
    // the text.
    EXPECT_EQ(entry->text(), "AB|");
    EXPECT_TRUE(entry->done());
}

// Frames 0 to 3 bring eight letters, a ninth, a non-ASCII letter, and a letter with a line end.
// After four steps only the first eight remain.
TEST_F(TextEntryTest, EntryStopsAtItsLimitAndIgnoresNonAsciiAndLineEnds)
{
    Play(R"({"events": [{"frame": 0, "key": "A"}, {"frame": 0, "text": "abcdefgh"}, {"frame": 1, "text": "i"},
        {"frame": 2, "text": "\u00e9"}, {"frame": 3, "text": "x\n"}, {"frame": 80, "text": "j"}]})");
    auto* entry = object->AddComponent<KeyboardController>();
    // A null callback is allowed.
    entry->Open("", label, 8, nullptr);
    world.Step(4);
    EXPECT_EQ(entry->text(), "abcdefgh");
    // 84 frames in all, which takes in the caret on the 75th and the "j" on frame 80.
    world.Step(80);
    EXPECT_EQ(entry->text(), "abcdefgh|") << "eight letters and the caret take no ninth";
}

TEST_F(TextEntryTest, MobileKeyboardOpensWithItsOptionsAndHandsTheCutTextOn)
{
    auto* target = object->AddComponent<NameTarget>();
    auto* mobile = object->AddComponent<MobileKeyboardController>();
    mobile->ShowKeyBoard(label, target, "TakeName", 5, "name", "Your name");
    world.Step();
    engine::TouchScreenKeyboard* keyboard = engine::TouchScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->Text(), "name");
    EXPECT_EQ(keyboard->Placeholder(), "name");
    EXPECT_EQ(keyboard->Type(), engine::TouchScreenKeyboardType::ASCIICapable);
    EXPECT_FALSE(keyboard->HasAutocorrection());
    EXPECT_FALSE(keyboard->IsMultiline() || keyboard->IsSecure() || keyboard->IsAlert());
    // Nine letters are submitted against a limit of five, so both the receiver and the label get
    // "snowr".
    keyboard->Submit("snowrider");
    world.Step();
    EXPECT_EQ(target->names, std::vector<std::string>{"snowr"});
    EXPECT_EQ(label->Text(), "SNOWR");
    world.Step();
    EXPECT_EQ(target->names.size(), 1u) << "one keyboard, one answer";
    // The cut counts characters and not bytes. In UTF-8 the accented letter takes two bytes, so
    // two characters here are three bytes, and a cut by bytes would lose the "t".
    EXPECT_EQ(MobileKeyboardController::CutToCharacters("\u00e9t\u00e9s", 2), "\u00e9t");
}

TEST_F(TextEntryTest, MultitouchSwitchTurnsMultiTouchOff)
{
    object->AddComponent<Tq_SnowboardGame::DisableMultitouch>();
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    // The switch acts when the component starts, not when it is added.
    world.Step();
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}
