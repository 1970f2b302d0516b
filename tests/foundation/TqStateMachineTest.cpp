#include "foundation/TqStateMachine.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TqPlugin::TqPattern::TqState;
using TqPlugin::TqPattern::TqStateMachine;

enum class eStep
{
    First,
    Second,
    Third,
    Fourth,
};
ENGINE_ENUM(eStep, "Tests.eStep", First, Second, Third, Fourth)

class TqStateMachineTest : public testing::Test
{
protected:
    // Each action writes "<state>.<action>" to the journal.
    TqState Journaled(const std::string& aName)
    {
        return TqState([this, aName] { journal.push_back(aName + ".init"); },
                       [this, aName] { journal.push_back(aName + ".update"); },
                       [this, aName] { journal.push_back(aName + ".finalize"); });
    }
    void AddThree()
    {
        machine.AddState(eStep::First, Journaled("First"));
        machine.AddState(eStep::Second, Journaled("Second"));
        machine.AddState(eStep::Third, Journaled("Third"));
    }

    test::TestWorld world;
    TqStateMachine<eStep> machine;
    std::vector<std::string> journal;
};

TEST_F(TqStateMachineTest, ChangesFinalizeTheOldStateThenInitTheNew)
{
    AddThree();
    machine.SetState(eStep::First);
    machine.UpdateState();
    machine.SetState(eStep::Second);
    machine.SetState(eStep::Second);
    EXPECT_EQ(journal, (std::vector<std::string>{"First.init", "First.update", "First.finalize", "Second.init",
                                                 "Second.finalize", "Second.init"}));
    EXPECT_EQ(machine.State(), eStep::Second);
}

TEST_F(TqStateMachineTest, FirstChangeReportsEachKeyWithoutAStateOnce)
{
    AddThree();
    machine.SetState(eStep::First);
    machine.SetState(eStep::Third);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Missing TqState for TqStateMachine state:"), 1);
    EXPECT_EQ(world.Logs().Count("Missing TqState for TqStateMachine state:Fourth"), 1);
}

TEST_F(TqStateMachineTest, KeyWithoutAStateIsReportedAndTheCurrentOneKept)
{
    AddThree();
    machine.SetState(eStep::Second);
    world.Logs().Clear();
    machine.SetState(eStep::Fourth);
    EXPECT_EQ(machine.State(), eStep::Second);
    EXPECT_EQ(world.Logs().Count("Missing TqState for TqStateMachine state:Fourth"), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"Second.init"});
}

TEST_F(TqStateMachineTest, DoesNothingBeforeTheFirstChange)
{
    AddThree();
    machine.UpdateState();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.State(), eStep::First);
}

TEST_F(TqStateMachineTest, NestedChangeFromAnInitRunsCompletely)
{
    AddThree();
    machine.AddState(eStep::Fourth, TqState([this] {
                         journal.push_back("Fourth.init");
                         machine.SetState(eStep::First);
                     }));
    machine.SetState(eStep::Fourth);
    EXPECT_EQ(journal, (std::vector<std::string>{"Fourth.init", "First.init"}));
    EXPECT_EQ(machine.State(), eStep::First);
}

TEST_F(TqStateMachineTest, ActiveTimeRestartsOnEveryChange)
{
    AddThree();
    world.Step(5);
    machine.SetState(eStep::First);
    EXPECT_FLOAT_EQ(machine.StateActiveTime(), 0.0f);
    world.Step(5);
    EXPECT_NEAR(machine.StateActiveTime(), 0.1f, 1e-5f);
    machine.SetState(eStep::First);
    EXPECT_FLOAT_EQ(machine.StateActiveTime(), 0.0f);
    EXPECT_FLOAT_EQ(machine.StateInitTime(), engine::Time::UnscaledTime());
}

} // namespace
