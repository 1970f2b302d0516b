#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tq_SnowboardGame::LegacyInput
{

class TqControllerBase;

// The persistent input singleton: reads the attached device controllers through
// abstract actions and axes. Created on demand while the application plays; its object
// survives scene loads, and a second one destroys its own object.
class TqInput_Old : public engine::Component
{
    ENGINE_CLASS(TqInput_Old)

public:
    // Abstract actions: 0-3 digital left, up, right, down; 4 jump; 5 rear grab; 6 grind;
    // 7 front grab; 8 start; 9 second confirm; the rest unmapped.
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

    ~TqInput_Old() override;

    static TqInput_Old* Instance();
    static void CreateInstance();
    // The instance exists, some controller had activity and some controller is available.
    static bool AnyActiveController();

    void Awake() override;

    // Each walks the available controllers in list order.
    bool GetKey(eKey aKey) const;
    bool GetKeyUp(eKey aKey) const;
    // The first non-zero value (NaN does not count), else 0.
    float GetAxis(eAxis aAxis) const;
    // None when the input slot is 0 (all devices) or no controller has that slot.
    TqControllerBase* GetActiveSlotController() const;
    bool AnyControllerHadActivity() const;

    int InputSlot() const { return m_nInputSlot; }
    void SetInputSlot(int aSlot) { m_nInputSlot = aSlot; }
    // The device set-up hands over the controllers it chose, in order.
    void AddController(std::unique_ptr<TqControllerBase> aController);

private:
    bool AnyControllerAvailable() const;

    static inline engine::Ref<TqInput_Old> INSTANCE;
    std::vector<std::unique_ptr<TqControllerBase>> m_arControllers;
    int m_nInputSlot = 0;
};

ENGINE_ENUM(TqInput_Old::eKey, "Tq_SnowboardGame.LegacyInput.TqInput_Old.eKey", Action0, Action1, Action2, Action3,
            Action4, Action5, Action6, Action7, Action8, Action9, Action10, Action11, Action12, Action13, Action14,
            Action15, Action16, Qty)
ENGINE_ENUM(TqInput_Old::eAxis, "Tq_SnowboardGame.LegacyInput.TqInput_Old.eAxis", Axis0, Axis1, Axis2, Axis3, Axis4,
            Axis5, Axis6, Axis7, Axis8, Axis9, Qty)

} // namespace Tq_SnowboardGame::LegacyInput
