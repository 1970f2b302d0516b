/*
 * Checks that the shipped UI layouts carry the right components and that those components work
 * once the layout is live. A table test inspects the templates without instantiating them; the
 * other tests either open a real screen or instantiate a layout, then step frames, send input and
 * measure positions, fonts, scales and colours. Layout copies need a frame or more before their
 * components have taken effect, so most checks follow a step. Several tests switch the global
 * language, which has to happen before the labels under test are read.
 */
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitFont.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitPlayer.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"
#include "engine/ui/KitWidget.h"

#include "MenuFixture.h"
#include "menus/AchievementHandler.h"
#include "menus/ExtrasMenuHandler.h"
#include "ui/AnimateColor.h"
#include "ui/SpriteLocalizeText.h"
#include "ui/UIChildCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// What the shipped layouts place, and where: each row names a layout, the object and the
// component a player meets there.
struct Placement
{
    // The layout is a template name under Prefabs/UI/1280, the path is looked up inside that
    // layout, and the component is a class name resolved through the ClassRegistry at run time, so
    // a misspelt one fails the test rather than the build.
    const char* layout;
    const char* path;
    const char* component;
};

// An object that needs several components has one row for each, as BUTTONS/BTN_OFFER does for its
// alignment and its pulsating.
constexpr Placement PLACEMENTS[] = {
    {"ACHIEVEMENTS_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"EXTRAS_MENU_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"LEADER_BOARD_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"OPTION_MENU_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"OPTION_MENU_FIRE_TV_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"TRACK_SELECTION_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"SKATE_SHOP_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"CHAR_MOD_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"SESSION_RESULT_1280", "PROFILE_INFO/NAME", "UITextTouch"},
    {"OPTION_MENU_1280", "PROFILE_INFO/PTS", "AlignAfterLabel"},
    {"SESSION_RESULT_1280", "STAT/STAT_TEXT_GROUP/OTHER/TEXT_BEST_COMBO", "AlignAfterLongestLabel"},
    {"SESSION_RESULT_1280", "STAT/STAT_TEXT_GROUP/OTHER/TEXT_LONG_AIR_EXT", "AlignAfterLabel"},
    {"SESSION_RESULT_1280", "PROFILE_INFO/EXP", "FontBumpEffect"},
    {"SESSION_RESULT_1280", "RECORD/EXP_GLOW", "AnimateColor"},
    {"LEADER_BOARD_1280", "LB_INFO/RANK_PAIR", "AlignAroundGO"},
    {"SKATE_SHOP_1280", "BUTTONS/BTN_OFFER", "AlignButtonWithLabel"},
    {"SKATE_SHOP_1280", "BUTTONS/BTN_OFFER", "UIButtonPulsating"},
    {"MAIN_MENU_1280", "SHAPE_1", "UIKeepAspectRatio"},
    {"MAIN_MENU_1280", "BG", "ImageLoop"},
    {"MAIN_MENU_1280", "MORE_GAMES/TAB", "UIButtonTouchExtention"},
    {"TRACK_SELECTION_1280", "TRACK_INFO/LOCATIONS/DB_FREESTYLE_ROCKIES_01/PIN", "UIChildCollider"},
    {"TRACK_SELECTION_1280", "BG_LAYER/LOCK_PAD", "UIKeepAspectRatio"},
    {"CONGRATS_1280", "BG_LAYER/TITLE_TEXT", "FontBumpEffect"},
    {"CONGRATS_1280", "BG_LAYER/TITLE_TEXT", "AutoFont"},
    {"CONGRATS_1280", "BG_LAYER/TITLE_TEXT/GLOW", "TqTextGlow"},
    {"OPTION_MENU_1280", "SETTINGS/LEFT_SIDE/TRUCKS_FX/TITLE", "LanguageFontHandler"},
    {"INTROLOADING_1280", "SPINNER", "AnimatePulse"},
    {"INTROLOADING_1280", "SNOW_SWEEP", "AutoScale"},
    {"EXTRAS_MENU_1280", "TIPS", "UIButtonExtentionMulti"},
    {"EXTRAS_MENU_1280", "TIPS/UILeftButton", "ToggleButtonArrowL"},
    {"EXTRAS_MENU_1280", "TIPS/UIRightButton", "ToggleButtonArrowR"},
};

class LayoutAssemblyTest : public test::MenuFixture
{
protected:
    // A live copy of a shipped layout, as a screen makes it.
    static engine::SceneObject* Copy(const std::string& aLayout)
    {
        // Gives null when the template can't be loaded, so callers assert on the result before
        // using it.
        engine::SceneObject* layout = engine::Resources::LoadTemplate("Prefabs/UI/1280/" + aLayout);
        return layout != nullptr ? engine::Instantiate(*layout) : nullptr;
    }
    static engine::Vector2 ScreenPoint(const engine::Vector3& aWorld)
    {
        // Taps and raycasts take screen points while objects report world positions, so tests
        // convert through the camera that draws the UI.
        return engine::KitManager::Instance().UICamera()->WorldToScreenPoint(aWorld);
    }
    static engine::KitText& Text(engine::SceneObject* aRoot, std::string_view aPath)
    {
        engine::SceneObject* found = Find(aRoot, aPath);
        EXPECT_NE(found, nullptr) << aPath;
        return *found->GetComponent<engine::KitText>();
    }
    static float WorldX(engine::SceneObject* aRoot, std::string_view aPath)
    {
        // This is the object's own position, not an edge of its text. For a label that starts
        // there, the right end is this value plus TotalWidth.
        return Find(aRoot, aPath)->GetTransform().GetPosition().x;
    }
};

TEST_F(LayoutAssemblyTest, EveryShippedLayoutPlacesItsComponents)
{
    for (const Placement& row : PLACEMENTS)
    {
        engine::SceneObject* layout = engine::Resources::LoadTemplate(std::string("Prefabs/UI/1280/") + row.layout);
        // A missing layout, object or class ends the test at that row, because the later lookups
        // need it. A missing component is only recorded, so one run can list several.
        ASSERT_NE(layout, nullptr) << row.layout;
        engine::SceneObject* holder = Find(layout, row.path);
        ASSERT_NE(holder, nullptr) << row.layout << " " << row.path;
        const engine::ClassInfo* type = engine::ClassRegistry::Find(row.component);
        ASSERT_NE(type, nullptr) << row.component;
        EXPECT_NE(holder->GetComponentByClass(*type), nullptr) << row.layout << " " << row.path << " " << row.component;
    }
}

TEST_F(LayoutAssemblyTest, ATouchOnThePlayerNameOpensTheNameEntryAndTheNewNameIsShown)
{
    auto* screen = Open<AchievementHandler>("AchievementHandler");
    engine::SceneObject* layout = screen->templateGO.Get();
    ASSERT_NE(layout, nullptr);
    engine::KitPlayer pad(world.Engine());
    const engine::Vector3 name = Find(layout, "PROFILE_INFO/NAME")->GetTransform().GetPosition();

    // 40 units left of the name's position must miss the touch area, and 60 units right of it must
    // hit. Together they show that the area starts near the text instead of covering the whole
    // bar.
    pad.TapAt(ScreenPoint(name + engine::Vector3{-40.0f, 0.0f, 0.0f}));
    // Gives a wrongly opened popup time to appear; checking at once could pass too early.
    pad.Frames(3);
    EXPECT_FALSE(popup->IsPopupActive()) << "a touch left of the name's area is no touch on the name";

    pad.TapAt(ScreenPoint(name + engine::Vector3{60.0f, 0.0f, 0.0f}));
    // The name entry may take some frames to open, so the test waits for its control before
    // pressing it.
    ASSERT_TRUE(pad.WaitForControl("INPUT_AREA", 2.0f)) << pad.Error();
    ASSERT_TRUE(pad.Press("INPUT_AREA")) << pad.Error();
    ASSERT_TRUE(pad.Type("Shredder")) << pad.Error();
    ASSERT_TRUE(pad.Press("BTN_CONFIRM")) << pad.Error();
    pad.Frames(2);
    // Typed letters are stored in upper case. The label is only searched for the name, because it
    // may hold other text around it.
    EXPECT_EQ(player->GetName(), "SHREDDER");
    EXPECT_NE(Label(layout, "PROFILE_INFO/NAME").find("SHREDDER"), std::string::npos);
}

TEST_F(LayoutAssemblyTest, TheBottomBarKeepsPointsAfterTheNameWhateverItsLength)
{
    auto* screen = Open<ExtrasMenuHandler>("ExtrasMenuHandler");
    engine::SceneObject* layout = screen->templateGO.Get();
    ASSERT_NE(layout, nullptr);
    for (const char* name : {"Profile: AL", "Profile: MAXIMILIANOVA"})
    {
        // No frame is stepped between setting the text and measuring, so the points label has to
        // be in its new place as soon as it is read.
        Text(layout, "PROFILE_INFO/NAME").SetText(name);
        const float nameEnd = WorldX(layout, "PROFILE_INFO/NAME") + Text(layout, "PROFILE_INFO/NAME").TotalWidth();
        // The gap is 40 units: a name starting at 100 and 150 wide ends at 250, so the points must
        // start at 290.
        EXPECT_NEAR(WorldX(layout, "PROFILE_INFO/PTS"), nameEnd + 40.0f, 0.01f) << name;
    }
    // The loop leaves the longer name in place, so this measures the tightest case. EXP is treated
    // as centred on its position, which is why only half of its width is taken off to find its
    // left edge.
    const float pointsEnd = WorldX(layout, "PROFILE_INFO/PTS") + Text(layout, "PROFILE_INFO/PTS").TotalWidth();
    EXPECT_LT(pointsEnd, WorldX(layout, "PROFILE_INFO/EXP") - Text(layout, "PROFILE_INFO/EXP").TotalWidth() * 0.5f)
        << "the points of the longest name end before the gain";
}

TEST_F(LayoutAssemblyTest, ResultValuesStartAfterTheWidestCaptionWhenTheLanguageChanges)
{
    engine::SceneObject* layout = Copy("SESSION_RESULT_1280");
    ASSERT_NE(layout, nullptr);
    const std::string group = "STAT/STAT_TEXT_GROUP/OTHER/";
    std::string widest;
    for (const char* caption : {"COMBO_CAPTION", "AIR_CAPTION", "GRAB_CAPTION", "SLIDE_CAPTION", "TRICKS_CAPTION",
                                "LANDED_CAPTION", "BAILED_CAPTION"})
    {
        // The empty check comes first so that the first caption is taken without looking up a path
        // that has no name. On equal widths the earlier caption stays.
        if (widest.empty() || Text(layout, group + caption).TotalWidth() > Text(layout, group + widest).TotalWidth())
        {
            widest = caption;
        }
    }
    // The widest caption is picked before this switch, but its end is measured after it, so the
    // values must have moved along with the translated text.
    engine::Localization::Instance().SetLanguage(engine::LanguageCode::DE);
    world.Step(2);
    for (SpriteLocalizeText* caption : layout->GetComponentsInChildren<SpriteLocalizeText>(true))
    {
        // Refreshes the captions explicitly, so the widths measured below are those of the German
        // texts.
        caption->Refresh();
    }
    const float captionEnd = WorldX(layout, group + widest) + Text(layout, group + widest).TotalWidth();
    for (const char* value : {"TEXT_BEST_COMBO", "TEXT_TRICKS_LANDED"})
    {
        EXPECT_NEAR(WorldX(layout, group + value), captionEnd + 40.0f, 0.01f) << value << " after " << widest;
    }
    // This pair follows its own label instead of the widest caption, with a gap of 8: a value
    // starting at 200 and 60 wide puts the extension at 268.
    Text(layout, group + "TEXT_LONG_AIR").SetText("12,5");
    const float airEnd = WorldX(layout, group + "TEXT_LONG_AIR") + Text(layout, group + "TEXT_LONG_AIR").TotalWidth();
    EXPECT_NEAR(WorldX(layout, group + "TEXT_LONG_AIR_EXT"), airEnd + 8.0f, 0.01f);
}

// The congratulations title takes the CJK font in Chinese, Japanese and Korean only; the
// options' sensitivity caption, long in German, is smaller there only.
TEST_F(LayoutAssemblyTest, LabelsTakeTheirLanguagesFontAndSize)
{
    // Titles are compared with this font by pointer, so it has to be loaded through the same
    // resource system that serves the layouts.
    const engine::KitFont* cjk = engine::Resources::Load<engine::KitFont>("Fonts/WenQuanYiMicroHei");
    const struct
    {
        engine::LanguageCode language;
        bool cjkTitle;
        int captionSize;
    } cases[] = {{engine::LanguageCode::EN, false, 22},
                 {engine::LanguageCode::ZH, true, 22},
                 {engine::LanguageCode::KO, true, 22},
                 {engine::LanguageCode::DE, false, 18}};
    for (const auto& entry : cases)
    {
        // Set before the copies are made, so that their labels start up in this language; the step
        // below lets them apply font and size.
        engine::Localization::Instance().SetLanguage(entry.language);
        engine::SceneObject* congrats = Copy("CONGRATS_1280");
        engine::SceneObject* options = Copy("OPTION_MENU_1280");
        ASSERT_NE(congrats, nullptr);
        ASSERT_NE(options, nullptr);
        world.Step(1);
        const auto* title = Find(congrats, "BG_LAYER/TITLE_TEXT")->GetComponent<engine::KitTextMesh>();
        // Comparing the two booleans checks both directions: a missing CJK font fails in Chinese,
        // and a CJK font fails in English.
        EXPECT_EQ(title->GetFont() == cjk, entry.cjkTitle) << engine::EnumName(entry.language);
        const auto* caption = Find(options, "SETTINGS/LEFT_SIDE/TRUCKS_FX/TITLE")->GetComponent<engine::KitTextMesh>();
        EXPECT_EQ(caption->fontSize, entry.captionSize) << engine::EnumName(entry.language);
        // Each language gets fresh copies, so no font or size from the previous pass can carry
        // over into the next check.
        engine::Destroy(congrats);
        engine::Destroy(options);
        world.Step(1);
    }
}

TEST_F(LayoutAssemblyTest, AnimatedWidgetsMoveOnTheirScreens)
{
    engine::SceneObject* menu = Copy("MAIN_MENU_1280");
    engine::SceneObject* congrats = Copy("CONGRATS_1280");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(congrats, nullptr);
    const engine::Transform& title = Find(congrats, "BG_LAYER/TITLE_TEXT")->GetTransform();
    const auto* second = Find(menu, "BG/UIBackground3")->GetComponent<engine::KitSprite>();
    world.Step(1);
    EXPECT_FLOAT_EQ(second->color.a, 0.0f) << "the slideshow waits before its first cross-fade";

    // Starts at the resting scale, so a title that never moves leaves it at 1.0 and fails the
    // check for more than 1.05. Keeping the maximum avoids depending on which frame the bounce
    // peaks in.
    float tallest = 1.0f;
    // 180 frames are the 3 s named below, at 60 frames a second. That is long enough for the
    // slideshow's wait to end and over half of the fade to pass.
    for (int frame = 0; frame < 180; ++frame)
    {
        world.Step(1);
        tallest = std::max(tallest, title.GetLocalScale().y);
        EXPECT_FLOAT_EQ(title.GetLocalScale().x, 1.0f) << "the title bounces upward only";
    }
    EXPECT_GT(tallest, 1.05f) << "the congratulations title bounces";
    EXPECT_GT(second->color.a, 0.5f) << "3 s in, the second slide has mostly faded in";
}

TEST_F(LayoutAssemblyTest, ALocationPinTakesTouchesForItsButton)
{
    engine::SceneObject* layout = Copy("TRACK_SELECTION_1280");
    ASSERT_NE(layout, nullptr);
    world.Step(1);
    const engine::Vector3 pin =
        Find(layout, "TRACK_INFO/LOCATIONS/DB_FREESTYLE_ROCKIES_01/PIN")->GetTransform().GetPosition();
    // Asks the manager which control a touch at the pin would reach. The cast gives null if the
    // button or something else is hit first, so it also checks that the pin lies in front.
    engine::IKitControl* hit = engine::KitManager::Instance().RaycastControls(ScreenPoint(pin));
    auto* forwarder = dynamic_cast<UIChildCollider*>(hit);
    ASSERT_NE(forwarder, nullptr) << "the pin lies over its button";
    // The forwarder must have found the control on its direct parent in the tree; disabling the
    // forwarder then has to disable that same control.
    EXPECT_EQ(&forwarder->GetParentObject()->GetGameObject(), &forwarder->GetTransform().GetParent()->GetSceneObject());
    forwarder->SetControlIsEnabled(false);
    EXPECT_FALSE(forwarder->GetParentObject()->GetControlIsEnabled());
}

// The extras' tip card: its arrows and a tap page the caption and the card's own toggle
// together, wrapping at both ends.
TEST_F(LayoutAssemblyTest, TheTipCardsArrowsPageItsCaptionAndItsToggleTogether)
{
    Open<ExtrasMenuHandler>("ExtrasMenuHandler");
    engine::KitPlayer pad(world.Engine());
    ASSERT_TRUE(pad.WaitForControl("TIPS", 2.0f)) << pad.Error();
    engine::SceneObject* card = &engine::KitPlayer::FindControl("TIPS")->GetGameObject();
    const auto* toggle = card->GetComponent<engine::KitToggle>();
    ASSERT_NE(toggle, nullptr);
    // The toggle has one state more than there are tips, so six tips mean seven states, and paging
    // must never stop on the extra one.
    const int tips = toggle->StateNum() - 1;
    // The look shown, hover after a tap on the card, else normal.
    auto caption = [&] {
        // Joining both looks lets the check ignore which one is visible. It also fails if both
        // show text at once, since the result would then be longer than a single tip.
        return Find(card, "NORMAL")->GetComponent<engine::KitText>()->ShownText() +
               Find(card, "HOVER")->GetComponent<engine::KitText>()->ShownText();
    };
    auto tip = [](int aIndex) {
        const char* keys[] = {"loading_tips1",  "loading_tips5",  "loading_tips10",
                              "loading_tips12", "loading_tips13", "loading_tips18"};
        // The text is looked up on each call, so the comparison uses the current language. The
        // index must stay within the six keys, which the assertion below ties to the toggle's
        // state count.
        return engine::Localization::Instance().Get(keys[aIndex]);
    };
    ASSERT_EQ(tips, 6);
    // Each step starts from where the last one ended: 0, right to 1 and 2, left to 1 and 0, left
    // again wraps to 5, and a tap on the card itself moves forward and wraps to 0.
    const struct
    {
        const char* press;
        int shown;
    } steps[] = {{"TIPS/UIRightButton", 1}, {"TIPS/UIRightButton", 2}, {"TIPS/UILeftButton", 1},
                 {"TIPS/UILeftButton", 0},  {"TIPS/UILeftButton", 5},  {"TIPS", 0}};
    EXPECT_EQ(caption(), tip(0));
    for (const auto& step : steps)
    {
        ASSERT_TRUE(pad.Press(step.press)) << pad.Error();
        pad.Frames(2);
        EXPECT_EQ(caption(), tip(step.shown)) << step.press;
        // Caption and toggle are checked after each step, because either could page without the
        // other and still look right on its own.
        EXPECT_EQ(toggle->GetStateIndex(), step.shown) << step.press;
    }
}

} // namespace
