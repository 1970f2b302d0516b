/*
 * Turns the touches or mouse state of each frame into press, move, drag and release events for
 * controls. Update feeds every reported finger to Track, which starts, moves or ends a Pointer;
 * Send then builds the event and calls the control's OnInput. A pointer keeps the target it was
 * pressed on until it ends, so sliding onto another control never retargets it. Hover is separate
 * state, used only while no pointer is down.
 */
#include "engine/ui/KitManager.h"

#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitHitIndex.h"

#include <algorithm>

namespace engine
{

ENGINE_REGISTER_CLASS(KitManager);

const ClassInfo& KitManager::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<KitManager, Component>("Engine.KitManager").Field("uiCamera", &KitManager::uiCamera).Build();
    return info;
}

// Tries the cached reference, then a search, and creates a manager only if both fail. The new one
// is cached by its own Awake, not here.
KitManager& KitManager::Instance()
{
    if (KitManager* current = s_instance.Get())
    {
        return *current;
    }
    if (auto* found = Engine::Instance().FindObjectOfType<KitManager>(true))
    {
        s_instance = found;
        return *found;
    }
    SceneObject* holder = SceneObject::Create("KitManager");
    DontDestroyOnLoad(holder);
    return *holder->AddComponent<KitManager>();
}

// Unlike Instance, this never creates a manager.
bool KitManager::Exists()
{
    return s_instance.Get() != nullptr || Engine::Instance().FindObjectOfType<KitManager>(true) != nullptr;
}

void KitManager::Awake()
{
    // The first manager to wake keeps the slot; a second one does not replace it.
    if (!s_instance)
    {
        s_instance = this;
    }
}

void KitManager::OnDestroy()
{
    // A spare manager being destroyed must not clear the reference to the current one.
    if (s_instance.Get() == this)
    {
        s_instance = Ref<KitManager>();
    }
}

KitCamera* KitManager::UICamera() const
{
    if (KitCamera* own = uiCamera.Get())
    {
        return own;
    }
    return Engine::Instance().FindObjectOfType<KitCamera>();
}

Vector2 KitManager::ToWorld(Vector2 aScreenPoint) const
{
    if (const KitCamera* camera = UICamera())
    {
        const Vector3 world = camera->ScreenToWorldPoint(aScreenPoint);
        return {world.x, world.y};
    }
    // With no camera, screen and world coordinates are taken to be the same.
    return aScreenPoint;
}

IKitControl* KitManager::RaycastControls(Vector2 aScreenPoint) const
{
    return KitHitIndex::Frontmost(ToWorld(aScreenPoint));
}

bool KitManager::Contains(const Ref<Component>& aTarget, Vector2 aScreenPoint) const
{
    // A target that is gone yields null here and simply counts as not hit.
    auto* control = dynamic_cast<IKitControl*>(aTarget.Get());
    Rect area;
    int depth = 0;
    return control != nullptr && control->GetHitArea(area, depth) && area.Contains(ToWorld(aScreenPoint));
}

void KitManager::LockInput()
{
    // Set before the pointers are dropped, so a control handling its release already sees the
    // input as locked.
    m_locked = true;
    DropPointers();
}

void KitManager::UnlockInput()
{
    m_locked = false;
}

bool KitManager::BlocksInput() const
{
    if (m_locked || m_hovered)
    {
        return true;
    }
    // A finger that went down on empty space has no target and does not block; one that slid off
    // its control still does until it lifts.
    return std::any_of(m_pointers.begin(), m_pointers.end(),
                       [](const Pointer& aPointer) { return bool(aPointer.target); });
}

void KitManager::Update()
{
    if (m_locked)
    {
        return;
    }
    for (Pointer& pointer : m_pointers)
    {
        // Begin and Move set this again; what is still false after the devices are read has ended
        // or vanished.
        pointer.seen = false;
    }
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches)
    {
        // The front pointer is the finger that holds the single-touch slot. It stays in the list
        // until the end of the frame even when lifted, so another finger can take over only on the
        // next frame.
        if (!s_multiTouchEnabled && !m_pointers.empty() && m_pointers.front().fingerId != touch.fingerId)
        {
            continue;
        }
        Track(touch.fingerId, touch.position, touch.phase == TouchPhase::Began,
              touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled);
    }
    const Vector3 mouse = Input::MousePosition();
    const Vector2 mousePoint{mouse.x, mouse.y};
    // The release frame counts too, or the press would never get its end. Any touch shuts the
    // mouse out.
    if (touches.empty() && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)))
    {
        Track(MOUSE_FINGER, mousePoint, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    }
    // A mouse that never moved hovers nothing: on a TV it only sits in a corner, where a
    // popup's backdrop would take the pad's presses for a pointer over it.
    else if (touches.empty() && m_pointers.empty() && m_lastMouse && !(mousePoint == *m_lastMouse))
    {
        Hover(mousePoint);
    }
    m_lastMouse = mousePoint;
    // A pointer the devices stopped reporting without an end is let go off its target.
    for (Pointer& pointer : m_pointers)
    {
        // Pointers that Track has ended also arrive here unseen, but End cleared their target, so
        // they get no second event.
        if (!pointer.seen)
        {
            End(pointer, {-1.0f, -1.0f});
        }
    }
    std::erase_if(m_pointers, [](const Pointer& aPointer) { return !aPointer.seen; });
}

void KitManager::Track(int aFingerId, Vector2 aPosition, bool aBegan, bool aEnded)
{
    auto found = std::find_if(m_pointers.begin(), m_pointers.end(),
                              [aFingerId](const Pointer& aPointer) { return aPointer.fingerId == aFingerId; });
    // A finger not yet known is started even without a Began phase, as when it was held through a
    // lock. A Began for a known finger first ends the old press.
    if (found == m_pointers.end() || aBegan)
    {
        if (found != m_pointers.end())
        {
            End(*found, aPosition);
            m_pointers.erase(found);
        }
        Begin(aFingerId, aPosition);
        // Begin appends to the vector, which may reallocate, so the iterator is taken afresh.
        found = m_pointers.end() - 1;
    }
    if (aEnded)
    {
        End(*found, aPosition);
        found->seen = false;
        return;
    }
    // A touch that begins and ends within one frame skips this and gets a press followed by its
    // release.
    if (!aBegan)
    {
        Move(*found, aPosition);
    }
}

void KitManager::Begin(int aFingerId, Vector2 aPosition)
{
    Pointer pointer;
    pointer.fingerId = aFingerId;
    pointer.origin = aPosition;
    pointer.position = aPosition;
    pointer.seen = true;
    if (IKitControl* hit = RaycastControls(aPosition))
    {
        pointer.target = dynamic_cast<Component*>(hit);
        // Starting as over keeps the first Move from reporting an entry the press already implies.
        pointer.over = true;
    }
    // Stored even without a target, so the finger keeps its slot and cannot pick up a control it
    // later slides onto.
    m_pointers.push_back(pointer);
    // When the hovered control is the one pressed, no MOVE_OFF is sent; the press follows
    // directly.
    if (m_hovered && m_hovered.Get() != m_pointers.back().target.Get())
    {
        Send(m_hovered, KitPointerKind::MOVE_OFF, m_pointers.back());
    }
    m_hovered = Ref<Component>();
    Send(m_pointers.back().target, KitPointerKind::PRESS, m_pointers.back());
}

void KitManager::Move(Pointer& aPointer, Vector2 aPosition)
{
    aPointer.seen = true;
    const bool moved = !(aPosition == aPointer.position);
    aPointer.position = aPosition;
    if (!aPointer.target || !moved)
    {
        return;
    }
    const bool over = Contains(aPointer.target, aPosition);
    // MOVE and MOVE_OFF mark only crossings of the edge. Coming back in sends MOVE and then DRAG
    // in the same call, and outside the area no DRAG is sent.
    if (over != aPointer.over)
    {
        aPointer.over = over;
        Send(aPointer.target, over ? KitPointerKind::MOVE : KitPointerKind::MOVE_OFF, aPointer);
    }
    if (over)
    {
        Send(aPointer.target, KitPointerKind::DRAG, aPointer);
    }
}

void KitManager::End(Pointer& aPointer, Vector2 aPosition)
{
    aPointer.position = aPosition;
    if (!aPointer.target)
    {
        return;
    }
    // Only the lift position counts: a press that wandered off and came back still ends as a TAP.
    const bool over = Contains(aPointer.target, aPosition);
    Send(aPointer.target, over ? KitPointerKind::TAP : KitPointerKind::RELEASE_OFF, aPointer);
    aPointer.target = Ref<Component>();
}

void KitManager::Hover(Vector2 aPosition)
{
    Ref<Component> hovered;
    if (IKitControl* hit = RaycastControls(aPosition))
    {
        hovered = dynamic_cast<Component*>(hit);
    }
    if (hovered.Get() == m_hovered.Get())
    {
        return;
    }
    // A throwaway pointer that just carries the position to Send; hovering adds nothing to
    // m_pointers.
    Pointer pointer;
    pointer.fingerId = MOUSE_FINGER;
    pointer.origin = aPosition;
    pointer.position = aPosition;
    Send(m_hovered, KitPointerKind::MOVE_OFF, pointer);
    m_hovered = hovered;
    Send(m_hovered, KitPointerKind::MOVE, pointer);
}

void KitManager::DropPointers()
{
    for (Pointer& pointer : m_pointers)
    {
        if (pointer.target)
        {
            // Sent without a hit check, so a press cut short by a lock can never count as a tap.
            Send(pointer.target, KitPointerKind::RELEASE_OFF, pointer);
        }
    }
    m_pointers.clear();
    m_hovered = Ref<Component>();
}

void KitManager::Send(const Ref<Component>& aTarget, KitPointerKind aKind, const Pointer& aPointer)
{
    auto* control = dynamic_cast<IKitControl*>(aTarget.Get());
    if (control == nullptr)
    {
        return;
    }
    KitPointerEvent event;
    event.evt = aKind;
    event.devicePos = aPointer.position;
    event.origPos = aPointer.origin;
    event.worldPos = ToWorld(aPointer.position);
    event.fingerId = aPointer.fingerId;
    event.targetObj = control;
    control->OnInput(event);
}

} // namespace engine
