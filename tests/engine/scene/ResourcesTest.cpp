/*
 * Checks what a path yields when it names both a registered asset and a template file. The fixture
 * writes the rig template to a temporary assets folder, and tests choose whether to register a
 * mesh under the same path. Loading the template then shows which of the two each kind of load
 * returns, and how the template's inner reference resolves.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace
{

// Holds a data-asset reference, as a renderer holds its mesh.
class AssetHolder : public engine::Component
{
    ENGINE_CLASS(AssetHolder)

public:
    engine::Ref<engine::Asset> asset;
};

ENGINE_REGISTER_CLASS(AssetHolder);

const engine::ClassInfo& AssetHolder::StaticClass()
{
    // The type name and the field key must match those in RIG, or the template's component
    // wouldn't be filled.
    static const engine::ClassInfo info = engine::ClassBuilder<AssetHolder, engine::Component>("Tests.AssetHolder")
                                              .Field("asset", &AssetHolder::asset)
                                              .Build();
    return info;
}

// A rig template stored at the path its mesh is registered under, referring to that mesh.
const char* const RIG = R"({
  "template": {
    "name": "rig",
    "components": [ { "type": "Tests.AssetHolder", "fields": { "asset": { "$asset": "Meshes/rig" } } } ]
  }
})";

class ResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An output stream doesn't create missing folders, so they have to exist before the file
        // is written.
        std::filesystem::create_directories(assets / "Resources/Meshes");
        std::ofstream(assets / "Resources/Meshes/rig.json") << RIG;
        engine::Resources::SetAssetsRoot(assets.Path());
    }

    void RegisterMesh()
    {
        auto made = std::make_unique<engine::Asset>();
        // The raw pointer is taken before ownership moves to the registry; it serves only for
        // comparison with load results.
        mesh = made.get();
        engine::Resources::Register("Meshes/rig", std::move(made));
    }

    test::TempDir assets;
    test::TestWorld world;
    // Stays null in tests that don't call RegisterMesh.
    engine::Asset* mesh = nullptr;
};

TEST_F(ResourcesTest, ATemplateLoadFindsItsFileUnderARegisteredObjectsPath)
{
    RegisterMesh();
    engine::SceneObject* rig = engine::Resources::LoadTemplate("Meshes/rig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetName(), "rig");
    // Asking for a SceneObject by type gives the same template object, not a second one built from
    // the file.
    EXPECT_EQ(engine::Resources::Load<engine::SceneObject>("Meshes/rig"), rig);
    // The template's own reference to its path is served by the registry.
    EXPECT_EQ(rig->GetComponent<AssetHolder>()->asset.Get(), mesh);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();
}

TEST_F(ResourcesTest, OtherLoadsStayRegistryFirst)
{
    RegisterMesh();
    // The template is loaded first, so the checks below also show that a loaded template doesn't
    // displace the mesh.
    ASSERT_NE(engine::Resources::LoadTemplate("Meshes/rig"), nullptr);
    EXPECT_EQ(engine::Resources::LoadAsset("Meshes/rig"), mesh);
    EXPECT_EQ(engine::Resources::LoadObject("Meshes/rig"), mesh);
    EXPECT_EQ(engine::Resources::Load<engine::Asset>("Meshes/rig"), mesh);
}

TEST_F(ResourcesTest, WithNothingRegisteredTheTemplatesOwnPathLeavesTheReferenceEmpty)
{
    engine::SceneObject* rig = engine::Resources::LoadTemplate("Meshes/rig");
    ASSERT_NE(rig, nullptr);
    // With no mesh registered, the path offers only the template itself, which can't fill an asset
    // reference. The load still succeeds, with one error logged.
    EXPECT_FALSE(rig->GetComponent<AssetHolder>()->asset);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 1) << world.Logs().Dump();
    EXPECT_EQ(world.Logs().Count("reference 'Meshes/rig' does not resolve"), 1);
}

} // namespace
