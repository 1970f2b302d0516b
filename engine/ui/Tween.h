#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/Easing.h"

#include <string>

namespace engine
{

class SceneObject;

enum class TweenKind
{
    Value = 0,
    Position = 1,
    Scale = 2,
    Color = 3,
};
ENGINE_ENUM(TweenKind, "Engine.TweenKind", Value, Position, Scale, Color)

// One running tween, a component on the object it animates, so it ends with its object.
// Value and colour tweens hand each step to `onUpdate` by name (a float or a Color) on
// the object's components; position and scale tweens move the object's local position
// or scale. At the end `onComplete` is sent by name and the tween removes itself.
// Tweens on one object run side by side; a new one does not stop an older one.
class Tween : public Component
{
    ENGINE_CLASS(Tween)

public:
    static Tween* ValueTo(SceneObject& aObject, float aFrom, float aTo, float aSeconds, EaseType aEase,
                          std::string aOnUpdate, std::string aOnComplete = {});
    static Tween* ColorTo(SceneObject& aObject, Color aFrom, Color aTo, float aSeconds, EaseType aEase,
                          std::string aOnUpdate, std::string aOnComplete = {});
    static Tween* MoveTo(SceneObject& aObject, Vector3 aTo, float aSeconds, EaseType aEase,
                         std::string aOnComplete = {});
    static Tween* ScaleTo(SceneObject& aObject, Vector3 aTo, float aSeconds, EaseType aEase,
                          std::string aOnComplete = {});

    void Update() override;
    // Progress in [0, 1] before easing.
    float Progress() const;

    TweenKind kind = TweenKind::Value;
    EaseType ease = EaseType::Linear;
    float duration = 0.0f;
    float elapsed = 0.0f;
    // Unscaled time: the tween runs on while the game is paused.
    bool ignoreTimeScale = false;
    Vector4 from;
    Vector4 to;
    std::string onUpdate;
    std::string onComplete;

private:
    static Tween* Start(SceneObject& aObject, TweenKind aKind, Vector4 aFrom, Vector4 aTo, float aSeconds,
                        EaseType aEase);
    void Apply(float aEased);
    bool m_finished = false;
};

} // namespace engine
