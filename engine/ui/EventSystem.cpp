/*
 * Turns touches and the left mouse button into presses and clicks on UI objects. Down finds the
 * target, remembers and selects it and calls its press handlers; Up clicks its button if the
 * release lands on the same object. One press is tracked at a time, so a new Down replaces the
 * last.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"

namespace engine
{

ENGINE_REGISTER_CLASS(EventSystem);

const ClassInfo& EventSystem::StaticClass()
{
    static const ClassInfo info = ClassBuilder<EventSystem, Component>("Engine.EventSystem").Build();
    return info;
}

EventSystem* EventSystem::Current()
{
    return s_current.Get();
}

void EventSystem::Awake()
{
    // The first instance to awake stays current; later ones leave it in place.
    if (!s_current)
    {
        s_current = this;
    }
}

void EventSystem::OnDestroy()
{
    if (s_current.Get() == this)
    {
        s_current = Ref<EventSystem>();
    }
}

SceneObject* EventSystem::Raycast(Vector2 aScreenPoint) const
{
    SceneObject* found = nullptr;
    for (RectTransform* rect : Engine::Instance().FindObjectsOfType<RectTransform>())
    {
        SceneObject& object = rect->GetSceneObject();
        // Objects that take no presses are passed over, so a plain panel in front does not block a
        // button behind it.
        const bool takesPresses =
            object.GetComponent<UIButton>() != nullptr || object.GetComponent<IPointerDownHandler>() != nullptr;
        if (takesPresses && rect->IsActiveAndEnabled() && rect->GetScreenRect().Contains(aScreenPoint))
        {
            // No early exit: a later match replaces an earlier one, which makes the last in the
            // list win.
            found = &object;
        }
    }
    return found;
}

void EventSystem::Down(Vector2 aScreenPoint)
{
    m_pressPosition = aScreenPoint;
    m_pressed = Raycast(aScreenPoint);
    SceneObject* pressed = m_pressed.Get();
    if (pressed == nullptr)
    {
        return;
    }
    m_selected = pressed;
    PointerEventData event;
    event.position = aScreenPoint;
    event.pressPosition = aScreenPoint;
    // All handlers share one event, so each sees what earlier ones changed in it; setting used
    // does not stop the loop.
    for (IPointerDownHandler* handler : pressed->GetComponents<IPointerDownHandler>())
    {
        handler->OnPointerDown(event);
    }
}

void EventSystem::Up(Vector2 aScreenPoint)
{
    SceneObject* pressed = m_pressed.Get();
    // Cleared before the click runs, so a press yields one click at most.
    m_pressed = Ref<SceneObject>();
    if (pressed == nullptr || Raycast(aScreenPoint) != pressed)
    {
        return;
    }
    if (UIButton* button = pressed->GetComponent<UIButton>())
    {
        button->Click();
    }
}

bool EventSystem::Press(Vector2 aScreenPoint)
{
    if (!IsActiveAndEnabled())
    {
        return false;
    }
    Down(aScreenPoint);
    // Read between the two calls because Up clears m_pressed.
    const bool hit = m_pressed.Get() != nullptr;
    Up(aScreenPoint);
    return hit;
}

void EventSystem::Update()
{
    for (const Touch& touch : Input::Touches())
    {
        if (touch.phase == TouchPhase::Began)
        {
            Down(touch.position);
        }
        else if (touch.phase == TouchPhase::Ended)
        {
            Up(touch.position);
        }
    }
    const Vector3 mouse = Input::MousePosition();
    // Down is checked before up, so a click that starts and ends within one frame still counts.
    if (Input::GetMouseButtonDown(0))
    {
        Down({mouse.x, mouse.y});
    }
    if (Input::GetMouseButtonUp(0))
    {
        Up({mouse.x, mouse.y});
    }
}

} // namespace engine
