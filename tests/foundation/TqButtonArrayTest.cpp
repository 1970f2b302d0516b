#include "foundation/TqButtonArray.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace
{

using TqPlugin::TqPattern::TqButtonArray;

constexpr int BUTTON_COUNT = 9;

class TqButtonArrayTest : public testing::Test
{
protected:
    std::vector<TqButtonArray::ButtonClick*> All()
    {
        std::vector<TqButtonArray::ButtonClick*> all;
        for (TqButtonArray::ButtonClick& button : buttons)
        {
            all.push_back(&button);
        }
        return all;
    }

    std::array<TqButtonArray::ButtonClick, BUTTON_COUNT> buttons;
    std::vector<int> pressed;
    int oldListenerCalls = 0;
};

TEST_F(TqButtonArrayTest, FirstEightButtonsReportTheirIndex)
{
    TqButtonArray array(All());
    array.OnButton = [this](int aIndex) { pressed.push_back(aIndex); };
    buttons[0].Raise();
    buttons[7].Raise();
    buttons[8].Raise();
    array.OnButton3();
    EXPECT_EQ(pressed, (std::vector<int>{0, 7, 3}));
}

TEST_F(TqButtonArrayTest, EarlierListenersAreRemovedOnlyWhenAsked)
{
    for (TqButtonArray::ButtonClick& button : buttons)
    {
        button.Add([this] { ++oldListenerCalls; });
    }
    TqButtonArray keeping(All(), false);
    buttons[8].Raise();
    EXPECT_EQ(oldListenerCalls, 1);

    TqButtonArray clearing(All());
    buttons[0].Raise();
    buttons[8].Raise();
    EXPECT_EQ(oldListenerCalls, 1);
}

TEST_F(TqButtonArrayTest, ClickAfterTheArrayIsGoneDoesNothing)
{
    auto array = std::make_unique<TqButtonArray>(All());
    array->OnButton = [this](int aIndex) { pressed.push_back(aIndex); };
    array.reset();
    buttons[1].Raise();
    EXPECT_TRUE(pressed.empty());
}

} // namespace
