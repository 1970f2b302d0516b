#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardBoard.h"
#include "rider/SnowboardBoardDresser.h"
#include "rider/SnowboardBoardRotater.h"
#include "rider/SnowboardCharacterDresser.h"
#include "rider/SnowboardFeetIK.h"
#include "rider/SnowboardModifiers.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace
{

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using Quality = Tq_GameplayFramework::eQualityLevel;

// A free layer number that the tests name "shadow_caster".
constexpr int SHADOW_LAYER = 20;
constexpr float TOLERANCE = 1e-4f;
// The feet IK's default distance between the foot goals, m, which the rigs' stance matches.
constexpr float FEET_IK_LEG_SPACING = 0.5f;
// Metres either way, so a rig passes with its toes 0.45 to 0.55 apart.
constexpr float STANCE_TOLERANCE = 0.05f;
// Tests count this text in the log, so it has to follow the dresser's wording exactly.
constexpr const char* OUTFIT_WARNING = "OUTFIT INDEX OUT OF BOUNDS!";

// Checks each axis by itself, so a failure names the axis that is off, and a failed axis does not
// stop the test.
void ExpectNear(Vector3 aActual, Vector3 aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, TOLERANCE);
    EXPECT_NEAR(aActual.y, aExpected.y, TOLERANCE);
    EXPECT_NEAR(aActual.z, aExpected.z, TOLERANCE);
}

// Loads as the base texture type although the fixture registers Texture2D objects, because the
// result is compared with what a material returns as its main texture. The comparison is by
// pointer and relies on repeated loads of one path giving the same object.
engine::Texture* TextureAt(const std::string& aPath)
{
    return engine::Resources::Load<engine::Texture>(aPath);
}

engine::Mesh* MeshAt(const std::string& aPath)
{
    return engine::Resources::Load<engine::Mesh>(aPath);
}

// The caller gets a plain pointer to an object that lives in the scene; the tests keep it for
// access and do not delete it.
SceneObject* Child(const std::string& aName, SceneObject& aParent)
{
    SceneObject* child = SceneObject::Create(aName);
    child->GetTransform().SetParent(&aParent.GetTransform(), false);
    return child;
}

// Supplies the results factory with one that yields nothing, so a player state can be put on an
// object and possession tested without any scoring.
class PlayerStateProbe : public Tq_GameplayFramework::TqPlayerState
{
public:
    std::unique_ptr<Tq_GameplayFramework::TqPlayerResults> CreatePlayerResults() const override { return nullptr; }
};

// A rider object with a character dresser over the shipped content, with stand-ins for
// the meshes and textures the render resource list registers (a rider's mesh shares its
// path with the rider's mesh template).
class SnowboardDressingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before the database is fetched and before any load, so both work from the test
        // assets.
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        SceneObject::SetLayerName(SHADOW_LAYER, "shadow_caster");
        database = SnowboardGameDatabase::Instance();
        // A fatal failure here leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_NE(database, nullptr);
        RegisterRenderResources();
        // Kept at hand so that tests can prove the dressers leave this shared material untouched
        // and put their textures on a separate one.
        baseMaterial = RegisterMaterial("Tests/RiderBase");

        rider = SceneObject::Create("Rider");
        // The object stays inactive until the dresser has its container and base material, so
        // whatever runs on activation finds both fields filled. The other fixtures build their
        // objects in the same order.
        rider->SetActive(false);
        container = Child("CharacterMeshContainer", *rider);
        dresser = rider->AddComponent<SnowboardCharacterDresser>();
        dresser->characterMeshContainer = &container->GetTransform();
        dresser->characterBaseMaterial = baseMaterial;
        rider->SetActive(true);
    }

    void TearDown() override
    {
        SceneObject::SetLayerName(SHADOW_LAYER, "");
        // Quality is process-wide, so a test that lowers or raises it would otherwise change how
        // riders are dressed in the tests after it.
        Tq_GameplayFramework::TqQualitySettings::SetPawnQuality(savedPawnQuality);
    }

    // Gives each path its own object, which is what makes the pointer comparisons meaningful: two
    // outfits with different paths cannot pass for one another. The contents do not matter, so
    // empty meshes and one-pixel textures are enough.
    void RegisterRenderResources() const
    {
        for (const SnowboardCharacterDefinition& character : database->CharacterDefinitions)
        {
            engine::Resources::Register(character.MeshPath(), std::make_unique<engine::Mesh>());
            for (const SnowboardOutfitDefinition& outfit : character.Outfits())
            {
                engine::Resources::Register(outfit.TexturePath(), std::make_unique<engine::Texture2D>(1, 1));
            }
        }
        for (const SnowboardBoardDefinition& board : database->BoardDefinitions)
        {
            engine::Resources::Register(board.TexturePath(), std::make_unique<engine::Texture2D>(1, 1));
            // Both values of the flag are registered because the in-game mesh depends on the
            // rider, while the menu mesh has a path of its own.
            for (const std::string& path :
                 {board.MeshPathUI(), board.GetMeshPathGame(false), board.GetMeshPathGame(true)})
            {
                engine::Resources::Register(path, std::make_unique<engine::Mesh>());
            }
        }
    }

    // Registering hands the material over to the resource store, so it is loaded back by path to
    // get a pointer the test can use.
    static engine::Material* RegisterMaterial(const std::string& aPath)
    {
        engine::Resources::Register(aPath, std::make_unique<engine::Material>());
        return engine::Resources::Load<engine::Material>(aPath);
    }

    // The presence of a level info is what makes a scene count as a track. With it a freshly
    // dressed rider is visible at once; without it the mesh container stays hidden for a tenth of
    // a second, as in the menus.
    static void MakeLevelInfo() { SceneObject::Create("Level")->AddComponent<Tq_GameplayFramework::TqLevelInfo>(); }

    const SnowboardCharacterDefinition* Character(const std::string& aId) const
    {
        return database->GetCharacterDefinition(aId);
    }

    // Builds the path from the outfit id instead of asking the definition for it, so a lookup also
    // checks that the definition's own path, used for registering, follows this pattern.
    static std::string OutfitTexturePath(const std::string& aOutfitId) { return "Textures/Characters/" + aOutfitId; }

    // Declared first, so it is constructed before the other members and destroyed after them. It
    // supplies the frame steps and the captured log; the pointers below own nothing.
    test::TestWorld world;
    SnowboardGameDatabase* database = nullptr;
    engine::Material* baseMaterial = nullptr;
    SceneObject* rider = nullptr;
    SceneObject* container = nullptr;
    SnowboardCharacterDresser* dresser = nullptr;
    // Read while the fixture is being constructed, before SetUp or a test body can change the
    // quality.
    const Quality savedPawnQuality = Tq_GameplayFramework::TqQualitySettings::PawnQuality();
};

TEST_F(SnowboardDressingTest, DressesTheRiderTemplateWithTheOutfitOnItsOwnMaterialAndFindsTheBones)
{
    // Outfit indices count from zero while the outfit ids count from one, so index 1 is expected
    // to give the texture of DB_OUTFIT_JOYCE_02.
    dresser->DressCharacter("DB_CHARACTER_JOYCE", 1);

    SceneObject* instance = dresser->CharacterMeshInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetName(), "character_joyce_rig(Clone)");
    EXPECT_EQ(instance->GetTransform().GetParent(), &container->GetTransform());
    ExpectNear(instance->GetTransform().GetLocalPosition(), Vector3::Zero());

    engine::SkinnedMeshRenderer* renderer = dresser->CharacterMesh();
    ASSERT_NE(renderer, nullptr);
    // The renderer may sit anywhere below the instance, so the check is for descent and not for a
    // direct child.
    EXPECT_TRUE(renderer->GetTransform().IsChildOf(instance->GetTransform()));
    EXPECT_EQ(renderer->GetSceneObject().GetLayer(), SHADOW_LAYER);
    ASSERT_NE(dresser->CharacterMaterial(), nullptr);
    // The dresser must work on a material of its own. Were the outfit texture set on the base
    // material, every rider sharing it would change clothes together; the null texture checked on
    // the base material below rules that out.
    EXPECT_NE(dresser->CharacterMaterial(), baseMaterial);
    EXPECT_EQ(renderer->GetSharedMaterial(), dresser->CharacterMaterial());
    EXPECT_EQ(dresser->CharacterMaterial()->GetMainTexture(), TextureAt(OutfitTexturePath("DB_OUTFIT_JOYCE_02")));
    EXPECT_EQ(baseMaterial->GetMainTexture(), nullptr);

    ASSERT_NE(dresser->LeftFoot(), nullptr);
    ASSERT_NE(dresser->RightFoot(), nullptr);
    EXPECT_EQ(dresser->LeftFoot()->GetName(), "L_toe");
    EXPECT_EQ(dresser->RightFoot()->GetName(), "R_toe");
    // The bone handed out as the foot is the toe, and the ankle is simply its parent, so a rig
    // needs that exact nesting.
    EXPECT_EQ(dresser->LeftFoot()->GetParent(), dresser->LeftAnkle());
    EXPECT_EQ(dresser->RightFoot()->GetParent(), dresser->RightAnkle());
    EXPECT_TRUE(dresser->LeftFoot()->IsChildOf(instance->GetTransform()));
    EXPECT_EQ(dresser->m_currentCharacterID, "DB_CHARACTER_JOYCE");
    EXPECT_EQ(dresser->m_currentCharacterOutfitIndex, 1);
}

// Runs each definition in the database through the dresser, so a new rider with a missing bone,
// renderer or head node fails here under its own id.
TEST_F(SnowboardDressingTest, EveryShippedRiderTemplateHasTheSkeletonTheDresserNeeds)
{
    MakeLevelInfo();
    for (const SnowboardCharacterDefinition& character : database->CharacterDefinitions)
    {
        SCOPED_TRACE(character.ID());
        dresser->DressCharacter(character.ID(), 0);
        // Has to be fatal: an id the dresser does not accept leaves the previous rider in place,
        // and the checks below would then pass on the wrong skeleton.
        ASSERT_EQ(dresser->m_currentCharacterID, character.ID());
        EXPECT_NE(dresser->CharacterMesh(), nullptr);
        EXPECT_NE(dresser->LeftFoot(), nullptr);
        EXPECT_NE(dresser->RightFoot(), nullptr);
        EXPECT_NE(dresser->LeftAnkle(), nullptr);
        EXPECT_NE(dresser->RightAnkle(), nullptr);
        // The big head modifier is tested on this same node, so a rig that names its joints
        // differently would lose that feature.
        EXPECT_NE(dresser->CharacterMeshInstance()->GetTransform().Find("worldRootJoint/root/spine/chest/neck/head"),
                  nullptr);
        // The toes stand on the board, legSpacing apart.
        const Vector3 toeToToe = dresser->LeftFoot()->GetPosition() - dresser->RightFoot()->GetPosition();
        EXPECT_NEAR(toeToToe.Magnitude(), FEET_IK_LEG_SPACING, STANCE_TOLERANCE);
        // The replaced instance is destroyed only when the frame ends. Stepping once per rider
        // clears it, which is why a single child is left after the loop.
        world.Step();
    }
    EXPECT_EQ(container->GetTransform().GetChildCount(), 1u);
}

TEST_F(SnowboardDressingTest, RendererUsesLightProbesFromMedPawnQualityUp)
{
    struct Case
    {
        Quality quality;
        bool probes;
    };
    constexpr Case CASES[] = {
        {Quality::Min, false}, {Quality::Low, false}, {Quality::Med, true}, {Quality::Ultra, true}};
    // An anchor other than the rider itself, so the check shows that the override is what reaches
    // the renderer.
    SceneObject* anchor = Child("ProbeAnchor", *rider);
    dresser->lightProbeOriginOverride = &anchor->GetTransform();
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(static_cast<int>(c.quality));
        // Set before dressing, because the probe flag is checked on the mesh that the dressing
        // produces.
        Tq_GameplayFramework::TqQualitySettings::SetPawnQuality(c.quality);
        dresser->DressCharacter("", 0);
        ASSERT_NE(dresser->CharacterMesh(), nullptr);
        EXPECT_EQ(dresser->CharacterMesh()->useLightProbes, c.probes);
        // The anchor is expected at each level, even at Min and Low where the probes are off.
        EXPECT_EQ(dresser->CharacterMesh()->probeAnchor.Get(), &anchor->GetTransform());
    }
}

TEST_F(SnowboardDressingTest, OutfitIndexOutsideTheRidersOutfitsFallsBackToTheFirstWithOneWarning)
{
    // One index past the rider's last outfit and one below zero, to cover both ends of the range
    // check.
    for (const int index : {2, -1})
    {
        SCOPED_TRACE(index);
        // The log gathers over the whole test, so it is emptied for each index to keep the
        // expected count at one.
        world.Logs().Clear();
        // Puts the rider in a valid outfit first, so the next call changes the outfit of a rider
        // already shown instead of building a new one.
        dresser->DressCharacter("DB_CHARACTER_FRED", 0);
        dresser->DressCharacter("DB_CHARACTER_FRED", index);

        EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, OUTFIT_WARNING), 1) << world.Logs().Dump();
        EXPECT_EQ(dresser->CharacterMaterial()->GetMainTexture(), TextureAt(OutfitTexturePath("DB_OUTFIT_FRED_01")));
        // The index is remembered as requested, not as the fallback 0. That is what lets the
        // repeated call below match the current state and return without a second warning.
        EXPECT_EQ(dresser->m_currentCharacterOutfitIndex, index);

        dresser->DressCharacter("DB_CHARACTER_FRED", index);
        EXPECT_EQ(world.Logs().Count(OUTFIT_WARNING), 1);
    }
}

TEST_F(SnowboardDressingTest, RiderWithoutOutfitsGetsNoTextureAfterTheWarning)
{
    // Held by reference, so clearing the outfits changes the very definition the dresser will look
    // up.
    SnowboardCharacterDefinition& bare = database->CharacterDefinitions.front();
    bare.outfits.clear();

    dresser->DressCharacter(bare.ID(), 0);

    // Index 0 is out of range too when the list is empty. There is no first outfit to fall back
    // to, so the material keeps no texture, yet the rider is still built and recorded as current.
    EXPECT_EQ(dresser->CharacterMaterial()->GetMainTexture(), nullptr);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, OUTFIT_WARNING), 1);
    EXPECT_EQ(dresser->m_currentCharacterID, bare.ID());
}

TEST_F(SnowboardDressingTest, UnknownRiderIdChangesNothing)
{
    dresser->DressCharacter("DB_CHARACTER_NOBODY", 1);
    // With nothing dressed before, the fields must still hold their starting values, including -1
    // for the outfit.
    EXPECT_EQ(dresser->CharacterMeshInstance(), nullptr);
    EXPECT_EQ(dresser->m_currentCharacterID, "");
    EXPECT_EQ(dresser->m_currentCharacterOutfitIndex, -1);

    dresser->DressCharacter("DB_CHARACTER_DARRYL", 1);
    SceneObject* shown = dresser->CharacterMeshInstance();
    // Asks for a different outfit as well, so the texture check below proves that the index was
    // not applied to the rider already shown.
    dresser->DressCharacter("DB_CHARACTER_NOBODY", 0);
    EXPECT_EQ(dresser->CharacterMeshInstance(), shown);
    EXPECT_EQ(dresser->m_currentCharacterID, "DB_CHARACTER_DARRYL");
    EXPECT_EQ(dresser->CharacterMaterial()->GetMainTexture(), TextureAt(OutfitTexturePath("DB_OUTFIT_DARRYL_02")));
}

TEST_F(SnowboardDressingTest, OutfitChangeSwapsOnlyTheTextureWhileTheEmptyIdAlwaysRebuilds)
{
    dresser->DressCharacter("DB_CHARACTER_ZOEY", 0);
    SceneObject* first = dresser->CharacterMeshInstance();
    dresser->DressCharacter("DB_CHARACTER_ZOEY", 1);
    EXPECT_EQ(dresser->CharacterMeshInstance(), first);
    // No frame has passed since the change, so a replaced instance would still hang in the
    // container and the count would be 2. One child means that nothing was rebuilt.
    EXPECT_EQ(container->GetTransform().GetChildCount(), 1u);
    EXPECT_EQ(dresser->CharacterMaterial()->GetMainTexture(), TextureAt(OutfitTexturePath("DB_OUTFIT_ZOEY_02")));

    // The lookup resolves the id to a definition, and the dresser records that definition's own id
    // instead of the one it was passed.
    const std::string firstById = database->GetCharacterDefinition("")->ID();
    dresser->DressCharacter("", 0);
    SceneObject* second = dresser->CharacterMeshInstance();
    dresser->DressCharacter("", 0);
    // The old instance lives until the end of the frame, so its address cannot have been reused
    // and a different pointer really means a new instance.
    EXPECT_NE(dresser->CharacterMeshInstance(), second);
    EXPECT_EQ(dresser->m_currentCharacterID, firstById);
    world.Step();
    EXPECT_EQ(container->GetTransform().GetChildCount(), 1u);
}

TEST_F(SnowboardDressingTest, FreshMeshShowsAtOnceOnATrackAndAfterATenthOfASecondInTheMenus)
{
    dresser->DressCharacter("DB_CHARACTER_LUCAS", 0);
    EXPECT_FALSE(container->IsActiveSelf());
    // A step is a fiftieth of a second, so three steps reach 0.06 s, short of the 0.1 s delay. The
    // five after them bring the total to 0.16 s, well past it.
    world.Step(3);
    EXPECT_FALSE(container->IsActiveSelf()) << "shown before 0.1 s";
    world.Step(5);
    EXPECT_TRUE(container->IsActiveSelf());

    // Added only now, so the same dresser is seen first under the menu rule and then under the
    // track rule.
    MakeLevelInfo();
    dresser->DressCharacter("DB_CHARACTER_TYLER", 0);
    EXPECT_TRUE(container->IsActiveSelf());
}

TEST_F(SnowboardDressingTest, TemplateWithoutSkinnedRendererIsDressedWithoutTheRendererSteps)
{
    test::TempDir assets;
    std::filesystem::create_directories(assets / "Resources/Meshes/Characters");
    // The stream is a temporary that is closed at the end of this statement, so the template is
    // fully written before the dresser loads it. It has a head node but no renderer and no foot
    // bones.
    std::ofstream(assets / "Resources/Meshes/Characters/bare_rig.json")
        << R"({"template": {"name": "bare_rig", "children": [{"name": "head"}]}})";
    // Switched after the file exists and before the definition is pointed at the new mesh name, so
    // the next dressing reads the template from the temporary folder.
    engine::Resources::SetAssetsRoot(assets.Path());
    database->CharacterDefinitions.front().meshName = "bare_rig";
    MakeLevelInfo();

    dresser->DressCharacter(database->CharacterDefinitions.front().ID(), 0);

    EXPECT_NE(dresser->CharacterMeshInstance(), nullptr);
    EXPECT_EQ(dresser->CharacterMesh(), nullptr);
    EXPECT_EQ(dresser->LeftFoot(), nullptr);
    // The container must still be shown: the missing renderer skips the steps that need one but
    // does not end the dressing early.
    EXPECT_TRUE(container->IsActiveSelf());
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "has no SkinnedMeshRenderer"), 1) << world.Logs().Dump();
    // Put back before the temporary folder goes out of scope. The checks above are not fatal, so a
    // failing one still lets this line run.
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
}

TEST_F(SnowboardDressingTest, BigHeadScalesTheActiveHeadByTheContentsScale)
{
    struct Case
    {
        bool modifierOn;
        bool headActive;
        float expectedScale;
    };
    const float bigHead = database->ModifierDefinition.BigHeadScale();
    // Each case dresses anew; the last one also shows that the instance being replaced
    // (destroyed only at the end of the frame) does not take the big head.
    const Case cases[] = {{false, true, 1.0f}, {true, false, 1.0f}, {true, true, bigHead}};
    // On a track the container is visible at once, so the flag set on the head below decides
    // whether the head counts as active.
    MakeLevelInfo();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.modifierOn) + std::to_string(c.headActive));
        dresser->DressCharacter("", 0);
        engine::Transform* head =
            dresser->CharacterMeshInstance()->GetTransform().Find("worldRootJoint/root/spine/chest/neck/head");
        ASSERT_NE(head, nullptr);
        head->GetSceneObject().SetActive(c.headActive);
        // A new player for each case, so a modifier switched on in one does not carry over to the
        // next.
        SnowboardPlayerInfo player;
        player.SetModifierActive(eModifiers::BigHead, c.modifierOn);

        // Gets the container and not the instance, so the modifier code has to find the right head
        // itself. No frame is stepped in this loop, so instances from earlier cases are still
        // around.
        SnowboardModifiers::SyncSnowboardPlayerInfo(player, container);

        ExpectNear(head->GetLocalScale(), Vector3::One() * c.expectedScale);
    }
}

// The board dresser on a board object of its own, in game or menu form.
class SnowboardBoardDresserTest : public SnowboardDressingTest
{
protected:
    // Fills only the fields that belong to the requested form: a skinned renderer in game, a mesh
    // filter with a plain renderer in the menus. The type and the base material are set before the
    // object is activated.
    SnowboardBoardDresser* MakeBoard(SnowboardBoardDresser::eDresserType aType)
    {
        SceneObject* board = SceneObject::Create("Board");
        board->SetActive(false);
        auto* boardDresser = board->AddComponent<SnowboardBoardDresser>();
        boardDresser->m_dresserType = aType;
        boardDresser->baseMaterial = baseMaterial;
        SceneObject* model = Child("Model", *board);
        if (aType == SnowboardBoardDresser::eDresserType::game)
        {
            boardDresser->m_snowboardMesh = model->AddComponent<engine::SkinnedMeshRenderer>();
        }
        else
        {
            boardDresser->m_uiSnowboardMeshFilter = model->AddComponent<engine::MeshFilter>();
            boardDresser->m_uiSnowboardMeshRenderer = model->AddComponent<engine::MeshRenderer>();
        }
        board->SetActive(true);
        return boardDresser;
    }

    static engine::Texture* BoardTexture(const std::string& aBoardId)
    {
        return TextureAt("Textures/Boards/" + aBoardId);
    }
};

TEST_F(SnowboardBoardDresserTest, InGameBoardTakesTheMeshOfTheRidersSexAndTheBoardsTexture)
{
    struct Case
    {
        const char* rider;
        const char* mesh;
    };
    constexpr Case CASES[] = {{"DB_CHARACTER_JOYCE", "Meshes/Boards/Game/snowboard_rigged_female"},
                              {"DB_CHARACTER_FRED", "Meshes/Boards/Game/snowboard_rigged"},
                              {"DB_CHARACTER_NOBODY", "Meshes/Boards/Game/snowboard_rigged"}};
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(c.rider);
        // A new board for each rider is needed, because a dresser that already shows snowboard_05
        // skips a second request for it and would keep the earlier rider's mesh.
        SnowboardBoardDresser* board = MakeBoard(SnowboardBoardDresser::eDresserType::game);
        board->DressBoard("snowboard_05", Character(c.rider));

        engine::SkinnedMeshRenderer* renderer = board->m_snowboardMesh.Get();
        EXPECT_EQ(renderer->sharedMesh.Get(), MeshAt(c.mesh));
        ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
        EXPECT_EQ(renderer->GetSharedMaterial()->GetMainTexture(), BoardTexture("snowboard_05"));
        ASSERT_NE(board->BoardMaterial(), nullptr);
        EXPECT_NE(board->BoardMaterial(), baseMaterial);
        EXPECT_EQ(renderer->GetSceneObject().GetLayer(), SHADOW_LAYER);
        EXPECT_EQ(board->m_currentBoardID, "snowboard_05");
    }
}

TEST_F(SnowboardBoardDresserTest, SameBoardIsNotRedressedButTheEmptyIdAlwaysIs)
{
    SnowboardBoardDresser* board = MakeBoard(SnowboardBoardDresser::eDresserType::game);
    engine::SkinnedMeshRenderer* renderer = board->m_snowboardMesh.Get();
    board->DressBoard("snowboard_05", nullptr);
    // Removing the mesh by hand works as a marker: if it is still null after the next call, the
    // dresser skipped the work, and if a mesh is back, it dressed again.
    renderer->sharedMesh = nullptr;

    board->DressBoard("snowboard_05", nullptr);
    EXPECT_EQ(renderer->sharedMesh.Get(), nullptr);

    board->DressBoard("", nullptr);
    EXPECT_NE(renderer->sharedMesh.Get(), nullptr);
    // As with riders, the board recorded is the one the lookup resolved to, not the id passed in.
    EXPECT_EQ(board->m_currentBoardID, database->GetBoardDefinition("")->ID());
    renderer->sharedMesh = nullptr;
    board->DressBoard("", nullptr);
    EXPECT_NE(renderer->sharedMesh.Get(), nullptr);
}

TEST_F(SnowboardBoardDresserTest, UnknownBoardChangesNothingAndTheMenuFormSaysSo)
{
    SnowboardBoardDresser* game = MakeBoard(SnowboardBoardDresser::eDresserType::game);
    // Dresses a real board first, so there is something the unknown id could wrongly replace.
    game->DressBoard("snowboard_07", nullptr);
    game->DressBoard("snowboard_nope", nullptr);
    EXPECT_EQ(game->m_currentBoardID, "snowboard_07");
    EXPECT_EQ(game->m_snowboardMesh->GetSharedMaterial()->GetMainTexture(), BoardTexture("snowboard_07"));

    SnowboardBoardDresser* menu = MakeBoard(SnowboardBoardDresser::eDresserType::ui);
    menu->DressUIBoard("snowboard_nope", nullptr);
    EXPECT_EQ(menu->m_uiSnowboardMeshFilter->GetMesh(), nullptr);
    EXPECT_EQ(menu->m_currentBoardID, "");
    EXPECT_EQ(world.Logs().Count("There is no board with ID: snowboard_nope"), 1) << world.Logs().Dump();
}

TEST_F(SnowboardBoardDresserTest, MenuBoardTakesTheMenuMeshWhateverTheRidersSex)
{
    for (const char* riderId : {"DB_CHARACTER_JOYCE", "DB_CHARACTER_FRED"})
    {
        SCOPED_TRACE(riderId);
        // Both riders must end up with the same mesh, although in game they get different ones.
        SnowboardBoardDresser* board = MakeBoard(SnowboardBoardDresser::eDresserType::ui);
        board->DressUIBoard("snowboard_09", Character(riderId));

        EXPECT_EQ(board->m_uiSnowboardMeshFilter->GetMesh(), MeshAt("Meshes/Boards/UI/snowboard_ui_regular"));
        engine::MeshRenderer* renderer = board->m_uiSnowboardMeshRenderer.Get();
        EXPECT_EQ(renderer->GetSharedMaterial()->GetMainTexture(), BoardTexture("snowboard_09"));
        EXPECT_EQ(renderer->GetSceneObject().GetLayer(), SHADOW_LAYER);
        EXPECT_EQ(board->m_currentBoardID, "snowboard_09");
    }
}

TEST_F(SnowboardBoardDresserTest, InvalidDresserTypeWarnsAndUsesTheInGameMesh)
{
    const SnowboardBoardDefinition* board = database->GetBoardDefinition("snowboard_02");
    ASSERT_NE(board, nullptr);
    // A value that is neither of the two forms, to reach the fallback branch.
    const auto invalid = static_cast<SnowboardBoardDresser::eDresserType>(7);

    // The static lookup is called directly, so no board object is needed. The flag is still
    // honoured in the fallback: passing true must give the path that GetMeshPathGame gives for
    // true.
    EXPECT_EQ(SnowboardBoardDresser::GetBoardMesh(*board, invalid, true), MeshAt(board->GetMeshPathGame(true)));
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "INVALID DRESSER TYPE!"), 1);
}

// The rider's possession dresses the character, hands its bones to the feet IK, dresses
// the board and applies the modifiers.
class SnowboardPawnDressingTest : public SnowboardBoardDresserTest
{
protected:
    // Called by the test's helper and not from SetUp, so a test can start its game mode first. The
    // base fixture has already activated the rider, so it is switched off again while the pawn and
    // the feet IK are added and linked.
    void SetUpRider()
    {
        MakeLevelInfo();
        board = MakeBoard(SnowboardBoardDresser::eDresserType::game);
        rider->SetActive(false);
        feetIK = rider->AddComponent<SnowboardFeetIK>();
        pawn = rider->AddComponent<SnowboardPawn>();
        pawn->characterDresser = dresser;
        pawn->boardDresser = board;
        pawn->feetIK = feetIK;
        rider->SetActive(true);
    }

    // The state must carry the player and be on the controller before the possession, since that
    // call is what triggers the dressing. Only the address of the player is stored, so the caller
    // has to keep it alive while the pawn is in use.
    void Possess(SnowboardPlayerInfo& aPlayer)
    {
        auto* controller = SceneObject::Create("Controller")->AddComponent<Tq_GameplayFramework::TqController>();
        auto* state = SceneObject::Create("PlayerState")->AddComponent<PlayerStateProbe>();
        state->PlayerInfo = &aPlayer;
        controller->SetPlayerState(state);
        controller->Posess(pawn);
    }

    static std::unique_ptr<SnowboardPlayerInfo> MakePlayer(const std::string& aRider, int aOutfit,
                                                           const std::string& aBoard)
    {
        auto profile = std::make_unique<SnowboardPlayerProfile>();
        profile->SetCurrentCharacterID(aRider);
        profile->SetCurrentBoardID(aBoard);
        // The outfit is kept in the progress of the given rider and not on the profile as a whole,
        // so it applies to that rider alone.
        profile->GetCharacterProgress(aRider).outfitIndex = aOutfit;
        return std::make_unique<SnowboardPlayerInfo>("player", false, false, false, std::move(profile));
    }

    static void StartGameOfMode(eSnowboardGameMode aMode)
    {
        SceneObject* rules = SceneObject::Create("Rules");
        // Left inactive, as the component is here only to carry the game mode to whatever asks the
        // world for the active game.
        rules->SetActive(false);
        auto* game = rules->AddComponent<SnowboardGame>();
        game->gameMode = aMode;
        Tq_GameplayFramework::TqWorldInfo::Instance()->setActiveGame(game);
    }

    struct Expected
    {
        const char* rider;
        int outfit;
        const char* outfitTexture;
        const char* board;
        const char* boardMesh;
        int outfitWarnings;
    };

    // Possesses the rider for a player on Joyce, outfit 1, board 7, with the big head on.
    void PossessAndExpect(const Expected& aExpected)
    {
        SetUpRider();
        auto player = MakePlayer("DB_CHARACTER_JOYCE", 1, "snowboard_07");
        // Switched on before the possession, because the modifiers are applied as part of it.
        player->SetModifierActive(eModifiers::BigHead, true);

        Possess(*player);

        EXPECT_EQ(dresser->m_currentCharacterID, aExpected.rider);
        EXPECT_EQ(dresser->m_currentCharacterOutfitIndex, aExpected.outfit);
        EXPECT_EQ(dresser->CharacterMaterial()->GetMainTexture(),
                  TextureAt(OutfitTexturePath(aExpected.outfitTexture)));
        EXPECT_EQ(world.Logs().Count(OUTFIT_WARNING), aExpected.outfitWarnings);
        // Without this check the comparison below would also pass if both pointers were null.
        EXPECT_NE(feetIK->leftFoot.Get(), nullptr);
        EXPECT_EQ(feetIK->leftFoot.Get(), dresser->LeftFoot());
        EXPECT_EQ(feetIK->rightFoot.Get(), dresser->RightFoot());
        EXPECT_EQ(feetIK->leftAnkle.Get(), dresser->LeftAnkle());
        EXPECT_EQ(feetIK->rightAnkle.Get(), dresser->RightAnkle());
        EXPECT_EQ(board->m_currentBoardID, aExpected.board);
        EXPECT_EQ(board->m_snowboardMesh->sharedMesh.Get(), MeshAt(aExpected.boardMesh));
        const engine::Transform* head =
            dresser->CharacterMeshInstance()->GetTransform().Find("worldRootJoint/root/spine/chest/neck/head");
        ASSERT_NE(head, nullptr);
        ExpectNear(head->GetLocalScale(), Vector3::One() * database->ModifierDefinition.BigHeadScale());
    }

    SnowboardBoardDresser* board = nullptr;
    SnowboardFeetIK* feetIK = nullptr;
    SnowboardPawn* pawn = nullptr;
};

TEST_F(SnowboardPawnDressingTest, PossessionDressesThePlayersRiderAndHandsItsBonesToTheFeetIK)
{
    // An ordinary mode, so rider, outfit and board are expected exactly as the player's profile
    // has them.
    StartGameOfMode(eSnowboardGameMode::Freestyle);
    PossessAndExpect({"DB_CHARACTER_JOYCE", 1, "DB_OUTFIT_JOYCE_02", "snowboard_07",
                      "Meshes/Boards/Game/snowboard_rigged_female", 0});
}

// The player still asks for Joyce, outfit 1 and board 7, yet Fred, outfit 0 and board 1 are
// expected: the tutorial overrides all three choices. The player's big head must apply to the
// substituted rider all the same.
TEST_F(SnowboardPawnDressingTest, TutorialDressesTheTutorialRiderInTheDatabasesTutorialOutfit)
{
    StartGameOfMode(eSnowboardGameMode::Tutorial);
    // The database's tutorial outfit is one the rider has: no out-of-bounds warning.
    PossessAndExpect(
        {"DB_CHARACTER_FRED", 0, "DB_OUTFIT_FRED_01", "snowboard_01", "Meshes/Boards/Game/snowboard_rigged", 0});
}

// The board node between two toe bones that the test places itself.
class SnowboardBoardPlacementTest : public SnowboardDressingTest
{
protected:
    void SetUp() override
    {
        // The base setup creates the rider and the dresser used below, so it has to run first.
        SnowboardDressingTest::SetUp();
        rider->SetActive(false);
        pawn = rider->AddComponent<SnowboardPawn>();
        pawn->characterDresser = dresser;
        placement = rider->AddComponent<SnowboardBoard>();
        placement->Pawn = pawn;
        node = &Child("SnowboardNode", *rider)->GetTransform();
        placement->SnowboardNode = node;
        // The bindings bend the skinned board; moving the node must not carry them along.
        placement->LeftBinding = &Child("LeftBinding", *rider)->GetTransform();
        placement->RightBinding = &Child("RightBinding", *rider)->GetTransform();
        rider->SetActive(true);
        leftToe = &SceneObject::Create("L_toe")->GetTransform();
        rightToe = &SceneObject::Create("R_toe")->GetTransform();
        // No character is dressed in these tests; the toes are put straight into the dresser,
        // where the board finds them through the pawn.
        dresser->leftFoot = leftToe;
        dresser->rightFoot = rightToe;
    }

    SnowboardPawn* pawn = nullptr;
    SnowboardBoard* placement = nullptr;
    engine::Transform* node = nullptr;
    engine::Transform* leftToe = nullptr;
    engine::Transform* rightToe = nullptr;
};

TEST_F(SnowboardBoardPlacementTest, BoardSitsBetweenTheToesAndTurnsWithThem)
{
    struct Case
    {
        const char* name;
        Quaternion rightToeRotation;
        bool usesRiderUp;
    };
    // Mirrored toes (the shipped rigs) give an up from their axes; toes turned alike give
    // no usable difference, and the rider's up is taken.
    const Case cases[] = {{"mirrored", Quaternion::Euler(0.0f, 0.0f, 180.0f), false},
                          {"alike", Quaternion::Identity(), true}};
    // The roll keeps the two cases apart. With an upright rider his up would be (0, 1, 0), the
    // same as the one taken from the mirrored toes, and a wrong choice would go unnoticed.
    constexpr float RIDER_ROLL = 20.0f;
    rider->GetTransform().SetRotation(Quaternion::Euler(0.0f, 0.0f, RIDER_ROLL));
    const Vector3 left(1.0f, 0.5f, 0.3f);
    const Vector3 right(1.0f, 0.5f, -0.2f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        leftToe->SetPositionAndRotation(left, Quaternion::Identity());
        rightToe->SetPositionAndRotation(right, c.rightToeRotation);

        // Called directly, so the result depends only on the toe poses just set and not on other
        // components running in a frame.
        placement->LateUpdate();

        // The midpoint here is (1, 0.5, 0.05).
        ExpectNear(node->GetPosition(), (left + right) * 0.5f);
        const Vector3 up = c.usesRiderUp ? rider->GetTransform().Up() : Vector3::Up();
        // Left minus right is (0, 0, 0.5), which normalizes to (0, 0, 1). In the mirrored case up
        // is (0, 1, 0), so the forward expected below is their cross product, (1, 0, 0).
        const Vector3 along = (left - right).Normalized();
        ExpectNear(node->Up(), up);
        // Turned a quarter about its up: its forward lies across the toe line.
        ExpectNear(node->Forward(), Vector3::Cross(up, along));
        // Each binding must end up on its own toe, with the toe's rotation, even though the node
        // between them has just moved.
        ExpectNear(placement->LeftBinding->GetPosition(), left);
        ExpectNear(placement->RightBinding->GetPosition(), right);
        EXPECT_EQ(placement->RightBinding->GetRotation(), c.rightToeRotation);
    }
}

TEST_F(SnowboardBoardPlacementTest, MissingBindingOrToeLeavesTheBoardAlone)
{
    leftToe->SetPosition(Vector3(0.0f, 0.0f, 0.25f));
    rightToe->SetPosition(Vector3(0.0f, 0.0f, -0.25f));
    // Far from the midpoint of the toes, which is the origin, so any placement would show as a
    // move.
    const Vector3 start(3.0f, 2.0f, 1.0f);
    node->SetPosition(start);

    placement->LeftBinding = nullptr;
    placement->LateUpdate();
    ExpectNear(node->GetPosition(), start);

    // The binding is replaced so that the missing toe is the only reason left for doing nothing.
    placement->LeftBinding = &SceneObject::Create("Binding")->GetTransform();
    dresser->rightFoot = nullptr;
    placement->LateUpdate();
    ExpectNear(node->GetPosition(), start);
}

TEST_F(SnowboardDressingTest, RotaterTurnsSixDegreesPerSecondPerRotationPerMinute)
{
    constexpr int FRAMES_PER_SECOND = 50;
    SceneObject* display = SceneObject::Create("Display");
    auto* rotater = SceneObject::Create("Rotater")->AddComponent<SnowboardBoardRotater>();
    // The rotater sits on another object than the one it turns, so the test also shows that it
    // follows this field.
    rotater->rotationNode = display;
    rotater->rotationsPerMinute = 10.0f;

    // Fifty steps make one second. Ten rotations per minute are 3600 degrees in 60 seconds, so the
    // display should have turned by 60 degrees about y.
    world.Step(FRAMES_PER_SECOND);

    EXPECT_NEAR(display->GetTransform().GetEulerAngles().y, 60.0f, 0.01f);
}

} // namespace
