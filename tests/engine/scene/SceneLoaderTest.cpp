/*
 * Builds scenes and templates from JSON written to a temporary assets folder, then checks the
 * objects, fields, references and log lines that result. The fixture writes the files and points
 * the resource root at them before a test loads anything. Bad input is expected to leave a gap or
 * give no result, with a log line saying why, rather than stop the program.
 */
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include "Probe.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

using test::Probe;

namespace
{

constexpr float TOLERANCE = 1e-4f;

// The buddy reference names a child inside the same template, which lets a test see whether a copy
// points to its own Board. "received" is set to 3 although Probe marks it as not serialized.
const char* const PREFAB = R"({
  "template": {
    "name": "Rider",
    "tag": "Player",
    "layer": 8,
    "components": [
      { "type": "Probe", "fields": { "label": "body", "speed": 2.5, "m_secret": 7,
                                     "buddy": { "$ref": "Rider/Board", "component": "Tests.Probe" } } }
    ],
    "children": [
      { "name": "Board", "position": [0, -1, 0],
        "components": [ { "type": "Probe", "fields": { "label": "board", "received": 3 } } ] }
    ]
  }
})";

// Mixes valid entries with an unknown component type and an unresolvable reference, so one load
// shows that the rest is still built.
const char* const SCENE = R"({
  "scene": "Level",
  "objects": [
    { "name": "Spawner", "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [ { "type": "Probe", "fields": { "label": "spawner", "prefab": { "$template": "Prefabs/Rider" } } },
                      { "type": "NoSuchComponent" } ] },
    { "name": "Lonely", "active": false,
      "components": [ { "type": "Probe", "fields": { "label": "lonely", "buddy": { "$ref": "Missing/Thing" } } } ] }
  ]
})";

class SceneLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(assets / "Resources/Prefabs");
        std::filesystem::create_directories(assets / "Scenes");
        Write("Resources/Prefabs/Rider.json", PREFAB);
        Write("Scenes/Level.json", SCENE);
        engine::Resources::SetAssetsRoot(assets.Path());
        // The prefab stores its layer as the number 8; naming that layer lets the test compare it
        // through NameToLayer.
        engine::SceneObject::SetLayerName(8, "Rider");
        test::Journal().clear();
    }
    // The fixture's folder is temporary, so the root is set back to the regular test assets.
    void TearDown() override { engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. The target folder must already exist.
    void Write(const std::string& aRelative, const std::string& aText) { std::ofstream(assets / aRelative) << aText; }

    test::TempDir assets;
    test::TestWorld world;
};

} // namespace

TEST_F(SceneLoaderTest, SceneFileBuildsObjectsFieldsAndTemplateReferences)
{
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level"));
    engine::SceneObject* spawner = engine::SceneObject::Find("Spawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE((spawner->GetTransform().GetPosition() == engine::Vector3(1, 2, 3)));
    // A turn of 90 degrees about y takes the forward axis to the right axis.
    EXPECT_TRUE((spawner->GetTransform().Forward() == engine::Vector3::Right()));
    Probe* probe = spawner->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "spawner");
    ASSERT_TRUE(probe->prefab);
    EXPECT_TRUE(probe->prefab->IsTemplate());
    EXPECT_EQ(engine::Resources::Load<engine::SceneObject>("Prefabs/Rider"), probe->prefab.Get());
    EXPECT_EQ(world.Logs().Count("unknown component type 'NoSuchComponent'; skipped"), 1);
    EXPECT_EQ(world.Logs().Count("reference 'Missing/Thing' does not resolve; left empty"), 1);
    // Lonely is inactive, so Find doesn't return it.
    EXPECT_EQ(engine::SceneObject::Find("Lonely"), nullptr);
    // Only the spawner wakes: Lonely is inactive, and the probes of the referenced prefab belong
    // to a template.
    EXPECT_EQ(test::JournalOf("Awake"), (std::vector<std::string>{"spawner:Awake"}));
}

TEST_F(SceneLoaderTest, InstantiateCopiesSerializedFieldsRemapsInnerReferencesAndNamesTheCopy)
{
    engine::SceneObject* prefab = engine::Resources::LoadTemplate("Prefabs/Rider");
    ASSERT_NE(prefab, nullptr);
    // Loading a template builds its components without waking them.
    EXPECT_EQ(test::JournalOf("Awake").size(), 0u);
    Probe* templateProbe = prefab->GetComponent<Probe>();
    ASSERT_TRUE(templateProbe->buddy);

    engine::SceneObject* copy =
        engine::Instantiate(*prefab, engine::Vector3(0, 5, 0), engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(copy->GetName(), "Rider(Clone)");
    // Only the root gets the "(Clone)" suffix.
    EXPECT_EQ(copy->GetTransform().GetChild(0)->GetName(), "Board");
    EXPECT_EQ(copy->GetTag(), "Player");
    EXPECT_EQ(copy->GetLayer(), engine::SceneObject::NameToLayer("Rider"));
    EXPECT_TRUE((copy->GetTransform().GetRotation() == engine::Quaternion::Identity()));
    // The child sits at -1 below a root placed at 5, which gives 4.
    EXPECT_NEAR(copy->GetTransform().GetChild(0)->GetPosition().y, 4.0f, TOLERANCE);

    Probe* body = copy->GetComponent<Probe>();
    Probe* board = copy->GetTransform().GetChild(0)->GetSceneObject().GetComponent<Probe>();
    EXPECT_EQ(body->label, "body");
    EXPECT_EQ(body->speed, 2.5f);
    // The reference leads to the copy's own Board, not to the one in the template.
    EXPECT_EQ(body->buddy.Get(), board);
    // The 3 in the file doesn't reach the copy, because the field is not serialized.
    EXPECT_EQ(board->received, 0);
    // The parent wakes before its child.
    EXPECT_EQ(test::JournalOf("Awake"), (std::vector<std::string>{"body:Awake", "board:Awake"}));

    // Given a component, Instantiate returns the matching component of a new copy, so the caller
    // needn't look it up.
    Probe* typed = engine::Instantiate(*templateProbe);
    EXPECT_EQ(typed->label, "body");
    EXPECT_NE(typed, body);
}

TEST_F(SceneLoaderTest, MalformedFilesLogTheFileAndLoadNothing)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // One case for each stage that can fail: parsing the text, finding the top-level entry,
    // reading the required name and reading a vector.
    const Case cases[] = {
        {"{ \"template\": { \"name\": ", "malformed JSON"},
        {"[1, 2]", "a resource needs"},
        {R"({ "template": { "components": [] } })", "an object needs a \"name\" text"},
        {R"({ "template": { "name": "X", "position": [1, 2] } })", "position must be three numbers"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A new path for each case, from Broken0 on, keeps an earlier load from affecting a later
        // one.
        const std::string path = "Broken" + std::to_string(index++);
        Write("Resources/" + path + ".json", c.text);
        // Cleared per case, so the counts of one below belong to this file alone.
        world.Logs().Clear();
        engine::Resources::LoadTemplate(path);
        EXPECT_EQ(world.Logs().Count(c.expected), 1) << world.Logs().Dump();
        EXPECT_EQ(world.Logs().Count(path + ".json"), 1);
    }
}

TEST_F(SceneLoaderTest, MissingResourcesAreTriedAgainAndPathsCannotLeaveTheAssets)
{
    // This miss must not be remembered: once the file is written, the same path has to load.
    EXPECT_EQ(engine::Resources::LoadTemplate("Prefabs/Later"), nullptr);
    Write("Resources/Prefabs/Later.json", R"({ "template": { "name": "Later" } })");
    EXPECT_NE(engine::Resources::LoadTemplate("Prefabs/Later"), nullptr);

    // The file lies in the assets root, one level above Resources. It does exist, so the null
    // results for the two relative paths come from refusing to climb out, not from a missing file.
    Write("Outside.json", R"({ "template": { "name": "Outside" } })");
    for (const char* path : {"../Outside", "Prefabs/../../Outside", "/etc/passwd"})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(engine::Resources::LoadTemplate(path), nullptr);
    }
}

TEST_F(SceneLoaderTest, ATemplateThatRefersToItselfLoadsWithTheReferenceEmpty)
{
    // The template names its own path while it is still being loaded. The loader breaks the cycle
    // by leaving that field empty and logging once, and the rest of the template loads.
    Write("Resources/Prefabs/Loop.json", R"({ "template": { "name": "Loop", "components": [
        { "type": "Probe", "fields": { "prefab": { "$template": "Prefabs/Loop" } } } ] } })");
    engine::SceneObject* loop = engine::Resources::LoadTemplate("Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_FALSE(loop->GetComponent<Probe>()->prefab);
    EXPECT_EQ(world.Logs().Count("Prefabs/Loop refers to itself"), 1);
}

TEST_F(SceneLoaderTest, UnknownScenesAreRefused)
{
    // An unknown name gives false and one log line.
    EXPECT_FALSE(engine::SceneManager::LoadSceneNow("Nowhere"));
    EXPECT_EQ(world.Logs().Count("Scene 'Nowhere' couldn't be loaded"), 1);
}
