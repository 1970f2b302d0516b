/*
 * Checks how a transform derives its world pose from its parents, how cached poses follow changes,
 * and how parenting, turning and path lookup behave. Each test builds a few named scene objects
 * through the fixture, changes local or world values, and compares the result with a pose worked
 * out by hand. The expected numbers rest on a left-handed space in which a turn of +90 degrees
 * about up takes +z to +x and +x to -z.
 */
#include "engine/scene/Transform.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Objects.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;

namespace
{

constexpr float TOLERANCE = 1e-4f;

// Compares by component, so a failure names the axis that is off. The tolerance absorbs the
// rounding that 90 degree turns leave behind.
void ExpectNear(const Vector3& aActual, const Vector3& aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, TOLERANCE);
    EXPECT_NEAR(aActual.y, aExpected.y, TOLERANCE);
    EXPECT_NEAR(aActual.z, aExpected.z, TOLERANCE);
}

// googletest builds a new fixture for each test, so the world member is constructed before a test
// body creates its objects.
class TransformTest : public ::testing::Test
{
protected:
    engine::Transform& Make(const char* aName) { return engine::SceneObject::Create(aName)->GetTransform(); }

    // Holds references, so unpacking it with auto [root, middle, leaf] still names the transforms
    // in the scene and not copies of them.
    struct Chain
    {
        engine::Transform& root;
        engine::Transform& middle;
        engine::Transform& leaf;
    };

    // root → middle 1 up → leaf 1 forward.
    Chain MakeChain()
    {
        engine::Transform& root = Make("root");
        engine::Transform& middle = Make("middle");
        engine::Transform& leaf = Make("leaf");
        // False keeps the local pose when parenting. The local positions are set afterwards, which
        // puts the leaf at (0, 1, 1) in the world while the root is at the origin.
        middle.SetParent(&root, false);
        leaf.SetParent(&middle, false);
        middle.SetLocalPosition(Vector3(0, 1, 0));
        leaf.SetLocalPosition(Vector3(0, 0, 1));
        return {root, middle, leaf};
    }
    test::TestWorld world;
};

} // namespace

TEST_F(TransformTest, ChildWorldPoseFollowsTheParentRotationAndScale)
{
    engine::Transform& parent = Make("parent");
    parent.SetPosition(Vector3(10, 0, 0));
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2, 2, 2));
    engine::Transform& child = Make("child");
    child.SetParent(&parent, false);
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by the
    // parent's (10, 0, 0), giving (12, 0, 0).
    child.SetLocalPosition(Vector3(0, 0, 1));
    // Left-handed: turning 90 degrees about up takes forward (+z) to right (+x).
    ExpectNear(child.GetPosition(), Vector3(12, 0, 0));
    ExpectNear(child.Forward(), Vector3(1, 0, 0));
    ExpectNear(child.GetLossyScale(), Vector3(2, 2, 2));
    ExpectNear(parent.InverseTransformPoint(child.GetPosition()), Vector3(0, 0, 1));
    // A direction is only turned and keeps its length; a vector is also scaled by 2. Neither picks
    // up the parent's position.
    ExpectNear(parent.TransformDirection(Vector3::Forward()), Vector3::Right());
    ExpectNear(parent.TransformVector(Vector3::Forward()), Vector3(2, 0, 0));
}

TEST_F(TransformTest, CachedWorldPoseIsRecomputedAfterAnAncestorMoves)
{
    auto [root, middle, leaf] = MakeChain();
    // Reading the pose here fills the cache, so the later checks would fail if moving the root
    // left the old value in place.
    ExpectNear(leaf.GetPosition(), Vector3(0, 1, 1));
    const std::uint64_t version = leaf.PoseVersion();
    root.SetPosition(Vector3(5, 0, 0));
    root.SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_NE(leaf.PoseVersion(), version);
    // The leaf's offset (0, 1, 1) turns to (1, 1, 0), and the root's new position adds 5 on x.
    ExpectNear(leaf.GetPosition(), Vector3(6, 1, 0));
    ExpectNear(leaf.LocalToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()), Vector3(6, 1, 0));
}

// Position, rotation, matrices and each local matrix are cached apart and built only when
// read: a change to any local value reaches every part read before it, whichever was read.
TEST_F(TransformTest, EachCachedPartFollowsEveryLocalChange)
{
    auto [root, middle, leaf] = MakeChain();
    ExpectNear(leaf.GetPosition(), Vector3(0, 1, 1));
    middle.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(leaf.GetPosition(), Vector3(1, 1, 0));
    ExpectNear(leaf.Forward(), Vector3(1, 0, 0));
    middle.SetLocalScale(Vector3(2, 2, 2));
    ExpectNear(leaf.GetPosition(), Vector3(2, 1, 0));
    // The point lies 2 along z in the middle's space, one for the leaf's offset and one for the
    // point. Scaled by 2 and turned to +x it is 4 away, at the middle's height of 1.
    ExpectNear(leaf.TransformPoint(Vector3(0, 0, 1)), Vector3(4, 1, 0));
    middle.SetLocalPosition(Vector3(0, 3, 0));
    ExpectNear(leaf.TransformPoint(Vector3(0, 0, 1)), Vector3(4, 3, 0));

    // The root's -90 degrees cancels the middle's 90, so the leaf faces +z again and sits at (0,
    // 3, 2).
    root.SetLocalRotation(Quaternion::Euler(0, -90, 0));
    ExpectNear(leaf.Forward(), Vector3(0, 0, 1));
    const std::uint64_t version = leaf.PoseVersion();
    root.SetLocalPosition(Vector3(1, 0, 0));
    EXPECT_NE(leaf.PoseVersion(), version);
    ExpectNear(leaf.GetPosition(), Vector3(1, 3, 2));
    // From the leaf at (1, 3, 2) the point is 2 ahead in the world, which the scale of 2 brings
    // back to 1 in local space.
    ExpectNear(leaf.InverseTransformPoint(Vector3(1, 3, 4)), Vector3(0, 0, 1));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPose)
{
    engine::Transform& parent = Make("parent");
    parent.SetPosition(Vector3(0, 5, 0));
    engine::Transform& kept = Make("kept");
    kept.SetPosition(Vector3(1, 1, 1));
    // True keeps the world pose, so the local y becomes 1 - 5 = -4. False, further down, keeps the
    // local pose, and the world y becomes 1 + 5 = 6.
    kept.SetParent(&parent, true);
    ExpectNear(kept.GetPosition(), Vector3(1, 1, 1));
    ExpectNear(kept.GetLocalPosition(), Vector3(1, -4, 1));

    engine::Transform& local = Make("local");
    local.SetPosition(Vector3(1, 1, 1));
    local.SetParent(&parent, false);
    ExpectNear(local.GetLocalPosition(), Vector3(1, 1, 1));
    ExpectNear(local.GetPosition(), Vector3(1, 6, 1));

    // This would close a loop, as local is already a child of parent. The call is refused with one
    // logged message, and parent stays a root.
    parent.SetParent(&local);
    EXPECT_EQ(parent.GetParent(), nullptr);
    EXPECT_EQ(world.Logs().Count("under its own descendant"), 1);
}

TEST_F(TransformTest, RotationsInSelfAndWorldSpaceAndAroundAPoint)
{
    engine::Transform& t = Make("t");
    t.Rotate(Vector3(0, 90, 0));
    t.Rotate(Vector3::Right(), 90.0f, engine::Space::Self);
    // Pitching about the turned right axis (world -z) points forward straight down.
    ExpectNear(t.Forward(), Vector3(0, -1, 0));
    t.SetRotation(Quaternion::Identity());
    t.Rotate(Vector3::Up(), 90.0f, engine::Space::World);
    ExpectNear(t.Forward(), Vector3::Right());

    t.SetRotation(Quaternion::Identity());
    t.SetPosition(Vector3(1, 0, 0));
    // Turning about the origin moves the position as well as the rotation: (1, 0, 0) goes to (0,
    // 0, -1).
    t.RotateAround(Vector3::Zero(), Vector3::Up(), 90.0f);
    ExpectNear(t.GetPosition(), Vector3(0, 0, -1));

    t.LookAt(Vector3(0, 0, 5));
    ExpectNear(t.Forward(), Vector3(0, 0, 1));
}

// Turns by one angle about one axis share a kept result; any other angle or axis gets its own.
TEST_F(TransformTest, SpinsByOtherAnglesOrAxesAreNotTheKeptTurn)
{
    engine::Transform& a = Make("a");
    engine::Transform& b = Make("b");
    a.Rotate(Vector3::Up(), 90.0f);
    // The same angle and axis as the turn before, so this may take the kept result. The turns that
    // follow change the angle and then the axis, and must not.
    b.Rotate(Vector3::Up(), 90.0f);
    ExpectNear(b.Forward(), Vector3::Right());
    b.Rotate(Vector3::Up(), -90.0f);
    ExpectNear(b.Forward(), Vector3::Forward());
    b.Rotate(Vector3::Right(), -90.0f);
    ExpectNear(b.Forward(), Vector3::Up());
    // A second 90 degrees on top of the first makes 180, so a faces back.
    a.Rotate(Vector3::Up(), 90.0f);
    ExpectNear(a.Forward(), Vector3::Back());
}

TEST_F(TransformTest, FindBySlashPathAndChildOrder)
{
    engine::Transform& root = Make("root");
    engine::Transform& a = Make("a");
    engine::Transform& b = Make("b");
    engine::Transform& leaf = Make("leaf");
    a.SetParent(&root);
    b.SetParent(&root);
    leaf.SetParent(&a);
    EXPECT_EQ(root.Find("a/leaf"), &leaf);
    EXPECT_EQ(root.Find("b/leaf"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("root/a/leaf"), &leaf.GetSceneObject()) << "a scene search by path";
    // The scene search also accepts a path that starts below a root object, whereas "b/leaf" fails
    // because leaf is under a.
    EXPECT_EQ(engine::SceneObject::Find("a/leaf"), &leaf.GetSceneObject());
    EXPECT_EQ(engine::SceneObject::Find("b/leaf"), nullptr);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
}
