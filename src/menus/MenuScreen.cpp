/*
 * Gives the menu screens their shared behaviour: finding and filling layout objects, binding
 * buttons, leaving with the controller and drawing tab toggles. Enabling connects navigation, back
 * input and popup highlighting; disabling mirrors this, with less to do while the application
 * quits. Both back events end in OnControllerBack, which calls OnBack only when nothing stands in
 * the way. A derived screen shapes this by overriding OnBack, BackAllowed, IsTab and IsCurrentTab.
 * Lookups start from the layout unless given a parent, and a missing object usually leads to a
 * quiet no-op, while Bind logs it.
 */
#include "menus/MenuScreen.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitWidget.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqOverscanHelper.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqDeviceDatabase.h"
#include "ui/MenuServices.h"
#include "ui/UIOverscan.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

ENGINE_REGISTER_CLASS(MenuScreen);

using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

// The strings are the names by which methods are looked up, so they have to match the text that
// callers pass. OnBack is virtual, so a call through its member pointer lands in the derived
// screen's override.
const engine::ClassInfo& MenuScreen::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<MenuScreen, UIController>("MenuScreen")
                                              .Method("OnBack", &MenuScreen::OnBack)
                                              .Method("OnPopupOpen", &MenuScreen::OnPopupOpen)
                                              .Method("OnPopupDone", &MenuScreen::OnPopupDone)
                                              .Build();
    return info;
}

void MenuScreen::Start()
{
    UIController::Start();
    if (engine::KitManager::Exists())
    {
        engine::KitManager::Instance().UnlockInput();
    }
}

// Null has several causes: no world, no main player, or a saved profile of another type, which the
// dynamic_cast turns into null.
SnowboardPlayerProfile* MenuScreen::MainProfile()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

void MenuScreen::RenameMainPlayer(const std::string& aName)
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr)
    {
        player->SetName(aName);
    }
    else if (SnowboardPlayerProfile* profile = MainProfile())
    {
        profile->SetPlayerName(aName);
    }
}

std::string MenuScreen::Text(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

std::string MenuScreen::Format(std::string_view aKey, const std::string& aValue)
{
    return engine::TextFormat::Format(Text(aKey), aValue);
}

// A path is resolved one segment per call: for "HEADER/ROW/NAME" the first call finds HEADER from
// the parent, the next ROW from HEADER, the last NAME from ROW. A segment that is not found ends
// the search with null, and aIncludeInactive applies to each segment.
engine::SceneObject* MenuScreen::Child(std::string_view aName, engine::SceneObject* aParent,
                                       bool aIncludeInactive) const
{
    engine::SceneObject* parent = aParent != nullptr ? aParent : Layout();
    if (parent == nullptr)
    {
        return nullptr;
    }
    const std::size_t slash = aName.find('/');
    if (slash == std::string_view::npos)
    {
        return Utils::FindChildByName(parent, aName, aIncludeInactive);
    }
    engine::SceneObject* first = Utils::FindChildByName(parent, aName.substr(0, slash), aIncludeInactive);
    return first != nullptr ? Child(aName.substr(slash + 1), first, aIncludeInactive) : nullptr;
}

// Inactive labels are found too, so a text can be set before its label is shown. A null parent
// means the whole layout is searched.
void MenuScreen::SetLabel(engine::SceneObject* aParent, std::string_view aName, const std::string& aText) const
{
    SetLabel(Child(aName, aParent, true), aText);
}

void MenuScreen::SetLabel(engine::SceneObject* aObject, const std::string& aText)
{
    if (auto* label = aObject != nullptr ? aObject->GetComponent<engine::KitText>() : nullptr)
    {
        label->SetText(aText);
    }
}

void MenuScreen::SetHidden(engine::SceneObject* aObject, bool aHidden)
{
    if (aObject != nullptr)
    {
        aObject->BroadcastMessage("Hide", std::any(aHidden));
    }
}

void MenuScreen::SetToggle(engine::SceneObject* aObject, const std::string& aState)
{
    if (auto* toggle = aObject != nullptr ? aObject->GetComponent<engine::KitToggle>() : nullptr)
    {
        toggle->SetToggleState(aState);
    }
}

void MenuScreen::Bind(engine::SceneObject* aParent, std::string_view aName, std::string_view aMethod,
                      engine::Vector3 aTouchScale)
{
    engine::SceneObject* button = Child(aName, aParent, true);
    if (button == nullptr)
    {
        engine::Log::Error("Missing button: " + std::string(aName), this);
        return;
    }
    // The search starts at the object itself, so a path found above binds as well.
    Utils::QuickButtonSetup(button, button->GetName(), this, aMethod, aTouchScale, true);
}

void MenuScreen::SetToggleAction(engine::SceneObject* go, const std::string& callBack)
{
    if (go != nullptr && go->GetComponent<engine::KitToggle>() != nullptr)
    {
        Utils::QuickButtonSetup(go, go->GetName(), this, callBack, true);
    }
}

void MenuScreen::AddNav(engine::SceneObject* aOwner, std::initializer_list<engine::SceneObject*> aLeft,
                        std::initializer_list<engine::SceneObject*> aRight,
                        std::initializer_list<engine::SceneObject*> aUp,
                        std::initializer_list<engine::SceneObject*> aDown, std::string aCallBack)
{
    const auto list = [](std::initializer_list<engine::SceneObject*> aObjects) {
        Candidates candidates;
        for (engine::SceneObject* object : aObjects)
        {
            if (object != nullptr)
            {
                candidates.emplace_back(object);
            }
        }
        return candidates;
    };
    // Without an owner no record is added, so an entry for a button the layout lacks simply drops
    // out.
    if (aOwner == nullptr)
    {
        return;
    }
    AddNavButton(aOwner, list(aLeft), list(aRight), list(aUp), list(aDown), std::move(aCallBack),
                 NavigationAction::HighLightItem, NavigationAction::HighLightItem);
}

void MenuScreen::ConfigProfileHeader()
{
    engine::SceneObject* header = Child(PROFILE_INFO);
    const SnowboardPlayerProfile* profile = MainProfile();
    if (header == nullptr || profile == nullptr)
    {
        return;
    }
    SetLabel(header, "NAME", Format("profile_name_text", profile->GetPlayerName()));
    SetLabel(header, "PTS", Format("profile_exp_text", Utils::FormatN0(profile->profileEXP)));
    SetHidden(Child("EXP", header, true), true);
}

void MenuScreen::RefreshExperience()
{
    if (const SnowboardPlayerProfile* profile = MainProfile())
    {
        SetLabel(Child(PROFILE_INFO), "PTS", Format("profile_exp_text", Utils::FormatN0(profile->profileEXP)));
    }
}

// The amount in exp goes to the popup alone. The label is read back from the profile, so the
// profile has to hold the new total before this is called.
void MenuScreen::UpdateProfileExpInfo(int exp)
{
    RefreshExperience();
    MenuServices::ShowExperiencePopup(exp);
}

void MenuScreen::ChangeNameText(std::string nameText)
{
    SetLabel(Child(PROFILE_INFO), "NAME", Format("profile_name_text", nameText));
}

void MenuScreen::EnableImpl()
{
    // Both back events go through the virtual OnControllerBack, so one override covers the cancel
    // button and the device's back key. The tokens are kept because DisableImpl needs them to
    // unbind.
    BindMenuNavigation();
    m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    m_deviceBackToken =
        TqInput_Old::BindDeviceBackEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    BindPopupHighlight();
}

void MenuScreen::DisableImpl()
{
    // While the application quits, navigation and back input are left alone and the tokens keep
    // their values; only the popup highlight is still unbound.
    if (!TqWorldInfo::ApplicationQuitting())
    {
        UnbindMenuNavigation();
        // The cancel token stands for both, since EnableImpl binds the two together, and zero
        // means nothing is bound. Clearing them afterwards makes a second disable skip the
        // unbinding.
        if (m_cancelToken.value != 0)
        {
            TqInput_Old::UnbindCancelEvent(m_cancelToken);
            TqInput_Old::UnbindDeviceBackEvent(m_deviceBackToken);
        }
        m_cancelToken = {};
        m_deviceBackToken = {};
    }
    UnbindPopupHighlight();
}

void MenuScreen::OnControllerBack(InputEvent& evt)
{
    // Back is ignored if the event is already marked dirty, a local popup is open, the application
    // lacks focus or the screen vetoes it through BackAllowed. The event is not marked here, even
    // when OnBack runs.
    if (!evt.isDirty && !m_localPopupOpend && IsApplicationFocused() && BackAllowed())
    {
        OnBack();
    }
}

void MenuScreen::SetUIControlState(engine::SceneObject* target, bool active)
{
    if (target != nullptr && IsTab(target))
    {
        // Highlight and selection combine into one state name: the current tab gets "HOVERON" when
        // highlighted and "ON" when not, another tab "HOVEROFF" or "OFF". The base is not called
        // for tabs, so this name alone decides their look.
        SetToggle(target, std::string(active ? "HOVER" : "") + (IsCurrentTab(target) ? TOGGLE_ON : TOGGLE_OFF));
        return;
    }
    UIController::SetUIControlState(target, active);
}

void MenuScreen::OnGamePadClose()
{
    if (!CanUseCaurrentNav())
    {
        return;
    }
    engine::SceneObject* item = currentNav->owner.Get();
    if (item->GetComponent<engine::KitToggle>() == nullptr)
    {
        UIController::OnGamePadClose();
        return;
    }
    // Other toggles (a language, a tab not chosen) keep their look.
    if (IsCurrentTab(item))
    {
        UIController::OnGamePadClose();
        // Set after the base's close, so the current tab ends on its plain "ON" look whatever the
        // base did to it.
        SetToggle(item, TOGGLE_ON);
    }
}

void MenuScreen::SwitchTo(const std::string& aScene)
{
    StartCoroutine(LoadLevelByName(aScene, true));
}

void MenuScreen::FitForTV(const std::vector<std::string>& aGroup, const std::vector<std::string>& aInside)
{
    TqPlugin::TqDeviceDatabase* devices = TqPlugin::TqDeviceDatabase::Instance();
    // Without a device database, or on a device without overscan, nothing is moved. Past this
    // point a missing camera or an empty group skips only the group step; the title and bottom bar
    // are fitted either way.
    if (devices == nullptr || !devices->CurrentDefinition().HasOverscan())
    {
        return;
    }
    const engine::Camera* camera = UIOverscan::CameraNamed(UI_CAMERA);
    if (camera != nullptr && !aGroup.empty())
    {
        using Tq_GameplayFramework::Support::eOverscanAxis;
        UIOverscan::MoveGroupInside(*camera, Layout(), aGroup, aInside, eOverscanAxis::XY);
    }
    AdaptTitleForTV();
    AdaptBottomBarForTV();
}

void MenuScreen::Sound(UISound aSound)
{
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        // The enum's numeric value is passed as the sound's id, so the values of UISound have to
        // match the ids the controller knows.
        sounds->PlaySoundById(static_cast<int>(aSound));
    }
}
