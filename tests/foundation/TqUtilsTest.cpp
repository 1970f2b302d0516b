#include "foundation/TqUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/localization/Localization.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImmediateGui.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using engine::SceneObject;
using Span = TqUtils::TimeSpan;

constexpr float TOLERANCE = 1e-6f;

SceneObject* Child(SceneObject& aParent, const std::string& aName)
{
    SceneObject* child = SceneObject::Create(aName);
    child->GetTransform().SetParent(&aParent.GetTransform(), false);
    return child;
}

std::vector<std::string> Names(const std::vector<SceneObject*>& aObjects)
{
    std::vector<std::string> names;
    for (const SceneObject* object : aObjects)
    {
        names.push_back(object->GetName());
    }
    return names;
}

// root { A { X, A2 }, B { X }, X }
class TqUtilsHierarchy : public ::testing::Test
{
protected:
    test::TestWorld world;
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = Child(*root, "A");
    SceneObject* aX = Child(*a, "X");
    SceneObject* a2 = Child(*a, "A2");
    SceneObject* b = Child(*root, "B");
    SceneObject* bX = Child(*b, "X");
    SceneObject* rootX = Child(*root, "X");
};

TEST_F(TqUtilsHierarchy, FindChildByNameWalksDepthFirstFromTheParent)
{
    EXPECT_EQ(TqUtils::FindChildByName(root, "X"), aX);
    EXPECT_EQ(TqUtils::FindChildByName(b, "X"), bX);
    EXPECT_EQ(TqUtils::FindChildByName(root, "root"), root);
    EXPECT_EQ(TqUtils::FindChildByName(root, "x"), nullptr);
    EXPECT_EQ(TqUtils::FindChildByName(nullptr, "X"), nullptr);
}

TEST_F(TqUtilsHierarchy, InactiveObjectsAndTheirSubtreesCountOnlyWhenAsked)
{
    a->SetActive(false);
    EXPECT_EQ(TqUtils::FindChildByName(root, "X"), bX);
    EXPECT_EQ(TqUtils::FindChildByName(root, "A2"), nullptr);
    EXPECT_EQ(TqUtils::FindChildByName(root, "A2", true), a2);

    EXPECT_EQ(TqUtils::TrySetChildActive(root, "A", true), nullptr);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(TqUtils::TrySetChildActive(root, "A", true, true), a);
    EXPECT_TRUE(a->IsActiveSelf());
}

TEST_F(TqUtilsHierarchy, SubObjectListsFollowDepthFirstOrder)
{
    b->SetActive(false);
    EXPECT_EQ(Names(TqUtils::GetAllSubObjects(root)), (std::vector<std::string>{"A", "X", "A2", "B", "X", "X"}));
    EXPECT_EQ(TqUtils::GetChildrenWithKeyword(root, "A"), (std::vector<SceneObject*>{a, a2}));
    EXPECT_TRUE(TqUtils::IsParentOfChild(root, bX));
    EXPECT_FALSE(TqUtils::IsParentOfChild(bX, bX));
    EXPECT_FALSE(TqUtils::IsParentOfChild(a, bX));
}

TEST_F(TqUtilsHierarchy, ActiveSwitchesSkipInactiveObjectsUnlessAsked)
{
    b->SetActive(false);
    TqUtils::SetAllImmediateChildActive(root, false);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(rootX->IsActiveSelf());
    EXPECT_TRUE(aX->IsActiveSelf());

    TqUtils::SetAllChildActive(root, true);
    EXPECT_FALSE(a->IsActiveSelf());
    TqUtils::SetAllChildActive(root, true, true);
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_TRUE(b->IsActiveSelf());
    EXPECT_TRUE(root->IsActiveSelf());
}

TEST(TqUtils, LoadResourceWithParentKeepsTheTemplatesLocalPose)
{
    test::TempDir assets;
    std::filesystem::create_directories(assets / "Resources");
    std::ofstream(assets / "Resources" / "Marker.json")
        << R"({"template": {"name": "Marker", "position": [1, 2, 3], "scale": [2, 2, 2]}})";
    test::TestWorld world;
    engine::Resources::SetAssetsRoot(assets.Path());
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});

    SceneObject* copy = TqUtils::LoadResourceWithParent("Marker", parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_EQ(copy->GetTransform().GetLocalPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy->GetTransform().GetLocalScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(world.Logs().Contains("LoadResourceWithParent:parent"));

    EXPECT_EQ(TqUtils::LoadResourceWithParent("Missing", parent), nullptr);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Invalid path for resource:Missing"), 1);
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
}

// Time-span texts against a table of known formats, so that they do not depend on the
// game's wording.
class TqUtilsTimeSpan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::ofstream(tables / "EN.json") << R"({
            "timespan_short_format_hms": "{0}h {1}m {2}s",
            "timespan_short_format_ms": "{0}m {1}s",
            "timespan_short_format_s": "{0}s",
            "cloud_conflict_total_time_played_D": "{0} day",
            "cloud_conflict_total_time_played_Ds": "{0} days",
            "cloud_conflict_total_time_played_H": "{0} hour",
            "cloud_conflict_total_time_played_Hs": "{0} hours",
            "cloud_conflict_total_time_played_M": "{0} minute",
            "cloud_conflict_total_time_played_Ms": "{0} minutes"})";
        engine::Localization::Instance().SetTablesFolder(tables.Path());
    }
    void TearDown() override
    {
        engine::Localization::Instance().SetTablesFolder(engine::Localization::DefaultTablesFolder());
    }

    test::TempDir tables;
};

struct SpanCase
{
    Span span;
    const char* text;
};

TEST_F(TqUtilsTimeSpan, ShortFormatPicksTheFormatByTheLargestUnit)
{
    const SpanCase cases[] = {
        {48h + 5min, "48h 05m 00s"},
        {30s, "00m 30s"},
        {Span(1), "00m 00s"},
        {0s, "00s"},
        {-1s, "0m 00s"},
        {-50h, "0m 00s"},
        {123h + 4min + 5s, "12h 04m 05s"},
    };
    for (const SpanCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TqUtils::GetShortFormatTimeSpan(c.span), c.text);
    }
}

TEST_F(TqUtilsTimeSpan, FormatWritesClockTextsWithDays)
{
    const SpanCase cases[] = {
        {1h + 2min + 3s, "01:02:03"}, {59s, "00:59"}, {-1s, "0:00"}, {24h + 2h + 3min + 4s, "1 day 02:03:04"},
        {72h, "3 days 00:00:00"},
    };
    for (const SpanCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TqUtils::GetFormatTimeSpan(c.span), c.text);
    }
}

TEST_F(TqUtilsTimeSpan, LongFormatJoinsTheUnitsThatAreNotZero)
{
    const SpanCase cases[] = {
        {24h + 2h + 1min, "1 day 2 hours 1 minute"},
        {45s, ""},
        {48h + 30s, "2 days"},
        {1h + 5min, "1 hour 5 minutes"},
    };
    for (const SpanCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TqUtils::GetLongFormatTimeSpan(c.span), c.text);
    }
}

TEST(TqUtils, PrewarmMakesASilentCopyThatIsGoneAtTheEndOfTheFrame)
{
    test::TempDir assets;
    std::filesystem::create_directories(assets / "Resources");
    std::ofstream(assets / "Resources" / "Sparks.json")
        << R"({"template": {"name": "Sparks", "components": [{"type": "Engine.AudioSource", "fields": {"volume": 0.8}}],
              "children": [{"name": "Crackle", "components": [{"type": "Engine.AudioSource"}]}]}})";
    test::TestWorld world;
    engine::Resources::SetAssetsRoot(assets.Path());

    TqUtils::PrewarmParticleTemplate("Sparks");
    SceneObject* copy = SceneObject::Find("Sparks(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().GetPosition(), engine::Vector3(0.0f, 50000.0f, 0.0f));
    const auto sources = copy->GetComponentsInChildren<engine::AudioSource>(true);
    ASSERT_EQ(sources.size(), 2u);
    for (const engine::AudioSource* source : sources)
    {
        EXPECT_EQ(source->volume, 0.0f);
    }
    world.Step();
    EXPECT_EQ(SceneObject::Find("Sparks(Clone)"), nullptr);
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
}

TEST(TqUtils, LayoutBoxOpensAreaGroupAndScrollViewAndClosesThemInOrder)
{
    test::TestWorld world;
    engine::Screen::SetResolution(1280, 720, false);
    using Kind = engine::ImmediateGui::ScopeKind;
    const struct
    {
        TqUtils::eLayoutBoxPosition position;
        float boxHeight;
        engine::Rect area;
    } cases[] = {
        {TqUtils::eLayoutBoxPosition::left_of_screen, 0.5f, {0.0f, 180.0f, 640.0f, 360.0f}},
        {TqUtils::eLayoutBoxPosition::right_of_screen, 0.5f, {640.0f, 180.0f, 640.0f, 360.0f}},
        {TqUtils::eLayoutBoxPosition::right_of_screen, 1.0f, {640.0f, 0.0f, 640.0f, 720.0f}},
        {static_cast<TqUtils::eLayoutBoxPosition>(2), 0.5f, {0.0f, -180.0f, 640.0f, 360.0f}},
    };
    for (const auto& entry : cases)
    {
        TqUtils::BeginLayoutBox("TqLogHandler", entry.position, entry.boxHeight);
        const auto& scopes = engine::ImmediateGui::OpenScopes();
        ASSERT_EQ(scopes.size(), 3u);
        EXPECT_EQ(scopes[0].kind, Kind::Area);
        EXPECT_EQ(scopes[0].area.x, entry.area.x);
        EXPECT_EQ(scopes[0].area.y, entry.area.y);
        EXPECT_EQ(scopes[0].area.width, entry.area.width);
        EXPECT_EQ(scopes[0].area.height, entry.area.height);
        EXPECT_EQ(scopes[1].kind, Kind::Vertical);
        EXPECT_EQ(scopes[1].background, TqUtils::MakeTex(600, 1, engine::Color(0.0f, 0.0f, 0.0f, 0.7f)));
        EXPECT_EQ(scopes[2].kind, Kind::ScrollView);
        TqUtils::EndLayoutBox();
        EXPECT_TRUE(engine::ImmediateGui::OpenScopes().empty());
    }
    EXPECT_EQ(TqUtils::ScrollPositions().count("TqLogHandler"), 1u);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();

    TqUtils::EndLayoutBox();
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "does not close the innermost open scope"), 3);
}

TEST(TqUtils, GizmoBoxDrawsTheOutlineThenAFaintSixBySixGrid)
{
    engine::Gizmos::Clear();
    engine::Gizmos::SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    TqUtils::DrawGizmoBox(0.0f, 60.0f, 30.0f, -30.0f);
    const auto& lines = engine::Gizmos::Lines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0].from, engine::Vector3(0.0f, 30.0f, 0.0f));
    EXPECT_EQ(lines[0].to, engine::Vector3(60.0f, 30.0f, 0.0f));
    EXPECT_EQ(lines[3].from, engine::Vector3(60.0f, 30.0f, 0.0f));
    EXPECT_EQ(lines[3].color.a, 1.0f);
    EXPECT_EQ(lines[4].from, engine::Vector3(10.0f, 30.0f, 0.0f));
    EXPECT_EQ(lines[8].from, engine::Vector3(50.0f, 30.0f, 0.0f));
    EXPECT_EQ(lines[9].from, engine::Vector3(0.0f, 20.0f, 0.0f));
    EXPECT_EQ(lines[13].to, engine::Vector3(60.0f, -20.0f, 0.0f));
    EXPECT_EQ(lines[13].color.r, 1.0f);
    EXPECT_EQ(lines[13].color.a, 0.25f);
    EXPECT_EQ(engine::Gizmos::GetColor().a, 0.25f);
    engine::Gizmos::Clear();
    engine::Gizmos::SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST(TqUtils, FloatPercentToIntPercentRoundsHalvesToEvenAndClamps)
{
    const std::pair<float, int> cases[] = {{-0.5f, 50}, {0.125f, 12}, {0.375f, 38}, {2.0f, 100}, {0.0f, 0}};
    for (const auto& [percent, expected] : cases)
    {
        SCOPED_TRACE(percent);
        EXPECT_EQ(TqUtils::FloatPercentToIntPercent(percent), expected);
    }
}

TEST(TqUtils, MakeTexCachesOneTexturePerSizeAndColour)
{
    const engine::Color halfBlack(0.0f, 0.0f, 0.0f, 0.7f);
    engine::Texture2D* texture = TqUtils::MakeTex(3, 2, halfBlack);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->GetPixel(2, 1), halfBlack);
    EXPECT_EQ(texture->ApplyCount(), 1);

    EXPECT_EQ(TqUtils::MakeTex(3, 2, halfBlack), texture);
    EXPECT_NE(TqUtils::MakeTex(3, 2, engine::Color(0.0f, 0.0f, 0.0f, 0.5f)), texture);
    EXPECT_NE(TqUtils::MakeTex(2, 3, halfBlack), texture);
}

// One step of critically damped smoothing from first principles: w = 2/S, x = w dt,
// e = 1/(1 + x + 0.48x^2 + 0.235x^3), t = (v + w c) dt, v' = (v - w t) e, out = target + (c + t) e
// with c = current - target.
float SmoothStep(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aDeltaTime)
{
    const float omega = 2.0f / aSmoothTime;
    const float x = omega * aDeltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = aCurrent - aTarget;
    const float temp = (aVelocity + omega * change) * aDeltaTime;
    aVelocity = (aVelocity - omega * temp) * decay;
    return aTarget + (change + temp) * decay;
}

TEST(TqUtils, SmoothDampColorSmoothsEachChannelOverTheFrameAndIsOpaque)
{
    test::TestWorld world;
    world.Step();
    const float deltaTime = engine::Time::DeltaTime();
    ASSERT_FLOAT_EQ(deltaTime, 0.02f);

    engine::Vector3 velocity(0.0f, 0.5f, 0.0f);
    const engine::Color result =
        TqUtils::SmoothDampColor({0.0f, 1.0f, 0.25f, 0.0f}, {1.0f, 0.0f, 0.5f, 0.0f}, velocity, 0.5f);

    float red = 0.0f;
    float green = 0.5f;
    float blue = 0.0f;
    EXPECT_NEAR(result.r, SmoothStep(0.0f, 1.0f, red, 0.5f, deltaTime), TOLERANCE);
    EXPECT_NEAR(result.g, SmoothStep(1.0f, 0.0f, green, 0.5f, deltaTime), TOLERANCE);
    EXPECT_NEAR(result.b, SmoothStep(0.25f, 0.5f, blue, 0.5f, deltaTime), TOLERANCE);
    EXPECT_NEAR(velocity.x, red, TOLERANCE);
    EXPECT_NEAR(velocity.y, green, TOLERANCE);
    EXPECT_NEAR(velocity.z, blue, TOLERANCE);
    EXPECT_EQ(result.a, 1.0f);
}

} // namespace
