#include "rules/TqMultiplayerCrashWorkaround.h"

#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Tween.h"

#include "content/EN_LANG.h"
#include "content/SnowboardGameDatabase.h"
#include "rules/SnowboardAchievementCompletionProgress.h"
#include "ui/LoadingScreenHandler.h"
#include "ui/UIController.h"
#include "ui/Utils.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr const char* MULTIPLAYER_TIPS[] = {"loading_tips2", "loading_tips14"};

// The screens live above this folder: they are known by their registered class names.
constexpr const char* MAIN_MENU_CLASS = "MainMenuHandler";
constexpr const char* TUTORIAL_CLASS = "TutorialHandler";

// Where the shop button takes the multiplayer button's place.
const engine::Vector3 SHOP_START{20.27f, 1.74f, 0.0f};
constexpr float SHOP_HOME_X = 0.27f;
constexpr const char* OTHER_PRODUCTS_BUTTON = "MORE_GAMES/TAB";

constexpr const char* PAGES = "PAGES";
constexpr const char* MULTIPLAYER_PAGE_KEY = "multiplay";
constexpr const char* PAGE_COUNT_FIELD = "pageCount";
constexpr const char* PAGE_TITLES_FIELD = "titlesKey";

// The first loaded screen of the registered class, or null.
UIController* LoadedScreen(const char* aClassName)
{
    const engine::ClassInfo* kind = engine::ClassRegistry::Find(aClassName);
    if (kind == nullptr)
    {
        return nullptr;
    }
    for (UIController* screen : engine::FindObjectsOfType<UIController>())
    {
        if (screen->GetClass().IsA(*kind))
        {
            return screen;
        }
    }
    return nullptr;
}

void DisableMultiplayerAchievements()
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        return;
    }
    for (const engine::Ref<engine::SceneObject>& definition : database->AchievementDefinitions)
    {
        engine::SceneObject* object = definition.Get();
        auto* progress = object ? object->GetComponent<SnowboardAchievementCompletionProgress>() : nullptr;
        if (progress != nullptr &&
            progress->progressType == SnowboardAchievementCompletionProgress::CompletionType::Multiplayer)
        {
            progress->isAvailable = false;
        }
    }
}

void StopSlides(engine::SceneObject& aObject)
{
    for (engine::Tween* tween : aObject.GetComponents<engine::Tween>())
    {
        if (tween->kind == engine::TweenKind::Position)
        {
            engine::DestroyImmediate(tween);
        }
    }
}

// The shop slides into the multiplayer button's place and the pad skips the hidden button.
void PatchMainMenu(UIController& aMenu)
{
    engine::SceneObject* root = aMenu.templateGO.Get();
    if (root == nullptr)
    {
        return;
    }
    auto find = [root](const char* aName) { return Utils::FindChildByName(root, aName, true); };
    engine::SceneObject* multiplayer = find("MULTIPLAYER");
    engine::SceneObject* shop = find("SHOP");
    engine::SceneObject* boardercross = find("BOARDERCROSS");
    if (multiplayer != nullptr)
    {
        multiplayer->SetActive(false);
    }
    if (shop != nullptr)
    {
        StopSlides(*shop);
        shop->GetTransform().SetLocalPosition(SHOP_START);
        engine::Tween::MoveTo(*shop, {SHOP_HOME_X, SHOP_START.y, SHOP_START.z},
                              TqMultiplayerCrashWorkaround::s_fTweenDelay, engine::EaseType::Linear);
    }
    for (engine::SceneObject* owner : {boardercross, multiplayer, shop})
    {
        if (owner != nullptr)
        {
            aMenu.RemoveNavButton(owner);
        }
    }
    engine::Transform* tab = root->GetTransform().Find(OTHER_PRODUCTS_BUTTON);
    const UIController::Candidates left =
        tab != nullptr ? UIController::Candidates{&tab->GetSceneObject()} : UIController::Candidates{};
    const auto highlight = NavigationAction::HighLightItem;
    if (boardercross != nullptr)
    {
        aMenu.AddNavButton(boardercross, left, {}, {find("BIGAIR")}, {shop}, "OnBoardercross", highlight, highlight);
    }
    if (shop != nullptr)
    {
        aMenu.AddNavButton(shop, left, {}, {boardercross}, {}, "OnShop", highlight, highlight);
    }
}

void RenamePage(engine::SceneObject& aPages, const std::string& aFrom, const std::string& aTo)
{
    if (engine::Transform* page = aPages.GetTransform().Find(aFrom))
    {
        page->GetSceneObject().SetName(aTo);
    }
}

// The multiplayer pages go and the later ones close up; the page count and titles follow.
void PatchTutorial(UIController& aTutorial)
{
    const engine::ClassInfo& kind = aTutorial.GetClass();
    const engine::FieldInfo* countField = kind.FindField(PAGE_COUNT_FIELD);
    const engine::FieldInfo* titlesField = kind.FindField(PAGE_TITLES_FIELD);
    const std::int64_t count = countField != nullptr ? kind.GetValue(&aTutorial, *countField).ToInt().value_or(0) : 0;
    if (engine::SceneObject* pages = Utils::FindChildByName(&aTutorial.GetSceneObject(), PAGES, true))
    {
        for (const char* gone : {"2", "3"})
        {
            if (engine::Transform* page = pages->GetTransform().Find(gone))
            {
                // At once, so that the renamed pages below are the only ones of their names.
                engine::DestroyImmediate(&page->GetSceneObject());
            }
        }
        RenamePage(*pages, "2_NO_MULTIPLAYER", "2");
        for (std::int64_t n = 4; n <= count; ++n)
        {
            RenamePage(*pages, std::to_string(n), std::to_string(n - 1));
        }
        RenamePage(*pages, "6_GENERIC", "5_GENERIC");
        RenamePage(*pages, "7_GENERIC", "6_GENERIC");
    }
    if (titlesField != nullptr)
    {
        engine::Value::List titles = kind.GetValue(&aTutorial, *titlesField).AsList();
        std::erase_if(titles, [](const engine::Value& aKey) {
            return aKey.ToText().value_or(std::string()).find(MULTIPLAYER_PAGE_KEY) != std::string::npos;
        });
        kind.SetValue(&aTutorial, *titlesField, engine::Value(std::move(titles)));
    }
    if (countField != nullptr)
    {
        kind.SetValue(&aTutorial, *countField, engine::Value(count - 1));
    }
}

void RemoveMultiplayerTips()
{
    for (const char* tip : MULTIPLAYER_TIPS)
    {
        std::erase(EN_LANG::TIPS_STRING, tip);
    }
    LoadingScreenHandler::InitializeTipPool();
}

} // namespace

void TqMultiplayerCrashWorkaround::PerformWorkaround()
{
    if (!s_bDidRun)
    {
        DisableMultiplayerAchievements();
    }
    if (UIController* menu = LoadedScreen(MAIN_MENU_CLASS))
    {
        PatchMainMenu(*menu);
    }
    if (UIController* tutorial = LoadedScreen(TUTORIAL_CLASS))
    {
        PatchTutorial(*tutorial);
    }
    if (!s_bDidRun)
    {
        RemoveMultiplayerTips();
    }
    s_bDidRun = true;
}
