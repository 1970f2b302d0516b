#include "engine/scene/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{

std::string NestedScene(int aDepth)
{
    std::string text = R"({"objects": [)";
    for (int level = 0; level < aDepth; ++level)
    {
        text += R"({"name": "n", "children": [)";
    }
    for (int level = 0; level < aDepth; ++level)
    {
        text += "]}";
    }
    return text + "]}";
}

int DepthOf(const engine::SceneObject& aRoot)
{
    int depth = 1;
    for (const engine::Transform* at = &aRoot.GetTransform(); at->GetChildCount() > 0; at = at->GetChild(0))
    {
        ++depth;
    }
    return depth;
}

struct NestingCase
{
    int depth;
    int built;
    int lines;
};

// Building and waking a tree recurse by depth: a file nested thousands deep used to
// overflow the stack. Up to the bound everything is built; past it one line names the
// bound and the deeper objects are left out.
TEST(SceneLoaderNesting, ObjectsPastTheBoundAreLeftOutWithOneLine)
{
    constexpr int BOUND = engine::SceneLoader::MAX_NESTING;
    for (const NestingCase& c :
         {NestingCase{BOUND, BOUND, 0}, NestingCase{BOUND + 1, BOUND, 1}, NestingCase{16000, BOUND, 1}})
    {
        test::TestWorld world;
        test::TempDir folder;
        const std::filesystem::path file = folder / "Deep.json";
        std::ofstream(file) << NestedScene(c.depth);

        const auto roots = engine::SceneLoader::LoadScene(file, world.Engine().GetActiveScene());
        ASSERT_EQ(roots.size(), 1u);
        world.Engine().ActivateTree(*roots[0]);
        world.Step();

        EXPECT_EQ(DepthOf(*roots[0]), c.built) << c.depth;
        EXPECT_EQ(world.Logs().Count("nest deeper than " + std::to_string(BOUND) + " levels"), c.lines) << c.depth;
    }
}

} // namespace
