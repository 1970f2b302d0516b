#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

class SceneObject;

// A press as the engine UI hands it to the components under it.
struct PointerEventData
{
    Vector2 position;
    Vector2 pressPosition;
    Ref<Component> pressEventCamera;
    bool used = false;
};

// Implemented by engine-UI components that want presses on their object.
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& aEvent) = 0;
};

// The engine UI's input: each frame, while enabled, a touch that begins (or the left
// mouse button going down) goes to the frontmost engine-UI object under it (the last
// in hierarchy order whose RectTransform holds the point): its press handlers, then, on
// release over it, its button. It keeps the current selection.
class EventSystem : public Component
{
    ENGINE_CLASS(EventSystem)

public:
    static EventSystem* Current();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Presses and releases at a screen point at once (what a tap does).
    bool Press(Vector2 aScreenPoint);
    SceneObject* Raycast(Vector2 aScreenPoint) const;
    SceneObject* GetCurrentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(SceneObject* aObject) { m_selected = aObject; }

private:
    void Down(Vector2 aScreenPoint);
    void Up(Vector2 aScreenPoint);

    Ref<SceneObject> m_selected;
    Ref<SceneObject> m_pressed;
    Vector2 m_pressPosition;
    static inline Ref<EventSystem> s_current;
};

} // namespace engine
