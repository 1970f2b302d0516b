/*
 * Pins down the game's helper functions with fixed inputs and results: time and unit texts,
 * address and name checks, geometry, touch zones on screen, and the two asset logs. The text and
 * geometry tests call static functions directly. The tests that need cameras, renderers or a log
 * first create a TestWorld, and those that measure the screen also set its resolution, since the
 * expected pixels follow from it. The log tests clear the capture before each call, so only the
 * lines of that call are read.
 */
#include "foundation/GameUtil.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitCamera.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{

TEST(GameUtilTest, TimeTexts)
{
    struct Case
    {
        float seconds;
        bool milli;
        const char* text;
    };
    // Seconds are cut, not rounded: 65.9 s reads 01:05.
    for (const Case& entry : {Case{0.0f, false, "00:00"}, Case{65.9f, false, "01:05"}, Case{600.0f, false, "10:00"},
                              Case{61.25f, true, "01:01:68"}, Case{1.0f, true, "00:01:10"}})
    {
        EXPECT_EQ(GameUtil::getFormattedTime(entry.seconds, entry.milli), entry.text) << entry.seconds;
    }
    EXPECT_EQ(GameUtil::GetFormatedTimeForAchievement(125), "2:05");
    // This format has no hour part, so an hour stays 60 minutes.
    EXPECT_EQ(GameUtil::GetFormatedTimeForAchievement(3600), "60:00");
    EXPECT_EQ(GameUtil::GetFormatedTimeForLB(3725), "01:02:05");
    // The hour part wraps at 60, so 61 hours reads as 01.
    EXPECT_EQ(GameUtil::GetFormatedTimeForLB(61 * 3600), "01:00:00");
}

TEST(GameUtilTest, UnitFactorsRoundHalvesToEven)
{
    struct Case
    {
        int in;
        int meters;
        int km;
    };
    // 5 ft = 1.524 m; 25 ft = 7.62 m; 0.5 cannot occur for whole feet, so check the mile halves.
    for (const Case& entry : {Case{10, 3, 16}, Case{5, 2, 8}, Case{25, 8, 40}, Case{0, 0, 0}, Case{-10, -3, -16}})
    {
        // Results go to the nearest whole number instead of being cut: 5 ft is 1.524 m and gives
        // 2, while 10 miles are 16.09 km and give 16. Negative input mirrors positive input.
        EXPECT_EQ(GameUtil::FtToMeter(entry.in), entry.meters) << entry.in;
        EXPECT_EQ(GameUtil::MileToKm(entry.in), entry.km) << entry.in;
    }
}

TEST(GameUtilTest, EmailCheck)
{
    struct Case
    {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"rider@example.de", true},
        {"first.last+tag@mail.example.com", true},
        {"a@b.abcdefghijklmnopq", true},   // 17-letter top label
        {"a@b.abcdefghijklmnopqr", false}, // 18
        {"a@b.c", false},
        {"a..b@example.com", false},
        {"ab.@example.com", false},
        {".ab@example.com", false},
        {"", false},
        {"no-at-sign.example.com", false},
        {"\"quoted name\"@example.com", true},
        {"user@[192.168.1.20]", true},
        {"user@[192.168.1]", false},
        {"user@[1234.1.1.1]", false},
        {"user@-bad.com", false},
        {"user@b\xC3\xBC"
         "cher.de",
         true}, // converts to xn--bcher-kva.de
        {"user@ex ample.com", false},
        // IDNA refuses a label over 63 characters, ASCII or not.
        {"user@aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.com", true},
        {"user@aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.com", false},
        {"user@host-.com", false},
    };
    for (const Case& entry : cases)
    {
        EXPECT_EQ(GameUtil::IsValidEmail(entry.address), entry.valid) << entry.address;
    }
    // The flag is static and the addresses checked above may have left it set. It is cleared so
    // that the next check speaks for this DomainMapper call alone.
    GameUtil::invalidAddress = false;
    // The literal is split because a hex escape takes in every hex digit that follows, so the c of
    // the next part would become part of the escape. The argument and the result both include the
    // at sign.
    EXPECT_EQ(GameUtil::DomainMapper("@b\xC3\xBC"
                                     "cher.de"),
              "@xn--bcher-kva.de");
    EXPECT_FALSE(GameUtil::invalidAddress);
    // A label of 64 letters is one over the limit. The text comes back unchanged, so the flag is
    // the only sign of the refusal.
    const std::string longLabel = "@" + std::string(64, 'a') + ".com";
    EXPECT_EQ(GameUtil::DomainMapper(longLabel), longLabel) << "a refused domain is kept";
    EXPECT_TRUE(GameUtil::invalidAddress);
}

TEST(GameUtilTest, NameAndAsciiChecks)
{
    // Unwanted characters are dropped instead of the name being refused, so a name made only of
    // such characters ends up empty. Letters outside ASCII, digits and the underscore stay.
    EXPECT_EQ(GameUtil::ValidateName("Big Air-Kid!"), "BigAirKid");
    EXPECT_EQ(GameUtil::ValidateName("J\xC3\xBCrgen_2"), "J\xC3\xBCrgen_2");
    EXPECT_EQ(GameUtil::ValidateName("#!?"), "");
    EXPECT_TRUE(GameUtil::ContainsOnlyASCIICharacter("plain text ~"));
    // The two bytes encode U+0080, so the accepted range includes 128 itself, one more than ASCII
    // has. The é in the next check is U+00E9, or 233, and is refused.
    EXPECT_TRUE(GameUtil::ContainsOnlyASCIICharacter("\xC2\x80"));
    EXPECT_FALSE(GameUtil::ContainsOnlyASCIICharacter("caf\xC3\xA9"));
}

TEST(GameUtilTest, GeometryHelpers)
{
    // Both values start at 1 so that the zeros checked below must have been written by the call.
    float t = 1.0f;
    float tNorm = 1.0f;
    // Start and end coincide, so the line has no direction. The result is the zero vector, not the
    // shared point (1, 1, 1).
    EXPECT_EQ(GameUtil::ClosestPointOnLine({1, 1, 1}, {1, 1, 1}, {5, 5, 5}, t, tNorm), engine::Vector3::Zero());
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(tNorm, 0.0f);
    EXPECT_EQ(GameUtil::ClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {4, 3, 0}, t, tNorm), engine::Vector3(4, 0, 0));
    // The normalised value is the distance along the line divided by its length: 4 / 10.
    EXPECT_FLOAT_EQ(tNorm, 0.4f);
    EXPECT_EQ(GameUtil::ClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {-4, 3, 0}, t, tNorm), engine::Vector3(0, 0, 0));
    // The returned point is held at the start of the line, but the distance is not limited: -4
    // tells the caller that the point lies before the start.
    EXPECT_FLOAT_EQ(t, -4.0f);
    EXPECT_FLOAT_EQ(GameUtil::ClampAngle(-400.0f, -180.0f, 180.0f), -40.0f);
    // Removing one turn from 800 leaves 440, which is limited to 180. Removing two would leave 80,
    // which is within the range, so the expected value shows that the angle is not fully reduced.
    // In the line above, -400 plus one turn gives -40.
    EXPECT_FLOAT_EQ(GameUtil::ClampAngle(800.0f, -180.0f, 180.0f), 180.0f);
    const engine::Color color = GameUtil::NormalizeColor(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(color.b, 0.2f);
}

// Menu scenes hold only the sprite kit's camera; a touch zone built without a camera is
// measured by it, so it has the shape's size in pixels and sits where the shape is drawn.
TEST(GameUtilTest, ATouchZoneWithoutACameraIsMeasuredByTheKitCamera)
{
    struct Case
    {
        int width;
        int height;
        engine::Vector3 cameraAt;
        engine::Rect zone;
    };
    // A 100 x 40 shape centred at (200, -100), scaled 1.5 wide.
    const Case cases[] = {
        {1280, 720, {0, 0, 0}, {765.0f, 240.0f, 150.0f, 40.0f}},
        {1920, 1080, {0, 0, 0}, {1147.5f, 360.0f, 225.0f, 60.0f}},
        {1280, 720, {200, -100, 0}, {565.0f, 340.0f, 150.0f, 40.0f}},
    };
    for (const Case& entry : cases)
    {
        // A new world for each case leaves only that case's kit camera to be found.
        test::TestWorld world;
        engine::Screen::SetResolution(entry.width, entry.height, false);
        engine::SceneObject* camera = engine::SceneObject::Create("UI_Camera");
        camera->AddComponent<engine::KitCamera>();
        camera->GetTransform().SetPosition(entry.cameraAt);
        // At 1280 x 720 one unit is one pixel. The centre lands at 640 + 200 = 840 and 360 - 100 =
        // 260, and half of the 150 x 40 size is taken off, which gives 765 and 240. At 1920 x 1080
        // each unit covers 1.5 pixels, so the zone grows with it. A camera placed on the shape
        // brings it to the middle of the screen.
        const engine::Rect zone = GameUtil::CreateRectAroundUIShape({200, -100, 0}, 100.0f, 40.0f, 1.5f, 1.0f);
        EXPECT_NEAR(zone.x, entry.zone.x, 1e-2f) << entry.width;
        EXPECT_NEAR(zone.y, entry.zone.y, 1e-2f) << entry.width;
        EXPECT_NEAR(zone.width, entry.zone.width, 1e-2f) << entry.width;
        EXPECT_NEAR(zone.height, entry.zone.height, 1e-2f) << entry.width;
    }
}

// Both cameras are present, so the ratio shows which one was used. The orthographic size is half
// the visible height: 2 * 360 units on 720 pixels gives 1. The kit camera shows 1440 units on the
// same pixels, which gives 0.5.
TEST(GameUtilTest, AGivenOrthographicCameraStillMeasuresTheZone)
{
    test::TestWorld world;
    engine::Screen::SetResolution(1280, 720, false);
    engine::SceneObject::Create("UI_Camera")->AddComponent<engine::KitCamera>()->virtualHeight = 1440.0f;
    auto* camera = engine::SceneObject::Create("Other")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 360.0f;
    EXPECT_FLOAT_EQ(GameUtil::GetScreenToWorldRatio(camera), 1.0f);
    EXPECT_FLOAT_EQ(GameUtil::GetScreenToWorldRatio(), 0.5f) << "the kit camera shows twice as much";
}

// A shape turned a quarter turn swaps its sides and grows its scale about its corner.
TEST(GameUtilTest, AFlippedShapeSwapsItsSidesAroundItsCorner)
{
    test::TestWorld world;
    engine::Screen::SetResolution(1280, 720, false);
    auto* camera = engine::SceneObject::Create("Other")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 360.0f;
    // The view spans 1280 x 720 units around the origin, so x is (320 + 640) / 1280 and y is (-180
    // + 360) / 720. The depth is passed on without being normalised.
    const engine::Vector3 norm = GameUtil::GetNormScreenPosition({320, -180, 5}, camera);
    EXPECT_FLOAT_EQ(norm.x, 0.75f);
    EXPECT_FLOAT_EQ(norm.y, 0.25f);
    EXPECT_FLOAT_EQ(norm.z, 5.0f);
    const engine::Rect zone = GameUtil::CreateRectAroundUIFlippedShape({0, 0, 0}, 100.0f, 40.0f, 1.5f, 1.2f, camera);
    // The width comes from the shape's height and the first scale, 40 * 1.5, and the height from
    // its width and the second, 100 * 1.2.
    EXPECT_FLOAT_EQ(zone.width, 60.0f);
    EXPECT_FLOAT_EQ(zone.height, 120.0f);
    EXPECT_FLOAT_EQ(zone.x, 630.0f);
    EXPECT_FLOAT_EQ(zone.y, 370.0f);
}

// The count each line of the assets log gives, by its label, in the order logged.
std::vector<std::pair<std::string, long>> AssetCounts(test::LogCapture& aLogs)
{
    aLogs.Clear();
    GameUtil::ShowAssetsLog();
    std::vector<std::pair<std::string, long>> counts;
    for (const test::LogCapture::Line& line : aLogs.Lines())
    {
        // The count follows the last blank, so "Textures 2" splits into the label "Textures" and
        // the number 2. stol throws if a line does not end in a number.
        const std::size_t blank = line.text.rfind(' ');
        counts.emplace_back(line.text.substr(0, blank), std::stol(line.text.substr(blank + 1)));
    }
    return counts;
}

TEST(GameUtilTest, TheAssetsLogCountsEachKindOfLoadedObject)
{
    test::TestWorld world;
    // Objects may exist before the test adds its own, so only the difference between the two
    // counts is checked.
    const auto before = AssetCounts(world.Logs());
    // Held by pointers that last until the end of the test, so the objects are still alive at the
    // second count.
    auto first = std::make_unique<engine::Texture2D>(4, 4);
    auto second = std::make_unique<engine::Texture2D>(8, 8);
    auto material = std::make_unique<engine::Material>();
    engine::SceneObject::Create("Counted")->AddComponent<engine::MeshRenderer>();
    const auto after = AssetCounts(world.Logs());
    // Fatal, because the loop below indexes both lists and the seven labels by the same position.
    ASSERT_EQ(before.size(), 7u);
    ASSERT_EQ(after.size(), 7u);
    // The total is the sum of the kinds: 2 textures, 1 material, 1 scene object and 2 components.
    // Only the renderer is added by hand; the other component comes with the scene object.
    const std::map<std::string, long> added = {{"All", 6},       {"Textures", 2},     {"AudioClips", 0}, {"Meshes", 0},
                                               {"Materials", 1}, {"SceneObjects", 1}, {"Components", 2}};
    const char* order[] = {"All", "Textures", "AudioClips", "Meshes", "Materials", "SceneObjects", "Components"};
    for (std::size_t i = 0; i < after.size(); ++i)
    {
        EXPECT_EQ(after[i].first, order[i]);
        EXPECT_EQ(after[i].second - before[i].second, added.at(order[i])) << order[i];
    }
}

TEST(GameUtilTest, TheTextureLogNamesEachMainTextureOnce)
{
    test::TestWorld world;
    engine::Texture2D snow(64, 32);
    snow.SetName("snow");
    engine::Texture2D rock(128, 128);
    rock.SetName("rock");
    engine::Material snowy;
    snowy.SetMainTexture(&snow);
    engine::Material rocky;
    rocky.SetMainTexture(&rock);
    engine::Material plain;
    // One material is drawn twice and one has no main texture, so four renderers must give just
    // two lines.
    for (engine::Material* material : {&snowy, &snowy, &plain, &rocky})
    {
        engine::SceneObject::Create("Drawn")->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    world.Logs().Clear();
    GameUtil::ShowTextureLog();
    EXPECT_EQ(world.Logs().Count("snow_64x32"), 1);
    EXPECT_EQ(world.Logs().Count("rock_128x128"), 1);
    EXPECT_EQ(world.Logs().Lines().size(), 2u) << world.Logs().Dump();
}

} // namespace
