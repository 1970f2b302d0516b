/*
 * Animates a number, colour, position or scale by holding both ends as a Vector4 and mixing them
 * on each Update. The four factories go through Start, which adds the component to the target
 * object. Update then advances elapsed, eases the progress and applies the mixed value; at the end
 * it sends onComplete and destroys the component. The pointer a factory returns must therefore not
 * be kept beyond the end of the tween.
 */
#include "engine/ui/Tween.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

ENGINE_REGISTER_CLASS(Tween);

namespace
{

Vector4 FromVector(Vector3 aValue)
{
    return {aValue.x, aValue.y, aValue.z, 0.0f};
}

Vector4 FromColor(Color aValue)
{
    return {aValue.r, aValue.g, aValue.b, aValue.a};
}

// aT is not clamped, so an eased value beyond 1 overshoots the target: from 0 to 10 at 1.1 gives
// 11.
Vector4 Lerp(Vector4 aFrom, Vector4 aTo, float aT)
{
    return {aFrom.x + (aTo.x - aFrom.x) * aT, aFrom.y + (aTo.y - aFrom.y) * aT, aFrom.z + (aTo.z - aFrom.z) * aT,
            aFrom.w + (aTo.w - aFrom.w) * aT};
}

} // namespace

const ClassInfo& Tween::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Tween, Component>("Engine.Tween")
                                      .Field("kind", &Tween::kind)
                                      .Field("ease", &Tween::ease)
                                      .Field("duration", &Tween::duration)
                                      .Field("elapsed", &Tween::elapsed)
                                      .Field("ignoreTimeScale", &Tween::ignoreTimeScale)
                                      .Field("from", &Tween::from)
                                      .Field("to", &Tween::to)
                                      .Field("onUpdate", &Tween::onUpdate)
                                      .Field("onComplete", &Tween::onComplete)
                                      .Build();
    return info;
}

// Leaves elapsed, ignoreTimeScale and the message names at their defaults; the factories fill in
// the names afterwards, and a caller can still set ignoreTimeScale on the returned tween.
Tween* Tween::Start(SceneObject& aObject, TweenKind aKind, Vector4 aFrom, Vector4 aTo, float aSeconds, EaseType aEase)
{
    auto* tween = aObject.AddComponent<Tween>();
    tween->kind = aKind;
    tween->from = aFrom;
    tween->to = aTo;
    // A negative length becomes 0, which Progress treats as finished, so the first Update goes
    // straight to the end.
    tween->duration = std::max(0.0f, aSeconds);
    tween->ease = aEase;
    return tween;
}

Tween* Tween::ValueTo(SceneObject& aObject, float aFrom, float aTo, float aSeconds, EaseType aEase,
                      std::string aOnUpdate, std::string aOnComplete)
{
    Tween* tween = Start(aObject, TweenKind::Value, {aFrom, 0, 0, 0}, {aTo, 0, 0, 0}, aSeconds, aEase);
    tween->onUpdate = std::move(aOnUpdate);
    tween->onComplete = std::move(aOnComplete);
    return tween;
}

Tween* Tween::ColorTo(SceneObject& aObject, Color aFrom, Color aTo, float aSeconds, EaseType aEase,
                      std::string aOnUpdate, std::string aOnComplete)
{
    Tween* tween = Start(aObject, TweenKind::Color, FromColor(aFrom), FromColor(aTo), aSeconds, aEase);
    tween->onUpdate = std::move(aOnUpdate);
    tween->onComplete = std::move(aOnComplete);
    return tween;
}

// The start is the local position at the moment of the call. Each Update then writes the whole
// position, replacing what other code set in between.
Tween* Tween::MoveTo(SceneObject& aObject, Vector3 aTo, float aSeconds, EaseType aEase, std::string aOnComplete)
{
    Tween* tween = Start(aObject, TweenKind::Position, FromVector(aObject.GetTransform().GetLocalPosition()),
                         FromVector(aTo), aSeconds, aEase);
    tween->onComplete = std::move(aOnComplete);
    return tween;
}

Tween* Tween::ScaleTo(SceneObject& aObject, Vector3 aTo, float aSeconds, EaseType aEase, std::string aOnComplete)
{
    Tween* tween = Start(aObject, TweenKind::Scale, FromVector(aObject.GetTransform().GetLocalScale()), FromVector(aTo),
                         aSeconds, aEase);
    tween->onComplete = std::move(aOnComplete);
    return tween;
}

float Tween::Progress() const
{
    // The zero test comes first to avoid a division by zero. The clamp absorbs a long last frame:
    // 0.6 s elapsed of 0.5 s gives 1, not 1.2.
    return duration <= 0.0f ? 1.0f : std::clamp(elapsed / duration, 0.0f, 1.0f);
}

void Tween::Update()
{
    // Keeps onComplete from being sent twice if Update is called again after the end.
    if (m_finished)
    {
        return;
    }
    elapsed += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Applied before the end is tested, so the step at progress 1 is delivered ahead of
    // onComplete.
    Apply(Ease(ease, Progress()));
    if (Progress() >= 1.0f)
    {
        // Set before the message goes out, so a receiver that leads back into Update finds the
        // tween already finished.
        m_finished = true;
        if (!onComplete.empty())
        {
            GetSceneObject().SendMessage(onComplete);
        }
        Destroy(this);
    }
}

void Tween::Apply(float aEased)
{
    const Vector4 value = Lerp(from, to, aEased);
    switch (kind)
    {
        case TweenKind::Value:
            if (!onUpdate.empty())
            {
                // The std::any holds exactly a float; std::any_cast does not convert, so asking
                // for a double would fail.
                GetSceneObject().SendMessage(onUpdate, std::any(value.x));
            }
            break;
        case TweenKind::Color:
            if (!onUpdate.empty())
            {
                GetSceneObject().SendMessage(onUpdate, std::any(Color(value.x, value.y, value.z, value.w)));
            }
            break;
        case TweenKind::Position:
            GetTransform().SetLocalPosition({value.x, value.y, value.z});
            break;
        case TweenKind::Scale:
            GetTransform().SetLocalScale({value.x, value.y, value.z});
            break;
    }
}

} // namespace engine
