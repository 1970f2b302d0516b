#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

// Base of the sprite kit's widgets: a rectangle of `width` x `height` UI units around
// the object's position, placed by `pivot` (0..1 from the bottom left; beyond that range
// the rectangle sits away from the object, and a negative scale mirrors it about the
// object's position), drawn at `depth` (higher is in front), tinted by `color`, hidden
// by the message "Hide"(true). The fields a control's touch area follows are set
// through setters, which keep the kit's hit index true.
class KitWidget : public Component
{
    ENGINE_CLASS(KitWidget)

public:
    // The rectangle in world units (UI units of the kit camera), scaled by the object's
    // world scale.
    Rect WorldRect() const;
    // The world point at the middle of WorldRect, at the object's depth: off the object's
    // position whenever the pivot is not centred.
    Vector3 CenterPoint() const;
    bool IsHidden() const { return m_hidden; }
    virtual void Hide(bool aHidden);
    void SetColor(Color aColor) { color = aColor; }
    // Visible: active, enabled and not hidden.
    bool IsShown() const;

    int GetDepth() const { return m_depth; }
    void SetDepth(int aDepth);
    Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(Vector2 aPivot);
    float GetWidth() const { return m_width; }
    void SetWidth(float aWidth);
    float GetHeight() const { return m_height; }
    void SetHeight(float aHeight);

    Color color = Color::White();

protected:
    // A field of the touch area changed.
    void AreaChanged() const;

private:
    void SetHidden(bool aHidden);

    int m_depth = 0;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_width = 0.0f;
    float m_height = 0.0f;
    bool m_hidden = false;
};

// An image from an atlas.
class KitSprite : public KitWidget
{
    ENGINE_CLASS(KitSprite)

public:
    std::string atlas;
    std::string spriteName;
};

} // namespace engine
