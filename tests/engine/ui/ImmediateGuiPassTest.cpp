/*
 * Checks the immediate-mode GUI pass that runs as the world steps: which drawers take part, how
 * queued button presses are delivered, and what an exception in a drawer leaves behind. Drawers
 * register themselves when enabled, and the tests read the outcome from ImmediateGui's static
 * state. Because that state is shared, each test clears the button list before creating its
 * drawers.
 */
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImmediateGui.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using engine::ImmediateGui;

// Draws one button in an area, and throws half-way when told to.
class GuiDrawer : public engine::Component
{
    ENGINE_CLASS(GuiDrawer)

public:
    // Registration follows the enabled state, so SetEnabled(false) is enough to take a drawer out
    // of the pass.
    void OnEnable() override { ImmediateGui::AddDrawer(*this); }
    void OnDisable() override { ImmediateGui::RemoveDrawer(*this); }
    void OnGUI() override
    {
        ImmediateGui::BeginArea(engine::Rect(0.0f, 0.0f, 100.0f, 100.0f));
        if (ImmediateGui::Button(label))
        {
            ++presses;
        }
        // The throw comes after the button is drawn but before EndArea, so the button is already
        // listed while the area is still open.
        if (fail)
        {
            throw std::runtime_error("drawing failed");
        }
        ImmediateGui::EndArea();
    }

    std::string label;
    bool fail = false;
    int presses = 0;
};

const engine::ClassInfo& GuiDrawer::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<GuiDrawer, engine::Component>("Tests.GuiDrawer").Build();
    return info;
}

GuiDrawer& MakeDrawer(const std::string& aLabel)
{
    GuiDrawer* drawer = engine::SceneObject::Create(aLabel)->AddComponent<GuiDrawer>();
    drawer->label = aLabel;
    return *drawer;
}

TEST(ImmediateGuiPassTest, EachFrameDrawsEveryEnabledDrawerAndAPressIsTakenOnceOrDropped)
{
    test::TestWorld world;
    ImmediateGui::ClearButtons();
    GuiDrawer& first = MakeDrawer("First");
    GuiDrawer& second = MakeDrawer("Second");
    world.Step();
    EXPECT_EQ(ImmediateGui::Buttons(), (std::vector<std::string>{"First", "Second"}));

    // Both presses are queued before any frame runs. Two steps follow, so a press that was not
    // used up by the first would be counted twice.
    ImmediateGui::PressButton("Second");
    ImmediateGui::PressButton("Nowhere");
    world.Step(2);
    EXPECT_EQ(second.presses, 1);
    EXPECT_EQ(first.presses, 0);
    world.Step();
    // An unmatched press does not linger in the list: frames later it is empty, while one frame
    // after the next unmatched press the name is there.
    EXPECT_TRUE(ImmediateGui::MissedPresses().empty());

    ImmediateGui::PressButton("Nowhere");
    world.Step();
    EXPECT_EQ(ImmediateGui::MissedPresses(), std::vector<std::string>{"Nowhere"});

    first.SetEnabled(false);
    world.Step();
    EXPECT_EQ(ImmediateGui::Buttons(), std::vector<std::string>{"Second"});
}

TEST(ImmediateGuiPassTest, ADrawerThatThrowsEndsOnlyItsOwnDrawingAndLeavesNoScopeOpen)
{
    test::TestWorld world;
    ImmediateGui::ClearButtons();
    // Broken is created first, so Fine appearing in the list shows that the pass went on after the
    // exception.
    MakeDrawer("Broken").fail = true;
    MakeDrawer("Fine");
    world.Step();
    EXPECT_EQ(ImmediateGui::Buttons(), (std::vector<std::string>{"Broken", "Fine"}));
    EXPECT_TRUE(ImmediateGui::OpenScopes().empty());
    EXPECT_TRUE(world.Logs().Contains("the GUI pass of Broken ended: drawing failed"));
}

} // namespace
