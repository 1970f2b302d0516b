/*
 * Writes small JSON lists into a temporary assets root, registers them, and checks what can then
 * be loaded by path. Register returns how many entries it accepted, while rejected entries and
 * unreadable lists show up as error logs. The tests therefore check three things together: the
 * count, the loaded objects and the log.
 */
#include "engine/render/RenderResourceList.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace
{

// A fresh engine over a temporary assets root holding the list files a test writes.
class RenderResourceListTest : public ::testing::Test
{
protected:
    void SetUp() override { engine::Resources::SetAssetsRoot(assets.Path()); }
    // The assets root is static state, so it goes back to the common test assets before the
    // temporary directory is destroyed with the fixture.
    void TearDown() override { engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS); }

    // Puts the list where Register looks for it: the name "Render" becomes Resources/Render.json
    // under the temporary root. The stream is a temporary, so the file is flushed and closed by
    // the end of the statement, before Register reads it.
    void WriteList(const char* aName, std::string_view aJson)
    {
        std::filesystem::create_directories(assets.Path() / "Resources");
        std::ofstream(assets.Path() / "Resources" / (std::string(aName) + ".json")) << aJson;
    }

    test::TestWorld world;
    test::TempDir assets;
};

TEST_F(RenderResourceListTest, RegistersMeshesAndTexturesUnderTheirPaths)
{
    WriteList("Render", R"({
        "meshes": [{"path": "Meshes/Characters/rig", "vertices": 5200,
                    "bounds": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.4]}}],
        "textures": [{"path": "Textures/Characters/OUTFIT_01", "width": 64, "height": 32}]})");

    // One mesh and one texture make 2. Each object is then named after the last part of its path.
    EXPECT_EQ(engine::RenderResourceList::Register("Render"), 2);
    const auto* mesh = engine::Resources::Load<engine::Mesh>("Meshes/Characters/rig");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetName(), "rig");
    EXPECT_EQ(mesh->vertexCount, 5200);
    EXPECT_FLOAT_EQ(mesh->GetBounds().center.y, 0.9f);
    EXPECT_FLOAT_EQ(mesh->GetBounds().Size().y, 1.8f);
    const auto* texture = engine::Resources::Load<engine::Texture2D>("Textures/Characters/OUTFIT_01");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetName(), "OUTFIT_01");
    EXPECT_EQ(texture->width, 64);
    EXPECT_EQ(texture->height, 32);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();
}

TEST_F(RenderResourceListTest, BadEntriesAreLoggedAndSkipped)
{
    // Of the seven entries, two lack a usable path (one has none, one has the number 7) and three
    // carry a negative vertex count, size or width. That leaves the two "ok" entries, which show
    // that the other fields may be left out.
    WriteList("Mixed", R"({
        "meshes": [{"vertices": 10}, {"path": "Meshes/bad", "vertices": -1},
                   {"path": "Meshes/flat", "bounds": {"size": [1, -1, 1]}}, {"path": "Meshes/ok"}],
        "textures": [{"path": "Textures/bad", "width": -4, "height": 4}, {"path": 7}, {"path": "Textures/ok"}]})");
    WriteList("Broken", "{not json");

    EXPECT_EQ(engine::RenderResourceList::Register("Mixed"), 2);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "needs a path"), 2);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "needs a non-negative"), 3);
    EXPECT_EQ(engine::Resources::Load<engine::Mesh>("Meshes/bad"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Mesh>("Meshes/flat"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Texture2D>("Textures/bad"), nullptr);
    EXPECT_NE(engine::Resources::Load<engine::Mesh>("Meshes/ok"), nullptr);
    EXPECT_NE(engine::Resources::Load<engine::Texture2D>("Textures/ok"), nullptr);
    EXPECT_EQ(engine::RenderResourceList::Register("Broken"), 0);
    // A list that can't be parsed and one that doesn't exist end alike: nothing is registered and
    // the same error is logged, hence 2 below.
    EXPECT_EQ(engine::RenderResourceList::Register("Absent"), 0);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "missing or not a JSON object"), 2);
}

} // namespace
