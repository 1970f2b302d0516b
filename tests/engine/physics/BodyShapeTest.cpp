/*
 * Rebuilds the children of one compound several times through ReplaceChildren, makes the same
 * changes to a plain Bullet compound by single removals and additions, and compares the two after
 * each round. Both live through all rounds, so leftovers from an earlier one would show up later.
 */
#include "engine/physics/BodyShape.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

// Replacing a body's children in one pass must leave the compound as Bullet's own
// removals and additions do: children, revision and the local box that only grows.
namespace
{

// Flattens a compound into one list of numbers, so that a single comparison covers the revision,
// the box and the children in order. The values are compared exactly.
std::vector<float> State(btCompoundShape& aShape)
{
    btVector3 min;
    btVector3 max;
    aShape.getAabb(btTransform::getIdentity(), min, max);
    std::vector<float> state{
        static_cast<float>(aShape.getUpdateRevision()), min.x(), min.y(), min.z(), max.x(), max.y(), max.z()};
    for (int i = 0; i < aShape.getNumChildShapes(); ++i)
    {
        const btTransform& frame = aShape.getChildTransform(i);
        state.insert(state.end(),
                     {frame.getOrigin().x(), frame.getOrigin().y(), frame.getOrigin().z(), frame.getBasis()[0].y(),
                      static_cast<float>(aShape.getChildList()[i].m_childShapeType),
                      aShape.getChildList()[i].m_childMargin});
    }
    return state;
}

} // namespace

TEST(BodyShape, ReplacingChildrenMatchesBulletsRemovalsAndAdditions)
{
    // A compound only points to its child shapes, so these are declared before both compounds and
    // outlive them.
    btSphereShape sphere(0.5f);
    btBoxShape box(btVector3(1.0f, 0.2f, 0.3f));
    btCapsuleShape capsule(0.25f, 1.0f);
    BodyShape ours;
    btCompoundShape bullets(false);
    // The lists grow, shrink, empty and fill again. The second round, for example, should raise
    // the revision by four: one removal and three additions.
    const std::vector<std::vector<BodyShape::Child>> rebuilds{
        {{btTransform(btQuaternion(0.0f, 0.0f, 0.3f), btVector3(0.0f, 1.0f, 0.0f)), &sphere}},
        {{btTransform(btQuaternion(0.2f, 0.0f, 0.0f), btVector3(2.0f, 0.0f, 0.0f)), &box},
         {btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -1.0f, 0.5f)), &capsule},
         {btTransform(btQuaternion(0.0f, 0.4f, 0.0f), btVector3(-0.5f, 0.0f, 0.0f)), &sphere}},
        {{btTransform(btQuaternion::getIdentity(), btVector3(0.1f, 0.2f, 0.3f)), &capsule}},
        {},
        {{btTransform(btQuaternion(0.1f, 0.1f, 0.1f), btVector3(-3.0f, 0.0f, 1.0f)), &box},
         {btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 0.0f, 0.0f)), &sphere}},
    };
    for (std::size_t step = 0; step < rebuilds.size(); ++step)
    {
        ours.ReplaceChildren(rebuilds[step]);
        while (bullets.getNumChildShapes() > 0)
        {
            // Bullet moves the last child into a removed one's place, so removing from the end
            // never reorders the rest.
            bullets.removeChildShapeByIndex(bullets.getNumChildShapes() - 1);
        }
        for (const BodyShape::Child& child : rebuilds[step])
        {
            bullets.addChildShape(child.frame, child.shape);
        }
        // A mismatch would carry over into the later rounds, so the test stops at the first one.
        ASSERT_EQ(State(ours), State(bullets)) << "rebuild " << step;
    }
}
