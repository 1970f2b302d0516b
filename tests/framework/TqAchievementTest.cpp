/*
 * Loads an achievement from a JSON template on disk and checks what the base class does with its
 * name, experience value and localized texts. SetUp writes the template and a string table into a
 * temporary folder and points the global resource root and tables folder there; TearDown points
 * them back. A minimal component, registered under the type name used in the template, takes the
 * place of a real objective.
 */
#include "framework/TqAchievement.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace framework_test
{

// The least objective: the base's own behaviour is under test.
class AchievementProbe : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(AchievementProbe)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile*) override {}
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile*) override { return false; }
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile*) override { return {}; }
};

ENGINE_REGISTER_CLASS(AchievementProbe);

const engine::ClassInfo& AchievementProbe::StaticClass()
{
    // The name given here must equal the "type" string in the template. The probe adds no fields
    // of its own, so expValue and the two keys have to be found through the TqAchievement base.
    static const engine::ClassInfo info =
        engine::ClassBuilder<AchievementProbe, Tq_GameplayFramework::TqAchievement>("FrameworkTest.AchievementProbe")
            .Build();
    return info;
}

namespace
{

class TqAchievementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folders must exist first, because std::ofstream creates no directories and would
        // fail without a message.
        std::filesystem::create_directories(assets / "Resources/Objectives");
        std::filesystem::create_directories(assets / "Localization");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything loads it. "(Clone)" stands in the middle of the name to tell a
        // cut at the first match from a cut at the last.
        std::ofstream(assets / "Resources/Objectives/Land(Clone)Twice.json")
            << R"({"template": {"name": "Land(Clone)Twice", "components": [{"type": "FrameworkTest.AchievementProbe",
                   "fields": {"expValue": 300, "localizationKey": "land_desc", "localizationKeyPopup": "land_popup"}}]}})";
        std::ofstream(assets / "Localization/EN.json") << R"({"land_desc": "Land twice", "land_popup": "Landed!"})";
        engine::Resources::SetAssetsRoot(assets.Path());
        engine::Localization::Instance().SetTablesFolder(assets / "Localization");
    }
    void TearDown() override
    {
        // Both locations are process-wide. Without this, later tests would go on looking in this
        // fixture's folder.
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        engine::Localization::Instance().SetTablesFolder(engine::Localization::DefaultTablesFolder());
    }

    // Members are destroyed in reverse order, so the world goes before the folder its assets came
    // from.
    test::TempDir assets;
    test::TestWorld world;
};

TEST_F(TqAchievementTest, InstanceCarriesItsTemplatesNameCutAtTheLastCloneSuffix)
{
    engine::SceneObject* templateObject = engine::Resources::LoadTemplate("Objectives/Land(Clone)Twice");
    ASSERT_NE(templateObject, nullptr);
    EXPECT_EQ(templateObject->GetName(), "Land(Clone)Twice");

    engine::SceneObject* instance = engine::Instantiate(*templateObject);
    // If the copy is called "Land(Clone)Twice(Clone)", cutting at the last suffix gives the
    // template's name, while cutting at the first would leave only "Land".
    EXPECT_EQ(instance->GetName(), "Land(Clone)Twice");
    EXPECT_EQ(instance->GetComponent<AchievementProbe>()->EXPValue(), 300);
}

TEST_F(TqAchievementTest, NameWithoutCloneSuffixIsKept)
{
    engine::SceneObject* object = engine::SceneObject::Create("Objective");
    object->AddComponent<AchievementProbe>();
    EXPECT_EQ(object->GetName(), "Objective");
}

TEST_F(TqAchievementTest, DescriptionUsesThePopupKeyOnlyForPopups)
{
    // The template's own component is asked, without an instance: land_desc leads to "Land twice"
    // and land_popup to "Landed!".
    const auto* objective =
        engine::Resources::LoadTemplate("Objectives/Land(Clone)Twice")->GetComponent<AchievementProbe>();
    EXPECT_EQ(objective->GetDescription(false), "Land twice");
    EXPECT_EQ(objective->GetDescription(true), "Landed!");
    EXPECT_TRUE(objective->IsAvailable());
}

} // namespace
} // namespace framework_test
