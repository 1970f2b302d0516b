/*
 * Takes the on-screen keyboard through its states: opened, ended by submitting or cancelling, then
 * opened again or reset. The keyboard is shared state behind static calls, so a test that needs a
 * clean start or end calls Reset.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <gtest/gtest.h>

using engine::TouchScreenKeyboard;

TEST(TouchScreenKeyboard, OpenKeepsSettingsUntilSubmitted)
{
    TouchScreenKeyboard::Reset();
    EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
    TouchScreenKeyboard* keyboard = TouchScreenKeyboard::Open("Bo", engine::TouchScreenKeyboardType::ASCIICapable,
                                                              false, false, false, false, "name");
    EXPECT_EQ(TouchScreenKeyboard::Current(), keyboard);
    EXPECT_TRUE(keyboard->IsActive());
    EXPECT_FALSE(keyboard->IsDone());
    EXPECT_FALSE(keyboard->HasAutocorrection());
    EXPECT_EQ(keyboard->Placeholder(), "name");
    keyboard->Submit("Bob");
    EXPECT_FALSE(keyboard->IsActive());
    EXPECT_TRUE(keyboard->IsDone());
    EXPECT_EQ(keyboard->Text(), "Bob");
}

TEST(TouchScreenKeyboard, ReopeningRearmsTheSameKeyboard)
{
    TouchScreenKeyboard* first = TouchScreenKeyboard::Open("one");
    first->Submit("done");
    TouchScreenKeyboard* second = TouchScreenKeyboard::Open("two");
    // Open hands back the same object, so a pointer kept from an earlier entry sees the new text
    // and state.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(second->IsDone());
    EXPECT_EQ(second->Text(), "two");
    // Deactivating does not finish the entry; Submit and Cancel do.
    second->SetActive(false);
    EXPECT_FALSE(second->IsDone());
    TouchScreenKeyboard::Reset();
}

TEST(TouchScreenKeyboard, CancelEndsTheEntryWithTheTextUnchanged)
{
    TouchScreenKeyboard* keyboard = TouchScreenKeyboard::Open("Bo");
    EXPECT_FALSE(keyboard->WasCanceled());
    keyboard->Cancel();
    EXPECT_TRUE(keyboard->IsDone());
    EXPECT_TRUE(keyboard->WasCanceled());
    EXPECT_FALSE(keyboard->IsActive());
    EXPECT_EQ(keyboard->Text(), "Bo");
    // The canceled mark belongs to one entry and is cleared by the next Open.
    EXPECT_FALSE(TouchScreenKeyboard::Open("again")->WasCanceled());
    TouchScreenKeyboard::Reset();
}
