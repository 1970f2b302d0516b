/*
 * Handles clicks on menu buttons and what follows from them. The base OnClick plays the sound and
 * raises OnButtonClick; the URL and promo variants call it first and then open their page. The
 * promo panel listens to its play button through that event and closes itself, while CROSS_PROMO,
 * shared by all panels, limits it to one showing per run. The bottom bar is separate: a gain
 * starts a roll that Update works off frame by frame, refreshing the labels from the player
 * profile.
 */
#include "ui/UIMenuButton.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/Utils.h"

ENGINE_REGISTER_CLASS(UIMenuButton);
ENGINE_REGISTER_CLASS(UIUrlButton);
ENGINE_REGISTER_CLASS(TqCONST);
ENGINE_REGISTER_CLASS(UIPromoButton);
ENGINE_REGISTER_CLASS(UIPromoScreen);
ENGINE_REGISTER_CLASS(UIBottomBar);

namespace
{
// A remainder below one point has rolled in.
constexpr float ROLL_DONE = 1.0f;
constexpr float FRAMES_PER_SECOND = 60.0f;
} // namespace

const engine::ClassInfo& UIMenuButton::StaticClass()
{
    // Built once, on the first call, and shared from then on. The strings are separate from the
    // C++ names, so renaming a member does not rename its reflected entry. The other StaticClass
    // methods follow the same pattern.
    static const engine::ClassInfo info = engine::ClassBuilder<UIMenuButton, UIWidget>("UIMenuButton")
                                              .Field("m_onClickSound", &UIMenuButton::m_onClickSound)
                                              .Method("OnClick", &UIMenuButton::OnClick)
                                              .Build();
    return info;
}

engine::UIButton* UIMenuButton::button() const
{
    return GetSceneObject().GetComponent<engine::UIButton>();
}

void UIMenuButton::Start()
{
    if (engine::UIButton* own = button())
    {
        // OnClick is virtual, so this one subscription also reaches the overrides in UIUrlButton
        // and UIPromoButton. They need no Start of their own, and adding a second subscription
        // there would handle each click twice.
        own->onClick.Add(this, &UIMenuButton::OnClick);
    }
}

void UIMenuButton::OnClick()
{
    if (m_onClickSound != UISound::NONE)
    {
        PlaySound(m_onClickSound);
    }
    OnButtonClick.Raise();
}

const engine::ClassInfo& UIUrlButton::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIUrlButton, UIMenuButton>("UIUrlButton").Field("m_URL", &UIUrlButton::m_URL).Build();
    return info;
}

void UIUrlButton::OnClick()
{
    // The base call comes first, so the sound and OnButtonClick are triggered before the link is
    // opened.
    UIMenuButton::OnClick();
    engine::Application::OpenURL(m_URL);
}

const engine::ClassInfo& TqCONST::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqCONST, engine::Asset>("TqCONST")
                                              .Field("titles", &TqCONST::titles)
                                              .Field("links", &TqCONST::links)
                                              .Build();
    return info;
}

const engine::ClassInfo& TqCONST::GetClass() const
{
    return StaticClass();
}

std::string TqCONST::LinkOf(const std::string& aTitle) const
{
    // The two lists are matched by index and the loop stops at the end of the shorter one. With
    // three titles and two links, the third title finds nothing and yields an empty string. If a
    // title occurs twice, the first row wins; the comparison is exact, including case.
    for (std::size_t i = 0; i < titles.size() && i < links.size(); ++i)
    {
        if (titles[i] == aTitle)
        {
            return links[i];
        }
    }
    return {};
}

const engine::ClassInfo& UIPromoButton::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UIPromoButton, UIMenuButton>("UIPromoButton")
                                              .Field("m_promotedGame", &UIPromoButton::m_promotedGame)
                                              .Build();
    return info;
}

void UIPromoButton::OnClick()
{
    UIMenuButton::OnClick();
    if (engine::Application::InternetReachability() != engine::Application::NetworkReachability::NotReachable)
    {
        const TqCONST* table = engine::Resources::Load<TqCONST>(TqCONST::RESOURCE);
        // A table that fails to load is treated like a title without a row: both give an empty
        // link and end in the warning below.
        const std::string link = table != nullptr ? table->LinkOf(m_promotedGame) : std::string();
        if (link.empty())
        {
            engine::Log::Warning("UIPromoButton: no store link for \"" + m_promotedGame + "\"", this);
            return;
        }
        engine::Application::OpenURL(link);
        return;
    }
    // Reached only when offline, since both online paths return above. A missing link while online
    // is logged but not shown to the player.
    engine::Localization& texts = engine::Localization::Instance();
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(texts.Get("popup_inapp_error_text"), texts.Get("popup_warning_title"), this,
                                  std::string(), false);
    }
}

const engine::ClassInfo& UIPromoScreen::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UIPromoScreen, UIWidget>("UIPromoScreen")
                                              .Field("m_btnPlayNow", &UIPromoScreen::m_btnPlayNow)
                                              .Field("m_shadeButton", &UIPromoScreen::m_shadeButton)
                                              .Method("OnPlayNow", &UIPromoScreen::OnPlayNow)
                                              .Method("CheckCrossPromoPopup", &UIPromoScreen::CheckCrossPromoPopup)
                                              .Build();
    return info;
}

void UIPromoScreen::Awake()
{
    if (UIPromoButton* play = m_btnPlayNow.Get())
    {
        play->OnButtonClick.Add(this, &UIPromoScreen::OnPlayNow);
    }
    // The shade behind the panel shares the play button's handler, so pressing either one closes
    // the panel.
    if (engine::UIButton* shade = m_shadeButton.Get())
    {
        shade->onClick.Add(this, &UIPromoScreen::OnPlayNow);
    }
    // The panel starts hidden and stays so until CheckCrossPromoPopup decides to show it.
    SetVisible(false);
}

void UIPromoScreen::SetVisible(bool aIsVisible)
{
    GetSceneObject().SetActive(aIsVisible);
}

bool UIPromoScreen::CanShowPromo()
{
    if (!CROSS_PROMO)
    {
        return false;
    }
    const int run = SnowboardConst::APP_RUN_COUNT;
    // Below the period only the one early run counts; from the period on, its multiples do. Run 1
    // gives false, 2 true, 3 and 4 false, 5 true, 7 false and 10 true.
    return run >= PROMO_RUN_PERIOD ? run % PROMO_RUN_PERIOD == 0 : run == FIRST_PROMO_RUN;
}

void UIPromoScreen::CheckCrossPromoPopup()
{
    if (CROSS_PROMO && CanShowPromo())
    {
        SetVisible(true);
        // The flag is static, so using it up blocks every panel until the application restarts. A
        // second check in the same run falls through to the hiding call below, which also closes a
        // panel that is still open.
        CROSS_PROMO = false;
        return;
    }
    SetVisible(false);
}

// Only closes the panel. The store page is opened by UIPromoButton::OnClick itself, which is why a
// press on the shade leaves without opening anything.
void UIPromoScreen::OnPlayNow()
{
    PlaySound(UISound::CONTINUE_SOUND);
    SetVisible(false);
}

const engine::ClassInfo& UIBottomBar::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UIBottomBar, UIWidget>("UIBottomBar")
                                              .Field("m_playerName", &UIBottomBar::m_playerName)
                                              .Field("m_playerCoins", &UIBottomBar::m_playerCoins)
                                              .Method("SetView", &UIBottomBar::SetView)
                                              .Method("UpdateProfileExpInfo", &UIBottomBar::UpdateProfileExpInfo)
                                              .Build();
    return info;
}

void UIBottomBar::Awake()
{
    SetView();
}

// Can be called at any time: without a profile the labels keep their present text, and a label
// that is not assigned is skipped.
void UIBottomBar::SetView()
{
    const SnowboardPlayerProfile* profile = CurrentPlayerProfile();
    if (profile == nullptr)
    {
        return;
    }
    if (engine::UIText* name = m_playerName.Get())
    {
        name->SetText(profile->GetPlayerName());
    }
    if (engine::UIText* coins = m_playerCoins.Get())
    {
        coins->SetText(Utils::FormatN0(profile->profileEXP));
    }
}

void UIBottomBar::UpdateProfileExpInfo(int exp)
{
    engine::Log::Info("Type: " + GetClass().Name() + " Scene: " + engine::SceneManager::GetActiveScene().GetName(),
                      this);
    // A new gain replaces what is left of a running roll; the two are not added together.
    amountToRoll = static_cast<float>(exp);
    isCalculating = true;
    MenuServices::ShowExperiencePopup(exp);
}

// Starts the same roll as UpdateProfileExpInfo, but without the log line and the experience popup.
void UIBottomBar::UpdateCashGain(float amount)
{
    amountToRoll = amount;
    isCalculating = true;
}

void UIBottomBar::Update()
{
    if (!isCalculating)
    {
        return;
    }
    // The step is a fixed share of what remains, so it gets smaller every frame. With a rolling
    // time of 1 second, a gain of 60 moves by 1 in the first frame, leaving 59, and by about 0.98
    // in the next. The share is counted per frame, not by elapsed time.
    incrementEXP = amountToRoll / (SnowboardConst::SESSION_TIME_ROLLING_TIME * FRAMES_PER_SECOND);
    amountToRoll -= incrementEXP;
    currentEXP += incrementEXP;
    SetView();
    // The remainder shrinks by a fraction each frame and would never reach zero.
    if (amountToRoll < ROLL_DONE)
    {
        isCalculating = false;
        amountToRoll = 0.0f;
        currentEXP = 0.0f;
        SetView();
    }
}
