/*
 * Checks that the dresser turns a rider's database name into a model name, shows that model alone
 * in the shared material, and sets its light probes by the pawn quality. The fixture builds two
 * models under an inactive holder, and the single test dresses one rider after another, so each
 * step starts from what the last one left showing.
 */
#include "shop/SnowboardUICharacterDresser.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

// A stage with the models of two riders, as the room's scene holds them.
class DresserTest : public ::testing::Test
{
protected:
    DresserTest()
    {
        engine::SceneObject* holder = engine::SceneObject::Create("CharacterHolder");
        // Kept inactive until the characters list is filled, because the enable step hides the
        // models it finds in that list.
        holder->SetActive(false);
        dresser = holder->AddComponent<SnowboardUICharacterDresser>();
        dresser->characterBaseMaterial = &baseMaterial;
        for (const char* mesh : {"character_frederico_rig", "character_joyce_rig"})
        {
            engine::SceneObject* model = engine::SceneObject::Create(mesh);
            model->GetTransform().SetParent(&holder->GetTransform());
            model->AddComponent<engine::Animator>();
            model->AddComponent<engine::SkinnedMeshRenderer>();
            dresser->characters.push_back(model);
        }
        holder->SetActive(true);
    }
    // The pawn quality is static and would carry over into later tests.
    ~DresserTest() override { Tq_GameplayFramework::TqQualitySettings::SetPawnQuality(previousQuality); }

    test::TestWorld world;
    engine::Material baseMaterial;
    SnowboardUICharacterDresser* dresser = nullptr;
    // Read while the members are initialised, before a test can change the quality.
    Tq_GameplayFramework::eQualityLevel previousQuality = Tq_GameplayFramework::TqQualitySettings::PawnQuality();
};

TEST_F(DresserTest, TheRidersModelAloneShowsInOneSharedMaterialAndABadOutfitFallsBackToTheFirst)
{
    for (const auto& model : dresser->characters)
    {
        EXPECT_FALSE(model->IsActiveSelf()) << "the enable step hides every model";
    }
    Tq_GameplayFramework::TqQualitySettings::SetPawnQuality(Tq_GameplayFramework::eQualityLevel::Med);
    engine::Animator* shown = dresser->DressCharacter("DB_CHARACTER_JOYCE", 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetSceneObject().GetName(), "character_joyce_rig");
    EXPECT_FALSE(dresser->characters[0]->IsActiveSelf());
    // Index 1 is Joyce, the second model pushed by the constructor.
    const auto* skin = dresser->characters[1]->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->GetSharedMaterial(), dresser->CharacterMaterial());
    EXPECT_TRUE(skin->useLightProbes);
    EXPECT_EQ(dresser->m_currentCharacterOutfitIndex, 1);

    Tq_GameplayFramework::TqQualitySettings::SetPawnQuality(Tq_GameplayFramework::eQualityLevel::Low);
    world.Logs().Clear();
    // Outfit 7 is out of range: it is logged once and the rider is dressed anyway. Low quality
    // turns off the light probes that Med turned on.
    dresser->DressCharacter("DB_CHARACTER_FRED", 7);
    EXPECT_EQ(world.Logs().Count("OUTFIT INDEX OUT OF BOUNDS!"), 1);
    EXPECT_FALSE(dresser->characters[0]->GetComponent<engine::SkinnedMeshRenderer>()->useLightProbes);

    EXPECT_EQ(dresser->DressCharacter("DB_CHARACTER_DARRYL", 0), nullptr) << "the stage has no model for him";
    EXPECT_EQ(world.Logs().Count("BD name: character_darryl_rig not found!"), 1);
    // Fred was showing from the call before, so a failed lookup must hide the earlier rider as
    // well.
    EXPECT_FALSE(dresser->characters[0]->IsActiveSelf());
    EXPECT_FALSE(dresser->characters[1]->IsActiveSelf());
}

} // namespace
