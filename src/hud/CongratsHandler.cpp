/*
 * Runs the congratulations screen, from wiring its continue button to loading the scene that
 * follows. Start also marks the screen as seen in the player's profile, prepares controller
 * navigation and refits the layout for displays with overscan. The scene names pass through the
 * congratsHandlerHelper of the shared SnowboardMenuHelper, so the destination can be set before
 * this screen opens.
 */
#include "hud/CongratsHandler.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "input/TqInput_Old.h"
#include "platform/TqDeviceDatabase.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

using Tq_GameplayFramework::TqWorldInfo;

ENGINE_REGISTER_CLASS(CongratsHandler);

namespace
{
const engine::Vector3 BOTTOM_TEXT_SHIFT{1.5f, 0.0f, 0.0f};
} // namespace

const engine::ClassInfo& CongratsHandler::StaticClass()
{
    // Start refers to both methods by these strings, for the button and for Invoke, so a rename
    // has to change both places.
    static const engine::ClassInfo info = engine::ClassBuilder<CongratsHandler, UIController>("CongratsHandler")
                                              .Method("OnContinue", &CongratsHandler::OnContinue)
                                              .Method("FindNextNav", &CongratsHandler::FindNextNav)
                                              .Build();
    return info;
}

void CongratsHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    // Awake runs before Start, so the layout name is in place when UIController::Start is called.
    templateName = LAYOUT_PREFIX;
}

void CongratsHandler::Start()
{
    UIController::Start();
    engine::SceneObject* layout = templateGO.Get();
    // The navigation entry needs the button's scene object, so it is added only when the setup
    // returns a button.
    if (engine::KitButton* button = Utils::QuickButtonSetup(layout, "BTN_CONTINUE", this, "OnContinue",
                                                            SnowboardConst::BACK_CONTINUE_BUTTON_SCALE, true))
    {
        AddNavButton(&button->GetSceneObject(), {}, {}, {}, {}, "OnContinue", NavigationAction::HighLightItem,
                     NavigationAction::HighLightItem);
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    // Any missing link, be it the world, the main player or a profile of this type, ends in null,
    // and the screen is then not marked as seen.
    if (auto* profile = main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr)
    {
        profile->SetSawCongratsScreen();
    }
    // Only an active controller needs a selected item; the search is put off by FIND_NAV_AFTER.
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        Invoke("FindNextNav", FIND_NAV_AFTER);
    }
    Utils::LogEventWithParameter("CongratsScreenReached", "CongratsScreenReached", "CongratsScreenReached");
    if (TqPlugin::TqDeviceDatabase::Instance()->deviceAndroidDefinition.HasOverscan())
    {
        AdaptTitleForTV();
        AdaptBottomBarForTV();
        if (engine::SceneObject* bottom = layout ? Utils::FindChildByName(layout, "BOTTOM_TEXT", true) : nullptr)
        {
            // Translate adds to the present position, so this must run once per layout; Start,
            // called once in the object's life, ensures that.
            bottom->GetTransform().Translate(BOTTOM_TEXT_SHIFT);
            if (auto* text = bottom->GetComponent<engine::KitText>())
            {
                text->maxWidth = BOTTOM_TEXT_MAX_WIDTH;
            }
        }
    }
}

void CongratsHandler::OnContinue()
{
    PlaySoundById(static_cast<int>(UISound::BACK_SOUND));
    CongratsHandlerHelper& helper = SnowboardMenuHelper::Instance().congratsHandlerHelper;
    helper.PREV_SCENE = SnowboardMenuHelper::Instance().KEY_PREV_SCENE;
    // Without a chosen destination the main menu is used. The choice is written back to the shared
    // helper, so later readers see it too.
    if (helper.NEXT_SCENE.empty())
    {
        helper.NEXT_SCENE = SnowboardConst::MAIN_MENU;
    }
    StartCoroutine(LoadLevelByName(helper.NEXT_SCENE, true));
}

void CongratsHandler::EnableImpl()
{
    // Paired with the unbinding in DisableImpl, so the bindings last only while the screen is
    // enabled.
    BindMenuNavigation();
}

void CongratsHandler::DisableImpl()
{
    // Skipped during shutdown, when objects the unbinding relies on may already have been
    // destroyed.
    if (!TqWorldInfo::ApplicationQuitting())
    {
        UnbindMenuNavigation();
    }
}
