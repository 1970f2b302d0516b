/*
 * Tests the small interface parts one at a time: slider, toggle arrows, promo rules, touch to
 * skip, bottom bar and link buttons. Input is faked by writing touches into the shared input state
 * and calling Update by hand, one call per frame, and a SliderTarget records the methods that get
 * called by name. Touches, run count, reachability and opened links are global, so the tests that
 * change them put them back. The last two tests use PopupFixture because the controls they
 * exercise also open popups.
 */
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

#include "PopupFixture.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "ui/TouchToSkip.h"
#include "ui/UIMenuButton.h"
#include "ui/UISliderExtention.h"
#include "ui/UIToggleExtension.h"

using test::PopupFixture;

namespace
{

// Records the slider reports it receives, by method name, with their values.
class SliderTarget : public engine::Component
{
    ENGINE_CLASS(SliderTarget)

public:
    void Began(float aValue) { calls.push_back("began " + std::to_string(aValue)); }
    // Kept as a number, not as text, so that tests can compare it with a tolerance.
    void Released(float aValue) { released.push_back(aValue); }
    void Skipped() { ++skips; }
    std::vector<std::string> calls;
    std::vector<float> released;
    int skips = 0;
};

// Links the method names that tests assign as text to the methods above; a callback not listed
// here has no entry to be found under.
const engine::ClassInfo& SliderTarget::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SliderTarget, engine::Component>("Tests.SliderTarget")
                                              .Method("Began", &SliderTarget::Began)
                                              .Method("Released", &SliderTarget::Released)
                                              .Method("Skipped", &SliderTarget::Skipped)
                                              .Build();
    return info;
}

// Just the position and phase are set; the other fields keep their defaults, so the touches of one
// script differ in nothing else.
engine::Touch TouchAt(engine::Vector2 aPosition, engine::TouchPhase aPhase)
{
    engine::Touch touch;
    touch.position = aPosition;
    touch.phase = aPhase;
    return touch;
}

} // namespace

TEST(SmallControls, SliderValuesFromTheOverlayAndStepsStayInRange)
{
    // The scale is not one straight line: the first half of the range takes 240 units of x, from
    // 20 to 260, and the second half 200, from 260 to 460.
    EXPECT_FLOAT_EQ(SliderButtonOverlay::ValueForMouseX(20.0f), 0.0f);
    EXPECT_FLOAT_EQ(SliderButtonOverlay::ValueForMouseX(260.0f), 0.5f);
    EXPECT_FLOAT_EQ(SliderButtonOverlay::ValueForMouseX(460.0f), 1.0f);

    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Music");
    auto* slider = object->AddComponent<engine::KitSlider>();
    auto* extension = object->AddComponent<UISliderExtention>();
    slider->SetValue(1.0f);
    // A step past either end is pulled back just inside it: from 1 upwards gives 0.99, and from 0
    // downwards gives 0.01.
    extension->ChangeSliderValueBy(1.0f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.99f);
    slider->SetValue(0.0f);
    extension->ChangeSliderValueBy(-1.0f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.01f);
}

TEST(SmallControls, ATouchThatLeavesTheSliderZoneStillReleasesOnce)
{
    test::TestWorld world;
    engine::Screen::SetResolution(1280, 720, false);
    auto* camera = engine::SceneObject::Create("UICamera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 360.0f;
    engine::SceneObject* object = engine::SceneObject::Create("Music");
    auto* slider = object->AddComponent<engine::KitSlider>();
    slider->SetWidth(200.0f);
    slider->SetHeight(20.0f);
    engine::SceneObject* knob = engine::SceneObject::Create("Music - Knob");
    knob->GetTransform().SetParent(&object->GetTransform(), false);
    knob->AddComponent<engine::KitButton>();
    auto* target = engine::SceneObject::Create("Options")->AddComponent<SliderTarget>();
    auto* extension = object->AddComponent<UISliderExtention>();
    extension->m_scriptToCall = target;
    extension->m_methodToCallOnBegan = "Began";
    extension->m_methodToCallOnRelease = "Released";
    // The first update, without a touch, does the set-up; the touch zone is read after it.
    extension->Update();
    ASSERT_TRUE(extension->m_initialized);
    const engine::Rect zone = extension->TouchRect();
    // Compared as a ratio to the width, since the zone is on the scale the camera gives: a slider
    // of 200 by 20 needs a zone 0.4 / 2 = 0.2 times as high as it is wide, so one 200 wide is 40
    // high.
    EXPECT_NEAR(zone.height, zone.width * 2.0f * 20.0f / 200.0f, 1e-3f) << "twice the slider's height";

    const float y = zone.y + zone.height * 0.5f;
    // Press at a quarter, drag to three quarters, slide out of the zone vertically, then lift far
    // outside it. The positions are fractions of the zone, so they hold at any scale.
    const std::vector<engine::Touch> script = {
        TouchAt({zone.x + zone.width * 0.25f, y}, engine::TouchPhase::Began),
        TouchAt({zone.x + zone.width * 0.75f, y}, engine::TouchPhase::Moved),
        TouchAt({zone.x + zone.width * 0.75f, y + zone.height * 5.0f}, engine::TouchPhase::Moved),
        TouchAt({zone.x + zone.width * 3.0f, y + zone.height * 5.0f}, engine::TouchPhase::Ended),
    };
    for (const engine::Touch& touch : script)
    {
        engine::Input::State().SetTouches({touch});
        extension->Update();
    }
    // The input state is shared, so a touch left in it would still be there for later tests.
    engine::Input::State().SetTouches({});
    ASSERT_EQ(target->released.size(), 1u);
    // Moving outside doesn't change the value, so the release reports the 0.75 set by the second
    // touch, and it does so once although the finger lifts elsewhere.
    EXPECT_NEAR(target->released.front(), 0.75f, 1e-3f) << "the last value set inside";
    EXPECT_EQ(target->calls.size(), 1u);
}

TEST(SmallControls, TheLeftArrowWrapsPastTheDisabledEntry)
{
    test::TestWorld world;
    engine::SceneObject* toggleObject = engine::SceneObject::Create("Quality");
    auto* toggle = toggleObject->AddComponent<engine::KitToggle>();
    toggle->states = {"LOW", "MEDIUM", "HIGH", "DISABLED"};
    engine::SceneObject* left = engine::SceneObject::Create("Left");
    left->GetTransform().SetParent(&toggleObject->GetTransform(), false);
    left->AddComponent<engine::KitButton>();
    auto* arrowL = left->AddComponent<ToggleButtonArrowL>();
    engine::SceneObject* right = engine::SceneObject::Create("Right");
    right->GetTransform().SetParent(&toggleObject->GetTransform(), false);
    auto* arrowR = right->AddComponent<ToggleButtonArrowR>();
    // The arrows get set up in this step; afterwards the left one has registered onClick with its
    // button.
    world.Step();
    arrowL->onClick();
    // Going left lands on HIGH at index 2 and passes over DISABLED at 3. Going right from there
    // wraps to LOW at 0, again skipping 3.
    EXPECT_EQ(toggle->GetStateIndex(), 2);
    arrowR->onClick();
    EXPECT_EQ(toggle->GetStateIndex(), 0);
    EXPECT_EQ(left->GetComponent<engine::KitButton>()->methodToInvoke, "onClick");
}

TEST(SmallControls, ThePromoShowsOnTheSecondRunThenEveryFifth)
{
    // The run count is global, so it is saved here and put back at the end.
    const int before = SnowboardConst::APP_RUN_COUNT;
    // Run 2 counts on its own, the others as multiples of five. The second loop takes the runs
    // around them.
    for (const int run : {2, 5, 10, 15})
    {
        SnowboardConst::APP_RUN_COUNT = run;
        EXPECT_TRUE(UIPromoScreen::CanShowPromo()) << run;
    }
    for (const int run : {1, 3, 4, 6, 9})
    {
        SnowboardConst::APP_RUN_COUNT = run;
        EXPECT_FALSE(UIPromoScreen::CanShowPromo()) << run;
    }
    SnowboardConst::APP_RUN_COUNT = before;
}

TEST(SmallControls, ARestingFingerSkipsEveryFrameAndAnEmptyParentShowsNothing)
{
    test::TestWorld world;
    auto* target = engine::SceneObject::Create("Intro")->AddComponent<SliderTarget>();
    auto* skip = engine::SceneObject::Create("Skip")->AddComponent<TouchToSkip>();
    // The listener is given as a scene object and the message as a method name, which has to be
    // registered in SliderTarget's class info.
    skip->targetListener = &target->GetSceneObject();
    skip->targetMessage = "Skipped";
    engine::Input::State().SetTouches({TouchAt({5.0f, 5.0f}, engine::TouchPhase::Stationary)});
    // The same resting touch is seen in three updates and sends three messages: nothing limits it
    // to one per touch, so the receiver has to cope with repeats.
    for (int frame = 0; frame < 3; ++frame)
    {
        skip->Update();
    }
    engine::Input::State().SetTouches({});
    EXPECT_EQ(target->skips, 3);
    // There is no child to choose from; the call just has to return.
    engine::SceneObject::Create("Empty")->AddComponent<UIShowRandomChild>()->OnlyShowOneChild();
}

TEST_F(PopupFixture, TheBottomBarRollsAGainInAndStops)
{
    // The player is added with name and points already set, because the bar shows them as soon as
    // it becomes active.
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->SetPlayerName("SNOWRIDER");
    profile->profileEXP = 12500;
    Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
        std::make_shared<Tq_GameplayFramework::TqPlayerInfo>("local", false, false, false, std::move(profile)));
    engine::SceneObject* bar = engine::SceneObject::Create("BottomBar");
    // Kept inactive while the labels are assigned, so that the bar finds both of them when it is
    // switched on below and has the coins filled in at once.
    bar->SetActive(false);
    auto* bottom = bar->AddComponent<UIBottomBar>();
    bottom->m_playerName = engine::SceneObject::Create("Name")->AddComponent<engine::UIText>();
    bottom->m_playerCoins = engine::SceneObject::Create("Coins")->AddComponent<engine::UIText>();
    bar->SetActive(true);
    EXPECT_EQ(bottom->m_playerCoins->GetText(), "12,500");
    bottom->UpdateProfileExpInfo(500);
    EXPECT_TRUE(popup->IsPopupActive());
    // Far more steps than the roll should take. Each step moves a share of what is left, so the
    // rest shrinks without reaching zero by itself and the roll needs the cut-off under one point
    // to end.
    world.Step(1000);
    EXPECT_FALSE(bottom->isCalculating) << "a geometric roll ends once under a point";
    EXPECT_EQ(bottom->m_playerName->GetText(), "SNOWRIDER");
}

TEST_F(PopupFixture, PromoAndLinkButtonsOpenTheirLinksOnlyWhenOnline)
{
    // Links are recorded in a global list, which is emptied before the test and again after it.
    engine::Application::ClearOpenedURLs();
    engine::SceneObject* object = engine::SceneObject::Create("PlayNow");
    object->AddComponent<engine::UIButton>();
    auto* promo = object->AddComponent<UIPromoButton>();
    promo->m_promotedGame = "Ridgeline Rally";
    promo->OnClick();
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
    EXPECT_EQ(engine::Application::OpenedURLs().front(), "https://store.example.com/apps/ridgeline-rally");
    // Without a connection the click adds no link, so the count stays at 1, and a popup opens
    // instead.
    engine::Application::SetInternetReachability(engine::Application::NetworkReachability::NotReachable);
    promo->OnClick();
    // Reachability is global too, so it is put back right after the click, ahead of the checks.
    engine::Application::SetInternetReachability(
        engine::Application::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 1u);
    EXPECT_TRUE(popup->IsPopupActive());
    engine::Application::ClearOpenedURLs();
}
