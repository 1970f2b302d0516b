/*
 * Loads the rider's animator controller from Resources while a test world is alive and checks its
 * contents against what is expected of it: parameter counts by type, clip names, states per layer
 * and a bone path. Both tests fetch the controller through the same helper and stop at once if it
 * is null, since everything after that dereferences it.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include "engine/scene/Resources.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{

engine::RuntimeAnimatorController* RiderController()
{
    return engine::Resources::Load<engine::RuntimeAnimatorController>("Animators/RiderController");
}

// Reads layer 0 alone, so that layer must exist. Going into a set, a clip shared by several states
// appears once.
std::set<std::string> Clips(const engine::RuntimeAnimatorController& aController)
{
    std::set<std::string> clips;
    for (const engine::AnimatorState& state : aController.layers[0].states)
    {
        clips.insert(state.clip);
    }
    return clips;
}

} // namespace

TEST(RuntimeAnimatorController, RiderControllerDeclaresEveryParameterByKind)
{
    test::TestWorld world;
    const engine::RuntimeAnimatorController* controller = RiderController();
    ASSERT_NE(controller, nullptr);
    std::map<engine::AnimatorControllerParameterType, int> counts;
    for (const engine::AnimatorControllerParameter& parameter : controller->parameters)
    {
        ++counts[parameter.type];
    }
    // The four counts below add up to this total (12 + 5 + 13 + 4 = 34), so a parameter of some
    // other type would break one of these expectations.
    EXPECT_EQ(controller->parameters.size(), 34u);
    EXPECT_EQ(counts[engine::AnimatorControllerParameterType::Bool], 12);
    EXPECT_EQ(counts[engine::AnimatorControllerParameterType::Int], 5);
    EXPECT_EQ(counts[engine::AnimatorControllerParameterType::Float], 13);
    EXPECT_EQ(counts[engine::AnimatorControllerParameterType::Trigger], 4);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();
}

TEST(RuntimeAnimatorController, RiderControllerHasThreeClipsPerGrabAndAnEndPerBail)
{
    test::TestWorld world;
    const engine::RuntimeAnimatorController* controller = RiderController();
    ASSERT_NE(controller, nullptr);
    const std::set<std::string> clips = Clips(*controller);
    for (const char* grab :
         {"nosegrab", "melon", "mute", "seatbelt", "method", "stalefish", "roastbeef", "crail", "tail", "indy"})
    {
        SCOPED_TRACE(grab);
        // Ten grabs with three phases make 30 names, such as "melon_start", "melon_idle" and
        // "melon_end".
        for (const char* phase : {"_start", "_idle", "_end"})
        {
            EXPECT_TRUE(clips.contains(std::string(grab) + phase));
        }
    }
    for (const char* bail : {"bail_fall", "bail_slide_forward", "bail_slide_backward", "bail_extreme"})
    {
        EXPECT_TRUE(clips.contains(bail));
        EXPECT_TRUE(clips.contains(std::string(bail) + "_end"));
    }
    EXPECT_GE(controller->FindState(0, "WinExcellent"), 0);
    EXPECT_GE(controller->FindState(1, "ReversedRide"), 0);
    // The same name is found in layer 1 above, so the search is confined to the layer asked for,
    // and -1 means not found.
    EXPECT_EQ(controller->FindState(2, "ReversedRide"), -1);
    EXPECT_EQ(controller->FindBonePath(engine::HumanBodyBones::LeftFoot),
              "CharacterMeshContainer/*/worldRootJoint/root/L_thigh/L_leg/L_ankle");
}
