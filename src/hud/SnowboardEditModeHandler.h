#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <string_view>

namespace engine
{
class KitButton;
class SceneObject;
struct KitPointerEvent;
} // namespace engine

// The touch-layout editor of the HUD: while the run is paused in edit mode the player
// drags the stick and the four action buttons, picks one of three preset layouts or plays
// left-handed with the buttons mirrored. Every change goes to stored settings at once,
// and the HUD places its controls from the same values in every run. It also gives the
// screen areas in which a touch may move the floating stick.
class SnowboardEditModeHandler : public engine::Component
{
    ENGINE_CLASS(SnowboardEditModeHandler)

public:
    // A control: the sprite button that draws it and its centre at a zero offset.
    struct GUI_INFO
    {
        engine::Ref<engine::KitButton> element;
        engine::Vector3 centerPos;
    };

    enum ControlIndex
    {
        GRAB = 0,
        GRIND = 1,
        KICK = 2,
        OLLIE = 3,
        BUTTON_COUNT = 4,
    };

    void OnDestroy() override;

    void InitializeEditMode();
    // Recomputes the blocks for the stored hand; the next drag frame takes the centres again.
    void UpdateEditMode();
    // One frame of dragging in edit mode.
    void UpdateUIForEditMode();
    // Applies and stores a preset button layout (0 to 2).
    void SetLayout(int aIndex);
    void resetToDefaultHandPosition(int aHand);
    // Mirrors the buttons for a hand and applies their stored offsets.
    void setHandPosition(int aHand);
    // Mirrors the stick about half the left-hand offset; twice gives the first place back.
    void SyncStickWithHand(int aHand);

    static int GetHandSettings();
    static void SaveHandSettings(int aValue);
    static void SaveUIData(std::string_view aKey, engine::Vector3 aPos);
    static engine::Vector3 GetUIData(std::string_view aKey);
    // "x|y|z" as stored; fewer than three parts read as the zero vector, a part that is
    // not a finite number as 0.
    static engine::Vector3 ParseUIData(std::string_view aText);
    static std::string FormatUIData(engine::Vector3 aPos);
    // A screen point 10 units in front of the HUD's UI camera, in its world space.
    static engine::Vector3 ScreenToWorld(engine::Vector2 aScreen);

    static inline engine::Ref<SnowboardEditModeHandler> INSTANCE;
    static inline float EDIT_WIDTH_RATIO = 1.0f;
    static inline float EDIT_HEIGHT_RATIO = 1.0f;

    bool uiInitialized = false;
    engine::Rect BottomUIBlock;
    engine::Rect ButtonEditBlock;
    engine::Rect SideUIBlock;
    engine::Vector3 inputPos;
    bool isStickTouched = false;
    bool isTouched = false;
    std::array<bool, BUTTON_COUNT> isButtonTouched{};
    engine::Ref<engine::SceneObject> UI_ELEMENTS_GO;
    GUI_INFO stickBaseGuiInfo;
    GUI_INFO stickGuiInfo;
    std::array<GUI_INFO, BUTTON_COUNT> buttonInfo;

private:
    static const std::array<const std::string*, BUTTON_COUNT>& ButtonKeys();
    engine::SceneObject* Button(int aIndex) const;
    engine::SceneObject* Glow(int aIndex) const;
    static void SetOffset(engine::SceneObject* aObject, engine::Vector3 aOffset);
    static engine::Vector3 OffsetOf(engine::SceneObject* aObject);
    void SetStickOffsets(engine::Vector3 aBase, engine::Vector3 aKnob) const;
    void SetButtonScales(float aX) const;
    void TakeCentres();
    void OnControlInput(engine::KitPointerEvent& aEvent, int aControl);
    void DragTo(int aControl);
    static void SetLeftHandOffset();
};
