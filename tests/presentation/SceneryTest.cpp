/*
 * Checks that scenery adapts to the quality settings and that its moving parts behave: trees,
 * decoration, crowds, triggered animations, spinners and the intro fly-by. The usual pattern is to
 * set a quality level, build an object asleep, wake it and look at what it switched on or off.
 * Order matters, since these components read the settings and look up other objects when they
 * start. Exact step counts rely on the test world's step of 0.02 seconds.
 */
#include "engine/animation/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/scene/Objects.h"

#include "EffectsFixture.h"
#include "framework/TqGame.h"
#include "framework/TqPawn.h"
#include "framework/TqWorldInfo.h"
#include "presentation/GameIntroHandler.h"
#include "presentation/SceneryAnimation.h"
#include "presentation/SceneryQuality.h"
#include "ui/TouchToSkip.h"

namespace
{

using engine::SceneObject;
using engine::Vector3;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

constexpr float TOLERANCE = 1e-3f;

class SceneryTest : public EffectsTest
{
protected:
    // A tree with its three detail levels and an engine level-of-detail group.
    TreeConfigurator* MakeTree()
    {
        // Each call replaces the remembered tree, while earlier ones stay in the scene. The new
        // tree sleeps until its levels are attached, because the configurator picks among them on
        // waking.
        tree = SceneObject::Create("Tree");
        tree->SetActive(false);
        tree->AddComponent<engine::LODGroup>();
        for (const char* name : {"LOD0", "LOD1", "LOD2"})
        {
            SceneObject::Create(name)->GetTransform().SetParent(&tree->GetTransform(), false);
        }
        auto* configurator = tree->AddComponent<TreeConfigurator>();
        tree->SetActive(true);
        return configurator;
    }

    // Joins the names of the levels that are switched on, so one comparison covers all three:
    // "LOD1" means that level and no other. Find is not checked for null, so the tree must have
    // every level.
    std::string ActiveLevels() const
    {
        std::string active;
        for (const char* name : {"LOD0", "LOD1", "LOD2"})
        {
            if (tree->GetTransform().Find(name)->GetSceneObject().IsActiveSelf())
            {
                active += name;
            }
        }
        return active;
    }

    SceneObject* tree = nullptr;
};

TEST_F(SceneryTest, TreeDetailFollowsTheVegetationQuality)
{
    // Med and below get the coarsest level, High the middle one and Ultra the finest.
    for (const auto& [quality, shown] :
         {std::pair{eQualityLevel::Min, "LOD2"}, std::pair{eQualityLevel::Med, "LOD2"},
          std::pair{eQualityLevel::High, "LOD1"}, std::pair{eQualityLevel::Ultra, "LOD0"}})
    {
        TqQualitySettings::vegitationQuality = quality;
        MakeTree();
        EXPECT_EQ(ActiveLevels(), shown) << static_cast<int>(quality);
        EXPECT_EQ(tree->GetComponent<engine::LODGroup>(), nullptr) << "distance switching ends";
    }
    // The tree at hand is the Ultra one from the last turn, showing LOD0. That it can change to
    // LOD1 shows that unused levels are only switched off, not destroyed.
    TqQualitySettings::vegitationQuality = eQualityLevel::High;
    TqQualitySettings::ApplyQualitySettings();
    EXPECT_EQ(ActiveLevels(), "LOD1") << "a quality change re-configures the tree";

    // This setting overrides the vegetation quality, which is still High: the tree is left as
    // built, with every level on and the engine group choosing between them.
    TqQualitySettings::useLowResScene = true;
    MakeTree();
    EXPECT_NE(tree->GetComponent<engine::LODGroup>(), nullptr) << "a low-resolution scene keeps its group";
    EXPECT_EQ(ActiveLevels(), "LOD0LOD1LOD2");
}

TEST_F(SceneryTest, DecorationAndCrowdsNeedTheirQuality)
{
    SceneObject* bench = SceneObject::Create("Bench");
    // The bench serves as the pattern to copy and is kept asleep so that it does not appear
    // itself.
    bench->SetActive(false);
    for (const auto& [quality, spawned] : {std::pair{eQualityLevel::Min, false}, std::pair{eQualityLevel::Low, false},
                                           std::pair{eQualityLevel::Med, true}, std::pair{eQualityLevel::Ultra, true}})
    {
        TqQualitySettings::environmentGeometryQuality = quality;
        SceneObject* spawner = SceneObject::Create("Spawner");
        spawner->GetTransform().SetPosition(Vector3(5.0f, 1.0f, 40.0f));
        spawner->GetTransform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        spawner->AddComponent<DecorationSpawner>()->decoration = engine::Ref<SceneObject>(bench);
        // The decoration is assigned after the component is added to an active object, so the
        // spawner acts in the next step and not at once.
        m_world.Step();
        ASSERT_EQ(spawner->GetTransform().GetChildCount(), spawned ? 1u : 0u) << static_cast<int>(quality);
        if (spawned)
        {
            const engine::Transform* copy = spawner->GetTransform().GetChild(0);
            // The copy stands exactly where the spawner does in the world, although it is its
            // child.
            EXPECT_EQ(copy->GetPosition(), Vector3(5.0f, 1.0f, 40.0f));
            EXPECT_EQ(copy->GetLocalScale(), Vector3(2.0f, 2.0f, 2.0f));
        }
    }
    // Crowds ask for more than decoration does: High is still too low and only Ultra keeps them.
    for (const auto& [quality, shown] : {std::pair{eQualityLevel::High, false}, std::pair{eQualityLevel::Ultra, true}})
    {
        TqQualitySettings::animatedPropQuality = quality;
        SceneObject* crowd = SceneObject::Create("Crowd");
        crowd->AddComponent<SnowboardCrowdSpawner>();
        m_world.Step();
        EXPECT_EQ(crowd->IsActiveSelf(), shown) << static_cast<int>(quality);
    }
}

TEST_F(SceneryTest, TriggeredAnimationPlaysOnceForARider)
{
    TqQualitySettings::animatedPropQuality = eQualityLevel::Med;
    engine::SceneObject* rules = SceneObject::Create("Rules");
    // The game is registered as the active one without being woken, so the trigger finds a game
    // but none of its own steps run.
    rules->SetActive(false);
    Tq_GameplayFramework::TqFrameworkBehaviour::WorldInfo()->setActiveGame(
        rules->AddComponent<Tq_GameplayFramework::TqGame>());
    SceneObject* flag = SceneObject::Create("Flag");
    auto* animation = flag->AddComponent<engine::Animation>();
    SceneObject* trigger = SceneObject::Create("FlagTrigger");
    trigger->SetActive(false);
    auto* triggered = trigger->AddComponent<SnowboardTriggeredAnimation>();
    // The animated object is found by name when the trigger wakes, so the flag has to exist and
    // the name has to be set before that.
    triggered->CorrespondingAnimationObjectName = "Flag";
    trigger->SetActive(true);
    EXPECT_FALSE(animation->playAutomatically);

    SceneObject* snowball = SceneObject::Create("Snowball");
    // The handler is called directly, without waiting for physics. The snowball has a collider
    // like the rider's, so the missing pawn is the only thing that can make it be ignored.
    triggered->OnTriggerEnter(*snowball->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(triggered->AnimationTriggered) << "only a pawn sets it off";
    EffectsRider rider;
    rider.Activate();
    triggered->OnTriggerEnter(*rider.object->GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(triggered->AnimationTriggered);

    // The level is lowered before the second trigger wakes, since that is when the trigger reads
    // it.
    TqQualitySettings::animatedPropQuality = eQualityLevel::Low;
    SceneObject* banner = SceneObject::Create("Banner");
    SceneObject* low = SceneObject::Create("BannerTrigger");
    low->SetActive(false);
    low->AddComponent<SnowboardTriggeredAnimation>()->CorrespondingAnimationObjectName = "Banner";
    low->SetActive(true);
    EXPECT_FALSE(banner->IsActiveSelf()) << "below Med the animated object is off";
}

TEST_F(SceneryTest, SpinnersTurnAtTheirRates)
{
    SceneObject* prop = SceneObject::Create("Prop");
    prop->SetActive(false);
    // The vector gives both axis and speed in degrees per second: 25 steps of 0.02 seconds are
    // half a second, and half of 90 is 45.
    prop->AddComponent<AutoSpin>()->m_spinAxis = Vector3(0.0f, 90.0f, 0.0f);
    prop->SetActive(true);
    m_world.Step(25);
    EXPECT_NEAR(prop->GetTransform().GetLocalEulerAngles().y, 45.0f, TOLERANCE);
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->AddComponent<Hider>()->DoHide();
    EXPECT_FALSE(hidden->IsActiveSelf());
}

class FlyByTest : public EffectsTest
{
protected:
    // The handler is never given a camera, so this one must be in the scene with its tag before
    // the handler is added. Its 60 degree view is the value the fly-by has to restore.
    FlyByTest()
    {
        engine::SceneObject* eye = SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView = 60.0f;
    }

    SceneObject* Marker(SceneObject* aParent, const char* aName, Vector3 aPosition, float aYaw)
    {
        SceneObject* marker = SceneObject::Create(aName);
        marker->GetTransform().SetParent(&aParent->GetTransform(), false);
        // Position and angles are set in world space after the parent, so a marker's place does
        // not depend on the environment. The pitch is 10 for each marker and only the yaw varies.
        marker->GetTransform().SetPosition(aPosition);
        marker->GetTransform().SetEulerAngles(Vector3(10.0f, aYaw, 0.0f));
        return marker;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(FlyByTest, VisitsTheIntroMarkersInOrder)
{
    SceneObject* environment = SceneObject::Create("environment");
    Marker(environment, "intro_01", Vector3(0.0f, 12.0f, 0.0f), 0.0f);
    // A child without the prefix sits between the two markers to show that it is passed over and
    // not visited.
    Marker(environment, "Slope", Vector3(0.0f, 0.0f, 0.0f), 0.0f);
    Marker(environment, "intro_02", Vector3(30.0f, 12.0f, 100.0f), 90.0f);
    // The handler collects the markers as soon as it is added, so they have to be in place first.
    // It also renames its object, brings its own skip component and narrows the view to 45.
    auto* intro = SceneObject::Create("Intro")->AddComponent<GameIntroHandler>();
    EXPECT_EQ(intro->GetSceneObject().GetName(), "GameIntroHandler");
    ASSERT_NE(intro->GetComponent<TouchToSkip>(), nullptr);
    EXPECT_EQ(intro->Markers().size(), 2u) << "only the intro_ children";
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    EXPECT_EQ(camera->GetTransform().GetPosition(), Vector3(0.0f, 12.0f, 0.0f));

    // A marker lasts about 150 steps, or 3 seconds. After 149 the camera is still on the first,
    // with its pan all but finished, hence the small angle tolerance; two steps more put it on the
    // second.
    m_world.Step(149);
    EXPECT_EQ(intro->CamIndex(), 0);
    EXPECT_NEAR(engine::Quaternion::Angle(camera->GetTransform().GetRotation(), engine::Quaternion::Euler(10, 0, 0)),
                0.0f, 0.05f)
        << "the pan ends on the marker's own view";
    m_world.Step(2);
    EXPECT_EQ(intro->CamIndex(), 1);
    EXPECT_EQ(camera->GetTransform().GetPosition(), Vector3(30.0f, 12.0f, 100.0f));

    intro->StartGame();
    EXPECT_TRUE(intro->IsSpinning()) << "a skip changes nothing";
    // These steps cover the whole of the second marker. With none left, the fly-by stops and gives
    // the camera its former view back.
    m_world.Step(151);
    EXPECT_FALSE(intro->IsSpinning()) << "the fly-by ends after the last marker";
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(FlyByTest, ALevelWithoutMarkersHasNoFlyBy)
{
    auto* intro = SceneObject::Create("Intro")->AddComponent<GameIntroHandler>();
    // With nothing to visit, the fly-by never starts: it warns once and leaves the camera's view
    // alone, so there is nothing to restore later.
    EXPECT_FALSE(intro->IsSpinning());
    EXPECT_EQ(m_world.Logs().Count(engine::LogType::Warning, "no \"intro_\" markers"), 1);
    m_world.Step(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

} // namespace
