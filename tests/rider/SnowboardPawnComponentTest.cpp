/*
 * Checks how a hook is sent from a list of rider components to each of them. Recorders on one
 * object write the calls they receive, with their label and arguments, into a single journal, and
 * each test fires hooks through FireHook and compares the whole journal. Because the journal is
 * shared, its order is the order of the calls across components.
 */
#include "rider/SnowboardPawnComponent.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string>& HookJournal()
{
    // A function-local static lives until the program ends, so entries would leak from test to
    // test if SetUp did not clear them.
    static std::vector<std::string> journal;
    return journal;
}

// Writes "label:Hook(arguments)" for the hooks it overrides.
class HookRecorder : public SnowboardPawnComponent
{
    ENGINE_CLASS(HookRecorder)

public:
    void OnPawnModeChanged(eSnowboardPawnMode aPreviousMode, eSnowboardPawnMode aNewMode) override
    {
        Note("OnPawnModeChanged(" + Name(aPreviousMode) + "," + Name(aNewMode) + ")");
    }
    void OnPawnDoGrabTrick(SnowboardGrabTrick aGrabTrick) override
    {
        Note("OnPawnDoGrabTrick(" +
             engine::EnumOf<SnowboardGrabTrick::eGrabType>().NameOf(static_cast<int>(aGrabTrick.Type())) + ")");
    }
    void OnPawnLand() override { Note("OnPawnLand"); }

    std::string label;

private:
    // Enum values are written by name, so an expected entry reads InAir and not a number.
    static std::string Name(eSnowboardPawnMode aMode)
    {
        return engine::EnumOf<eSnowboardPawnMode>().NameOf(static_cast<int>(aMode));
    }
    void Note(const std::string& aEntry) { HookJournal().push_back(label + ":" + aEntry); }
};

const engine::ClassInfo& HookRecorder::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<HookRecorder, SnowboardPawnComponent>("Tests.HookRecorder").Build();
    return info;
}

class SnowboardPawnComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HookJournal().clear();
        rider = engine::SceneObject::Create("Rider");
    }

    HookRecorder* AddRecorder(const std::string& aLabel)
    {
        auto* recorder = rider->AddComponent<HookRecorder>();
        // The label is set after creation because AddComponent builds the recorder without
        // arguments; a hook fired before this would be noted with an empty label.
        recorder->label = aLabel;
        return recorder;
    }

    test::TestWorld world;
    engine::SceneObject* rider = nullptr;
};
} // namespace

TEST_F(SnowboardPawnComponentTest, HookReachesEveryComponentInListOrder)
{
    HookRecorder* first = AddRecorder("first");
    HookRecorder* second = AddRecorder("second");
    HookRecorder* third = AddRecorder("third");
    // The list's order, not the order of creation.
    std::vector<engine::Ref<SnowboardPawnComponent>> components = {second, third, first};

    SnowboardPawnComponent::FireHook(components, &SnowboardPawnComponent::OnPawnLand);

    EXPECT_EQ(HookJournal(), (std::vector<std::string>{"second:OnPawnLand", "third:OnPawnLand", "first:OnPawnLand"}));
}

// The first hook reaches a, b and c before the second one starts, so the journal holds two groups
// of three and not pairs per component.
TEST_F(SnowboardPawnComponentTest, EveryComponentReceivesTheSameArguments)
{
    std::vector<engine::Ref<SnowboardPawnComponent>> components = {AddRecorder("a"), AddRecorder("b"),
                                                                   AddRecorder("c")};

    SnowboardPawnComponent::FireHook(components, &SnowboardPawnComponent::OnPawnModeChanged, eSnowboardPawnMode::InAir,
                                     eSnowboardPawnMode::Grinding);
    SnowboardPawnComponent::FireHook(components, &SnowboardPawnComponent::OnPawnDoGrabTrick,
                                     SnowboardGrabTrick(SnowboardGrabTrick::eGrabType::Indy));

    EXPECT_EQ(HookJournal(), (std::vector<std::string>{
                                 "a:OnPawnModeChanged(InAir,Grinding)",
                                 "b:OnPawnModeChanged(InAir,Grinding)",
                                 "c:OnPawnModeChanged(InAir,Grinding)",
                                 "a:OnPawnDoGrabTrick(Indy)",
                                 "b:OnPawnDoGrabTrick(Indy)",
                                 "c:OnPawnDoGrabTrick(Indy)",
                             }));
}

// The plain component stands first and the destroyed one in the middle, so the single entry from
// the last shows that neither stops the walk through the list.
TEST_F(SnowboardPawnComponentTest, BaseHooksDoNothingAndDestroyedComponentsAreSkipped)
{
    HookRecorder* kept = AddRecorder("kept");
    HookRecorder* destroyed = AddRecorder("destroyed");
    auto* plain = rider->AddComponent<SnowboardPawnComponent>();
    std::vector<engine::Ref<SnowboardPawnComponent>> components = {plain, destroyed, kept};
    // Destroyed after the list was built, so the list still has an entry for it when the hook is
    // fired.
    engine::DestroyImmediate(destroyed);

    SnowboardPawnComponent::FireHook(components, &SnowboardPawnComponent::OnPawnLand);

    EXPECT_EQ(HookJournal(), (std::vector<std::string>{"kept:OnPawnLand"}));
}
