#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "input/eControllerType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Scene;
}

namespace Tq_SnowboardGame::LegacyInput
{

class TqControllerBase;

// The persistent input singleton: owns the device controllers (one, chosen for the
// device at start), polls them every frame, answers abstract actions and axes over all
// of them, tells screens when a device or the touch screen is used, and keeps the game
// or UI input mode from the loaded scene's name.
class TqInput_Old : public engine::Component
{
    ENGINE_CLASS(TqInput_Old)

public:
    // Abstract actions: 0-3 digital left, up, right, down; 4 jump (and confirm); 5 rear
    // grab; 6 grind; 7 front grab (and cancel); 8 start; 9 second confirm; the rest unmapped.
    enum class eKey : std::int32_t
    {
        Action0 = 0,
        Action1,
        Action2,
        Action3,
        Action4,
        Action5,
        Action6,
        Action7,
        Action8,
        Action9,
        Action10,
        Action11,
        Action12,
        Action13,
        Action14,
        Action15,
        Action16,
        Qty,
    };
    // Axis0 is horizontal (right positive), Axis1 vertical (up positive); the rest are
    // device-specific.
    enum class eAxis : std::int32_t
    {
        Axis0 = 0,
        Axis1,
        Axis2,
        Axis3,
        Axis4,
        Axis5,
        Axis6,
        Axis7,
        Axis8,
        Axis9,
        Qty,
    };
    enum class eInputMode : std::int32_t
    {
        Touchscreen = 0,
        Devices = 1,
        Qty = 2,
    };
    enum class eGameInputMode : std::int32_t
    {
        UI = 0,
        Game = 1,
        Qty = 2,
    };
    enum class eInputNavigation : std::int32_t
    {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        Qty = 4,
    };

    using BasicEvent = engine::Event<>;
    using BoolEvent = engine::Event<bool>;
    using InputEvent = engine::Event<eTouchType>;
    using ControllerEvent = engine::Event<eInputEvent&>;
    using NavEvent = engine::Event<eInputNavigation, eInputEvent&>;

    static constexpr std::string_view JOYSTICK_REFERENCE_NAME = "joystick ";
    static constexpr std::string_view SLOT_REFERENCE_NAME = " by ";
    // Touchscreen mode needs the on-screen touch controls; Devices mode does not.
    static constexpr std::array<bool, 2> arInputModeHasUI = {true, false};

    ~TqInput_Old() override;

    // Made on first use while the application plays; null after quitting.
    static TqInput_Old* Instance();
    // The instance as it is: never made here, null when there is none.
    static TqInput_Old* Existing() { return INSTANCE.Get(); }
    static void CreateInstance();
    // The instance exists, some controller had activity and some controller is available.
    static bool AnyActiveController();
    // The current controller has that type and is available.
    static bool IsActive(eControllerType aType);
    static bool HasAnyTouch();
    static bool IsTouchBlocked() { return false; }
    // The device model that picks the slide-out pad controller.
    static bool IsSlideOutPadModel(std::string_view aModel);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void Update() override;

    TqControllerBase* CurrentController() const { return m_curController; }
    eInputMode InputMode() const { return m_nInputMode; }
    eGameInputMode GameInputMode() const { return m_nGameInputMode; }
    void SetGameInputMode(eGameInputMode aMode);
    int InputSlot() const { return m_nInputSlot; }
    void SetInputSlot(int aSlot) { m_nInputSlot = aSlot; }

    TqControllerBase* GetController(eControllerType aType) const;
    TqControllerBase* GetController(std::string_view aName) const;
    void SetController(eControllerType aType);
    void SetController(std::string_view aName);
    // The first available controller of another type becomes current; else nothing changes.
    void SetAnotherController(eControllerType aType);
    // Controllers in list order; the device choice adds one, tools and tests may add more.
    const std::vector<std::unique_ptr<TqControllerBase>>& Controllers() const { return m_arControllers; }
    void AddController(std::unique_ptr<TqControllerBase> aController);

    // Each walks the available controllers in list order.
    bool GetKey(eKey aKey) const;
    bool GetKeyUp(eKey aKey) const;
    // The first non-zero value (NaN does not count), else 0.
    float GetAxis(eAxis aAxis) const;
    bool AnyKey() const;
    bool AnyKeyOnly() const;
    bool AnyControllerHadActivity() const;
    bool IsInputAvailable() const;
    void ResetEverHadActivity();
    bool IsTouchDependant() const;

    bool IsSlotActive(int aSlot) const { return aSlot == m_nInputSlot || m_nInputSlot == 0; }
    bool IsSlotAssigned(int aSlot) const;
    // None when the input slot is 0 (all devices) or no controller has that slot.
    TqControllerBase* GetActiveSlotController() const;
    int GetFirstAssignedInputSlot() const;
    std::string GetInputSlotEngineName() const;
    // The number after "joystick " in an engine joystick name, or 0 (with a log line).
    static int GetJoystickEngineNameSlot(std::string_view aName);
    // The text after the first " by ".
    static std::string GetJoystickEngineName(std::string_view aName);

    // The rear touch pad as two square sticks of the pad's height, one at each edge.
    static engine::Vector2 GetStick(float aZeroX, float aZeroY);
    static engine::Vector2 LeftStick();
    static engine::Vector2 RightStick();

    // Instance events: listeners may be tied to an owner object and removed by token.
    engine::EventToken BindUpdateEvent(std::function<void()> aListener, const engine::Object* aOwner = nullptr);
    void UnbindUpdateEvent(engine::EventToken aToken) { m_onUpdate.Remove(aToken); }
    engine::EventToken BindListenToActivity(std::function<void(bool)> aListener,
                                            const engine::Object* aOwner = nullptr);
    void UnbindListenToActivity(engine::EventToken aToken) { m_onActivity.Remove(aToken); }
    engine::EventToken BindListenToTouch(std::function<void(eTouchType)> aListener,
                                         const engine::Object* aOwner = nullptr);
    void UnbindListenToTouch(engine::EventToken aToken) { m_onTouch.Remove(aToken); }

    // Forwarders to the static menu events of TqControllerBase.
    using MenuListener = std::function<void(eInputEvent&)>;
    using NavListener = std::function<void(eInputNavigation, eInputEvent&)>;
    static engine::EventToken BindOkEvent(MenuListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindOkEvent(engine::EventToken aToken);
    static engine::EventToken BindCancelEvent(MenuListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindCancelEvent(engine::EventToken aToken);
    static engine::EventToken BindStartEvent(MenuListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindStartEvent(engine::EventToken aToken);
    static engine::EventToken BindSelectEvent(MenuListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindSelectEvent(engine::EventToken aToken);
    static engine::EventToken BindNavigateEvent(NavListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindNavigateEvent(engine::EventToken aToken);
    static engine::EventToken BindActiveEvent(MenuListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindActiveEvent(engine::EventToken aToken);
    static engine::EventToken BindInactiveEvent(MenuListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindInactiveEvent(engine::EventToken aToken);
    static engine::EventToken BindDeviceMenuEvent(MenuListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindDeviceMenuEvent(engine::EventToken aToken);
    static engine::EventToken BindDeviceBackEvent(MenuListener aListener, const engine::Object* aOwner = nullptr);
    static void UnbindDeviceBackEvent(engine::EventToken aToken);
    static engine::EventToken BindFocusEvent(std::function<void(bool)> aListener,
                                             const engine::Object* aOwner = nullptr);
    static void UnbindFocusEvent(engine::EventToken aToken);

private:
    void ChooseDeviceController();
    void OnSceneLoaded(engine::Scene& aScene);
    void DetectActivity();
    void ReportTouch();
    void SwitchSlot();
    bool AnyControllerAvailable() const;

    static inline engine::Ref<TqInput_Old> INSTANCE;
    static inline bool m_appIsQuitting = false;

    BasicEvent m_onUpdate;
    BoolEvent m_onActivity;
    InputEvent m_onTouch;
    TqControllerBase* m_curController = nullptr;
    std::vector<std::unique_ptr<TqControllerBase>> m_arControllers;
    eInputMode m_nInputMode = eInputMode::Touchscreen;
    eGameInputMode m_nGameInputMode = eGameInputMode::UI;
    int m_nInputSlot = 0;
    bool m_devicesChosen = false;
    engine::EventToken m_sceneLoadedToken{};
};

ENGINE_ENUM(TqInput_Old::eKey, "Tq_SnowboardGame.LegacyInput.TqInput_Old.eKey", Action0, Action1, Action2, Action3,
            Action4, Action5, Action6, Action7, Action8, Action9, Action10, Action11, Action12, Action13, Action14,
            Action15, Action16, Qty)
ENGINE_ENUM(TqInput_Old::eAxis, "Tq_SnowboardGame.LegacyInput.TqInput_Old.eAxis", Axis0, Axis1, Axis2, Axis3, Axis4,
            Axis5, Axis6, Axis7, Axis8, Axis9, Qty)
ENGINE_ENUM(TqInput_Old::eInputMode, "Tq_SnowboardGame.LegacyInput.TqInput_Old.eInputMode", Touchscreen, Devices, Qty)
ENGINE_ENUM(TqInput_Old::eGameInputMode, "Tq_SnowboardGame.LegacyInput.TqInput_Old.eGameInputMode", UI, Game, Qty)
ENGINE_ENUM(TqInput_Old::eInputNavigation, "Tq_SnowboardGame.LegacyInput.TqInput_Old.eInputNavigation", Up, Down, Left,
            Right, Qty)

} // namespace Tq_SnowboardGame::LegacyInput
