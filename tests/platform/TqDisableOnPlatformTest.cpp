/*
 * Checks that a component switches its own object off when the current platform is in its list.
 * Each object is made inactive first, given its list, and then activated, because activation is
 * when the list is examined. TqDisableOnTqPlatform compares with TqApplication::Platform(),
 * TqDisableOnPlatform with the engine's runtime platform, so the Linux case needs a Linux run.
 */
#include "platform/TqDisableOnPlatform.h"

#include "engine/scene/SceneObject.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::SceneObject;

TEST(TqDisableOnPlatformTest, ListedPlatformsSwitchTheObjectOff)
{
    test::TestWorld world;
    const TqApplication::ePlatform previous = TqApplication::Platform();
    TqApplication::SetPlatform(TqApplication::ePlatform::GooglePlay);
    SceneObject* listed = SceneObject::Create("listed");
    listed->SetActive(false);
    listed->AddComponent<TqDisableOnTqPlatform>()->m_disabledPlatforms = {
        // GooglePlay is listed twice on purpose: the whole list is walked without stopping at a
        // match, hence two log lines.
        TqApplication::ePlatform::iOS, TqApplication::ePlatform::GooglePlay, TqApplication::ePlatform::GooglePlay};
    listed->SetActive(true);
    EXPECT_FALSE(listed->IsActiveSelf());
    EXPECT_EQ(world.Logs().Count("Disabling game object for platform:GooglePlay"), 2);

    SceneObject* other = SceneObject::Create("other");
    other->SetActive(false);
    other->AddComponent<TqDisableOnTqPlatform>()->m_disabledPlatforms = {TqApplication::ePlatform::TVOS};
    other->AddComponent<TqDisableOnPlatform>()->m_disabledPlatforms = {engine::RuntimePlatform::Android};
    other->SetActive(true);
    EXPECT_TRUE(other->IsActiveSelf());

    SceneObject* linux = SceneObject::Create("linux");
    linux->SetActive(false);
    linux->AddComponent<TqDisableOnPlatform>()->m_disabledPlatforms = {engine::RuntimePlatform::LinuxPlayer};
    linux->SetActive(true);
    EXPECT_FALSE(linux->IsActiveSelf());
    TqApplication::SetPlatform(previous);
}

} // namespace
