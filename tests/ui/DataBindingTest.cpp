/*
 * Tests labels that fetch their text through a binding, either from getter functions set by the
 * test or from the player's profile. Number sources count towards a new value over several frames
 * instead of jumping to it, so those checks alternate world steps with reads of the shown value.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"
#include "ui/UIWidget.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

// Adds the text before the binding, which writes to it through m_text. The object keeps the
// component; callers get only a reference.
template <class Binding>
Binding& MakeLabel()
{
    engine::SceneObject* object = engine::SceneObject::Create("Label");
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::UIText>();
    return *object->AddComponent<Binding>();
}

} // namespace

TEST(UILabelDataBinding, TextSourcesFormatAndNumberSourcesCountTowardsTheirValue)
{
    test::TestWorld world;
    auto& label = MakeLabel<UILabelDataBinding>();
    label.m_stringFormat = "Best: {0}";
    label.GetStringValue = [] { return std::string("Ace"); };
    label.UpdateText();
    EXPECT_EQ(label.m_text->GetText(), "Best: Ace");

    label.ClearDataBinding();
    std::int64_t points = 1000;
    // Captures points by reference, so assigning to it later changes what the label reads.
    label.GetLongValue = [&points] { return points; };
    label.m_stringFormat = "N0";
    label.UpdateText();
    EXPECT_EQ(label.m_text->GetText(), "1,000");
    // The first value, 1000, was shown directly. This change is what makes the label start
    // counting.
    points = 6000;
    world.Step();
    label.UpdateText();
    EXPECT_EQ(label.m_state, UILabelDataBinding::eState::incrementing);
    const std::int64_t shown = label.GetIncrementingLongValue();
    EXPECT_GT(shown, 1000);
    EXPECT_LT(shown, 6000);
    // The read inside the loop is what moves the count on. The limit of 400 frames turns a count
    // that never arrives into a failed check instead of an endless loop.
    for (int frame = 0; frame < 400 && label.m_state == UILabelDataBinding::eState::incrementing; ++frame)
    {
        world.Step();
        label.GetIncrementingLongValue();
    }
    EXPECT_EQ(label.GetIncrementingLongValue(), 6000);
    EXPECT_EQ(label.m_state, UILabelDataBinding::eState::idle);

    // Cleared so that the text getter is the one asked; its exception is caught and logged, and
    // the label value becomes empty.
    label.GetLongValue = nullptr;
    label.GetStringValue = []() -> std::string { throw std::runtime_error("no profile"); };
    EXPECT_EQ(label.GetLabelValue(), "");
    EXPECT_TRUE(world.Logs().Contains("Error getting data binding:no profile"));
}

// The profile joins the world and the bindings are chosen before the first step, when the labels
// fill themselves in.
TEST(UIPlayerDataBinding, BindsThePlayersNameAndExperience)
{
    test::TestWorld world;
    auto profile = std::make_unique<SnowboardPlayerProfile>("PROFILES");
    profile->SetPlayerName("SHRED");
    profile->profileEXP = 12500;
    Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
        std::make_shared<Tq_GameplayFramework::TqPlayerInfo>("main", false, false, false, std::move(profile)));
    auto& name = MakeLabel<UIPlayerDataBinding>();
    name.m_binding = UIPlayerDataBinding::eBindingID::playername;
    auto& exp = MakeLabel<UIPlayerDataBinding>();
    exp.m_binding = UIPlayerDataBinding::eBindingID::playerexp;
    auto& unknown = MakeLabel<UIPlayerDataBinding>();
    // A value outside the cases bound above, to reach the branch that only logs.
    unknown.m_binding = static_cast<UIPlayerDataBinding::eBindingID>(7);
    world.Step();
    EXPECT_EQ(name.m_text->GetText(), "Name: SHRED");
    EXPECT_EQ(exp.m_text->GetText(), "XP: 12,500");
    EXPECT_TRUE(world.Logs().Contains("No binding set for binding ID:"));
}
