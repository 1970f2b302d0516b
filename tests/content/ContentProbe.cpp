/*
 * Gives content tests an engine whose resources come from a temporary folder that the test fills
 * itself. SetUp points the resource root there and adds a player with a profile; the Write methods
 * put JSON files under Resources, and the loading methods read them back through the engine's own
 * loaders, so a file has to be written before it is asked for. The probe is created from its
 * registered class name, which lets a template's JSON choose its answer.
 */
#include "ContentProbe.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace content_test
{

ENGINE_REGISTER_CLASS(ObjectiveProbe);

const engine::ClassInfo& ObjectiveProbe::StaticClass()
{
    // Both strings are a contract with WriteObjective, whose JSON names this class and this field;
    // renaming one side alone breaks the templates.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ObjectiveProbe, Tq_GameplayFramework::TqAchievement>("ContentTest.ObjectiveProbe")
            .Field("unlocked", &ObjectiveProbe::unlocked)
            .Build();
    return info;
}

bool ObjectiveProbe::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile)
{
    askedProfile = aProfile;
    return unlocked;
}

void ContentFixture::SetUp()
{
    engine::Resources::SetAssetsRoot(assets.Path());
    auto profile = std::make_unique<SnowboardPlayerProfile>("PROFILES");
    // The raw pointer has to be taken before the move below empties the unique_ptr; Profile()
    // dereferences it.
    m_profile = profile.get();
    Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
        std::make_shared<Tq_GameplayFramework::TqPlayerInfo>("main", false, false, false, std::move(profile)));
}

void ContentFixture::TearDown()
{
    // The assets root is static state that outlives the fixture, so it goes back to the shipped
    // assets for the tests that follow.
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
}

void ContentFixture::WriteResource(const std::string& aPath, std::string_view aJson)
{
    const std::filesystem::path file = assets / "Resources" / (aPath + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << aJson;
}

void ContentFixture::WriteObjective(const std::string& aName, bool aUnlocked)
{
    // The name is pasted in unescaped, so it must hold no quotes or backslashes.
    // WriteObjective("A", true) writes Objectives/A.json with a template named A whose probe has
    // unlocked set to true.
    WriteResource("Objectives/" + aName,
                  R"({"template": {"name": ")" + aName +
                      R"(", "components": [{"type": "ContentTest.ObjectiveProbe", "fields": {"unlocked": )" +
                      (aUnlocked ? "true" : "false") + "}}]}}");
}

SnowboardGameDatabase* ContentFixture::LoadDatabase(std::string_view aFieldsJson)
{
    WriteResource("SnowboardGameDatabase",
                  R"({"asset": "SnowboardGameDatabase", "fields": )" + std::string(aFieldsJson) + "}");
    return SnowboardGameDatabase::Instance();
}

ObjectiveProbe* ContentFixture::Objective(const std::string& aName)
{
    engine::SceneObject* object = engine::Resources::LoadTemplate("Objectives/" + aName);
    return object != nullptr ? object->GetComponent<ObjectiveProbe>() : nullptr;
}

} // namespace content_test
