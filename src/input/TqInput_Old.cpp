/*
 * Keeps one input object alive across scenes and routes device input through it. Instance creates
 * the object, Awake registers it, and the first OnEnable picks a controller for the device. Each
 * Update then polls the controllers, looks for new activity, reports touches and adjusts the input
 * slot, in that order. The controllers are owned by m_arControllers, and m_curController only
 * points into that list. Each controller's activity flag links two of the steps: detection sets it
 * and a reported touch clears it.
 */
#include "input/TqInput_Old.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidJava.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "input/TqControllerAmazon.h"
#include "input/TqControllerBase.h"
#include "input/TqControllerHIDJoystick.h"
#include "input/TqControllerXperia.h"
#include "platform/TqEtcetera.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{

// Looked up as substrings of the lower-cased scene name, so new entries must be lower case.
constexpr std::array<std::string_view, 5> GAME_SCENE_WORDS = {"halfpipe", "level", "bigair", "boardercross",
                                                              "tutorial"};

std::string Lower(std::string_view aText)
{
    std::string lower(aText);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF, which a plain char above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char aChar) { return static_cast<char>(std::tolower(aChar)); });
    return lower;
}

} // namespace

ENGINE_REGISTER_CLASS(TqInput_Old);

const engine::ClassInfo& TqInput_Old::StaticClass()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqInput_Old, engine::Component>("Tq_SnowboardGame.LegacyInput.TqInput_Old")
            .NonSerialized("m_nInputSlot", &TqInput_Old::m_nInputSlot, engine::Visibility::Private)
            .Build();
    return info;
}

// Defined here because the header only forward-declares TqControllerBase, and deleting the
// unique_ptr elements needs the complete type.
TqInput_Old::~TqInput_Old() = default;

TqInput_Old* TqInput_Old::Instance()
{
    // Outside play (a layout edited in a tool) the singleton must not live on.
    if (TqInput_Old* instance = INSTANCE.Get(); instance != nullptr && !engine::Application::IsPlaying())
    {
        engine::DestroyImmediate(&instance->GetSceneObject());
    }
    if (INSTANCE.Get() == nullptr)
    {
        CreateInstance();
    }
    // Null is expected while quitting, so the warning is limited to the other cases, such as a
    // call outside play.
    if (INSTANCE.Get() == nullptr && !m_appIsQuitting && !engine::Application::IsQuitting())
    {
        engine::Log::Warning("INSTANCE NULL - Forgot to init TqCore?");
    }
    return INSTANCE.Get();
}

// Does nothing when an instance exists, outside play or while quitting, so repeated calls are
// harmless.
void TqInput_Old::CreateInstance()
{
    if (INSTANCE.Get() != nullptr || !engine::Application::IsPlaying() || engine::Application::IsQuitting())
    {
        return;
    }
    // INSTANCE is null here, so any object found was never registered or is no longer referenced;
    // it is removed before a new one is made.
    for (TqInput_Old* stale : engine::FindObjectsOfType<TqInput_Old>())
    {
        engine::Destroy(&stale->GetSceneObject());
    }
    m_appIsQuitting = false;
    // INSTANCE is not assigned here; the new component registers itself in Awake.
    engine::SceneObject::Create("Tq_Input_Old")->AddComponent<TqInput_Old>();
}

// Reads INSTANCE directly, so asking never creates the object. The activity and the availability
// may come from two different controllers.
bool TqInput_Old::AnyActiveController()
{
    const TqInput_Old* input = INSTANCE.Get();
    return input != nullptr && input->AnyControllerHadActivity() && input->AnyControllerAvailable();
}

bool TqInput_Old::IsActive(eControllerType aType)
{
    const TqInput_Old* input = INSTANCE.Get();
    const TqControllerBase* current = input ? input->m_curController : nullptr;
    return current && current->Type() == aType && current->IsAvailable();
}

bool TqInput_Old::HasAnyTouch()
{
    return engine::Input::TouchCount() > 0;
}

// The match is case-sensitive. "Sony Ericsson R800i" passes because both parts are present,
// "R800i" alone does not, and "Z1i" is enough without a maker's name.
bool TqInput_Old::IsSlideOutPadModel(std::string_view aModel)
{
    const bool r800 =
        aModel.find("Sony Ericsson") != std::string_view::npos && aModel.find("R800") != std::string_view::npos;
    return r800 || aModel.find("Z1i") != std::string_view::npos;
}

void TqInput_Old::Awake()
{
    // The first instance wins; a later one removes its whole scene object and leaves INSTANCE
    // alone.
    if (INSTANCE.Get() != nullptr && INSTANCE.Get() != this)
    {
        engine::Destroy(&GetSceneObject());
        return;
    }
    INSTANCE = this;
}

void TqInput_Old::OnEnable()
{
    // A duplicate turned away in Awake must not subscribe to scene loads or create controllers.
    if (INSTANCE.Get() != this)
    {
        return;
    }
    engine::DontDestroyOnLoad(&GetSceneObject());
    // A token value of 0 means not subscribed. OnDisable resets it, so turning the component off
    // and on leaves exactly one subscription.
    if (m_sceneLoadedToken.value == 0)
    {
        m_sceneLoadedToken =
            engine::SceneManager::SceneLoaded().Add([this](engine::Scene& aScene) { OnSceneLoaded(aScene); }, this);
    }
    // Unlike the subscription, this happens once per instance; otherwise each re-enable would add
    // another controller.
    if (!m_devicesChosen)
    {
        m_devicesChosen = true;
        ChooseDeviceController();
    }
}

void TqInput_Old::OnDisable()
{
    if (m_sceneLoadedToken.value != 0)
    {
        engine::SceneManager::SceneLoaded().Remove(m_sceneLoadedToken);
        m_sceneLoadedToken = {};
    }
}

void TqInput_Old::OnApplicationQuit()
{
    m_appIsQuitting = true;
}

// The first match decides: Fire TV, then a slide-out pad model, then the general joystick
// controller. The chosen one is only added to the list, so m_curController stays null until
// activity is detected or SetController is called.
void TqInput_Old::ChooseDeviceController()
{
    if (TqEtcetera::IsAmazonFireTV())
    {
        AddController(std::make_unique<TqControllerAmazon>());
        return;
    }
    if (IsSlideOutPadModel(engine::DeviceInfo::Model()))
    {
        try
        {
            // The constructor may throw. It runs before AddController, so a failure leaves the
            // list unchanged and control falls through to the joystick controller.
            AddController(std::make_unique<TqControllerXperia>());
            return;
        }
        catch (const engine::AndroidJavaException& error)
        {
            // Without the bridge the slide-out pad cannot be seen; any pad still works.
            engine::Log::Error(std::string("Slide-out pad unavailable (") + error.what() +
                               "); the game pad controller is used instead");
        }
    }
    AddController(std::make_unique<TqControllerHIDJoystick>());
}

void TqInput_Old::Update()
{
    if (m_onUpdate.HasListeners())
    {
        m_onUpdate.Raise();
    }
    // An index is used because a controller's Update raises events, and a listener that calls
    // AddController may reallocate the vector, which would invalidate iterators. A controller
    // added this way is updated in the same pass.
    for (std::size_t i = 0; i < m_arControllers.size(); ++i)
    {
        m_arControllers[i]->Update();
    }
    // Runs after the controllers have polled, so it sees this frame's state, and before
    // ReportTouch, so a reported touch in the same frame has the last word on the activity flags.
    DetectActivity();
    if (HasAnyTouch())
    {
        m_nInputMode = eInputMode::Touchscreen;
    }
    ReportTouch();
    SwitchSlot();
}

// Announces a controller once, when its flag is still clear, and stays quiet until
// ResetEverHadActivity clears it. Without listeners nothing is detected here: no flag is set and
// the current controller does not change.
void TqInput_Old::DetectActivity()
{
    if (!m_onActivity.HasListeners())
    {
        return;
    }
    for (const auto& controller : m_arControllers)
    {
        if (controller->HasActivity() && !controller->HadActivity())
        {
            m_onActivity.Raise(controller->HadActivity());
            controller->SetActivityState(true);
            // Set after the listeners ran, so CurrentController still gives the previous one
            // inside the event. If two controllers wake in one frame, the later in the list ends
            // up current.
            m_curController = controller.get();
        }
    }
}

// A mouse press is reported on the frame it happens and takes precedence over touches; a touch is
// reported every frame while a finger is down.
void TqInput_Old::ReportTouch()
{
    if (!m_onTouch.HasListeners())
    {
        return;
    }
    if (engine::Input::GetMouseButtonDown(0))
    {
        m_onTouch.Raise(eTouchType::Mouse);
    }
    else if (HasAnyTouch())
    {
        m_onTouch.Raise(eTouchType::Touch);
    }
    else
    {
        return;
    }
    // Reached only after a touch or click was reported. Clearing the flags lets DetectActivity
    // announce a controller again when the player returns to it.
    ResetEverHadActivity();
}

// Moves the input slot to the first controller in the list that sits on another slot and has key
// activity. With controllers on slots 1 and 2 and slot 1 selected, a key on the second one selects
// slot 2.
void TqInput_Old::SwitchSlot()
{
    if (m_arControllers.size() < 2)
    {
        return;
    }
    for (const auto& controller : m_arControllers)
    {
        if (controller->JoystickSlot() != m_nInputSlot && controller->HasKeyActivity())
        {
            engine::Log::Info("New input slot:" + std::to_string(controller->JoystickSlot()));
            m_nInputSlot = controller->JoystickSlot();
            return;
        }
    }
}

// A scene named "Level_03" becomes "level_03", contains "level" and selects Game; "MainMenu"
// contains none of the words and selects UI.
void TqInput_Old::OnSceneLoaded(engine::Scene& aScene)
{
    const std::string name = Lower(aScene.GetName());
    engine::Log::Info(name);
    const bool game = std::any_of(GAME_SCENE_WORDS.begin(), GAME_SCENE_WORDS.end(),
                                  [&name](std::string_view aWord) { return name.find(aWord) != std::string::npos; });
    SetGameInputMode(game ? eGameInputMode::Game : eGameInputMode::UI);
}

void TqInput_Old::SetGameInputMode(eGameInputMode aMode)
{
    // Loading another scene of the same kind ends here, so controllers hear only of real changes.
    if (aMode == m_nGameInputMode)
    {
        return;
    }
    engine::Log::Info("GameInputMode:" + engine::EnumName(aMode));
    const eGameInputMode from = m_nGameInputMode;
    // Stored before the controllers are told, so one that reads GameInputMode in its handler sees
    // the new mode; the old one is passed as the first argument.
    m_nGameInputMode = aMode;
    for (const auto& controller : m_arControllers)
    {
        controller->OnGameInputModeChanged(from, aMode);
    }
}

// Goes through the enumerator's name, so a controller can be found by type only if its Name() is
// spelled exactly like its eControllerType entry, as with "Xperia".
TqControllerBase* TqInput_Old::GetController(eControllerType aType) const
{
    return GetController(engine::EnumName(aType));
}

// Exact, case-sensitive comparison; the first match wins. The list keeps ownership, so callers
// must not delete the result.
TqControllerBase* TqInput_Old::GetController(std::string_view aName) const
{
    for (const auto& controller : m_arControllers)
    {
        if (controller->Name() == aName)
        {
            return controller.get();
        }
    }
    return nullptr;
}

void TqInput_Old::SetController(eControllerType aType)
{
    SetController(engine::EnumName(aType));
}

// An unknown name logs an error and leaves the current controller as it was.
void TqInput_Old::SetController(std::string_view aName)
{
    if (TqControllerBase* controller = GetController(aName))
    {
        m_curController = controller;
        return;
    }
    engine::Log::Error("Controller [" + std::string(aName) + "] not found!");
}

// The slide-out pad calls this when it closes. With no other controller available the closed one
// stays current, and IsActive then answers false because it also checks IsAvailable.
void TqInput_Old::SetAnotherController(eControllerType aType)
{
    for (const auto& controller : m_arControllers)
    {
        if (controller->Type() != aType && controller->IsAvailable())
        {
            m_curController = controller.get();
            return;
        }
    }
}

void TqInput_Old::AddController(std::unique_ptr<TqControllerBase> aController)
{
    // Null is dropped here, which lets every loop over the list call through the pointers without
    // a check. Entries are never removed, so m_curController stays valid as long as this object
    // lives.
    if (aController)
    {
        m_arControllers.push_back(std::move(aController));
    }
}

bool TqInput_Old::GetKey(eKey aKey) const
{
    return std::any_of(m_arControllers.begin(), m_arControllers.end(), [aKey](const auto& aController) {
        // Availability is tested first because a controller may report keys while it is closed, as
        // the slide-out pad does.
        return aController->IsAvailable() && aController->GetKey(aKey);
    });
}

bool TqInput_Old::GetKeyUp(eKey aKey) const
{
    return std::any_of(m_arControllers.begin(), m_arControllers.end(), [aKey](const auto& aController) {
        return aController->IsAvailable() && aController->GetKeyUp(aKey);
    });
}

float TqInput_Old::GetAxis(eAxis aAxis) const
{
    for (const auto& controller : m_arControllers)
    {
        if (!controller->IsAvailable())
        {
            continue;
        }
        const float value = controller->GetAxis(aAxis);
        // NaN needs its own test because it compares unequal to 0. With values 0, NaN and -0.4
        // from three controllers the result is -0.4. There is no dead zone, so even 0.01 from an
        // earlier controller hides a later one.
        if (value != 0.0f && !std::isnan(value))
        {
            return value;
        }
    }
    return 0.0f;
}

bool TqInput_Old::AnyKey() const
{
    return std::any_of(m_arControllers.begin(), m_arControllers.end(), [](const auto& aController) {
        return aController->IsAvailable() && aController->HasActivity();
    });
}

// Differs from AnyKey in asking HasKeyActivity, so what counts as activity is left to each
// controller.
bool TqInput_Old::AnyKeyOnly() const
{
    return std::any_of(m_arControllers.begin(), m_arControllers.end(), [](const auto& aController) {
        return aController->IsAvailable() && aController->HasKeyActivity();
    });
}

bool TqInput_Old::AnyControllerHadActivity() const
{
    return std::any_of(m_arControllers.begin(), m_arControllers.end(),
                       [](const auto& aController) { return aController->HadActivity(); });
}

// The same two conditions as AnyActiveController, for callers that already hold the instance.
bool TqInput_Old::IsInputAvailable() const
{
    return AnyControllerHadActivity() && AnyControllerAvailable();
}

void TqInput_Old::ResetEverHadActivity()
{
    for (const auto& controller : m_arControllers)
    {
        controller->SetActivityState(false);
    }
}

bool TqInput_Old::IsTouchDependant() const
{
    // The mode's number is the index into a table of two entries, so Qty must never be stored as a
    // mode.
    return arInputModeHasUI[static_cast<std::size_t>(m_nInputMode)];
}

bool TqInput_Old::IsSlotAssigned(int aSlot) const
{
    return std::any_of(m_arControllers.begin(), m_arControllers.end(),
                       [aSlot](const auto& aController) { return aController->JoystickSlot() == aSlot; });
}

TqControllerBase* TqInput_Old::GetActiveSlotController() const
{
    // Slot 0 stands for all devices, so no single controller can be named, even if one reports
    // slot 0 itself.
    if (m_nInputSlot == 0)
    {
        return nullptr;
    }
    for (const auto& controller : m_arControllers)
    {
        if (controller->JoystickSlot() == m_nInputSlot)
        {
            return controller.get();
        }
    }
    return nullptr;
}

// A slot of 0 counts as unassigned: controllers on slots 0, 3 and 1 give 3, the first in list
// order and not the lowest.
int TqInput_Old::GetFirstAssignedInputSlot() const
{
    for (const auto& controller : m_arControllers)
    {
        if (controller->JoystickSlot() != 0)
        {
            return controller->JoystickSlot();
        }
    }
    return 0;
}

// Slot 0 gets no special treatment here: the first controller reporting slot 0 supplies the name.
// Without a match the result is empty.
std::string TqInput_Old::GetInputSlotEngineName() const
{
    for (const auto& controller : m_arControllers)
    {
        if (controller->JoystickSlot() == m_nInputSlot)
        {
            return controller->JoystickEngineName();
        }
    }
    return {};
}

// For "joystick 2 button 0" the prefix is found at 0, the number starts at 9 and the next blank is
// at 10, so "2" is parsed and 2 returned. "joystick 12" has no blank after the number and gives 0.
int TqInput_Old::GetJoystickEngineNameSlot(std::string_view aName)
{
    engine::Log::Info("GetJoystickEngineNameSlot: " + std::string(aName));
    const std::size_t start = aName.find(JOYSTICK_REFERENCE_NAME);
    // A name without "joystick " or without a blank after the number fails like a bad number.
    const std::size_t from = start == std::string_view::npos ? start : start + JOYSTICK_REFERENCE_NAME.size();
    const std::size_t blank = from == std::string_view::npos ? from : aName.find(' ', from + 1);
    int slot = 0;
    if (blank != std::string_view::npos)
    {
        const std::string_view digits = aName.substr(from, blank - from);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
        // The whole piece must be a number: "2x" stops before its end and is refused, and a value
        // too large for int sets the error code.
        if (error == std::errc() && end == digits.data() + digits.size())
        {
            return slot;
        }
    }
    engine::Log::Error("GetJoystickEngineNameSlot: no joystick number in \"" + std::string(aName) + "\"");
    return 0;
}

// "joystick 1 by ABC" gives "ABC"; without the separator the result is empty.
std::string TqInput_Old::GetJoystickEngineName(std::string_view aName)
{
    const std::size_t by = aName.find(SLOT_REFERENCE_NAME);
    return by == std::string_view::npos ? std::string() : std::string(aName.substr(by + SLOT_REFERENCE_NAME.size()));
}

// Treats a square of the pad's height, starting at aZeroX, as a stick and scales the touch to
// -1..1 with the centre at 0. With height 400 and zero offsets, a touch at (300, 100) gives x =
// 600/400 - 1 = 0.5 and y = -(200/400 - 1) = 0.5.
engine::Vector2 TqInput_Old::GetStick(float aZeroX, float aZeroY)
{
    if (!engine::Input::RearTouchPadEnabled())
    {
        return {};
    }
    const float height = engine::Input::RearTouchPadSize().y;
    // The height is the divisor below, so a pad that reports no size must read as a centred stick.
    if (height <= 0.0f)
    {
        return {};
    }
    for (int i = 0; i < engine::Input::RearTouchCount(); ++i)
    {
        const engine::Vector2 p = engine::Input::GetRearTouch(i).position;
        // Touches outside this square are skipped, so a finger on the other stick does not move
        // this one; the first touch inside decides.
        if (p.x < aZeroX || p.x > aZeroX + height)
        {
            continue;
        }
        return {2.0f * (p.x - aZeroX) / height - 1.0f, -(2.0f * (p.y - aZeroY) / height - 1.0f)};
    }
    return {};
}

engine::Vector2 TqInput_Old::LeftStick()
{
    return GetStick(0.0f, 0.0f);
}

// The square ends at the right edge: a pad 1000 wide and 400 high starts it at 600. If the width
// is less than twice the height, the two squares overlap and one touch can move both sticks.
engine::Vector2 TqInput_Old::RightStick()
{
    const engine::Vector2 pad = engine::Input::RearTouchPadSize();
    return GetStick(pad.x - pad.y, 0.0f);
}

engine::EventToken TqInput_Old::BindUpdateEvent(std::function<void()> aListener, const engine::Object* aOwner)
{
    return m_onUpdate.Add(std::move(aListener), aOwner);
}

engine::EventToken TqInput_Old::BindListenToActivity(std::function<void(bool)> aListener, const engine::Object* aOwner)
{
    return m_onActivity.Add(std::move(aListener), aOwner);
}

engine::EventToken TqInput_Old::BindListenToTouch(std::function<void(eTouchType)> aListener,
                                                  const engine::Object* aOwner)
{
    return m_onTouch.Add(std::move(aListener), aOwner);
}

// Defines a static Bind and Unbind pair for one menu event: NAME is pasted into the method names,
// so Ok yields BindOkEvent and UnbindOkEvent. The events are static members of TqControllerBase,
// so listeners can be bound before the input object exists. A new line here also needs matching
// declarations in the header.
#define TQ_INPUT_MENU_FORWARDERS(NAME, EVENT, LISTENER)                                                                \
    engine::EventToken TqInput_Old::Bind##NAME##Event(LISTENER aListener, const engine::Object* aOwner)                \
    {                                                                                                                  \
        return TqControllerBase::EVENT.Add(std::move(aListener), aOwner);                                              \
    }                                                                                                                  \
    void TqInput_Old::Unbind##NAME##Event(engine::EventToken aToken)                                                   \
    {                                                                                                                  \
        TqControllerBase::EVENT.Remove(aToken);                                                                        \
    }

TQ_INPUT_MENU_FORWARDERS(Ok, onOk, MenuListener)
TQ_INPUT_MENU_FORWARDERS(Cancel, onCancel, MenuListener)
TQ_INPUT_MENU_FORWARDERS(Start, onStart, MenuListener)
TQ_INPUT_MENU_FORWARDERS(Select, onSelect, MenuListener)
TQ_INPUT_MENU_FORWARDERS(Navigate, onNavigation, NavListener)
TQ_INPUT_MENU_FORWARDERS(Active, onActive, MenuListener)
TQ_INPUT_MENU_FORWARDERS(Inactive, onInactive, MenuListener)
TQ_INPUT_MENU_FORWARDERS(DeviceMenu, onDeviceMenu, MenuListener)
TQ_INPUT_MENU_FORWARDERS(DeviceBack, onDeviceBack, MenuListener)
TQ_INPUT_MENU_FORWARDERS(Focus, onFocusChange, std::function<void(bool)>)

#undef TQ_INPUT_MENU_FORWARDERS

bool TqInput_Old::AnyControllerAvailable() const
{
    // For the slide-out pad, available means open, so a device with only that pad gives false
    // while it is closed.
    return std::any_of(m_arControllers.begin(), m_arControllers.end(),
                       [](const auto& aController) { return aController->IsAvailable(); });
}

} // namespace Tq_SnowboardGame::LegacyInput
