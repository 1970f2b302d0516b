/*
 * Shows a paged list of controls and tricks as an overlay and turns its pages. Start chooses the
 * titles, finds the layout's children by name, wires the buttons and then calls SyncPage, which
 * draws whatever page pageIndex names. OnlyShowPage has to come before Start, since the number of
 * pages left decides whether arrows and a counter appear. Enabling and disabling bind and release
 * the input events, and each way of closing ends in OnClose, which raises the done event and
 * destroys the object.
 */
#include "hud/TrickListHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "framework/TqWorldInfo.h"
#include "input/TqInput_Old.h"
#include "ui/PopUpController.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

#include <algorithm>
#include <any>

using Tq_SnowboardGame::LegacyInput::TqInput_Old;

ENGINE_REGISTER_CLASS(TrickListHandler);

namespace
{
// These must match the child names in the layout exactly, as they are the only link between the
// code and its buttons, texts and pages.
constexpr const char* CLOSE_BUTTON = "BTN_CLOSE";
constexpr const char* PREV_ARROW = "BTN_PREV_ARROW";
constexpr const char* NEXT_ARROW = "BTN_NEXT_ARROW";
constexpr const char* PANEL = "TRICKLIST_PANEL";
constexpr const char* PAGE_TEXT = "PAGE_TEXT";
constexpr const char* PAGES = "PAGES";
constexpr const char* OVERLAY_SHADE = "OVERLAY_SHADE";

// The same titles as the list below with one more in front, 8 against 7, so each shared title sits
// one index later here: tricks_basic_tricks is at 2 instead of 1. The order has to follow the
// numbered pages of the layout.
const std::vector<std::string> REMOTE_TITLES{
    "tricklist_appletv_title", "tricks_main_controls_title", "tricks_basic_tricks",   "tricks_flip_tricks",
    "tricks_grab_tricks",      "tricklist_page5_title",      "tricklist_page6_title", "tutorial_controls_title"};
const std::vector<std::string> TITLES{"tricks_main_controls_title", "tricks_basic_tricks",   "tricks_flip_tricks",
                                      "tricks_grab_tricks",         "tricklist_page5_title", "tricklist_page6_title",
                                      "tutorial_controls_title"};

// Folds a missing object and a missing text component into one null, so callers need a single
// test.
engine::KitText* TextOf(engine::SceneObject* aObject)
{
    return aObject ? aObject->GetComponent<engine::KitText>() : nullptr;
}
} // namespace

// Buttons and navigation entries name their handlers as strings, so a handler renamed in the class
// must be renamed here and in those strings too. OnLeft and OnRight are inherited but are listed
// for the same reason.
const engine::ClassInfo& TrickListHandler::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TrickListHandler, UIController>("TrickListHandler")
                                              .Field("titleSprietText", &TrickListHandler::titleSprietText)
                                              .Method("OnClose", &TrickListHandler::OnClose)
                                              .Method("OnLeft", &TrickListHandler::OnLeft)
                                              .Method("OnRight", &TrickListHandler::OnRight)
                                              .Method("OnPanel", &TrickListHandler::OnPanel)
                                              .Build();
    return info;
}

// The base's start is not run: the list is its own layout.
void TrickListHandler::Start()
{
    // The mark may stand anywhere in the object's name. This has to run before SyncPage, which
    // takes both the page limit and the title from titlesKey.
    titlesKey = GetSceneObject().GetName().find(REMOTE_MARK) != std::string::npos ? REMOTE_TITLES : TITLES;
    templateGO = Root();
    Utils::QuickButtonSetup(Root(), CLOSE_BUTTON, this, "OnClose", {CLOSE_TOUCH_SCALE, CLOSE_TOUCH_SCALE, 1.0f}, true);
    Utils::QuickButtonSetup(Root(), PREV_ARROW, this, "OnLeft", true);
    Utils::QuickButtonSetup(Root(), NEXT_ARROW, this, "OnRight", true);
    prevArrowGO = Utils::FindChildByName(Root(), PREV_ARROW, true);
    nextArrowGO = Utils::FindChildByName(Root(), NEXT_ARROW, true);
    pageCountGO = Find(PAGE_TEXT, true);
    pagesGO = Find(PAGES, true);
    Utils::QuickButtonSetup(Root(), PANEL, this, "OnPanel", true);
    if (!titleSprietText)
    {
        engine::Log::Error("TrickListHandler: the layout gives no title text", this);
    }
    ScaleSwipeArea();
    // The shade stays on only when the list is opened from the options menu scene; elsewhere it is
    // switched off if the layout has one.
    if (engine::SceneManager::GetActiveScene().GetName() != SnowboardConst::OPTION_MENU)
    {
        engine::Transform* shade = GetTransform().Find(OVERLAY_SHADE);
        if (shade)
        {
            shade->GetSceneObject().SetActive(false);
        }
    }
    RegisterNavigation();
    // Needs the titles, arrows, counter and pages found above. It also runs before the open event,
    // so listeners find the first page already drawn.
    SyncPage();
    if (onTrickListOpen.HasListeners())
    {
        onTrickListOpen.Raise();
    }
    // A starting button is looked for only when a controller is active, after the buttons have
    // been registered.
    if (TqInput_Old::AnyActiveController())
    {
        FindNextNav();
    }
}

// A missing child is logged on request but never stops the start; the caller gets null and has to
// cope with it.
engine::SceneObject* TrickListHandler::Find(const char* aName, bool aLogMissing)
{
    engine::SceneObject* found = Utils::FindChildByName(Root(), aName, true);
    if (!found && aLogMissing)
    {
        engine::Log::Error(std::string("TrickListHandler: the layout has no ") + aName, this);
    }
    return found;
}

// Both arrows lead to each other and to the close button, and the close button leads to either
// arrow, so no button is a dead end for the game pad.
void TrickListHandler::RegisterNavigation()
{
    AddNavButtonByName(NEXT_ARROW, NavCandidate(PREV_ARROW), {}, NavCandidate(CLOSE_BUTTON), {}, "OnRight");
    AddNavButtonByName(CLOSE_BUTTON, NavCandidate(PREV_ARROW), NavCandidate(NEXT_ARROW), {}, NavCandidate(NEXT_ARROW),
                       "OnClose");
    AddNavButtonByName(PREV_ARROW, {}, NavCandidate(NEXT_ARROW), NavCandidate(CLOSE_BUTTON), {}, "OnLeft");
}

// pagesGO is filled in Start, so before that the pages are looked up directly. This lets PageCount
// work on a list that has not started.
engine::SceneObject* TrickListHandler::PagesRoot() const
{
    if (engine::SceneObject* pages = pagesGO.Get())
    {
        return pages;
    }
    engine::Transform* found = GetTransform().Find(PAGES);
    return found ? &found->GetSceneObject() : nullptr;
}

int TrickListHandler::PageCount() const
{
    const engine::SceneObject* pages = PagesRoot();
    const auto children = pages ? static_cast<int>(pages->GetTransform().GetChildCount()) : 0;
    // Before the start the titles are not chosen yet: the longer list bounds it.
    const std::size_t titles = titlesKey.empty() ? REMOTE_TITLES.size() : titlesKey.size();
    // The smaller number wins, so no page is counted without a title: 9 children with 7 titles
    // give 7, and 1 child left by OnlyShowPage gives 1. A layout without pages gives 0.
    return std::min(children, static_cast<int>(titles));
}

const std::string& TrickListHandler::PageTitleKey() const
{
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::string none;
    // A negative index turns into a huge unsigned value, so the one comparison below rejects both
    // ends: with 7 titles, -1 and 7 both give the empty key.
    const auto index = static_cast<std::size_t>(pageIndex);
    return index < titlesKey.size() ? titlesKey[index] : none;
}

std::string TrickListHandler::PageCounterText() const
{
    const engine::KitText* text = pageCountGO.Get() ? pageCountGO.Get()->GetComponent<engine::KitText>() : nullptr;
    return text ? text->Text() : std::string();
}

std::string TrickListHandler::TitleText() const
{
    const engine::KitText* title = titleSprietText.Get();
    return title ? title->Text() : std::string();
}

void TrickListHandler::SyncPage()
{
    engine::Log::Info("TrickListHandler: page " + std::to_string(pageIndex), this);
    const int count = PageCount();
    if (engine::SceneObject* pages = pagesGO.Get())
    {
        // Everything is hidden first and then one page is shown again, so the order matters. Pages
        // are named from 1 while pageIndex counts from 0: index 0 shows the child named 1. If
        // there is no such child, all pages stay hidden.
        pages->BroadcastMessage("Hide", std::any(true));
        if (engine::Transform* page = pages->GetTransform().Find(std::to_string(pageIndex + 1)))
        {
            page->GetSceneObject().BroadcastMessage("Hide", std::any(false));
        }
    }
    std::string counter;
    // With one page or none there is nothing to turn to, so the arrows go and the counter is left
    // empty, which clears its text below.
    if (count <= 1)
    {
        for (engine::SceneObject* arrow : {prevArrowGO.Get(), nextArrowGO.Get()})
        {
            if (arrow)
            {
                arrow->SetActive(false);
            }
        }
    }
    else
    {
        counter = PageNumberText();
    }
    if (engine::KitText* text = TextOf(pageCountGO.Get()))
    {
        text->SetText(counter);
    }
    if (engine::KitText* title = titleSprietText.Get())
    {
        const std::string& key = PageTitleKey();
        // An empty key means the page has no title; it blanks the text without asking the
        // localisation for it.
        title->SetText(key.empty() ? std::string() : engine::Localization::Instance().Get(key));
    }
}

void TrickListHandler::OnPanel()
{
    // The release that ends a swipe over the panel is also a tap on it.
    if (!IsSwipeRelease())
    {
        OnRight();
    }
}

bool TrickListHandler::IsSwipeRelease() const
{
    // The count is tested first because touch 0 exists only while there is a touch. A click
    // without any touch is therefore no swipe and turns the page.
    return engine::Input::TouchCount() > 0 && IsSwipe(engine::Input::GetTouch(0));
}

void TrickListHandler::OnlyShowPage(int page)
{
    // Looked up afresh because pagesGO is not set until Start.
    engine::Transform* pages = GetTransform().Find(PAGES);
    if (!pages)
    {
        engine::Log::Error(std::string("TrickListHandler: the layout has no ") + PAGES, this);
        return;
    }
    const std::string number = std::to_string(page);
    // Gathered first and destroyed afterwards, since destroying a child inside the loop would
    // shift the indices still to be visited.
    std::vector<engine::SceneObject*> others;
    for (std::size_t index = 0; index < pages->GetChildCount(); ++index)
    {
        engine::SceneObject& child = pages->GetChild(index)->GetSceneObject();
        // A match anywhere in the name counts, so number 1 keeps a child named 1 and would also
        // keep one named 10.
        if (child.GetName().find(number) == std::string::npos)
        {
            others.push_back(&child);
        }
    }
    for (engine::SceneObject* other : others)
    {
        // Removal has to be immediate: PageCount counts the children, and pages waiting for a
        // deferred removal would still be included when the list starts.
        engine::DestroyImmediate(other);
    }
}

void TrickListHandler::OnClose()
{
    // A close button and a back key in one frame close it once.
    if (m_closing)
    {
        return;
    }
    // Set before the event is raised, so a listener that calls OnClose again returns at once. It
    // also covers the rest of the frame, as the object lives on until its deferred removal.
    m_closing = true;
    if (onTrickListDone.HasListeners())
    {
        onTrickListDone.Raise();
    }
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    engine::Destroy(Root());
}

void TrickListHandler::OnControllerBack(InputEvent& evt)
{
    // An event already marked was used by another handler, so it is left alone. Marking it before
    // closing tells later handlers the same.
    if (evt.isDirty)
    {
        return;
    }
    evt.isDirty = true;
    OnClose();
}

bool TrickListHandler::CanBeActiveNav() const
{
    // No popup controller at all counts as no popup, so navigation stays allowed.
    const PopUpController* popup = PopUpController::Existing();
    return !(popup && popup->IsPopupActive());
}

void TrickListHandler::EnableImpl()
{
    BindMenuNavigation();
    // The handlers capture this object, so both tokens are kept for DisableImpl to release them.
    m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    m_backToken = TqInput_Old::BindDeviceBackEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
}

void TrickListHandler::DisableImpl()
{
    if (Tq_GameplayFramework::TqWorldInfo::ApplicationQuitting())
    {
        return;
    }
    UnbindMenuNavigation();
    // Both tokens are set together, so testing one is enough. Clearing them makes a second disable
    // harmless and lets the next enable start fresh.
    if (m_cancelToken.value != 0)
    {
        TqInput_Old::UnbindCancelEvent(m_cancelToken);
        TqInput_Old::UnbindDeviceBackEvent(m_backToken);
        m_cancelToken = {};
        m_backToken = {};
    }
}
