/*
 * Checks how renderers hand out materials and world bounds, and how materials and textures store
 * their values. A renderer shows the shared material until its own is asked for, which puts a
 * private copy in the slot. Its world box comes from the mesh or from its local bounds, carried
 * through the transform, and is kept between reads. Tests own the meshes, textures and shared
 * materials through unique_ptr, while renderers are given raw pointers.
 */
#include "engine/render/Renderer.h"

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace
{

constexpr float TOLERANCE = 1e-4f;

// The caller owns the result and has to keep it alive while a renderer refers to it. The name,
// colour and opacity are set so that a copy can be told from a default material.
std::unique_ptr<engine::Material> MakeShared()
{
    auto material = std::make_unique<engine::Material>(engine::Shader::Find("Diffuse"));
    material->SetName("Snow");
    material->SetColor(engine::Color::Red());
    material->SetFloat("_Opacity", 0.5f);
    return material;
}

} // namespace

TEST(Renderer, MaterialCopiesTheSharedOneOnFirstAccessOnly)
{
    test::TestWorld world;
    auto shared = MakeShared();
    auto* renderer = engine::SceneObject::Create("Board")->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared.get());

    // The first call copies the shared material and adds " (Instance)" to the name. The shader and
    // the set values come along.
    engine::Material* own = renderer->GetMaterial();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(own->GetName(), "Snow (Instance)");
    EXPECT_EQ(own->shader, "Diffuse");
    EXPECT_FLOAT_EQ(own->GetFloat("_Opacity"), 0.5f);
    // The copy has replaced the shared material in the slot, so both getters now return it. The
    // second GetMaterial finds it there and makes no further copy, which keeps pointers from
    // earlier calls valid.
    EXPECT_EQ(renderer->GetSharedMaterial(), own);
    EXPECT_EQ(renderer->GetMaterial(), own);

    // Changing the renderer's own material must not show in the shared one, which other renderers
    // may use.
    own->SetColor(engine::Color::Blue());
    EXPECT_TRUE((shared->GetColor() == engine::Color::Red()));
}

TEST(Renderer, RenderersSharingAMaterialGetSeparateCopies)
{
    test::TestWorld world;
    auto shared = MakeShared();
    auto* first = engine::SceneObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* second = engine::SceneObject::Create("B")->AddComponent<engine::MeshRenderer>();
    first->SetSharedMaterial(shared.get());
    second->SetSharedMaterial(shared.get());
    EXPECT_NE(first->GetMaterial(), second->GetMaterial());
}

TEST(Renderer, EmptySlotGetsADefaultMaterial)
{
    test::TestWorld world;
    auto* renderer = engine::SceneObject::Create("A")->AddComponent<engine::SkinnedMeshRenderer>();
    // With nothing in the slot there is still a material to return: an instance of the default
    // one, never null. It has no colour set, so HasProperty is false.
    engine::Material* own = renderer->GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetName(), "Default-Material (Instance)");
    EXPECT_FALSE(own->HasProperty("_Color"));
}

TEST(Renderer, MaterialsCopiesEverySlot)
{
    test::TestWorld world;
    auto a = MakeShared();
    auto b = MakeShared();
    auto* renderer = engine::SceneObject::Create("A")->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials({a.get(), b.get()});
    // Asking for the whole list replaces each slot by its copy in one go, so the shared list read
    // afterwards equals the returned one, pointer by pointer.
    const std::vector<engine::Material*> own = renderer->GetMaterials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], a.get());
    EXPECT_NE(own[1], b.get());
    EXPECT_EQ(renderer->GetSharedMaterials(), own);
}

TEST(Renderer, BoundsFollowTheMeshAndTheTransform)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Rock");
    object->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    object->GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    object->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto mesh = std::make_unique<engine::Mesh>();
    // The centre (0, 1, 0) lies on the yaw axis, so turning leaves it alone and the position moves
    // it to (10, 1, 0).
    mesh->SetBounds(engine::Bounds({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 4.0f}));
    object->AddComponent<engine::MeshFilter>()->SetMesh(mesh.get());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();

    // Scale doubles x to 2; the yaw swaps x and z, so the world box is 4 wide, 2 deep.
    const engine::Bounds bounds = renderer->GetBounds();
    EXPECT_NEAR(bounds.center.x, 10.0f, TOLERANCE);
    EXPECT_NEAR(bounds.center.y, 1.0f, TOLERANCE);
    EXPECT_NEAR(bounds.Size().x, 4.0f, TOLERANCE);
    EXPECT_NEAR(bounds.Size().y, 2.0f, TOLERANCE);
    EXPECT_NEAR(bounds.Size().z, 2.0f, TOLERANCE);
    EXPECT_FALSE(renderer->IsVisible());
}

// The world box must have the bits of the box around the eight corners carried one by one,
// whatever the pose: turned, scaled (mirrored too), sitting on a world plane (a zero side),
// flat (no depth) or far from the origin.
TEST(Renderer, WorldBoundsHaveTheBitsOfTheCornersCarriedOneByOne)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Box");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // Reference result, worked out the slow way. The low and high points start at the infinities
    // so that the first corner replaces both. The three lowest bits of the index pick the side on
    // x, y and z: corner 5 is binary 101, which gives (+, -, +).
    const auto cornerBox = [](const engine::Bounds& aLocal, const engine::Matrix4x4& aToWorld) {
        engine::Vector3 low = engine::Vector3::PositiveInfinity();
        engine::Vector3 high = engine::Vector3::NegativeInfinity();
        for (int corner = 0; corner < 8; ++corner)
        {
            const engine::Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                       (corner & 4) ? 1.0f : -1.0f);
            const engine::Vector3 point =
                aToWorld.MultiplyPoint3x4(aLocal.center + engine::Vector3::Scale(aLocal.extents, sign));
            low = engine::Vector3::Min(low, point);
            high = engine::Vector3::Max(high, point);
        }
        engine::Bounds box;
        box.SetMinMax(low, high);
        return box;
    };
    // Compares bit patterns because float equality takes -0.0 and 0.0 as equal and would hide a
    // difference in the sign of zero.
    const auto bits = [](engine::Vector3 aValue) {
        return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(aValue.x),
                                            std::bit_cast<std::uint32_t>(aValue.y),
                                            std::bit_cast<std::uint32_t>(aValue.z)};
    };
    // Three positions, three rotations, two scales and three local boxes give 54 poses. The last
    // position holds negative zeros, the second scale mirrors x, and the last two boxes have no
    // height.
    const engine::Vector3 positions[] = {{0.0f, 0.0f, 0.0f}, {10.3f, -2.7f, 1234.5f}, {-0.0f, 0.0f, -0.0f}};
    const engine::Vector3 angles[] = {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {33.0f, 71.0f, -12.5f}};
    const engine::Vector3 scales[] = {{1.0f, 1.0f, 1.0f}, {-2.0f, 0.5f, 3.0f}};
    const engine::Bounds locals[] = {engine::Bounds({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 4.0f}),
                                     engine::Bounds({0.3f, -0.7f, 5.1f}, {2.2f, 0.0f, 0.9f}),
                                     engine::Bounds({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f})};
    for (const engine::Vector3& position : positions)
    {
        for (const engine::Vector3& angle : angles)
        {
            for (const engine::Vector3& scale : scales)
            {
                for (const engine::Bounds& local : locals)
                {
                    // One renderer serves all the poses, so a box kept from the previous pose
                    // would also fail here.
                    object->GetTransform().SetPosition(position);
                    object->GetTransform().SetEulerAngles(angle);
                    object->GetTransform().SetLocalScale(scale);
                    // The object has no mesh, so the box comes from these two fields.
                    renderer->localBoundsCenter = local.center;
                    renderer->localBoundsSize = local.Size();
                    // The reference starts from the renderer's own local bounds and the
                    // transform's matrix, so a mismatch can come only from the way the box is
                    // carried into world space.
                    const engine::Bounds expected =
                        cornerBox(renderer->GetLocalBounds(), object->GetTransform().LocalToWorldMatrix());
                    const engine::Bounds found = renderer->GetBounds();
                    EXPECT_EQ(bits(found.center), bits(expected.center));
                    EXPECT_EQ(bits(found.extents), bits(expected.extents));
                }
            }
        }
    }
}

TEST(Renderer, MeshRendererWithoutMeshUsesItsOwnLocalBounds)
{
    test::TestWorld world;
    auto* renderer = engine::SceneObject::Create("Plain")->AddComponent<engine::MeshRenderer>();
    // A height of 3 around a centre at 0 puts the top at 1.5.
    renderer->localBoundsSize = {1.0f, 3.0f, 1.0f};
    EXPECT_NEAR(renderer->GetBounds().Max().y, 1.5f, TOLERANCE);
}

// The world box is kept between reads: each of its inputs changing must show at once.
TEST(Renderer, KeptBoundsFollowTheParentTheMeshAndTheLocalBounds)
{
    test::TestWorld world;
    engine::SceneObject* parent = engine::SceneObject::Create("Rig");
    engine::SceneObject* object = engine::SceneObject::Create("Body");
    object->GetTransform().SetParent(&parent->GetTransform());
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->SetBounds(engine::Bounds({0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    auto* skinned = object->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->sharedMesh = mesh.get();
    // The first read works out the box and so gives the later changes something stale to replace.
    EXPECT_NEAR(skinned->GetBounds().center.y, 1.0f, TOLERANCE);

    // Only the parent moves; the object's own local position is untouched. The centre goes from 1
    // to 1 + 5 = 6.
    parent->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    EXPECT_NEAR(skinned->GetBounds().center.y, 6.0f, TOLERANCE);
    // The mesh is changed in place, so its pointer stays the same and comparing pointers alone
    // would miss it. The centre becomes 2 + 5 = 7.
    mesh->SetBounds(engine::Bounds({0.0f, 2.0f, 0.0f}, {2.0f, 4.0f, 2.0f}));
    EXPECT_NEAR(skinned->GetBounds().center.y, 7.0f, TOLERANCE);
    EXPECT_NEAR(skinned->GetBounds().Size().y, 4.0f, TOLERANCE);
    // Without a mesh the local bounds take over. Their centre is at 0, so the parent's offset of 5
    // is all that remains.
    skinned->sharedMesh = nullptr;
    skinned->localBoundsSize = {1.0f, 1.0f, 1.0f};
    EXPECT_NEAR(skinned->GetBounds().center.y, 5.0f, TOLERANCE);
    // The local fields are written directly, with no setter to announce the change, so the next
    // read has to notice the new value itself.
    skinned->localBoundsCenter = {0.0f, 0.0f, 3.0f};
    EXPECT_NEAR(skinned->GetBounds().center.z, 3.0f, TOLERANCE);
}

TEST(Material, CopyKeepsEveryValueAndStaysIndependent)
{
    test::TestWorld world;
    auto texture = std::make_unique<engine::Texture2D>(8, 4);
    auto original = MakeShared();
    original->SetMainTexture(texture.get());
    original->SetVector("_Offset", engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    original->EnableKeyword("SPARKLE");
    // Unlike a renderer's instance, a plain copy keeps the name unchanged. The texture is shared
    // by pointer, not duplicated.
    engine::Material copy(*original);
    EXPECT_EQ(copy.GetName(), "Snow");
    EXPECT_EQ(copy.GetMainTexture(), texture.get());
    EXPECT_EQ(copy.GetVector("_Offset").w, 4.0f);
    EXPECT_TRUE(copy.IsKeywordEnabled("SPARKLE"));
    // Values and keywords are held separately: changing them on the copy leaves the original at
    // 0.5 with its keyword on. The copy also gets an instance id of its own.
    copy.SetFloat("_Opacity", 1.0f);
    copy.DisableKeyword("SPARKLE");
    EXPECT_FLOAT_EQ(original->GetFloat("_Opacity"), 0.5f);
    EXPECT_TRUE(original->IsKeywordEnabled("SPARKLE"));
    EXPECT_NE(copy.GetInstanceId(), original->GetInstanceId());
}

TEST(Texture, PixelsReadBackAsSetAndClearBeforeAnyWrite)
{
    test::TestWorld world;
    engine::Texture2D texture(4, 2);
    EXPECT_EQ(texture.GetPixel(3, 1), engine::Color::Clear());
    texture.SetPixel(3, 1, engine::Color::Red());
    // Valid columns of this texture are 0 to 3, so a write to column 4 is dropped. Reads outside
    // the texture give the clear colour, also for a negative column.
    texture.SetPixel(4, 0, engine::Color::Red());
    EXPECT_EQ(texture.GetPixel(3, 1), engine::Color::Red());
    EXPECT_EQ(texture.GetPixel(0, 0), engine::Color::Clear());
    EXPECT_EQ(texture.GetPixel(4, 0), engine::Color::Clear());
    EXPECT_EQ(texture.GetPixel(-1, 1), engine::Color::Clear());
}

TEST(Material, UnsetPropertiesReadAsZero)
{
    engine::Material material;
    EXPECT_FALSE(material.HasProperty("_Color"));
    // Reading a property that was never set gives a zero value or null, so HasProperty is the way
    // to tell a missing property from one set to zero.
    EXPECT_TRUE((material.GetColor() == engine::Color::Clear()));
    EXPECT_EQ(material.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material.GetMainTexture(), nullptr);
    material.SetInt("_Mode", 2);
    EXPECT_EQ(material.GetInt("_Mode"), 2);
    EXPECT_TRUE(material.HasProperty("_Mode"));
}
