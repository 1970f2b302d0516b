#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitControl.h"

#include <optional>
#include <vector>

namespace engine
{

class KitCamera;

// The sprite kit's input hub. Each frame it turns touches (and the left mouse button,
// and mouse hover) into pointer events for the frontmost control under each pointer:
// the control with the highest depth whose touch area holds the point, the later one on
// a tie, found by the kit's hit index (KitHitIndex). It holds the input lock (a flag: locking twice and unlocking once
// unlocks) and answers whether the UI takes the input away from the game.
class KitManager : public Component
{
    ENGINE_CLASS(KitManager)

public:
    // The manager of the running engine; made on first use on a persistent object.
    static KitManager& Instance();
    static bool Exists();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    int ExecutionOrder() const override { return UPDATE_ORDER; }

    // Frontmost control under a screen point, or null.
    IKitControl* RaycastControls(Vector2 aScreenPoint) const;
    // The UI camera: the one set, else the first in the scenes.
    KitCamera* UICamera() const;

    // With multi-touch off only the first finger down drives the controls until it lifts.
    // Process-wide, like the toolkit's other settings.
    static bool MultiTouchEnabled() { return s_multiTouchEnabled; }
    static void SetMultiTouchEnabled(bool aEnabled) { s_multiTouchEnabled = aEnabled; }

    void LockInput();
    void UnlockInput();
    bool IsInputLocked() const { return m_locked; }
    // True while locked or while a pointer is on a control.
    bool BlocksInput() const;

    Ref<KitCamera> uiCamera;

private:
    static constexpr int UPDATE_ORDER = -900;
    static constexpr int MOUSE_FINGER = -1;

    struct Pointer
    {
        int fingerId = 0;
        Vector2 origin;
        Vector2 position;
        Ref<Component> target;
        bool over = false;
        bool seen = false;
    };

    void Track(int aFingerId, Vector2 aPosition, bool aBegan, bool aEnded);
    void Begin(int aFingerId, Vector2 aPosition);
    void Move(Pointer& aPointer, Vector2 aPosition);
    void End(Pointer& aPointer, Vector2 aPosition);
    void Send(const Ref<Component>& aTarget, KitPointerKind aKind, const Pointer& aPointer);
    void Hover(Vector2 aPosition);
    void DropPointers();
    bool Contains(const Ref<Component>& aTarget, Vector2 aScreenPoint) const;
    Vector2 ToWorld(Vector2 aScreenPoint) const;

    std::vector<Pointer> m_pointers;
    Ref<Component> m_hovered;
    // Unset until the first frame has seen the mouse.
    std::optional<Vector2> m_lastMouse;
    bool m_locked = false;

    static inline Ref<KitManager> s_instance;
    static inline bool s_multiTouchEnabled = true;
};

} // namespace engine
