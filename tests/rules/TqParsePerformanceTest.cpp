/*
 * Checks which profiling hooks a live run calls, and in what order. A recording subclass writes a
 * line into a shared list for each hook, and the fixture rides a course from start to end so that
 * both the start and the stop hooks get their chance. One test rides with no profiler in the scene
 * and expects silence; the other adds one first and compares the list.
 */
#include "framework/TqParsePerformance.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "CourseRunFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The profiling hooks around a live run: skipped without an instance, called in their
// order with one.
namespace
{

// The list lives outside the profiler, so it can be read whether or not an instance exists, and it
// outlasts each test. That is why SetUp has to clear it.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

class RecordingProfiler : public TqParsePerformance
{
    ENGINE_CLASS(RecordingProfiler)

public:
    void StartProfiling(const std::string& aTitle, engine::Transform* /*aMinFpsTransform*/) override
    {
        Calls().push_back("StartProfiling " + aTitle);
    }
    void StopProfiling() override { Calls().push_back("StopProfiling"); }
    void AddGenericPerformanceChecks() override { Calls().push_back("AddGenericPerformanceChecks"); }
    void AddPerformanceCheck(const std::string& aName, const PerformanceCheckString& aCheck) override
    {
        // Runs the check at the moment it is added, so the record shows the value it yields and
        // not just its name.
        Calls().push_back("AddPerformanceCheck " + aName + " = " + aCheck());
    }
    void ClearPerformanceChecks() override { Calls().push_back("ClearPerformanceChecks"); }
};

const engine::ClassInfo& RecordingProfiler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<RecordingProfiler, TqParsePerformance>("Tests.RecordingProfiler").Build();
    return info;
}

ENGINE_REGISTER_CLASS(RecordingProfiler);

class TqParsePerformanceTest : public test::CourseRunFixture
{
protected:
    void SetUp() override
    {
        CourseRunFixture::SetUp();
        Calls().clear();
    }
    // A whole live run to its end.
    void Ride()
    {
        // A fatal assertion in this helper leaves only the helper; the calling test carries on
        // after Ride.
        ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", "", 40.0f)));
        RideOff();
        RideToTheEnd();
        ASSERT_TRUE(Game() && Game()->GameState()->GameOver);
    }
};

} // namespace

TEST_F(TqParsePerformanceTest, WithoutAnInstanceARunMakesNoHookCall)
{
    Ride();
    EXPECT_EQ(TqParsePerformance::Instance(), nullptr);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(TqParsePerformanceTest, WithAnInstanceTheRunStartMakesItsFourCallsInOrderAndTheEndStops)
{
    engine::SceneObject* hooks = engine::SceneObject::Create("Profiling");
    hooks->AddComponent<RecordingProfiler>();
    // The run loads its own scene after this point, and the object has to survive that to be
    // called.
    engine::DontDestroyOnLoad(hooks);
    Ride();
    // Guards the begin() + 4 range and the index 4 below, which would be out of bounds on a
    // shorter list.
    ASSERT_GE(Calls().size(), 5u);
    const std::string player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer()->GetName();
    const std::vector<std::string> start(Calls().begin(), Calls().begin() + 4);
    EXPECT_EQ(start, (std::vector<std::string>{"ClearPerformanceChecks", "AddGenericPerformanceChecks",
                                               "AddPerformanceCheck profilename = " + player,
                                               "StartProfiling CourseTestTrack"}));
    EXPECT_EQ(Calls()[4], "StopProfiling");
    EXPECT_EQ(hooks->GetComponent<TqParsePerformance>()->VersionName(), "1");
}
